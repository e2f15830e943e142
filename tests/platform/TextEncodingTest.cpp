/*
 * Checks the conversion between QString and the bytes of the supported encodings. Fixed pairs of
 * text and bytes are run through encode, decode and convert, followed by the two kinds of failure:
 * characters an encoding lacks and bytes it does not define. The remaining tests cover lookup by
 * name, the code page numbers and canEncode.
 */
#include "platform/TextEncoding.h"

#include <QStringList>

#include <gtest/gtest.h>

using Id = TextEncoding::Id;

namespace {

struct ByteCase
{
    Id encoding;
    QString text;
    QByteArray bytes;
};

} // namespace

TEST(TextEncoding, encodesAndDecodesByTheCodePageTables)
{
    // The bytes are written out by hand, so an error made alike in encode and decode would still
    // show. MacJapanese takes two bytes for each of its two characters, the second of them being
    // 0x7b, which alone would be an ASCII brace.
    const ByteCase cases[] = {
        {Id::UTF8, QStringLiteral("café"), QByteArray("caf\xc3\xa9")},
        {Id::MacRoman, QStringLiteral("café • ü"), QByteArray("caf\x8e \xa5 \x9f")},
        {Id::MacCyrillic, QStringLiteral("АЖ"), QByteArray("\x80\x86")},
        {Id::WindowsANSI, QStringLiteral("€—"), QByteArray("\x80\x97")},
        {Id::WindowsCyrillic, QStringLiteral("Ж"), QByteArray("\xc6")},
        {Id::WindowsLatin2, QStringLiteral("č"), QByteArray("\xe8")},
        {Id::WindowsGreek, QStringLiteral("Ω"), QByteArray("\xd9")},
        {Id::MacJapanese, QStringLiteral("日本"), QByteArray("\x93\xfa\x96\x7b")},
    };
    for (const auto& c : cases) {
        const TextEncoding encoding(c.encoding);
        SCOPED_TRACE(encoding.name().toStdString());
        EXPECT_EQ(encoding.encode(c.text), c.bytes);
        EXPECT_EQ(encoding.decode(c.bytes), c.text);
        EXPECT_EQ(encoding.convert(c.text), c.text);
    }
}

TEST(TextEncoding, charactersTheEncodingLacksAreKeptByConvertAndMarkedByEncode)
{
    const TextEncoding macRoman(Id::MacRoman);
    EXPECT_EQ(macRoman.convert(QStringLiteral("aЖé😀b")), QStringLiteral("aЖé😀b"));
    // One question mark stands for each character that has no byte, and the characters around it
    // keep theirs: Ж becomes "?" while é is still 0x8e. In the Japanese case below, the mark is a
    // single byte between two pairs.
    EXPECT_EQ(macRoman.encode(QStringLiteral("aЖé")), QByteArray("a?\x8e"));
    const TextEncoding japanese(Id::MacJapanese);
    EXPECT_EQ(japanese.convert(QStringLiteral("日ŝ本")), QStringLiteral("日ŝ本"));
    EXPECT_EQ(japanese.encode(QStringLiteral("日ŝ本")), QByteArray("\x93\xfa?\x96\x7b"));
}

TEST(TextEncoding, undefinedBytesReadAsReplacementCharacters)
{
    // Each case ends in one byte that cannot be read, and the a before it must survive, with
    // exactly one U+FFFD after it.
    const std::pair<Id, QByteArray> cases[] = {
        {Id::UTF8, QByteArrayLiteral("a\xff")},
        {Id::WindowsANSI, QByteArrayLiteral("a\x81")},
        {Id::MacJapanese, QByteArrayLiteral("a\x93")}, // the first byte of a pair, cut off
    };
    for (const auto& [id, bytes] : cases)
        EXPECT_EQ(TextEncoding(id).decode(bytes), QStringLiteral("a\uFFFD"))
            << TextEncoding(id).name().toStdString();
}

TEST(TextEncoding, everyEncodingIsFoundAgainByItsNameAndConverts)
{
    // The loop walks the numeric values of Id, so an encoding is covered only if its value lies
    // between UTF8 and WindowsThai, and each value in that range must be a real encoding.
    for (int i = static_cast<int>(Id::UTF8); i <= static_cast<int>(Id::WindowsThai); ++i) {
        const TextEncoding encoding(static_cast<Id>(i));
        SCOPED_TRACE(encoding.name().toStdString());
        EXPECT_EQ(TextEncoding::fromName(encoding.name()), encoding);
        EXPECT_EQ(encoding.convert(QStringLiteral("Plain text 123")), QStringLiteral("Plain text 123"));
    }
    // An unknown name gives a null encoding, and a default-constructed one has an empty name.
    EXPECT_TRUE(TextEncoding::fromName(QStringLiteral("Klingon")).isNull());
    EXPECT_TRUE(TextEncoding().name().isEmpty());
}

TEST(TextEncoding, tellsWhichCharactersItWritesAndItsCodePage)
{
    struct Case
    {
        Id id;
        int codePage;
        // Strings rather than single QChars, because U+1F600 takes two UTF-16 units.
        QStringList writes;
        QStringList lacks;
    };
    // MacGreek is expected to report page 1253 and MacJapanese page 932, while UTF8 reports 0.
    // UTF8 lists nothing it lacks, so its second loop makes no checks.
    const Case cases[] = {
        {Id::MacRoman, 10000, {"a", "\u00e9", "\u2022"}, {"\u0141", "\u03b1", "\U0001F600"}},
        {Id::MacGreek, 1253, {"a", "\u03b1"}, {"\u00e9"}},
        {Id::MacJapanese, 932, {"a", "\u8868"}, {"\u0141"}},
        {Id::WindowsLatin2, 1250, {"\u0141"}, {"\u03b1"}},
        {Id::UTF8, 0, {"\u0141", "\U0001F600"}, {}},
    };
    for (const auto& c : cases) {
        const TextEncoding encoding(c.id);
        SCOPED_TRACE(encoding.name().toStdString());
        EXPECT_EQ(encoding.codePage(), c.codePage);
        for (const QString& character : c.writes)
            EXPECT_TRUE(encoding.canEncode(character)) << character.toStdString();
        for (const QString& character : c.lacks)
            EXPECT_FALSE(encoding.canEncode(character)) << character.toStdString();
    }
}
