/*
 * Checks how an export's text is split into lines and pages. plainWrap makes one line of each
 * paragraph whatever its length, while pageWrap breaks by measured widths and also records pages
 * and scene positions. Both leave their results in the job, where nLines holds the text position
 * at which each line starts, the first line at index 1. The fixture fills in the page, margins and
 * fonts first; a test then gathers its paragraphs and runs the pass.
 */
#include "output/ExportModule.h"

#include "PrintJobFixture.h"

namespace {

// An export of the script as the export's reset leaves it: a Letter page with inch margins, Courier 12
// measured, the script field's element margins.
class ExportPageWrap : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.gathered.action = QStringLiteral("Script");
        job.gathered.options = {};
        job.exportSceneNumbers = false;
        job.pageWidth = 612;
        job.pageHeight = 792;
        job.leftMargin = job.rightMargin = 72;
        job.TopMargin = job.BottomMargin = 72;
        // The tests read job.lineHeight and job.exportWidths, so the font has to be measured
        // before they run.
        ExportModule::createFontArrays(job, QStringLiteral("Courier"), 12);
        for (const char* element :
             {"General", "Slug", "Action", "Character", "Parenthetical", "Dialogue", "Transition", "Shot"}) {
            window->script.elementDict.setValue(QLatin1String(element) + QLatin1String("LM"),
                                                QStringLiteral("1.00"));
            window->script.elementDict.setValue(QLatin1String(element) + QLatin1String("RM"),
                                                QStringLiteral("1.00"));
        }
    }

    // The paragraphs of lines lines, each line a short action paragraph.
    static QList<Para> actionLines(int lines) { return QList<Para>(lines, Para{2, QStringLiteral("a")}); }
    // The body is 792 - 144 = 648 pixels high, and the integer division drops a line that would
    // fit only in part. A line height of 12, for example, would give 54 lines.
    int linesPerPage() const { return (792 - 144) / job.lineHeight; }

    InstalledPrintGatherWindow window;
    ExportJob job;
};

TEST(ExportPlainWrap, oneLinePerParagraphCountedInTextPositions)
{
    ExportJob job;
    struct Case
    {
        QString text;
        QList<int> nLines;
    };
    const QChar CR(13);
    // Positions count from 1, a return belongs to the line it ends, and the last entry is one past
    // the text: "ab", return, "cd" gives starts 1 and 4 and the end 6. A closing return opens an
    // empty last line, hence 4 twice. Positions are UTF-16 units, so \U0001D11E takes two and the
    // next line starts at 4, not 3.
    const Case cases[] = {
        {QString(), {0, 1, 1}},
        {QStringLiteral("abc"), {0, 1, 4}},
        {QStringLiteral("ab") + CR + QStringLiteral("cd"), {0, 1, 4, 6}},
        {QStringLiteral("ab") + CR, {0, 1, 4, 4}},
        {QStringLiteral("a") + CR + CR + QStringLiteral("b"), {0, 1, 3, 4, 5}},
        {QStringLiteral("\u00e9") + CR + QStringLiteral("x"), {0, 1, 3, 4}},
        {QStringLiteral("\U0001D11E") + CR + QStringLiteral("x"), {0, 1, 4, 5}},
        {QString(2000, u'w'), {0, 1, 2001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.left(10).toStdString());
        job.gathered.clear();
        job.gathered.text = c.text;
        ExportModule::plainWrap(job);
        EXPECT_EQ(job.nLines, c.nLines);
        // The 0 in front and the end position are not lines, so the count is two less than the
        // list's size.
        EXPECT_EQ(job.lines, c.nLines.size() - 2);
    }
    // A writer cuts line i with mid and gets the paragraph whole.
    EXPECT_EQ(job.gathered.text.mid(job.nLines[1] - 1, job.nLines[2] - job.nLines[1]), QString(2000, u'w'));
}

TEST_F(ExportPageWrap, anEmptyTextMakesNoPass)
{
    gatherParagraphs(job.gathered, {});
    job.gathered.text.clear();
    // One record is left without any text. pageWrap then reports no line at all, whereas plainWrap
    // counts an empty text as one line.
    job.gathered.props = {charProps{}};
    ExportModule::pageWrap(job);
    EXPECT_EQ(job.lines, 0);
    EXPECT_EQ(job.nLines, (QList<int>{0, 1}));
}

TEST_F(ExportPageWrap, smartBreaksOnlyForTheSchedulingExport)
{
    // The heading is the last line of page 1; its action does not fit below it.
    QList<Para> text = actionLines(linesPerPage() - 1);
    // The actions fill all but one line of the page, so the heading's line number equals
    // linesPerPage() and its action is the first line that must go over.
    text << Para{1, QStringLiteral("INT. HOUSE - DAY")} << Para{2, QStringLiteral("She waits.")};
    const int heading = linesPerPage();
    window->script.SmartBreaks = true;
    struct Case
    {
        bool schedule;
        int headingPage;
    };
    // SmartBreaks is on in both cases, so the export option alone decides whether the heading
    // moves to page 2 with its action. The number of lines and pages is the same either way.
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.schedule);
        gatherParagraphs(job.gathered, text);
        job.gathered.options = {};
        if (c.schedule)
            job.gathered.options.setValue(QStringLiteral("sex"), true);
        ExportModule::pageWrap(job);
        ASSERT_EQ(job.lines, heading + 1);
        EXPECT_EQ(job.PageAtLine[heading], c.headingPage);
        EXPECT_EQ(job.PageAtLine[heading + 1], 2);
        EXPECT_EQ(job.Pages, 2);
    }
}

TEST_F(ExportPageWrap, aNarrowRightMarginKeepsTheWidthOfHOnBothSides)
{
    // Courier's "H" is 7.2 wide: 612 - 14.4 leaves a body of 597; a character measures 7.
    ASSERT_EQ(job.exportWidths.table(0)[u'a'], 7);
    struct Case
    {
        int rightMargin;
        int firstLine;
    };
    // With a margin of 72 the line has 612 - 72 - 72 = 468 pixels, room for 66 characters of 7.
    // With 0 the body of 597 applies, less the paragraph's two inches: 453 pixels, room for 64.
    for (const Case c : {Case{72, 66}, Case{0, 64}}) {
        SCOPED_TRACE(c.rightMargin);
        job.rightMargin = c.rightMargin;
        gatherParagraphs(job.gathered, {Para{2, QString(70, u'a')}});
        job.gathered.props[1].setLM(QStringLiteral("1.00"));
        job.gathered.props[1].setRM(QStringLiteral("1.00"));
        ExportModule::pageWrap(job);
        ASSERT_EQ(job.lines, 2);
        EXPECT_EQ(job.nLines[2], 1 + c.firstLine);
    }
}

TEST_F(ExportPageWrap, sceneNumbersOnlyForTheScriptWithNumbering)
{
    const QList<Para> text{
        {1, QStringLiteral("INT. HOUSE")}, {2, QStringLiteral("Rain.")}, {1, QStringLiteral("EXT. YARD")}};
    struct Case
    {
        const char* action;
        bool numbering;
        QList<int> sceneNumbers;
    };
    // The first heading has no break before it and is recorded at 1. "INT. HOUSE" and its return
    // fill 1 to 11 and "Rain." fills 12 to 16, so the second heading's break is at 17. Without
    // numbering, or for another kind of export, only the 0 in front remains.
    const Case cases[] = {{"Script", true, {0, 1, 17}}, {"Script", false, {0}}, {"Outline", true, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        job.gathered.action = QLatin1String(c.action);
        job.exportSceneNumbers = c.numbering;
        gatherParagraphs(job.gathered, text);
        ExportModule::pageWrap(job);
        EXPECT_EQ(job.sceneNumbers, c.sceneNumbers);
    }
}

} // namespace
