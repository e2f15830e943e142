#include "FakeImportTarget.h"

#include "app/App.h"
#include "app/UnicodeStuff.h"
#include "formats/import/RtfTextReader.h"
#include "platform/TextEncoding.h"
#include "platform/TextLimit.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

struct RtfCase
{
    const char* rtf;
    const char16_t* text;
};

QString readRtf(const char* rtf)
{
    FakeImportTarget progress;
    return RtfTextReader::GetRTFText(QByteArray(rtf), progress);
}

const RtfCase paragraphCases[] = {
    {R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Courier;}}\pard\plain\f0\fs24 INT. HOUSE - DAY\par John enters.\par})",
     u"INT. HOUSE - DAY\rJohn enters."},
    {R"({\rtf1\ansi\ansicpg1252 caf\'e9})", u"caf\u00E9"},
    {R"({\rtf1\ansi caf\'e9})", u"caf\u00E9"},
    {R"({\rtf1\ansi\ansicpg1251 \'c0\'e1})", u"\u0410\u0431"},
    {R"({\rtf1 {\i0 text}})", u"text"},
    {R"({\rtf1 \u321?\'f3d\u322?})", u"\u0141\u00F3d\u0142"},
    {R"({\rtf1 \uc0\u321 x{\uc2\u322\'4c\'4cy}})", u"\u0141x\u0142y"},
    {R"({\rtf1 \ldblquote Hello\rdblquote  and \lquote so\rquote })",
     u"\u201CHello\u201D and \u2018so\u2019"},
    {R"({\rtf1 \'93Hi\'94 })", u"\u201CHi\u201D"},
    {R"({\rtf1\ansi\ansicpg1251 word\'96word \emdash  a\endash b})", u"word-word - a-b"},
    {R"({\rtf1 {\*\xmlopen\xmlns2{\factoidname place}}Paris{\*\xmlclose} is})", u"Paris is"},
    {R"({\rtf1 {\colortbl;\red0\green0\blue0;}{\stylesheet{\s0 Normal;}}{\info{\title T}}{\pict 0a0b}one\tab two})",
     u"one two"},
    {R"({\rtf1 one\pard two})", u"onetwo"},
    {"", u""},
    {R"({\rtf1 a\{b\}c\\d})", u"a{b}c\\d"},
};

TEST(RtfTextReader, readsTheTextOfEveryParagraph)
{
    for (const RtfCase& c : paragraphCases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(readRtf(c.rtf), QString::fromUtf16(c.text));
    }
}

// Cases where the scanner of old lost or changed text: capitals, line ends and breaks.
const RtfCase capitalsCases[] = {
    {R"({\rtf1 \caps text})", u"TEXT"},
    {R"({\rtf1 {\caps ab}cd})", u"ABcd"},
    {R"({\rtf1 \caps ab\caps0 cd \caps ef\plain gh})", u"ABcd EFgh"},
    {R"({\rtf1 {\caps caf\'e9} caf\'e9})", u"CAF\u00C9 caf\u00E9"},
    // Groups opened with no change of their own, and groups that change back to the state around them.
    {R"({\rtf1 {{\caps a{b}}c}d})", u"ABcd"},
    {R"({\rtf1 {\caps a{\caps0 b{\caps c}d}e}f})", u"AbCdEf"},
    {R"({\rtf1 {\caps {{\caps0 a\caps b}c}d}e})", u"aBCDe"},
    {R"({\rtf1 {\uc2{\caps \u233XYa}\u233XYb}\u233?c})", u"\u00C9A\u00E9b\u00E9c"},
    {"{\\rtf1 one\\par\r\ntwo}", u"one\rtwo"},
    {"{\\rtf1 one\\par two\\\r\nthree}", u"one\rtwo\rthree"},
    {"{\\rtf1 one\\\ntwo}", u"one\rtwo"},
    {R"({\rtf1 one\line two})", u"one\rtwo"},
    {"{\\rtf1 long text that a writer\r\nwrapped}", u"long text that a writerwrapped"},
};

TEST(RtfTextReader, keepsCapitalsAndLineEndsWithTheirGroups)
{
    for (const RtfCase& c : capitalsCases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(readRtf(c.rtf), QString::fromUtf16(c.text));
    }
}

// One character as an RTF writer in Windows Latin 1 writes it: braces and backslashes escaped, the
// code page's own characters as "\'hh", every other as "\uN?".
QString rtfCharacter(QChar c)
{
    if (c == u'\\' || c == u'{' || c == u'}')
        return QStringLiteral("\\") + c;
    if (c.unicode() < 0x80)
        return QString(c);
    const QByteArray byte = TextEncoding(TextEncoding::Id::WindowsANSI).encode(QString(c));
    if (byte != "?")
        return QStringLiteral("\\'") + QString::number(static_cast<unsigned char>(byte.at(0)), 16);
    return QStringLiteral("\\u%1?").arg(static_cast<short>(c.unicode()));
}

// Random paragraphs with accents, curly quotes, characters beyond the code page and RTF's own
// delimiters, some under "\caps", come back character for character.
TEST(RtfTextReader, losesNothingOfRandomParagraphs)
{
    const QString pool =
        QStringLiteral("abcXYZ 09.,!?'\"()-\\{}\u00E9\u00E0\u00FC\u00F1\u00DF\u2018\u2019\u201C"
                       "\u201D\u0141\u0142\u03A9\u5B57");
    std::mt19937 random(47);
    for (int round = 0; round < 40; ++round) {
        QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc1{\\fonttbl{\\f0 Courier;}}\\pard\\f0 ");
        QStringList expected;
        const int paragraphs = 1 + static_cast<int>(random() % 5);
        for (int p = 0; p < paragraphs; ++p) {
            QString text = QStringLiteral("x");
            for (int i = static_cast<int>(random() % 30); i > 0; --i)
                text += pool.at(static_cast<qsizetype>(random() % pool.size()));
            text += u'y';
            const bool caps = random() % 3 == 0;
            QString written;
            for (const QChar c : text)
                written += rtfCharacter(c);
            rtf +=
                (caps ? QStringLiteral("{\\caps ") + written + u'}' : written) + QStringLiteral("\\par\r\n");
            expected << (caps ? UnicodeStuff::Upper(text) : text);
        }
        rtf += u'}';
        SCOPED_TRACE(rtf.toStdString());
        FakeImportTarget progress;
        EXPECT_EQ(RtfTextReader::GetRTFText(rtf.toLatin1(), progress), expected.join(QChar(13)));
    }
}

// The file comes in pieces of some megabytes: a control word, a skipped picture longer than two pieces
// and binary data each read whole across the ends of the pieces.
TEST(RtfTextReader, readsWhatRunsAcrossThePiecesOfTheFile)
{
    const QByteArray words(4 * 1024 * 1024 - 10, 'x');
    const QByteArray rtf = "{\\rtf1 " + words + "\\par{\\pict " + QByteArray(10 * 1024 * 1024, 'a') +
                           "}Tail\\bin3 {}\\ end.}";
    FakeImportTarget progress;
    const QString text = RtfTextReader::GetRTFText(rtf, progress);
    EXPECT_EQ(text.size(), words.size() + 10);
    EXPECT_TRUE(text.startsWith(QLatin1String(words)));
    EXPECT_TRUE(text.endsWith(QStringLiteral("x\rTail end."))) << text.right(20).toStdString();
}

// A control word begins 100 characters before the first piece of the file ends and runs 200 letters on.
TEST(RtfTextReader, readsALongControlWordWholeAcrossTwoPieces)
{
    const QByteArray head = "{\\rtf1 ";
    const QByteArray words(RtfTextReader::defaultPieceBytes - head.size() - 100, 'x');
    const QByteArray rtf = head + words + '\\' + QByteArray(200, 'q') + "12 end}";
    FakeImportTarget progress;
    EXPECT_EQ(RtfTextReader::GetRTFText(rtf, progress), QLatin1String(words + "end"));
}

QString readInPieces(const QByteArray& rtf, qint64 pieceBytes)
{
    QBuffer buffer;
    buffer.setData(rtf);
    buffer.open(QIODevice::ReadOnly);
    FakeImportTarget progress;
    return RtfTextReader(progress, pieceBytes).read(buffer, TextLimit::mostCharacters);
}

// Every case above, and what else a piece's end can fall in the middle of (a control word longer than
// a word may be, a parameter of many digits, a fallback of escapes, binary data of braces, a skipped
// group of escaped braces and one of groups nested in it), read in pieces of every size from one byte up,
// comes out as read whole. Past 256 bytes a piece's end falls in no control of these cases that a
// smaller piece does not already cut.
TEST(RtfTextReader, readsTheSameTextWhereverThePiecesEnd)
{
    std::vector<std::pair<QByteArray, QString>> cases;
    const auto takeAll = [&cases](const auto& table) {
        for (const RtfCase& c : table)
            cases.emplace_back(c.rtf, QString::fromUtf16(c.text));
    };
    takeAll(paragraphCases);
    takeAll(capitalsCases);
    cases.emplace_back("{\\rtf1 a\\" + QByteArray(100, 'q') + "5 b}", QStringLiteral("ab"));
    cases.emplace_back("{\\rtf1 \\u" + QByteArray(60, '0') + "65?b\\li-" + QByteArray(40, '9') + " c}",
                       QStringLiteral("Abc"));
    cases.emplace_back(R"({\rtf1 \uc2\u322\'4c\'4cy\u321\'4c})", QStringLiteral(u"\u0142y\u0141"));
    cases.emplace_back(R"({\rtf1 one{\*\shppict{\pict\bin5 }}{\}}}two\bin2 {}three})",
                       QStringLiteral("onetwothree"));
    cases.emplace_back(R"({\rtf1 {\*\x a\}b{\{c}}d})", QStringLiteral("d"));
    cases.emplace_back(R"({\rtf1 {\fonttbl{\f0 Courier;}{\f1 Arial;}}Hello})", QStringLiteral("Hello"));
    // Six significant digits: the count of data bytes must come whole out of a piece's end.
    cases.emplace_back("{\\rtf1 a\\bin123456 " + QByteArray("}{x").repeated(41152) + "b}",
                       QStringLiteral("ab"));
    for (const auto& [rtf, text] : cases) {
        SCOPED_TRACE(rtf.left(200).toStdString());
        for (qint64 pieceBytes = 1; pieceBytes <= std::min<qint64>(rtf.size(), 256); ++pieceBytes)
            ASSERT_EQ(readInPieces(rtf, pieceBytes), text) << "in pieces of " << pieceBytes;
    }
}

TEST(RtfTextReader, showsItsProgressAndPutsTheStatusBack)
{
    FakeImportTarget progress;
    RtfTextReader::GetRTFText(QByteArray(400, 'a'), progress);
    EXPECT_EQ(progress.progress, (QStringList{QStringLiteral("begin 200"), QStringLiteral("end")}));
    EXPECT_LE(progress.advances, 200);
}

} // namespace
