/*
 * Checks whole HTML exports: the head and closing of a page, where a long export is cut into
 * pages, how those pages link to one another, the key, the progress bar and the stored split
 * choice. Tests choose a kind with its options, gather paragraphs and then build, which returns
 * the pages in order. Choices, gathered text and block positions have to be in place before the
 * build that should show them. Page sizes are measured in UTF-8 bytes of the body up to the cut,
 * using the helpers at the top. The last test runs without the fixture, to see how a build fails
 * when there is no main window.
 */
#include "../app/ExpectTrail.h"
#include "HtmlDocument.h"
#include "HtmlExportFixture.h"

namespace {

// From this size on a page may end. A screenplay waits for a good place to do so, but no longer
// than the larger limit below.
constexpr int pageFull = 30000;
constexpr int screenplayPageFull = 35000;

qsizetype bytes(const QString& text)
{
    // Accented letters take two bytes in UTF-8, so this can exceed the number of characters.
    return text.toUtf8().size();
}

// The page as it stood when the split test ended it: everything up to the line end before its closing.
QString bodyAtSplit(const QString& page)
{
    // Finds the last closing of the table, then searches backwards from there for a line end. The
    // 1 added keeps that line end in the result.
    return page.left(
        page.lastIndexOf(QLatin1Char('\n'), page.lastIndexOf(QStringLiteral("</td></tr></table>"))) + 1);
}

// The same without its last line: the body before the line that filled it.
QString bodyBeforeLastLine(const QString& body)
{
    // Starting at size - 2 steps over the body's own final line end. For "a\nb\n" the search
    // starts at index 2, finds the line end at 1 and returns "a\n". A body of one line gives an
    // empty string.
    return body.left(body.lastIndexOf(QLatin1Char('\n'), body.size() - 2) + 1);
}

// The first line of text after the page head.
QString firstLine(const QString& page)
{
    // 5 is the length of the PRE tag searched for, so this suits screenplay pages, which have one.
    // Trimming removes the line's indent.
    const qsizetype start = page.indexOf(QStringLiteral("<PRE>")) + 5;
    return page.mid(start, page.indexOf(QLatin1Char('\n'), start) - start).trimmed();
}

QStringList links(const QString& page)
{
    QStringList found;
    for (const QString& target : HtmlDocument(page).values("//a/@href"))
        if (!target.startsWith(QLatin1Char('#')))
            found << target;
    return found;
}

class HtmlPages : public HtmlExport
{
protected:
    // Paragraphs of a few hundred characters, some of them accented, so bytes and characters differ.
    static QList<HtmlParagraph> longOutline(int count)
    {
        QList<HtmlParagraph> paragraphs;
        // Each paragraph carries its number and the accented phrase eight times, so a count over
        // the pages can reveal lost or doubled text.
        for (int k = 0; k < count; ++k)
            paragraphs << HtmlParagraph{QStringLiteral("Paragraph %1 déjà vu ").arg(k).repeated(8)};
        return paragraphs;
    }

    // Scenes of a heading, a long action, a cue and a line of dialogue.
    static QList<HtmlParagraph> screenplay(int scenes)
    {
        QList<HtmlParagraph> paragraphs;
        for (int k = 0; k < scenes; ++k) {
            // Headings and cues are in small letters on purpose; the export has to turn them into
            // capitals.
            paragraphs << HtmlParagraph{QStringLiteral("int. house %1 - day").arg(k), 1}
                       << HtmlParagraph{QStringLiteral("The rain keeps falling on the roof. ").repeated(12),
                                        2}
                       << HtmlParagraph{QStringLiteral("bob"), 3}
                       << HtmlParagraph{QStringLiteral("Hello there."), 5};
        }
        return paragraphs;
    }
};

TEST_F(HtmlPages, OnePageHasTheHeadTheLinesAndTheClosing)
{
    // The one test that compares a whole page character by character, so a change to the fixed
    // parts of a page shows here first.
    gather({{QStringLiteral("Hello")}, {QStringLiteral("World")}});
    const QStringList pages = build();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(
        pages[0],
        QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<html>\n<head>\n"
            "<TITLE>Storyloom Project</TITLE>\n\n\n"
            "<META name=\"description\" content=\"Storyloom Document\">\n"
            "<META content=text/html;charset=utf-8 http-equiv=content-type>\n"
            "<META NAME=\"ROBOTS\" CONTENT=\"ALL\">\n\n"
            "<style type=\"text/css\">\n<!--\n"
            ".title    {font-size:  10pt; font-family: Georgia, Arial, sans-serif; color: #000000; "
            "font-weight: bold; text-decoration: none;}\n"
            ".content    {font-size: 12pt; font-family: Courier, Arial, sans-serif;}\n"
            ".key    {font-size: 9pt; font-family: Arial, sans-serif; color: #000000; font-weight: bold;}\n"
            "-->\n</style>\n\n</head>\n"
            "<body LEFTMARGIN=\"25\" TOPMARGIN=\"10\" BGCOLOR=\"#FFFFFF\">\n\n<A NAME=\"top\"> </A>\n"
            "<center><font face=\"Arial\" size=2>Outline</font></center>\n"
            "<br><center><font face=\"Arial\" size=2>[ <A HREF=\"#bottom\">Bottom</A> "
            "]</font></center>\n<br>\n"
            "<table cellpadding=0 cellspacing=0 width=100%>\n"
            "<tr><td valign=top align=left class=\"content\">"
            "<p align=\"left\">Hello</p><p align=\"left\">\nWorld\n"
            "</p></td></tr></table><BR><A NAME=\"bottom\"> </A>\n"
            "<center><font face=\"Arial\" size=2> [ <A HREF=\"#top\">Top</A> ]</font></center><br>\n"
            "<center><font face=\"Arial\" size=2>Outline</font></center>\n\n</body>\n</html>"));
}

// What a kind puts into the page head. An empty title stands for the default one, an empty heading
// for no heading at all.
struct HeadCase
{
    const char* kind;
    QStringList options;
    QString title;
    QString caption;
    QString heading;
    int leftMargin;
    int contentSize;
};

TEST_F(HtmlPages, TheHeadFollowsTheKind)
{
    const HeadCase cases[] = {
        {"Script", {QStringLiteral("content")}, QStringLiteral("Film"), QStringLiteral("Script"), {}, 10, 10},
        {"Script", {QStringLiteral("titlecontent")}, {}, QStringLiteral("Script Outline"), {}, 10, 10},
        {"Notes", {}, {}, QStringLiteral("Outline"), {}, 25, 12},
        {"Spotlight",
         {},
         QStringLiteral("Dialogue Spotlight: BOB"),
         QStringLiteral("Dialogue Spotlight"),
         QStringLiteral("<br><b><u>Dialogue Spotlight: BOB</u></b><br>"),
         25,
         12},
        {"Tasks",
         {QStringLiteral("checked")},
         {},
         QStringLiteral("Story Tasks"),
         QStringLiteral("<br><b><u>Tasks Complete</u></b><br>"),
         25,
         12},
        {"Tasks",
         {QStringLiteral("unchecked")},
         {},
         QStringLiteral("Story Tasks"),
         QStringLiteral("<br><b><u>Tasks To Do</u></b><br>"),
         25,
         12},
        {"Tasks", {}, {}, QStringLiteral("Story Tasks"), QStringLiteral("<br><b><u></u></b><br>"), 25, 12},
        {"Profile", {}, {}, QStringLiteral("Character Profile(s)"), {}, 25, 12},
        {"Arc", {}, {}, QStringLiteral("Character Arc(s)"), {}, 25, 12},
    };
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.options.join(QLatin1Char(' ')).toStdString());
        choose(c.kind, c.options);
        gather({{QStringLiteral("One")}, {QStringLiteral("Two")}});
        const QString page = build(c.title).first();
        const QString title = c.title.isEmpty() ? QStringLiteral("Storyloom Project") : c.title;
        EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>%1</TITLE>").arg(title)));
        // The caption is looked for twice, right after the top anchor and again just before the
        // end of the body.
        const QString caption =
            QStringLiteral("<center><font face=\"Arial\" size=2>%1</font></center>\n").arg(c.caption);
        EXPECT_TRUE(page.contains(QStringLiteral("<A NAME=\"top\"> </A>\n") + caption));
        EXPECT_TRUE(page.contains(caption + QStringLiteral("\n</body>")));
        const QString heading = c.heading.isEmpty()
                                    ? QString()
                                    : QStringLiteral("<font face=\"Arial\" size=2>%1</font>").arg(c.heading);
        // An empty heading makes this pattern demand that nothing stands between the links and the
        // line break, so an unexpected heading fails too.
        EXPECT_TRUE(page.contains(QStringLiteral("</center>\n%1<br>\n<table").arg(heading)));
        EXPECT_TRUE(page.contains(QStringLiteral("LEFTMARGIN=\"%1\"").arg(c.leftMargin)));
        EXPECT_TRUE(page.contains(QStringLiteral(".content    {font-size: %1pt;").arg(c.contentSize)));
        // The string_view makes this a comparison of characters; two const char pointers would be
        // compared by address.
        EXPECT_EQ(page.count(QStringLiteral("<PRE>")), c.kind == std::string_view("Script") ? 1 : 0);
    }
}

TEST_F(HtmlPages, OutsideScreenplayAPageEndsAtTheFirstLineThatFillsIt)
{
    App::instance().prefs().PutInteger(QStringLiteral("ExportEncoding"), 0);
    choose("Outline", {QStringLiteral("titlecontent"), QStringLiteral("html")});
    // The 400 paragraphs hold just under 76,000 bytes of text, enough for a third page at 30,000
    // bytes each.
    gather(longOutline(400));
    const QStringList pages = build();
    ASSERT_GE(pages.size(), 3);
    // The last page is left out: it ends because the text does, not because it is full.
    for (qsizetype k = 0; k + 1 < pages.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const QString body = bodyAtSplit(pages[k]);
        // Together the two checks fix the cut to one line: with its last line the body is full,
        // without it it was not.
        EXPECT_GE(bytes(body), pageFull);
        EXPECT_LT(bytes(bodyBeforeLastLine(body)), pageFull);
    }
    // Nothing may vanish or appear twice at a cut: eight phrases from each of the 400 paragraphs.
    EXPECT_EQ(pages.join(QString()).count(QStringLiteral("déjà vu")), 400 * 8);
}

TEST_F(HtmlPages, OnePageWithoutTheSplitChoiceOrTheHtmlOption)
{
    // The same text that fills several pages in the test before, so a single page here is due to
    // the choices and not to the length.
    gather(longOutline(400));
    choose("Outline", {QStringLiteral("titlecontent"), QStringLiteral("html")});
    EXPECT_EQ(build({}, false).size(), 1);
    choose("Outline", {QStringLiteral("titlecontent")});
    EXPECT_EQ(build().size(), 1);
}

TEST_F(HtmlPages, PagesLinkToTheirNeighboursByFileName)
{
    choose("Outline", {QStringLiteral("titlecontent"), QStringLiteral("html")});
    gather(longOutline(400));
    const QStringList pages = build();
    ASSERT_GE(pages.size(), 3);
    // The first page has the bare file name and later ones add their number, so page 2 is
    // Story2.html.
    const auto name = [](qsizetype page) {
        return page == 1 ? QStringLiteral("Story.html") : QStringLiteral("Story%1.html").arg(page);
    };
    for (qsizetype n = 1; n <= pages.size(); ++n) {
        SCOPED_TRACE(n);
        // In document order a page names its predecessor twice and then its successor once. Of
        // three pages, the second lists Story.html, Story.html, Story3.html; the first has no
        // predecessor and the last no successor.
        QStringList expected;
        if (n > 1)
            expected << name(n - 1) << name(n - 1);
        if (n < pages.size())
            expected << name(n + 1);
        EXPECT_EQ(links(pages[n - 1]), expected);
    }

    // The parsed link must be the real file name, while the raw page must have the ampersand
    // written as an entity. Page 2 shows both neighbours, the first page and the third.
    job.ExportFile = FolderItem(folder + QStringLiteral("/Tom & Jerry.html"));
    const QStringList escaped = build();
    EXPECT_EQ(links(escaped[1]).first(), QStringLiteral("Tom & Jerry.html"));
    EXPECT_EQ(links(escaped[1]).last(), QStringLiteral("Tom & Jerry3.html"));
    EXPECT_TRUE(escaped[1].contains(QStringLiteral("HREF=\"Tom &amp; Jerry3.html\"")));
}

TEST_F(HtmlPages, InScreenplayAFullPageEndsBeforeACueAndInCapitals)
{
    choose("Script", {QStringLiteral("content"), QStringLiteral("html")});
    window->script.ScriptFormat = true;
    gather(screenplay(120));
    const QStringList pages = build();
    ASSERT_GE(pages.size(), 2);
    for (qsizetype k = 0; k + 1 < pages.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_GE(bytes(bodyAtSplit(pages[k])), pageFull);
        // A cut may fall before a scene heading or a cue, but not between a cue and its dialogue
        // or before an action.
        const QString next = firstLine(pages[k + 1]);
        EXPECT_TRUE(next.startsWith(QStringLiteral("INT. HOUSE")) || next == QStringLiteral("BOB"))
            << next.toStdString();
    }
    const QString all = pages.join(QString());
    // The number ends the match on both sides, so scene 17 is not counted as scene 7.
    EXPECT_EQ(all.count(QStringLiteral("INT. HOUSE 7 - DAY")), 1);
    EXPECT_FALSE(all.contains(QStringLiteral("int. house")));
}

TEST_F(HtmlPages, InScreenplayAPageEndsPast35000BytesOrBeforeAStepHeading)
{
    choose("Script", {QStringLiteral("content"), QStringLiteral("html")});
    window->script.ScriptFormat = true;
    // Nothing but actions: there is no heading or cue to cut before, so the pages run on to the
    // upper limit.
    QList<HtmlParagraph> actions;
    for (int k = 0; k < 300; ++k)
        actions << HtmlParagraph{QStringLiteral("Action %1 goes on and on. ").arg(k).repeated(6), 2};
    gather(actions);
    QStringList pages = build();
    ASSERT_GE(pages.size(), 2);
    for (qsizetype k = 0; k + 1 < pages.size(); ++k) {
        const QString body = bodyAtSplit(pages[k]);
        // The upper limit has to be exceeded, not just reached: a body of exactly 35,000 bytes
        // still takes another line.
        EXPECT_GT(bytes(body), screenplayPageFull);
        EXPECT_LE(bytes(bodyBeforeLastLine(body)), screenplayPageFull);
    }

    // An empty paragraph directly before a step heading is a good place to end a full page: one a few
    // lines before the first page ended.
    const int stepAt = static_cast<int>(pages[0].count(QStringLiteral("Action ")) / 6) - 3;
    actions.insert(stepAt, HtmlParagraph{QString(), 2});
    gather(actions);
    // nLines is read here with 1-based paragraph numbers. The inserted empty paragraph is number
    // stepAt + 1, so the action that followed it is stepAt + 2. The lookup has to come after
    // gathering, which moves the starts.
    job.gathered.stepColorDict.insert(job.nLines.at(stepAt + 2), QColor(Qt::white));
    pages = build();
    ASSERT_GE(pages.size(), 2);
    // The page ends after the empty paragraph, and the marked step opens the next one.
    EXPECT_TRUE(firstLine(pages[1]).startsWith(QStringLiteral("Action %1 ").arg(stepAt)));
    EXPECT_GE(bytes(bodyAtSplit(pages[0])), pageFull);
    EXPECT_LE(bytes(bodyAtSplit(pages[0])), screenplayPageFull);
}

TEST_F(HtmlPages, SpaceBeforeAndDoubleSpacingAddLineEnds)
{
    choose("Spotlight", {});
    // Two has a space before of 2 and adds two line ends to the usual one. Three has line spacing
    // 2 and adds a single one.
    gather({{QStringLiteral("One")},
            {QStringLiteral("Two"), 0, 0, 2},
            {QStringLiteral("Three"), 0, 0, 0, 2},
            {QStringLiteral("Four")}});
    const QString page = build().first();
    EXPECT_TRUE(
        page.contains(QStringLiteral("class=\"content\">One<BR>\n\n\nTwo<BR>\n\nThree<BR>\nFour\n</td>")));
    // A kind that measures no line height has no double spacing to show: single lines stay single.
    job.lineHeight = 0;
    EXPECT_TRUE(build().first().contains(
        QStringLiteral("class=\"content\">One<BR>\n\n\nTwo<BR>\nThree<BR>\nFour\n</td>")));
}

TEST_F(HtmlPages, TheKeyOpensEveryPageAndListsThePowerViewRows)
{
    window->structure->AddRow(QStringLiteral("Act <One>"));
    // Each row is a name, a tab and nine digits, three for each of red, green and blue: 000128255
    // becomes #0080FF.
    job.gathered.PVArray = {QStringLiteral("Act <One>\t255000000"), QStringLiteral("Turn\t000128255")};
    choose("Outline", {QStringLiteral("title"), QStringLiteral("key"), QStringLiteral("powerview"),
                       QStringLiteral("html")});
    gather(longOutline(400));
    const QStringList pages = build();
    ASSERT_GE(pages.size(), 2);
    for (const QString& text : pages) {
        const HtmlDocument page(text);
        EXPECT_EQ(page.count("//table[@class='pv']"), 1);
        EXPECT_EQ(page.values("//table[@class='pv']//td[@width='60']/@bgcolor"),
                  QStringList({QStringLiteral("#FF0000"), QStringLiteral("#0080FF")}));
        // The values are read back by the parser, so the name returns with its angle brackets only
        // if they were escaped in the page.
        EXPECT_EQ(page.values("//table[@class='pv']//td[@bgcolor='#FFFFFF']"),
                  QStringList({QStringLiteral("Act <One>"), QStringLiteral("Turn")}));
        EXPECT_TRUE(text.contains(QStringLiteral("td.pv { border: solid 1px;")));
    }

    // The key options are the same, but with "content" in place of "title" no key is written.
    choose("Outline", {QStringLiteral("content"), QStringLiteral("key"), QStringLiteral("powerview")});
    EXPECT_FALSE(build().first().contains(QStringLiteral("class=\"pv\"")));
}

// Every page of every kind parses as a browser's reader parses it, without an error: the head's captions,
// character styles that overlap one another and the paragraph breaks, a bullet's bold line, a PowerView
// block around a step's text.
TEST_F(HtmlPages, EveryPageParsesWithoutAnError)
{
    const std::pair<const char*, QStringList> kinds[] = {
        {"Outline", {QStringLiteral("titlecontent")}},
        {"Outline", {QStringLiteral("title")}},
        {"Notes", {QStringLiteral("content")}},
        {"Tasks", {}},
        {"Script", {QStringLiteral("content")}},
        {"Script",
         {QStringLiteral("titlecontent"), QStringLiteral("powerviewblock"), QStringLiteral("html")}},
        {"Spotlight", {}},
        {"Arc", {}},
    };
    for (const auto& [kind, options] : kinds) {
        SCOPED_TRACE(std::string(kind) + " " + options.join(QLatin1Char(' ')).toStdString());
        choose(kind, options);
        gather({{QStringLiteral("Step")},
                {QStringLiteral("Bold and italic overlap here."), 2},
                {QStringLiteral("\u2022 a bullet's line"), 2},
                {QStringLiteral("Colour runs on past the break."), 2}});
        style(7, 20, [](charProps& r) { r.bold = true; });
        style(15, 40, [](charProps& r) { r.italic = true; });
        style(30, 60, [](charProps& r) { r.textcolor = 0xFF0000; });
        style(50, 70, [](charProps& r) { r.underline = r.strikeout = true; });
        job.gathered.stepColorDict.insert(1, QColor(0, 255, 0));
        job.gathered.stepEndPos = {5};
        job.gathered.contentStartPos = {6};
        for (const QString& page : build(QStringLiteral("Film")))
            EXPECT_EQ(HtmlDocument::parseErrors(page), QStringList()) << page.toStdString();
    }
}

TEST_F(HtmlPages, AContentBlockCutByThePageIsReopenedOnTheNext)
{
    choose("Script",
           {QStringLiteral("titlecontent"), QStringLiteral("powerviewblock"), QStringLiteral("html")});
    // "Step" with its break takes 1 to 5 and the empty paragraph 6, so the step's text starts at
    // 7. These are the positions set below.
    QList<HtmlParagraph> paragraphs{{QStringLiteral("Step")}, {}};
    for (int k = 0; k < 300; ++k)
        paragraphs << HtmlParagraph{QStringLiteral("Action %1 goes on and on. ").arg(k).repeated(6), 2};
    gather(paragraphs);
    job.gathered.stepColorDict.insert(1, QColor(0, 255, 0));
    job.gathered.stepEndPos = {5};
    job.gathered.contentStartPos = {7};
    const QStringList pages = build();
    ASSERT_GE(pages.size(), 2);
    // The cut falls inside the block, so the page has to close the preformatted text and the
    // block's table before its own outer table.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("</PRE></td></tr></table></td></tr></table>")));
    for (qsizetype k = 1; k < pages.size(); ++k) {
        const HtmlDocument page(pages[k]);
        // Exactly one white block on each later page: the reopened one, and no second copy.
        EXPECT_EQ(page.count("//td[@class='content' and @bgcolor='#FFFFFF']//pre"), 1) << k;
    }
}

TEST_F(HtmlPages, FontNamesCannotCloseTheStyleSheet)
{
    // Both names contain characters that would end a declaration, a rule or the style element. The
    // expected values show that angle brackets, double quotes, semicolons and braces are dropped,
    // while slashes, parentheses and the colon remain.
    job.exportFont = QStringLiteral("Mono</style><script>alert(\"x\")</script>");
    window->title.TextFont = QStringLiteral("Sans;} body {display:none");
    gather({{QStringLiteral("One")}, {QStringLiteral("Two")}});
    const QString text = build().first();
    const HtmlDocument page(text);
    EXPECT_EQ(page.count("//script"), 0);
    EXPECT_EQ(page.count("//style"), 1);
    EXPECT_TRUE(text.contains(QStringLiteral("font-family: Mono/stylescriptalert(x)/script, Arial")));
    EXPECT_TRUE(text.contains(QStringLiteral("font-family: Sans body display:none, Arial")));
}

struct ProgressCase
{
    const char* kind;
    int advanced;
};

TEST_F(HtmlPages, ProgressAdvancesByTheKind)
{
    const ProgressCase cases[] = {{"Spotlight", 3}, {"Arc", 0}, {"Profile", 0}, {"Tasks", 13}};
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.kind);
        choose(c.kind, {});
        gather({{QStringLiteral("One")}, {QStringLiteral("Two")}, {QStringLiteral("Three")}});
        // Set back to 0 before each build, so the value read afterwards is the advance of that
        // build alone.
        window->bar.setValue(0);
        build();
        EXPECT_EQ(window->bar.Value(), c.advanced);
    }
}

TEST_F(HtmlPages, TheSplitChoiceIsStoredWithAnHtmlExport)
{
    auto& prefs = App::instance().prefs();
    choose("Outline", {QStringLiteral("html")});
    job.splitHTML = false;
    ExportModule::savePrefs(job, QStringLiteral("ExportOutline"));
    EXPECT_FALSE(prefs.GetBoolean(QStringLiteral("splitHTML")));
    job.splitHTML = true;
    ExportModule::savePrefs(job, QStringLiteral("ExportOutline"));
    EXPECT_TRUE(prefs.GetBoolean(QStringLiteral("splitHTML")));
    // With another format the job's split choice is not stored: job.splitHTML is false here, yet
    // the true saved before must survive.
    choose("Outline", {QStringLiteral("rtf")});
    job.splitHTML = false;
    ExportModule::savePrefs(job, QStringLiteral("ExportOutline"));
    EXPECT_TRUE(prefs.GetBoolean(QStringLiteral("splitHTML")));
}

// Without a main window the run fails with the trail of each operation it passed through, and keeps no
// page of an earlier run.
TEST(HtmlPagesWithoutWindow, AMissingWindowFailsWithTheTrail)
{
    // A plain test without the fixture, so no window is set up for the run.
    ExportJob job;
    HTMLRun run{job};
    // A page put there beforehand, to show that a failed build empties the list instead of leaving
    // old pages to be taken for new ones.
    run.htmlPages = {QStringLiteral("earlier")};
    job.gathered.action = QStringLiteral("Outline");
    // The trail names the innermost operation first: the failure starts in resetHTML and buildHTML
    // adds its own name on the way out.
    expectFailureTrail([&run] { HTMLModule::buildHTML(run, {}); },
                       QStringLiteral("HTMLModule.resetHTML") + QChar(13) +
                           QStringLiteral("HTMLModule.buildHTML"));
    EXPECT_TRUE(run.htmlPages.isEmpty());
}

} // namespace
