/*
 * Checks how text and colours are turned into HTML. The escape has two modes, chosen by a flag on
 * the run: one looks characters up in a table of entities and replacements, the other changes only
 * markup characters and line ends, and both drop code points that cannot stand in a page. The
 * table is also examined directly, including its dependence on the export font. The colour helpers
 * need neither a run nor a job.
 */
#include "output/ExportModule.h"
#include "output/HTMLModule.h"

#include <gtest/gtest.h>

namespace {

// One input with its result in each mode: table with the dictionary, plain without it.
struct EscapeCase
{
    QString text;
    QString table;
    QString plain;
};

// Each test chooses the mode the run would have chosen.
class HtmlEscape : public ::testing::Test
{
protected:
    QString escaped(const QString& text, bool table)
    {
        // Each call makes a new run on the same job, so whatever carries over from one escape to
        // the next is not kept in the run.
        HTMLRun run{job};
        run.useEscapeDictionary = table;
        return HTMLModule::HTMLescape(run, text);
    }
    ExportJob job;
};

TEST_F(HtmlEscape, TableModeGivesEntitiesAndPlainModeOnlyTheMarkup)
{
    // A carriage return followed by a line feed counts as one line end and gives one break, not
    // two. The case with U+FFFE, U+FFFF and half a surrogate pair loses those three in both modes,
    // while the whole pair of the emoji passes through.
    const EscapeCase cases[] = {
        {QStringLiteral("Ä ä é"), QStringLiteral("&Auml; &auml; &eacute;"), QStringLiteral("Ä ä é")},
        {QStringLiteral("€ Ł Œ œ Ÿ"), QStringLiteral("&euro; &#321; &#338; &#339; &#376;"),
         QStringLiteral("€ Ł Œ œ Ÿ")},
        {QStringLiteral("wait… ≠ ﬁne ﬂy"), QStringLiteral("wait... <> fine fly"),
         QStringLiteral("wait… ≠ ﬁne ﬂy")},
        {QStringLiteral("‘it’s’"), QStringLiteral("'it's'"), QStringLiteral("‘it’s’")},
        {QStringLiteral("¹²³"), QStringLiteral("&sup1;&sup2;&sup3;"), QStringLiteral("¹²³")},
        {QStringLiteral("a&b<c>d"), QStringLiteral("a&amp;b&lt;c&gt;d"), QStringLiteral("a&amp;b&lt;c&gt;d")},
        {QStringLiteral("\"say\" 'so'"), QStringLiteral("\"say\" 'so'"), QStringLiteral("\"say\" 'so'")},
        {QStringLiteral("soft\u00ADhyphen"), QStringLiteral("soft\u00ADhyphen"),
         QStringLiteral("soft\u00ADhyphen")},
        {QStringLiteral("Á È Ê ¤ ¦ ƒ • ™"),
         QStringLiteral("&#193; &#200; &#202; &#164; &#166; &#131; &#149; &#153;"),
         QStringLiteral("Á È Ê ¤ ¦ ƒ • ™")},
        {QStringLiteral("√ ≤ ≥"), QStringLiteral("&#8730; &lt;= &gt;="), QStringLiteral("√ ≤ ≥")},
        {QStringLiteral("one\rtwo\r\nthree\nfour"), QStringLiteral("one<br>two<br>three<br>four"),
         QStringLiteral("one<br>two<br>three<br>four")},
        {QStringLiteral("smile \U0001F600"), QStringLiteral("smile \U0001F600"),
         QStringLiteral("smile \U0001F600")},
        {QStringLiteral("a\uFFFEb\uFFFFc") + QChar(0xD800) + QStringLiteral("d"), QStringLiteral("abcd"),
         QStringLiteral("abcd")},
        {QString(), QString(), QString()},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(escaped(c.text, true), c.table);
        EXPECT_EQ(escaped(c.text, false), c.plain);
    }
}

TEST_F(HtmlEscape, TheTableHasItsEntriesWithTheLaterPairsHolding)
{
    const HTMLModule::EscapeTable table = HTMLModule::createEscapeDict(QStringLiteral("Times"));
    EXPECT_EQ(table.size(), 246);
    // These 128 letters map to their own decimal code, so U+0141 gives entity 321 even where a
    // named entity exists.
    for (char32_t c = 0x0100; c <= 0x017F; ++c)
        EXPECT_EQ(table.value(c), QStringLiteral("&#%1;").arg(c));
    // Characters without an entry pass unchanged, which is why straight quotes and the soft hyphen
    // come out as they went in.
    EXPECT_FALSE(table.contains(U'"'));
    EXPECT_FALSE(table.contains(U'\''));
    EXPECT_FALSE(table.contains(U'\u00AD'));
    EXPECT_EQ(table.value(U'\u2018'), QStringLiteral("'"));
    EXPECT_EQ(table.value(U'\u00A0'), QStringLiteral("&nbsp;"));
}

TEST_F(HtmlEscape, CurlyDoubleQuotesFollowTheFontOfTheFirstTableModeEscape)
{
    // Built straight from the font name, the two tables differ: Courier has the straight quote's
    // code 34 on both sides, Times has 147 and 148.
    const auto courier = HTMLModule::createEscapeDict(QStringLiteral("Courier"));
    EXPECT_EQ(courier.value(U'\u201C'), QStringLiteral("&#34;"));
    EXPECT_EQ(courier.value(U'\u201D'), QStringLiteral("&#34;"));
    const auto times = HTMLModule::createEscapeDict(QStringLiteral("Times"));
    EXPECT_EQ(times.value(U'\u201C'), QStringLiteral("&#147;"));
    EXPECT_EQ(times.value(U'\u201D'), QStringLiteral("&#148;"));

    const QString quoted = QStringLiteral("\u201Cyes\u201D");
    job.exportFont = QStringLiteral("Times");
    // Later results are compared with this one and not with a literal, so the test holds whichever
    // font the table in use was made with. Changing exportFont afterwards must not change the
    // quotes.
    const QString first = escaped(quoted, true);
    job.exportFont = QStringLiteral("Courier");
    EXPECT_EQ(escaped(quoted, true), first);
    job.exportFont = QStringLiteral("Times");
    EXPECT_EQ(escaped(quoted, true), first);
}

TEST(HtmlColours, SixUpperCaseDigitsRedGreenBlue)
{
    EXPECT_EQ(HTMLModule::colorToString(0xFF0000u), QStringLiteral("FF0000"));
    EXPECT_EQ(HTMLModule::colorToString(0x0A0B0Cu), QStringLiteral("0A0B0C"));
    EXPECT_EQ(HTMLModule::colorToString(0u), QStringLiteral("000000"));
    EXPECT_EQ(HTMLModule::colorToString(0xFFFFFFu), QStringLiteral("FFFFFF"));
    // The top byte is not part of the colour: 0x7F0000FF is plain blue. Leading zeros stay, as in
    // 0A0B0C.
    EXPECT_EQ(HTMLModule::colorToString(0x7F0000FFu), QStringLiteral("0000FF"));
    EXPECT_EQ(HTMLModule::colorToString(QColor(10, 11, 12)), QStringLiteral("0A0B0C"));
    EXPECT_EQ(HTMLModule::hexPad(QStringLiteral("A")), QStringLiteral("0A"));
    EXPECT_EQ(HTMLModule::hexPad(QStringLiteral("AB")), QStringLiteral("AB"));
    EXPECT_TRUE(HTMLModule::colorsEqual(0x01102030u, 0xFF102030u));
    // Differences of a single step in blue, and below in red, must count, while 0x01 against 0xFF
    // in the top byte does not.
    EXPECT_FALSE(HTMLModule::colorsEqual(0x102030u, 0x102031u));
    EXPECT_FALSE(HTMLModule::colorsEqual(0x102030u, 0x112030u));
}

} // namespace
