/*
 * Checks how single lines of gathered text become HTML: character tags, paragraph breaks,
 * headings, fill characters and PowerView blocks. A test usually chooses a report kind, gathers
 * paragraphs into the job, alters records or block positions by 1-based position, and then
 * converts one line from the position where it starts. Positions count the break after each
 * paragraph, so the expected markup depends on the exact lengths of the texts gathered before.
 * Where the tags left open by one line matter to the next, the test calls parseLine twice on the
 * same run.
 */
#include "HtmlDocument.h"
#include "HtmlExportFixture.h"

namespace {

using Change = std::function<void(charProps&)>;

// These changes set only the fields they name, so two of them on overlapping ranges add up.
const Change bold = [](charProps& r) { r.bold = true; };
const Change red = [](charProps& r) { r.textcolor = 0xFF0000; };
const Change blue = [](charProps& r) { r.textcolor = 0x0000FF; };
const Change everyStyle = [](charProps& r) { r.bold = r.italic = r.underline = r.strikeout = true; };
const Change boldItalic = [](charProps& r) { r.bold = r.italic = true; };

// A change of the records from one position to another, inclusive.
struct Styled
{
    // Positions in the whole gathered text, not in the line under test.
    int from;
    int to;
    Change change;
};

struct StyleCase
{
    const char* name;
    QString text;
    QList<Styled> changes;
    QString html;
};

// Adds nothing to the fixture; it gives these tests a suite of their own.
class HtmlLines : public HtmlExport
{
};

// The line is the second paragraph, from position 3. A tag closes only after the tags opened after it.
TEST_F(HtmlLines, CharacterStylesOpenInTheirFixedOrderAndCloseNested)
{
    // x takes 1 and its break 2, so a line starts at 3 and {4, 4} is its second character. In
    // "bold ends inside italic", bold covers 3 and 4, italic 4 and 5: at 5 the later italic must
    // close first, then bold, and italic is opened again for c. A style still running at the end
    // of a text without a line end stays open, as in "every style". The emoji is covered by {4,
    // 5}, since no tag may fall between its two halves.
    const StyleCase cases[] = {
        {"bold word", QStringLiteral("abc"), {{4, 4, bold}}, QStringLiteral("a<b>b</b>c")},
        {"every style", QStringLiteral("ab"), {{4, 4, everyStyle}}, QStringLiteral("a<b><i><u><strike>b")},
        {"bold italic to plain",
         QStringLiteral("ab"),
         {{3, 3, boldItalic}},
         QStringLiteral("<b><i>a</i></b>b")},
        {"red after black",
         QStringLiteral("abc"),
         {{4, 4, red}},
         QStringLiteral("a<font color=\"#FF0000\">b</font>c")},
        {"blue after red",
         QStringLiteral("ab"),
         {{3, 3, red}, {4, 4, blue}},
         QStringLiteral("<font color=\"#FF0000\">a</font><font color=\"#0000FF\">b")},
        {"bold ends inside italic",
         QStringLiteral("abcd"),
         {{3, 4, bold}, {4, 5, [](charProps& r) { r.italic = true; }}},
         QStringLiteral("<b>a<i>b</i></b><i>c</i>d")},
        {"red ends inside bold",
         QStringLiteral("abcd"),
         {{3, 4, red}, {4, 5, bold}},
         QStringLiteral("<font color=\"#FF0000\">a<b>b</b></font><b>c</b>d")},
        {"a pair written whole",
         QStringLiteral("a\U0001F600b"),
         {{4, 5, bold}},
         QStringLiteral("a<b>\U0001F600</b>b")},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        gather({{QStringLiteral("x")}, {c.text}});
        // Applied after gathering, as the records to change exist only from then on.
        for (const Styled& changed : c.changes)
            style(changed.from, changed.to, changed.change);
        EXPECT_EQ(converted(c.text, 3), c.html);
    }
}

struct KindCase
{
    const char* kind;
    QStringList options;
    QString html;
};

TEST_F(HtmlLines, ParagraphBreaksFollowTheReportKind)
{
    const KindCase cases[] = {
        {"Spotlight", {}, QStringLiteral("One<BR>")},
        {"Arc", {}, QStringLiteral("One<BR>")},
        {"Script", {QStringLiteral("content")}, QStringLiteral("<p align=\"left\">One")},
        {"Tasks", {}, QStringLiteral("<p align=\"left\">One</p><p align=\"center\">")},
        {"Outline",
         {QStringLiteral("titlecontent")},
         QStringLiteral("<p align=\"left\">One</p><p align=\"center\">")},
        {"Notes", {QStringLiteral("title")}, QStringLiteral("<BR>One<BR>")},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        choose(c.kind, c.options);
        // The second paragraph is centred. Where a kind writes paragraph tags for both, the end of
        // "One" already opens the paragraph of "Two", so its alignment shows in the result.
        gather({{QStringLiteral("One")}, {QStringLiteral("Two"), 0, 1}});
        EXPECT_EQ(converted(QStringLiteral("One\r"), 1), c.html);
    }
}

TEST_F(HtmlLines, AHeadingLineOpensNoParagraph)
{
    gather({{QStringLiteral("Step")}, {QStringLiteral("Text")}});
    // A colour entry at a position makes the line starting there a step heading.
    job.gathered.stepColorDict.insert(1, QColor(Qt::white));
    choose("Outline", {QStringLiteral("titlecontent")});
    EXPECT_EQ(converted(QStringLiteral("Step\r"), 1), QStringLiteral("Step"));
    choose("Outline", {QStringLiteral("title")});
    EXPECT_EQ(converted(QStringLiteral("Step\r"), 1), QStringLiteral("<BR>Step<BR>"));
    // With blocks, no break before a heading that starts one or two positions on.
    choose("Outline", {QStringLiteral("title"), QStringLiteral("powerviewblock")});
    // "Step" takes 1 to 4 and its break 5, so 6 is the start of "Text", one position after the
    // break.
    job.gathered.stepColorDict.insert(6, QColor(Qt::white));
    EXPECT_TRUE(converted(QStringLiteral("Step\r"), 1).endsWith(QStringLiteral("<BR>Step")));
}

TEST_F(HtmlLines, ABulletMakesTheRestOfItsLineBold)
{
    gather({{QStringLiteral("x")}, {QStringLiteral("\u2022 big deal")}, {QStringLiteral("after")}});
    // Both lines go through one run, so that the second begins with whatever the first left open.
    HTMLRun run{job};
    HTMLModule::resetHTML(run, true);
    // Resetting also writes to the body; emptying it leaves only what the two lines add.
    run.body.clear();
    HTMLModule::parseLine(run, QStringLiteral("\u2022 big deal\r"), 3);
    HTMLModule::parseLine(run, QStringLiteral("after"), 14);
    EXPECT_EQ(run.body, QStringLiteral("<b>&#149; big deal</b><p align=\"left\">after"));
    // The bullet line takes 3 to 12 and its break 13. parseLine writes the bold into the job's own
    // records, so it outlasts the call, and it must stop before "after" at 14.
    for (int p = 3; p <= 13; ++p)
        EXPECT_TRUE(job.gathered.props[p].bold) << p;
    EXPECT_FALSE(job.gathered.props[14].bold);
}

TEST_F(HtmlLines, FillCharactersBecomeSpacesBeforeTheText)
{
    choose("Script", {QStringLiteral("content")});
    gather({{QStringLiteral("x")}, {QStringLiteral("HEY")}});
    style(3, 5, bold);
    // Fill characters have no records. The line therefore starts at 3, the position of H, although
    // three of them come before it, and the spaces stay outside the bold.
    EXPECT_EQ(converted(QString(3, QChar(0)) + QStringLiteral("HEY"), 3), QStringLiteral("   <b>HEY"));
    EXPECT_EQ(converted(QString(3, QChar(0)), 3), QString());

    // A line that starts with fill characters first closes what the line before left open.
    gather({{QStringLiteral("x")}, {QStringLiteral("ab")}, {QStringLiteral("cd")}});
    // The range includes the break at 5, yet bold and red must not reach "cd" at 6.
    style(3, 5, [](charProps& r) {
        r.bold = true;
        r.textcolor = 0xFF0000;
    });
    HTMLRun run{job};
    HTMLModule::resetHTML(run, true);
    run.body.clear();
    HTMLModule::parseLine(run, QStringLiteral("ab\r"), 3);
    HTMLModule::parseLine(run, QString(2, QChar(0)) + QStringLiteral("cd"), 6);
    EXPECT_EQ(run.body, QStringLiteral("<font color=\"#FF0000\"><b>ab</b></font>  cd"));
}

TEST_F(HtmlLines, PlaceholdersOfEmptyTitlesAndScriptsAreNeverWritten)
{
    // The percent sign in the width is followed by no digit, so arg fills only %1, the class, and
    // %2, the colour.
    const QString blockStart = QStringLiteral("<table cellpadding=6 cellspacing=0 width=100%>\n"
                                              "<tr><td valign=top align=left class=\"%1\" bgcolor=\"#%2\">");
    choose("Outline", {QStringLiteral("title"), QStringLiteral("powerviewblock")});
    gather({{QStringLiteral("A")}, {QString(QChar(4))}});
    // A and its break take 1 and 2, so the placeholder is at 3, and the colour there makes it a
    // heading.
    job.gathered.stepColorDict.insert(3, QColor(255, 0, 0));
    EXPECT_EQ(converted(QString(QChar(4)), 3),
              blockStart.arg(QStringLiteral("title"), QStringLiteral("FF0000")) +
                  QStringLiteral("&nbsp;</td></tr></table>\n"));

    choose("Script", {QStringLiteral("titlecontent"), QStringLiteral("powerviewblock")});
    gather({{QStringLiteral("A")}, {QString(QChar(5))}});
    job.gathered.contentStartPos = {3};
    // The placeholder of an empty script opens the white content block and adds nothing inside it.
    EXPECT_EQ(converted(QString(QChar(5)), 3),
              blockStart.arg(QStringLiteral("content"), QStringLiteral("FFFFFF")));

    gather({{QStringLiteral("A")}, {QStringLiteral("B")}});
    job.gathered.contentStartPos = {3};
    // With text after them, the two fill characters become the indent before B inside the block.
    EXPECT_EQ(converted(QString(2, QChar(0)) + QStringLiteral("B"), 3),
              blockStart.arg(QStringLiteral("content"), QStringLiteral("FFFFFF")) +
                  QStringLiteral("<PRE>\n\n  B"));
}

TEST_F(HtmlLines, PowerViewBlocksCarryTheHeadingColours)
{
    choose("Outline", {QStringLiteral("titlecontent"), QStringLiteral("powerviewblock")});
    // The positions set below follow from these lengths: "Step one" is 1 to 8, its break 9 and the
    // empty paragraph 10; "Body" is 11 to 14, its break 15 and the next empty paragraph 16; "Next"
    // starts at 17. A changed text needs new numbers.
    gather({{QStringLiteral("Step one")}, {}, {QStringLiteral("Body")}, {}, {QStringLiteral("Next")}});
    auto& gathered = job.gathered;
    gathered.stepColorDict.insert(1, QColor(255, 0, 0));
    gathered.stepColorDict.insert(17, QColor(0, 0, 255));
    gathered.contentStartPos = {11};
    gathered.stepEndPos = {9, 15};
    // Bold over the whole first heading, so that the last check has something to find missing.
    style(1, 8, bold);
    const QStringList pages = build();
    ASSERT_EQ(pages.size(), 1);
    const HtmlDocument page(pages[0]);
    ASSERT_TRUE(page.parsed());
    EXPECT_EQ(page.values("//td[@class='title']/@bgcolor"),
              QStringList({QStringLiteral("#FF0000"), QStringLiteral("#0000FF")}));
    EXPECT_EQ(page.values("//td[@class='title' and @bgcolor='#FF0000']"),
              QStringList{QStringLiteral("Step one\u00A0")});
    // The text nodes are joined and trimmed because the block also contains line ends around its
    // text.
    EXPECT_EQ(page.values("//td[@class='content' and @bgcolor='#FFFFFF']//text()").join(QString()).trimmed(),
              QStringLiteral("Body"));
    // A heading block writes no character tags.
    EXPECT_EQ(page.count("//td[@class='title']//b"), 0);
}

} // namespace
