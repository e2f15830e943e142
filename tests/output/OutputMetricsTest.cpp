/*
 * Feeds hand-made paragraph records, settings and margins to the print, PDF and export modules and
 * checks the pixel measurements they return. The fixture owns one print run, one export job and a
 * PDF job built on that export job, so records gathered into the export job serve the PDF calls
 * too. Tests put text and records in place first, then set the heights, margins or zoom a case
 * needs, then ask the modules for values. Margins that fall back to an element's format are looked
 * up in the script field of the installed window, which the tests change through one shared
 * pointer.
 */
#include "output/OutputMetrics.h"
#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "output/PrintModule.h"

#include "PrintGatherHost.h"
#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Positions count from one, and the return before a paragraph holds that paragraph's record; only
// the first paragraph keeps its record on its own first character.
const QString CR(QChar(13));

// A paragraph break with its element and own margins, as a style-string record.
QString breakRecord(int position, int element, const QString& lm, const QString& rm)
{
    // The fields have no separators, so widths matter: callers pass a one-digit element and
    // margins of exactly four characters, padded with blanks where the number is shorter.
    return QString::number(position) + QStringLiteral("|000000000000") + u'0' + QString::number(element) +
           QStringLiteral("10000") + lm + rm + QChar(0xAC);
}

class OutputMetricsTest : public ::testing::Test
{
protected:
    // The PDF job the steps under test work on.
    ExportJob job;
    // Must stay declared after job, since members are initialised in declaration order and this
    // one is constructed from it.
    PdfJob pdfRun{job};

    void SetUp() override
    {
        // The element formats are read from this field, so changing its elementDict in a test
        // changes what a script-mode margin resolves to.
        field = &window->script;
        field->elementDict.setValue(QStringLiteral("DialogueLM"), QStringLiteral("2.40"));
        field->elementDict.setValue(QStringLiteral("DialogueRM"), QStringLiteral("1.90"));
        run.zoomRatio = 1.0;
        // The page margins, in pixels, are the fallback outside script mode for paragraphs without
        // margins of their own.
        run.leftMargin = job.leftMargin = 90;
        run.rightMargin = job.rightMargin = 45;
        run.gathered.clear();
        job.gathered.clear();
    }
    // The same paragraphs on both modules: own margins at 1, at 2 and at 4 ("0   " and blanks count as
    // set), none at 6 (Dialogue) and at 8 (element 9, unknown).
    void gatherParagraphs()
    {
        // The letters fall on positions 1, 3, 5, 7 and 9 and the returns on 2, 4, 6 and 8, which
        // is why the records below sit on 1, 2, 4, 6 and 8. Position 10 is past the end.
        const QString text = QStringLiteral("a") + CR + QStringLiteral("b") + CR + QStringLiteral("c") + CR +
                             QStringLiteral("d") + CR + QStringLiteral("e");
        const QString style = breakRecord(1, 0, QStringLiteral("1.50"), QStringLiteral("0.90")) +
                              breakRecord(2, 0, QStringLiteral("2.40"), QStringLiteral("0.0 ")) +
                              breakRecord(4, 0, QStringLiteral("0   "), QStringLiteral("    ")) +
                              breakRecord(6, 5, QStringLiteral("0.00"), QStringLiteral("0.00")) +
                              breakRecord(8, 9, QStringLiteral("0.00"), QStringLiteral("0.00"));
        PrintModule::setProps(run, text, style);
        ExportModule::setProps(job, text, style);
    }

    InstalledPrintGatherWindow window;
    CanvasField* field = nullptr;
    PrintRun run;
};

TEST_F(OutputMetricsTest, MarginsOfAParagraph)
{
    gatherParagraphs();
    struct Case
    {
        int position;
        bool script;
        double zoom;
        int printLeft, printRight, exportLeft, exportRight;
    };
    // Inches become pixels at 72 to the inch and are cut to whole pixels before the zoom: 0.90
    // gives 64.8, so 64, and 128 at zoom 2 rather than 129. The page margin is cut after its zoom:
    // 45 at 1.5 gives 67. Export values ignore the zoom. Own margins win in either mode, and an
    // unknown element in script mode yields 0.
    const Case cases[] = {
        {0, true, 1.0, 0, 0, 0, 0},         {-3, false, 2.0, 0, 0, 0, 0},
        {10, true, 1.0, 0, 0, 0, 0},        {1, false, 1.0, 108, 64, 108, 64},
        {1, true, 2.0, 216, 128, 108, 64},  {2, true, 2.0, 344, 0, 172, 0},
        {4, true, 1.0, 0, 0, 0, 0},         {6, true, 1.0, 172, 136, 172, 136},
        {6, true, 2.0, 344, 272, 172, 136}, {6, false, 1.0, 90, 45, 90, 45},
        {6, false, 1.5, 135, 67, 90, 45},   {8, true, 1.0, 0, 0, 0, 0},
    };
    // Held element margins answer as the settings read on every call do, the second time from the held ones.
    for (const bool held : {false, true}) {
        // Left empty in the first round, so nothing is held there; in the second it lives through
        // both passes and is destroyed before the next test code runs.
        std::optional<OutputMetrics::ElementMarginsHeld> margins;
        if (held)
            margins.emplace();
        for (int pass = 1; pass <= (held ? 2 : 1); ++pass) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "position " << c.position << " zoom " << c.zoom << " held "
                                                << held << " pass " << pass);
                run.zoomRatio = c.zoom;
                EXPECT_EQ(PrintModule::getLM(run, c.position, c.script), c.printLeft);
                EXPECT_EQ(PrintModule::getRM(run, c.position, c.script), c.printRight);
                EXPECT_EQ(ExportModule::getLM(job, c.position, c.script), c.exportLeft);
                EXPECT_EQ(ExportModule::getRM(job, c.position, c.script), c.exportRight);
            }
        }
    }
}

TEST_F(OutputMetricsTest, HeldMarginsAreReadAtFirstUseAndLeaveWithTheirScope)
{
    gatherParagraphs();
    {
        OutputMetrics::ElementMarginsHeld margins;
        field->elementDict.Clear();
        EXPECT_THROW(ExportModule::getLM(job, 6, true), RuntimeException) << "a missing setting still fails";
        // Only the left margin is put back, so the next read also shows that getLM does not need
        // DialogueRM.
        field->elementDict.setValue(QStringLiteral("DialogueLM"), QStringLiteral("1.00"));
        EXPECT_EQ(ExportModule::getLM(job, 6, true), 72) << "a failed read is not held";
        field->elementDict.setValue(QStringLiteral("DialogueLM"), QStringLiteral("2.00"));
        EXPECT_EQ(ExportModule::getLM(job, 6, true), 72);
        {
            // A nested scope starts with nothing held: it reads the current 2.00 inches as 144,
            // and its end brings back the outer scope's 72.
            OutputMetrics::ElementMarginsHeld inner;
            EXPECT_EQ(ExportModule::getLM(job, 6, true), 144);
        }
        EXPECT_EQ(ExportModule::getLM(job, 6, true), 72);
    }
    // With no scope alive the setting is read again, so the change to 2.00 inches shows at last.
    EXPECT_EQ(ExportModule::getLM(job, 6, true), 144);
}

TEST_F(OutputMetricsTest, AMissingElementFormatFailsWithTheTrail)
{
    gatherParagraphs();
    field->elementDict.Clear();
    try {
        ExportModule::getLM(job, 6, true);
        ADD_FAILURE() << "no failure";
    } catch (const RuntimeException& failure) {
        // The message ends with a return and the name of the method that failed, so a caller can
        // see the route the error took.
        EXPECT_TRUE(failure.Message.endsWith(CR + QStringLiteral("ExportModule.getLM")));
    }
    EXPECT_EQ(ExportModule::getLM(job, 6, false), 90) << "the page margin needs no element format";
}

TEST_F(OutputMetricsTest, LastBreakWalksBackWithinTheCount)
{
    QString text(120, u'x');
    text[39] = QChar(13);
    text[89] = QChar(13);
    for (GatheredText* gathered : {&run.gathered, &job.gathered}) {
        gathered->setProps(text, QString());
        // Cleared so that an answer of 1 is the fallback when no break is found, not a record
        // found at position 1.
        gathered->props[1].isLineBreak = false;
        gathered->propsCount = 100;
    }
    // The returns at indexes 39 and 89 are positions 40 and 90. The search includes its starting
    // position (40 finds 40), and 500 is brought down to the count of 100 before walking back to
    // 90.
    const std::pair<int, int> cases[] = {{39, 1}, {40, 40}, {41, 40}, {0, 1}, {-5, 1}, {500, 90}, {95, 90}};
    for (const auto& [position, found] : cases) {
        EXPECT_EQ(PrintModule::getLastBreak(run, position), found) << position;
        EXPECT_EQ(ExportModule::getLastBreak(job, position), found) << position;
    }
    // A break exactly on propsCount is still found, so the count is an inclusive limit.
    run.gathered.props[100].isLineBreak = true;
    EXPECT_EQ(PrintModule::getLastBreak(run, 500), 100);
}

TEST_F(OutputMetricsTest, SceneNumbersCountRecordedHeadingsFromOne)
{
    // Entry 0 is a filler, which makes the index of a heading its number: 57 sits at index 2 and
    // is scene 2. A position not in the list, such as 58, gives 0.
    run.sceneNumbers = pdfRun.sceneNumbers = job.sceneNumbers = {0, 1, 57, 212};
    const std::pair<int, int> cases[] = {{57, 2}, {212, 3}, {1, 1}, {0, 0}, {58, 0}};
    for (const auto& [position, number] : cases) {
        EXPECT_EQ(PrintModule::getSceneNumber(run, position), number) << position;
        EXPECT_EQ(PDFModule::getSceneNumber(pdfRun, position), number) << position;
        EXPECT_EQ(ExportModule::getSceneNumber(job, position), number) << position;
    }
    run.sceneNumbers.clear();
    EXPECT_EQ(PrintModule::getSceneNumber(run, 0), 0) << "before any pagination";
}

} // namespace

namespace {

// Breaks at 1 (single), 5 (one and a half), 9 (double) and 13 (an odd stored 3).
void gatherSpacings(GatheredText& gathered, QList<charProps>& titlePage)
{
    gathered.setProps(QString(16, u'x'), QString());
    const float spacings[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        // A reference, so the changes land in the gathered records themselves; the index runs 1,
        // 5, 9, 13.
        charProps& record = gathered.props[1 + 4 * i];
        record.isLineBreak = true;
        record.setLinespacing(spacings[i]);
    }
    gathered.propsCount = gathered.upperBound();
    // Index 0 is unused by positions counted from one; the double-spaced break at 1 therefore
    // governs position 2 as well.
    titlePage = {charProps{}, charProps{}, charProps{}};
    titlePage[1].isLineBreak = true;
    titlePage[1].setLinespacing(2);
}

} // namespace

TEST_F(OutputMetricsTest, LeadingOfALinesParagraph)
{
    gatherSpacings(run.gathered, run.titlePage.TPProps);
    gatherSpacings(job.gathered, pdfRun.titlePage.TPProps);
    run.titlePage.TPCount = pdfRun.titlePage.TPCount = 2;
    // The PDF job has a propsCount of its own beside the one in job.gathered, so it is set
    // separately.
    pdfRun.propsCount = job.gathered.upperBound();
    // Leading is the extra space on top of the line height: none for single, half cut to whole
    // pixels for one and a half (13 gives 6, 14 gives 7), a full line for double. A stored 3
    // counts as double, and positions below 1 or past the records give 0.
    const std::tuple<int, int, int> cases[] = {
        {13, 3, 0}, {13, 6, 6}, {14, 7, 7}, {13, 9, 13}, {13, 14, 13}, {13, 17, 0}, {13, 0, 0}, {13, -2, 0},
    };
    for (const auto& [height, position, leading] : cases) {
        SCOPED_TRACE(testing::Message() << "line height " << height << " at " << position);
        run.lineHeight = pdfRun.lineheight = job.lineHeight = height;
        EXPECT_EQ(PrintModule::getlsValue(run, position, false), leading);
        EXPECT_EQ(PDFModule::getlsValue(pdfRun, position, false), leading);
        EXPECT_EQ(ExportModule::getlsValue(job, position), leading);
    }
    run.lineHeight = pdfRun.lineheight = 13;
    EXPECT_EQ(PrintModule::getlsValue(run, 2, true), 13) << "the title page's own records";
    EXPECT_EQ(PDFModule::getlsValue(pdfRun, 6, true), 0) << "past the title page's records";
}

TEST_F(OutputMetricsTest, HeaderAndFooterBandsReachPastTheMargins)
{
    const QString font = QStringLiteral("Courier");
    run.printFont = pdfRun.fontName = job.exportFont = font;
    run.hSize = pdfRun.hSize = job.hSize = 14;
    run.fSize = pdfRun.fSize = job.fSize = 10;
    job.exportSize = 12;
    // Expected bands are built from measured heights because the pixel height of a font can differ
    // between machines.
    const int th = OutputMetrics::textHeight(font, 14);
    const int footerTh = OutputMetrics::textHeight(font, 10);
    const int tb = OutputMetrics::textHeight(font, 12);
    FieldPageSettings& page = field->pageSettings();
    page.showSTop = page.showSBottom = true;
    page.ShowHeader = page.ShowFooter = false;

    // Replaces the options on every call, so a key switched on for one step cannot carry over into
    // the next.
    const auto print = [this](const char* action, const QStringList& on, bool script, int margin) {
        run.gathered.action = QLatin1String(action);
        run.gathered.options = {};
        for (const QString& key : on)
            run.gathered.options.setValue(key, true);
        run.scriptMode = script;
        run.topMargin = run.bottomMargin = margin;
    };
    // Sets the margins on both jobs, since the PDF and export calls are given different objects;
    // script is stored on the PDF job alone.
    const auto exporting = [this](const char* action, const QStringList& on, bool script, int margin) {
        job.gathered.action = QLatin1String(action);
        job.gathered.options = {};
        for (const QString& key : on)
            job.gathered.options.setValue(key, true);
        pdfRun.scriptMode = script;
        pdfRun.TopMargin = pdfRun.BottomMargin = margin;
        job.TopMargin = job.BottomMargin = margin;
    };

    // An offset is the band's depth less the margin, never below 0: with a margin of 18 the
    // 45-pixel header band leaves 27 and the 50-pixel footer band 32, while a margin of 63 covers
    // the header band.
    print("Script", {}, true, 18);
    EXPECT_EQ(PrintModule::getHeaderOffset(run), 27);
    EXPECT_EQ(PrintModule::getFooterOffset(run), 32);
    print("Script", {}, true, 63);
    EXPECT_EQ(PrintModule::getHeaderOffset(run), 0);
    print("Spotlight", {}, false, 0);
    EXPECT_EQ(PrintModule::getHeaderOffset(run), 2 * th + 20);
    EXPECT_EQ(PrintModule::getFooterOffset(run), 0);
    print("Outline", {QStringLiteral("footer")}, false, 10);
    EXPECT_EQ(PrintModule::getFooterOffset(run), 2 * footerTh + 20 - 10);

    exporting("Script", {}, true, 18);
    EXPECT_EQ(PDFModule::getHeaderOffset(pdfRun), 27);
    exporting("Outline", {QStringLiteral("header"), QStringLiteral("footer")}, false, 0);
    EXPECT_EQ(PDFModule::getHeaderOffset(pdfRun), th + 37);
    EXPECT_EQ(PDFModule::getFooterOffset(pdfRun), footerTh + 30);

    exporting("Script", {QStringLiteral("sex"), QStringLiteral("header")}, false, 0);
    EXPECT_EQ(ExportModule::getHeaderOffset(job), 45) << "\"sex\" ignores \"header\"";
    // Turning the page header on deepens the same band from 45 to 45 plus two header lines.
    page.ShowHeader = true;
    EXPECT_EQ(ExportModule::getHeaderOffset(job), 2 * th + 20 + 25);
    exporting("Outline", {QStringLiteral("header")}, false, 0);
    EXPECT_EQ(ExportModule::getHeaderOffset(job), 3 * tb + th);
    exporting("Outline", {QStringLiteral("header")}, false, 3 * tb + th);
    EXPECT_EQ(ExportModule::getHeaderOffset(job), 0) << "a band equal to the margin";
    EXPECT_EQ(ExportModule::getFooterOffset(job), 0) << "no footer option";
}
