/*
 * Checks the project file format in both directions, in memory and without a window. A file is a
 * run of pairs, each a length and its bytes; the bytes joined together split at SEP into a header,
 * a list of refused versions and an enciphered body holding the sections. Legacy files carry their
 * fields in plain text instead. encode() writes one pair, decode() gives back the fields or a
 * reason for refusing, and the damaged files are made by altering what encode() wrote or by
 * building a pair by hand.
 */
#include "project/ProjectCodec.h"

#include "platform/Cipher.h"
#include "platform/TextEncoding.h"

#include <QtEndian>

#include <gtest/gtest.h>

using namespace ProjectCodec;

namespace {

const QString secret = QStringLiteral("7159");
const Version v312{3, 1, 2};

QByteArray pair(const QByteArray& text)
{
    QByteArray length(4, Qt::Uninitialized);
    // Big-endian, so a text of 300 bytes starts with 00 00 01 2C.
    qToBigEndian<qint32>(static_cast<qint32>(text.size()), length.data());
    return length + text;
}

// Nineteen sections as a saved project holds them, with no reference outline in section 7.
QStringList nineteenSections()
{
    QStringList sections;
    for (int n = 1; n <= 19; ++n)
        sections << (n == 7 ? QString() : QStringLiteral("section %1").arg(n));
    // Quotes, a carriage return, a tab, a character outside the basic plane and both halves of the
    // separator with a space between them, which must not be taken for the separator itself.
    sections[0] = QStringLiteral("Title\r\"Quoted\" << >> \U0001F3AC\t");
    return sections;
}

QByteArray fileText(const QByteArray& file)
{
    // Skips the length; right only for a file of a single pair, as encode() writes.
    return file.mid(4);
}

} // namespace

TEST(ProjectCodec, writesOnePairOfHeaderRefuseListAndEncipheredBody)
{
    const QByteArray file = encode(nineteenSections(), v312, secret);
    const QByteArray text = fileText(file);
    // The length counts bytes of the text and leaves out its own four.
    EXPECT_EQ(qFromBigEndian<qint32>(file.constData()), text.size());
    const QStringList byField = QString::fromLatin1(text).split(SEP);
    // Header and refuse list can be read without the password. Three parts also means that the
    // enciphered body shows no separator of its own.
    ASSERT_EQ(byField.size(), 3);
    EXPECT_EQ(byField[0], QStringLiteral("[3.1.2][***][MAC][Storyloom Software]"));
    EXPECT_EQ(byField[1], QStringLiteral("[1.0][1.1][2.0]"));
    const auto body = Cipher::Decrypt(byField[2].toLatin1(), secret, 0);
    ASSERT_TRUE(body.has_value());
    // Nineteen sections have eighteen separators between them, so the empty section 7 still holds
    // its place.
    EXPECT_EQ(QString::fromUtf8(*body).count(SEP), 18);
    EXPECT_EQ(QString::fromUtf8(*body), nineteenSections().join(SEP));
}

TEST(ProjectCodec, decodeGivesTheSectionsBack)
{
    const Decoded decoded = decode(encode(nineteenSections(), v312, secret), Version{3, 1, 2}, secret);
    EXPECT_EQ(decoded.refusal, Refusal::None);
    EXPECT_FALSE(decoded.legacy);
    EXPECT_EQ(decoded.version, v312);
    // Only the body's sections come back here; for a legacy file the header and the refuse list
    // are among the fields.
    EXPECT_EQ(decoded.fields, nineteenSections());
    EXPECT_EQ(field(decoded.fields, 1), nineteenSections()[0]);
    // field() counts from 1 and gives an empty string past the end.
    EXPECT_EQ(field(decoded.fields, 25), QString());
}

TEST(ProjectCodec, pairsAreJoinedAsBytesBeforeReading)
{
    const QByteArray text = fileText(encode(nineteenSections(), v312, secret));
    // The cut falls inside the header, so neither pair reads alone.
    const QByteArray twoPairs = pair(text.left(3)) + pair(text.mid(3));
    const Decoded decoded = decode(twoPairs, v312, secret);
    EXPECT_EQ(decoded.refusal, Refusal::None);
    EXPECT_EQ(decoded.fields, nineteenSections());
}

TEST(ProjectCodec, aBodyOfMoreSectionsOpens)
{
    QStringList twenty = nineteenSections();
    twenty << QStringLiteral("a later section");
    EXPECT_EQ(decode(encode(twenty, v312, secret), v312, secret).fields, twenty);
}

TEST(ProjectCodec, sectionsHoldingPiecesOfTheSeparatorComeBackWhole)
{
    // Each piece stands next to a real separator. "a<" followed by one reads a<<<\t>>, where the
    // cut has to fall after the first "<" and not before it.
    const QStringList sections{QStringLiteral("a<"), QStringLiteral("<<"),  QStringLiteral("<<\t>"),
                               QStringLiteral("\t>>"), QStringLiteral(">"), QString(),
                               QStringLiteral("<\u00e9<"), QStringLiteral("<")};
    EXPECT_EQ(decode(encode(sections, v312, secret), v312, secret).fields, sections);
    const QByteArray sep = SEP.toLatin1();
    // The same pieces in plain text, since legacy fields are split without deciphering first.
    const QByteArray legacy = "[2][***]" + sep + "[1.0]" + sep + "<" + sep + "<<\t>" + sep + "x<";
    EXPECT_EQ(decode(pair(legacy), v312, secret).fields,
              (QStringList{QStringLiteral("[2][***]"), QStringLiteral("[1.0]"), QStringLiteral("<"),
                           QStringLiteral("<<\t>"), QStringLiteral("x<")}));
}

TEST(ProjectCodec, damagedFilesAreRefusedAsUnreadable)
{
    const QByteArray good = encode(nineteenSections(), v312, secret);
    const QByteArray text = fileText(good);
    QByteArray badBody = text;
    // Always a different character, with the size unchanged, so the length still fits and the
    // fault lies in the body alone.
    badBody[badBody.size() - 10] = badBody[badBody.size() - 10] == 'A' ? 'B' : 'A';
    QByteArray negative = good;
    // Overwrites the length in place; the text behind it stays good.
    qToBigEndian<qint32>(-1, negative.data());
    // Two stray zero bytes after a good pair are refused as well: they start another length, which
    // needs four bytes, and are not passed over as padding.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"no [***] in the header", pair("[3.1.2][MAC]" + SEP.toLatin1() + "[1.0]" + SEP.toLatin1() + "x")},
        {"a length past the end", good.left(good.size() - 1)},
        {"a negative length", negative},
        {"a length cut short after a pair", good + QByteArray(2, '\0')},
        {"a body that fails to decipher", pair(badBody)},
        {"a body that is no cipher text",
         pair("[3.1.2][***]" + SEP.toLatin1() + "[1.0]" + SEP.toLatin1() + "x")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Decoded decoded = decode(c.bytes, v312, secret);
        EXPECT_EQ(decoded.refusal, Refusal::Unreadable);
        // A refused file hands out no fields, not even those read before the fault was found.
        EXPECT_TRUE(decoded.fields.isEmpty());
    }
    // A wrong password cannot be told from damage and gives the same refusal.
    EXPECT_EQ(decode(good, v312, QStringLiteral("other")).refusal, Refusal::Unreadable);
}

TEST(ProjectCodec, theRefuseListShutsOutTheVersionsItNames)
{
    const QByteArray file = encode(nineteenSections(), v312, secret);
    // The file names 1.0, 1.1 and 2.0. A running 2.0.7 is shut out because its first two numbers
    // match "2.0", while 1.2.0 matches none of them.
    const struct
    {
        Version running;
        Refusal refusal;
    } cases[] = {
        {{3, 0, 0}, Refusal::None},    {{3, 1, 2}, Refusal::None},    {{2, 0, 0}, Refusal::Version},
        {{2, 0, 7}, Refusal::Version}, {{1, 1, 3}, Refusal::Version}, {{1, 2, 0}, Refusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.running.text().toStdString());
        EXPECT_EQ(decode(file, c.running, secret).refusal, c.refusal);
    }
    // An entry is compared only as far as it goes: "[4]" covers 4.2.0, but "[4.2.1]" covers that
    // one version and not 4.2.0.
    EXPECT_TRUE(refuses(QStringLiteral("[4]"), {4, 2, 0}));
    EXPECT_TRUE(refuses(QStringLiteral("[4.2.1]"), {4, 2, 1}));
    EXPECT_FALSE(refuses(QStringLiteral("[4.2.1]"), {4, 2, 0}));

    // The version named in the message is that of the running program, not that of the file.
    const RefusalMessage version = refusalMessage(Refusal::Version, {2, 0, 7});
    EXPECT_EQ(version.title, QStringLiteral("Incompatible File."));
    EXPECT_EQ(version.text, QStringLiteral("This file version is not compatible with Storyloom 2.0.7"));
    EXPECT_EQ(refusalMessage(Refusal::Unreadable, v312).text,
              QStringLiteral("This file cannot be opened by Storyloom."));
}

TEST(ProjectCodec, theVersionComesFromSingleCharactersOfTheHeader)
{
    // A header without numbers, or an empty one, gives zeros and no failure. "[2.5.1]" keeps only
    // its first number and becomes 2.0.0, while "[3.1.2]" keeps all three.
    const struct
    {
        const char* header;
        Version version;
    } cases[] = {
        {"[3.1.2][***][MAC]", {3, 1, 2}},
        {"[3.2.0][***]", {3, 2, 0}},
        {"[2.5.1][***]", {2, 0, 0}},
        {"[1][***]", {1, 0, 0}},
        {"[***]", {0, 0, 0}},
        {"", {0, 0, 0}},
        {"[4]", {4, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        EXPECT_EQ(headerVersion(QString::fromLatin1(c.header)), c.version);
    }
}

TEST(ProjectCodec, legacyFilesKeepTheirPlainFieldsInUtf8OrMacRoman)
{
    const QByteArray sep = SEP.toLatin1();
    const QByteArray macRoman = TextEncoding(TextEncoding::Id::MacRoman).encode(QStringLiteral("Caf\u00e9"));
    // One file mixes both encodings, so the choice is made for each field: the accented letter's
    // single Mac Roman byte is not valid UTF-8. The last separator has nothing behind it and still
    // yields an empty fifth field.
    const QByteArray text = "[2][***]" + sep + "[1.0]" + sep + "Caf\xC3\xA9" + sep + macRoman + sep + "";
    const Decoded decoded = decode(pair(text), v312, secret);
    EXPECT_EQ(decoded.refusal, Refusal::None);
    EXPECT_TRUE(decoded.legacy);
    EXPECT_EQ(decoded.version, (Version{2, 0, 0}));
    EXPECT_EQ(decoded.fields,
              (QStringList{QStringLiteral("[2][***]"), QStringLiteral("[1.0]"), QStringLiteral("Caf\u00e9"),
                           QStringLiteral("Caf\u00e9"), QString()}));
}

TEST(ProjectCodec, thePasswordIsASettingThatDefaultsToTheFormatsOwn)
{
    // Nothing is set before this call, so the value read is the one used without a setting.
    EXPECT_EQ(ProjectCodec::password(), QStringLiteral("7159"));
}
