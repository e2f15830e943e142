/*
 * Checks that the print, PDF and export back ends find a character's width in the table that fits
 * its style, against widths measured outside those tables. The fixture gives the back ends the
 * same text and records; a test then calls createFontArrays, which fills a back end's tables and
 * metrics, before getStringWidth reads one position from them. The tables do not depend on the
 * text, so holdText may change it between lookups without a rebuild, while a new font, size or
 * zoom needs one. Further tests cover zoom, the title page font, an absent page or document and a
 * QPrinter page.
 */
#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "output/PrintModule.h"

#include "PrintGatherHost.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"
#include "support/FailureMessage.h"
#include "support/TestEnvironment.h"

#include <QPrinter>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A character whose four faces differ in width in the Times family: 94.3, 100, 83.3 and 88.9 at size 100.
const QChar W(u'W');

// The other fields keep their defaults, so two records made here differ in these three flags
// alone.
charProps styled(bool bold, bool italic, bool underline)
{
    charProps record;
    record.bold = bold;
    record.italic = italic;
    record.underline = underline;
    return record;
}

// The width the platform gives one character in a face, measured apart from any table.
int screenWidth(const QString& font, double size, const QString& character, bool bold, bool italic,
                bool underline)
{
    // A new picture for each call keeps the font settings of one measurement out of the next.
    Picture picture(10, 10);
    Graphics& g = picture.graphics();
    g.TextFont = font;
    g.TextSize = size;
    g.Bold = bold;
    g.Italic = italic;
    g.Underline = underline;
    // The result is a whole number, so the print and export widths can be compared with it
    // exactly.
    return NumberText::toInt32(g.StringWidth(character));
}

// Style is a sum of flags, 1 for italic, 2 for bold and 4 for underline, so 7 asks for all three.
// A refused font is reported but does not stop the function, because EXPECT_EQ lets it run on to
// the return.
double documentWidth(const QString& font, double size, const QString& character, int style)
{
    PdfDocument doc;
    EXPECT_EQ(doc.SetFont(font, style, size, true, 0), 0);
    return doc.GetTextWidth(character);
}

class WidthTablesTest : public ::testing::Test
{
protected:
    // The PDF job the steps under test work on.
    ExportJob job;
    // Built from job, so job has to stay declared above it: members are initialised in the order
    // of their declaration.
    PdfJob pdfRun{job};

    // At zoom 1.0 the print's render and wrap tables agree, so a test that wants them apart
    // changes the zoom itself. The page is 612 by 792 points, 8.5 by 11 inches at 72 to the inch.
    void SetUp() override
    {
        run.zoomRatio = 1.0;
        run.g = std::make_unique<PicturePage>(std::make_shared<Picture>(612, 792));
        useBody(QStringLiteral("Times"), 100);
        pdfRun.pdfDoc = std::make_unique<PdfDocument>();
        pdfRun.fontName = QStringLiteral("Times");
        pdfRun.fontSize = 100;
        pdfRun.pdfDoc->SetFont(pdfRun.fontName, 0, pdfRun.fontSize, true, pdfRun.fontCode);
    }
    // Releases the page and the document while the other members, the installed window among them,
    // still exist. Resetting an empty pointer does nothing, so a test may have dropped either one
    // already.
    void TearDown() override
    {
        run.g.reset();
        pdfRun.pdfDoc.reset();
    }

    // Sets the print's font only; the tables keep their old widths until createFontArrays runs
    // again, and the PDF job has its own fontName and fontSize.
    void useBody(const QString& font, int size)
    {
        run.printFont = font;
        run.printSize = size;
    }
    // The same text and records as the body of both back ends, the header or footer and the title page.
    void holdText(const QString& text, const QList<charProps>& records)
    {
        run.printData = pdfRun.data = run.band.HFData = pdfRun.band.HFData = run.titlePage.titleData =
            pdfRun.titlePage.titleData = text;
        run.gathered.props = job.gathered.props = run.band.HFProps = pdfRun.band.HFProps =
            run.titlePage.TPProps = pdfRun.titlePage.TPProps = records;
        job.gathered.text = text;
        // Positions count from 1 and record 0 is a filler, so a text of n characters needs n + 1
        // records. Two records give a bound of 1: position 1 reads record 1 and the first
        // character.
        const int bound = static_cast<int>(records.size()) - 1;
        run.gathered.propsCount = pdfRun.propsCount = run.titlePage.TPCount = pdfRun.titlePage.TPCount =
            bound;
    }

    // Declared before run, so it is there before run is built and goes only after run is gone.
    InstalledPrintGatherWindow window;
    PrintRun run;
};

// Three flags make eight combinations but only four tables. The cases fix the choice: all three
// flags take the last table, otherwise bold wins over italic, and underline without both others
// changes nothing.
TEST_F(WidthTablesTest, EachRecordMeasuresInTheTableOfItsStyle)
{
    struct Case
    {
        const char* name;
        charProps record;
        bool bold, italic, underline; // the face the record measures in
        // The same face in the document's flags. A bold italic record expects 2 and not 3, because
        // it measures as bold.
        int documentStyle;
    };
    const Case cases[] = {
        {"plain", styled(false, false, false), false, false, false, 0},
        {"bold", styled(true, false, false), true, false, false, 2},
        {"italic", styled(false, true, false), false, true, false, 1},
        {"bold italic measures bold", styled(true, true, false), true, false, false, 2},
        {"bold underlined measures bold", styled(true, false, true), true, false, false, 2},
        {"underline alone measures plain", styled(false, false, true), false, false, false, 0},
        {"italic underlined measures italic", styled(false, true, true), false, true, false, 1},
        {"all three", styled(true, true, true), true, true, true, 7},
    };
    // Built once ahead of the loop, since the cases change only the text and its records.
    PrintModule::createFontArrays(run, false);
    PDFModule::createFontArrays(pdfRun);
    ExportModule::createFontArrays(job, QStringLiteral("Times"), 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The filler takes slot 0, so the record under test belongs to position 1.
        holdText(QString(W), {charProps{}, c.record});
        const int screen =
            screenWidth(QStringLiteral("Times"), 100, QString(W), c.bold, c.italic, c.underline);
        EXPECT_EQ(PrintModule::getStringWidth(run, 1, false, false, false), screen);
        EXPECT_EQ(ExportModule::getStringWidth(job, 1, false), screen);
        // The PDF's width is compared with the document's own measurement and not with the
        // screen's, because it may carry a fraction.
        EXPECT_EQ(PDFModule::getStringWidth(pdfRun, 1, false, false, false),
                  documentWidth(QStringLiteral("Times"), 100, QString(W), c.documentStyle));
    }
    // The four faces really differ, so a wrong table cannot pass unseen.
    const QList<double> faces{run.renderWidths.table(0)[W.unicode()], run.renderWidths.table(1)[W.unicode()],
                              run.renderWidths.table(2)[W.unicode()], run.renderWidths.table(3)[W.unicode()]};
    // A set drops duplicates, so a size of 4 means that no two faces share a width.
    EXPECT_EQ(QSet<double>(faces.begin(), faces.end()).size(), 4);
    // A proportional face keeps its fractions in the document, each face's own.
    const QList<double> documentFaces{
        pdfRun.renderWidths.table(0)[W.unicode()], pdfRun.renderWidths.table(1)[W.unicode()],
        pdfRun.renderWidths.table(2)[W.unicode()], pdfRun.renderWidths.table(3)[W.unicode()]};
    // In table order: plain, bold, italic, all three. With a tolerance of 0.05 a plain width cut
    // to 94 would fail, being 0.3 away from 94.3.
    const double fontFaces[] = {94.3, 100, 83.3, 88.9};
    for (int style = 0; style < 4; ++style)
        EXPECT_NEAR(documentFaces.at(style), fontFaces[style], 0.05) << style;
}

// A position outside the text or the records measures 0 instead of failing. The last three
// arguments of the print and PDF lookups choose the header or footer, the title page and capitals,
// in that order.
TEST_F(WidthTablesTest, LookupsOutsideTheTextAndTheirFlags)
{
    PrintModule::createFontArrays(run, false);
    PDFModule::createFontArrays(pdfRun);
    ExportModule::createFontArrays(job, QStringLiteral("Times"), 100);
    // A table has slots 0 to 256 and is indexed by the character code itself; slot 0 stays 0. The
    // size is asserted first so that at(0) is not reached on an empty table.
    for (const QList<double>* table :
         {&run.renderWidths.table(0), &run.wrapWidths.table(3), &pdfRun.renderWidths.table(1),
          &pdfRun.wrapWidths.table(2), &job.exportWidths.table(3)}) {
        ASSERT_EQ(table->size(), 257);
        EXPECT_EQ(table->at(0), 0);
    }
    // Two characters with three records: position 2 is the null character, which finds the 0 in
    // slot 0, and the bound is 2.
    holdText(QStringLiteral("w") + QChar(0), {charProps{}, charProps{}, charProps{}});
    const double lower = run.renderWidths.table(0)['w'];
    const double upper = run.renderWidths.table(0)['W'];
    // The checks below tell the letters apart by width alone, so equal widths would prove nothing
    // and the test stops here.
    ASSERT_NE(lower, upper);
    EXPECT_EQ(PrintModule::getStringWidth(run, 1, false, false, false), lower);
    EXPECT_EQ(PrintModule::getStringWidth(run, 1, false, false, true), upper);
    EXPECT_EQ(PrintModule::getStringWidth(run, 2, false, false, false), 0);
    // Below the first position, one past the bound of 2, and negative.
    for (const int outside : {0, 3, -1}) {
        EXPECT_EQ(PrintModule::getStringWidth(run, outside, false, false, false), 0);
        EXPECT_EQ(PDFModule::getStringWidth(pdfRun, outside, true, false, false), 0);
        EXPECT_EQ(ExportModule::getStringWidth(job, outside, false), 0);
    }
    // The header or footer wins over the title page, and neither reads capitals.
    run.band.HFData = QStringLiteral("w");
    // Different letters in the two texts let the width show which one was read.
    run.titlePage.titleData = QStringLiteral("W");
    // All flags are set, yet the header's small w is measured: its text was chosen first and the
    // capitals flag was ignored.
    EXPECT_EQ(PrintModule::getStringWidth(run, 1, true, true, true), lower);
    EXPECT_EQ(PrintModule::getStringWidth(run, 1, false, true, false), upper);
    pdfRun.titlePage.titleData = QStringLiteral("w");
    EXPECT_EQ(PDFModule::getStringWidth(pdfRun, 1, false, true, true), pdfRun.renderWidths.table(0)['w']);
    // The count bounds the body, not the records.
    run.gathered.propsCount = 0;
    EXPECT_EQ(PrintModule::getStringWidth(run, 1, false, false, false), 0);
    // Two records give a bound of 1, so position 1 passes the count and only the empty text makes
    // the width 0.
    holdText({}, {charProps{}, charProps{}});
    EXPECT_EQ(PDFModule::getStringWidth(pdfRun, 1, false, false, false), 0);
    EXPECT_EQ(ExportModule::getStringWidth(job, 1, true), 0);
}

// Turning ß into SS would push every later character one position on. Capitals are therefore taken
// one character at a time: position 5 still measures ß, and position 6 measures E.
TEST_F(WidthTablesTest, CapitalsKeepPositionsAndWideCharactersAreMeasured)
{
    ExportModule::createFontArrays(job, QStringLiteral("Times"), 100);
    const QString text = QStringLiteral("straße Ω") + QString::fromUcs4(U"\U0001F600");
    // The text has ten UTF-16 units, the last two forming one character, so it needs eleven
    // records.
    holdText(text, QList<charProps>(text.size() + 1));
    EXPECT_EQ(ExportModule::getStringWidth(job, 5, true), job.exportWidths.table(0)[0xDF]);
    EXPECT_EQ(ExportModule::getStringWidth(job, 6, true), job.exportWidths.table(0)['E']);
    EXPECT_EQ(ExportModule::getStringWidth(job, 6, false), job.exportWidths.table(0)['e']);
    // Ω has code 937, beyond the last slot of 256, so its width has to be measured on demand.
    EXPECT_EQ(ExportModule::getStringWidth(job, 8, false),
              screenWidth(QStringLiteral("Times"), 100, QStringLiteral("Ω"), false, false, false));
    // Position 9 is the first half of a surrogate pair and carries the width of the whole
    // character; position 10, the second half, gives 0. A sum over the line thus counts the
    // character once. The zero-based mid(8, 2) cuts out the same pair.
    EXPECT_EQ(ExportModule::getStringWidth(job, 9, false),
              screenWidth(QStringLiteral("Times"), 100, text.mid(8, 2), false, false, false));
    EXPECT_EQ(ExportModule::getStringWidth(job, 10, false), 0);
    // Measuring a wide character on the page leaves the page's drawing state alone.
    PrintModule::createFontArrays(run, false);
    Graphics& page = run.g->graphics();
    // Bold on the page contradicts the plain record on purpose: the width must come from the
    // record, and the flag must still be set afterwards.
    page.Bold = true;
    EXPECT_EQ(PrintModule::getStringWidth(run, 8, false, false, false),
              screenWidth(QStringLiteral("Times"), 100, QStringLiteral("Ω"), false, false, false));
    EXPECT_TRUE(page.Bold);
    EXPECT_EQ(page.TextSize, 100);
}

// Size 12 at zoom 2 has to give the render metrics of size 24 at zoom 1, while wrap widths and
// line height stay those of size 12, so lines break at the same places at any zoom.
TEST_F(WidthTablesTest, PreviewZoomScalesRenderMetricsAlone)
{
    useBody(QStringLiteral("Courier"), 24);
    PrintModule::createFontArrays(run, false);
    // These values are copied because the next createFontArrays overwrites them in run.
    const QList<double> doubledRender = run.renderWidths.table(1);
    const int doubledAscent = run.ascent;
    const int doubledBracket = run.bracketWidth;
    const int doubledSpace = run.spaceWidth;
    useBody(QStringLiteral("Courier"), 12);
    PrintModule::createFontArrays(run, false);
    const QList<double> unzoomedWrap = run.wrapWidths.table(2);
    const int unzoomedHeight = run.lineHeight;
    run.zoomRatio = 2.0;
    PrintModule::createFontArrays(run, false);
    EXPECT_EQ(run.renderWidths.table(1), doubledRender);
    EXPECT_EQ(run.ascent, doubledAscent);
    EXPECT_EQ(run.bracketWidth, doubledBracket);
    EXPECT_EQ(run.spaceWidth, doubledSpace);
    // Courier advances 0.6 of its size, so 24 gives 14.4, kept as 14.
    EXPECT_EQ(run.bracketWidth, 14);
    EXPECT_EQ(run.wrapWidths.table(2), unzoomedWrap);
    EXPECT_EQ(run.lineHeight, unzoomedHeight);
    // The wrap table ignores the zoom: 0.6 of 12 is 7.2, kept as 7.
    EXPECT_EQ(run.wrapWidths.table(0)['M'], 7);
    // The page itself is left at the zoomed size, 12 times 2.
    EXPECT_EQ(run.g->graphics().TextSize, 24);
}

TEST_F(WidthTablesTest, TheTitlePageRoadEndsOnBodyMetrics)
{
    useBody(QStringLiteral("Courier"), 12);
    run.titlePageFont = QStringLiteral("Times");
    run.titlePageSize = 30;
    PrintModule::createFontArrays(run, false);
    const QList<double> body = run.renderWidths.table(0);
    const QList<double> bodyWrap = run.wrapWidths.table(3);
    const int bodyHeight = run.lineHeight;
    // Both fonts share one set of tables, so the title page's widths replace the body's here, and
    // the body needs a further build before it can be measured again.
    PrintModule::createFontArrays(run, true);
    EXPECT_NE(run.renderWidths.table(0), body);
    EXPECT_NE(run.lineHeight, bodyHeight);
    PrintModule::createFontArrays(run, false);
    EXPECT_EQ(run.renderWidths.table(0), body);
    EXPECT_EQ(run.wrapWidths.table(3), bodyWrap);
    EXPECT_EQ(run.lineHeight, bodyHeight);
}

// The PDF breaks its lines by the screen's widths: its wrap tables and line height are the print's for
// the same font, and the export measures as both do.
TEST_F(WidthTablesTest, PdfWrapTablesEqualPrintWrapTables)
{
    for (const char* font : {"Courier", "Times", "Arial"}) {
        SCOPED_TRACE(font);
        useBody(QLatin1String(font), 12);
        // The document keeps the Times selection from SetUp; the name and size given here must
        // steer the build by themselves.
        pdfRun.fontName = QLatin1String(font);
        pdfRun.fontSize = 12;
        PrintModule::createFontArrays(run, false);
        PDFModule::createFontArrays(pdfRun);
        ExportModule::createFontArrays(job, QLatin1String(font), 12);
        for (int style = 0; style < 4; ++style) {
            EXPECT_EQ(pdfRun.wrapWidths.table(style), run.wrapWidths.table(style));
            EXPECT_EQ(job.exportWidths.table(style), run.wrapWidths.table(style));
            // Holds because the zoom is 1.0.
            EXPECT_EQ(run.renderWidths.table(style), run.wrapWidths.table(style));
        }
        EXPECT_EQ(pdfRun.lineheight, run.lineHeight);
        EXPECT_EQ(job.lineHeight, run.lineHeight);
        EXPECT_EQ(pdfRun.textAscent, run.ascent);
        // The PDF's bracket width is not compared, as it comes from the document and may have a
        // fraction.
        EXPECT_EQ(job.bracketWidth, run.bracketWidth);
    }
}

TEST_F(WidthTablesTest, PdfMetricsComeFromTheDocument)
{
    // Courier's stand-in advances 0.6 em: "(" and " " keep 7.2 at size 12, the table drops to 7.
    pdfRun.fontName = QStringLiteral("Courier");
    pdfRun.fontSize = 12;
    pdfRun.pdfDoc->SetFont(pdfRun.fontName, 0, 12, true, 0);
    PDFModule::createFontArrays(pdfRun);
    EXPECT_DOUBLE_EQ(pdfRun.bracketWidth, 7.2);
    EXPECT_DOUBLE_EQ(pdfRun.spaceWidth, 7.2);
    EXPECT_EQ(pdfRun.renderWidths.table(0)['('], 7);
    // The build ends on the face with all three flags and leaves it selected, so code that draws
    // next has to select its own style.
    EXPECT_EQ(pdfRun.pdfDoc->selection().style, 7);
    EXPECT_EQ(pdfRun.pdfDoc->selection().size, 12);
}

// Without a page or document the build throws, and the message ends with a carriage return and the
// name of the method that failed.
TEST_F(WidthTablesTest, BuildsWithoutTheirTargetFailWithTheirTrail)
{
    run.g.reset();
    EXPECT_TRUE(failureMessage([&] {
                    PrintModule::createFontArrays(run, false);
                }).endsWith(QStringLiteral("\rPrintModule.createFontArrays")));
    pdfRun.pdfDoc.reset();
    EXPECT_TRUE(failureMessage([this] {
                    PDFModule::createFontArrays(pdfRun);
                }).endsWith(QStringLiteral("\rPDFModule.createFontArrays")));
}

// On paper the page is measured in points, as the preview's picture is.
TEST_F(WidthTablesTest, ThePrintersPageMeasuresAsThePreviewDoes)
{
    useBody(QStringLiteral("Courier"), 12);
    PrintModule::createFontArrays(run, false);
    // Copied, because the second build fills the same tables from the printer's page.
    const QList<double> preview = run.renderWidths.table(0);
    const int previewAscent = run.ascent;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Output goes to a PDF file, so the test needs no printer.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(TestEnvironment::makeFolder(QStringLiteral("width-tables")) +
                               QStringLiteral("/page.pdf"));
    run.g = std::make_unique<PrinterPage>(std::move(printer));
    PrintModule::createFontArrays(run, false);
    for (const char16_t code : {u'M', u'i', u'(', u' '})
        EXPECT_NEAR(run.renderWidths.table(0)[code], preview[code], 1) << char(code);
    // One point of tolerance leaves room for rounding; widths in the printer's own finer dots
    // would be far outside it.
    EXPECT_NEAR(run.ascent, previewAscent, 1);
    // An inch of tolerance admits other default paper, such as A4 at about 595 points.
    EXPECT_NEAR(run.g->graphics().Width(), 612, 72);
}

} // namespace
