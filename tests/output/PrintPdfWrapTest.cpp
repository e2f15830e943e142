/*
 * Compares the line and page breaking of PrintModule::printWrap with that of PDFModule::pdfWrap.
 * The fixture gives a print run and a PDF run the same page, margins and font, with each side
 * reading its own gathered text and properties. The tests then wrap the same text on both sides
 * and compare the results, measure how the width of "H" acts on a narrow right margin, and check
 * the text of failures. Page or document, font tables, text and property count must be in place
 * before a wrap.
 */
#include "output/ExportModule.h"
#include "output/PDFModule.h"
#include "output/PrintModule.h"
#include "support/StoredFormat.h"

#include "PrintGatherHost.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/FailureMessage.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

const QChar CR(13);

// A screenplay of every element with sentences, quotes, hyphens and styled runs, the same on every run.
void gatherScript(GatheredText& gathered)
{
    // The fixed seed lets two separate calls build identical text, which the comparison of print
    // with PDF depends on.
    QRandomGenerator random(3105);
    const QStringList words{QStringLiteral("walks"),     QStringLiteral("in."),
                            QStringLiteral("\"Stop,\""), QStringLiteral("well-known"),
                            QStringLiteral("a"),         QStringLiteral("INT."),
                            QStringLiteral("door;"),     QStringLiteral("extraordinarily")};
    gathered.clear();
    for (int p = 0; p < 400; ++p) {
        QStringList chosen;
        for (int w = 1 + random.bounded(30); w > 0; --w)
            chosen << words.at(random.bounded(words.size()));
        // Each paragraph after the first carries its carriage return in front, so the break
        // belongs to the same piece, and the same style record, as the paragraph it opens.
        const QString piece = (p > 0 ? QString(CR) : QString()) + chosen.join(u' ');
        // The record starts at position 1 of the piece, so one run covers all of it. Two of its
        // digits vary: the first is 1 in about one paragraph in five, and another runs from 0 to
        // 7.
        const QString record = QStringLiteral("1|") + (random.bounded(5) == 0 ? u'1' : u'0') +
                               QStringLiteral("00000000000") + u'0' + QString::number(random.bounded(8)) +
                               QStringLiteral("10000") + QStringLiteral("0.000.00") + QChar(0xAC);
        gathered.setProps(piece, record);
    }
    // The count is kept apart from the properties themselves, so it is brought up to date once the
    // last piece is in.
    gathered.propsCount = gathered.upperBound();
}

class PrintPdfWrapTest : public ::testing::Test
{
protected:
    // The PDF job the steps under test work on.
    ExportJob job;
    // Built from the job above, which must stay declared first because members are constructed in
    // the order of their declaration.
    PdfJob pdfRun{job};

    void SetUp() override
    {
        // The page is 612 by 792 points, that is 8.5 by 11 inches at 72 points to the inch.
        run.g = std::make_unique<PicturePage>(std::make_shared<Picture>(612, 792));
        run.zoomRatio = 1.0;
        run.printFont = pdfRun.fontName = QStringLiteral("Courier");
        run.printSize = pdfRun.fontSize = 12;
        // The width tables depend on the page, zoom and font, so those are set first; the PDF side
        // likewise makes its document before its tables.
        PrintModule::createFontArrays(run, false);
        pdfRun.pdfDoc = std::make_unique<PdfDocument>();
        PDFModule::createFontArrays(pdfRun);
        run.gathered.action = job.gathered.action = QStringLiteral("Script");
        run.gathered.options = job.gathered.options = {};
        run.pageWidth = pdfRun.pageWidth = 612;
        run.pageHeight = pdfRun.pageHeight = 792;
        // The chained assignments keep both sides equal, so a difference in the wrapped lines can
        // only come from the modules.
        run.leftMargin = pdfRun.LeftMargin = 108;
        run.rightMargin = pdfRun.RightMargin = 72;
        run.topMargin = pdfRun.TopMargin = 72;
        run.bottomMargin = pdfRun.BottomMargin = 72;
        run.scriptMode = run.smartBreaks = run.printSceneNumbers = false;
        pdfRun.scriptMode = pdfRun.smartBreaks = job.exportSceneNumbers = false;
    }
    void TearDown() override
    {
        run.g.reset();
        pdfRun.pdfDoc.reset();
    }

    // Every character one pixel wide, so a paragraph's first line is as long as its line width.
    static void unitWrapWidths(WidthTables& tables)
    {
        tables.reset({});
        // Codes start at 1 and each of the four styles gets the same width, so neither the letter
        // nor its style influences where a line breaks.
        for (int code = 1; code < WidthTables::tableSize; ++code)
            for (int style = 0; style < 4; ++style)
                tables.append(style, 1);
    }
    static void gatherOneLongParagraph(GatheredText& gathered, QString& data)
    {
        gathered.clear();
        // Without a space the wrap has to break inside the word, and 700 units are more than the
        // widest line expected in these tests, 594.
        gathered.setProps(QString(700, u'a'), {});
        gathered.propsCount = gathered.upperBound();
        // The text is handed over separately from the properties, because a wrap takes its
        // characters from the run's own string.
        data = gathered.text;
    }

    // The wrap reads the element margins from this window's script, which is why a test can make
    // it fail by removing one of them.
    InstalledPrintGatherWindow window;
    PrintRun run;
};

// Given the same text, page, tables and an "H" and bracket of the same whole width, the PDF lays out
// exactly what print does.
TEST_F(PrintPdfWrapTest, ThePdfWrapEqualsThePrintWrap)
{
    for (const bool script : {false, true}) {
        SCOPED_TRACE(script);
        gatherScript(run.gathered);
        gatherScript(job.gathered);
        run.printData = run.gathered.text;
        pdfRun.data = job.gathered.text;
        pdfRun.propsCount = run.gathered.propsCount;
        run.scriptMode = run.smartBreaks = run.printSceneNumbers = script;
        pdfRun.scriptMode = pdfRun.smartBreaks = job.exportSceneNumbers = script;
        // Selects the regular face before the wrap, since the PDF side measures "H" in whatever
        // face the document has selected.
        pdfRun.pdfDoc->SetFont(pdfRun.fontName, 0, pdfRun.fontSize, true, 0);
        // Both sides must reserve the same room for brackets, so the PDF takes over print's
        // measured width.
        pdfRun.bracketWidth = run.bracketWidth;
        PrintModule::printWrap(run);
        PDFModule::pdfWrap(pdfRun);
        // More than ten pages make sure that the comparison covers many page breaks and not just a
        // few lines.
        EXPECT_GT(run.Pages, 10);
        EXPECT_EQ(pdfRun.nLines, run.nLines);
        EXPECT_EQ(pdfRun.PageAtLine, run.PageAtLine);
        EXPECT_EQ(pdfRun.lines, run.lines);
        EXPECT_EQ(pdfRun.Pages, run.Pages);
        EXPECT_EQ(pdfRun.styledLines, run.styledLines);
        EXPECT_EQ(pdfRun.sceneNumbers, run.sceneNumbers);
        // The list has an entry even when no scene is numbered, so only a size above one means
        // that numbers were given.
        EXPECT_EQ(run.sceneNumbers.size() > 1, script);
        for (int position = 1; position <= run.gathered.upperBound(); ++position) {
            const charProps& printed = run.gathered.props.at(position);
            const charProps& pdf = job.gathered.props.at(position);
            // Asserting stops at the first position that differs; one early shift would otherwise
            // fail for nearly every character after it.
            ASSERT_EQ(pdf.linenum, printed.linenum) << position;
            ASSERT_EQ(storedFormat(pdf).element, storedFormat(printed).element) << position;
            ASSERT_EQ(storedFormat(pdf).alignment, storedFormat(printed).alignment) << position;
        }
    }
}

// The PDF's "H" is the face the document holds, which the wrap leaves as it found it; print measures "H"
// unzoomed and leaves the page at the zoomed size.
TEST_F(PrintPdfWrapTest, TheWidthOfHDecidesANarrowRightMargin)
{
    pdfRun.fontName = QStringLiteral("Times"); // "H" 8.664 regular, 9.336 bold italic at 12
    pdfRun.RightMargin = 8;
    pdfRun.LeftMargin = 72;
    gatherOneLongParagraph(job.gathered, pdfRun.data);
    pdfRun.propsCount = job.gathered.propsCount;
    unitWrapWidths(pdfRun.wrapWidths);
    struct Case
    {
        int style;
        int firstLine;
    };
    // At style 7 "H" is 9.336 wide, cut to 9. That exceeds the right margin of 8, so 9 replaces
    // both margins, the left one of 72 too, and the line holds 612 - 18 = 594. At style 0 the
    // 8.664 is cut to 8, which is not wider than the margin, so the margins stand and the line
    // holds 612 - 72 - 8 = 532.
    for (const Case c : {Case{7, 612 - 2 * 9}, Case{0, 612 - 72 - 8}}) {
        pdfRun.pdfDoc->SetFont(pdfRun.fontName, c.style, 12, true, 0);
        PDFModule::pdfWrap(pdfRun);
        EXPECT_EQ(pdfRun.nLines.at(2) - 1, c.firstLine) << c.style;
        EXPECT_EQ(pdfRun.pdfDoc->selection().style, c.style);
        EXPECT_EQ(pdfRun.pdfDoc->selection().size, 12);
    }

    run.zoomRatio = 2.0;
    run.rightMargin = 10; // wider than "H" at 12 (7), narrower than at 24
    gatherOneLongParagraph(run.gathered, run.printData);
    unitWrapWidths(run.wrapWidths);
    PrintModule::printWrap(run);
    // The full margins remain, giving 494, because "H" is measured at 12 points; measured at the
    // zoomed 24 it would be wider than the margin of 10.
    EXPECT_EQ(run.nLines.at(2) - 1, 612 - 108 - 10);
    EXPECT_EQ(run.g->graphics().TextSize, 24);
}

TEST_F(PrintPdfWrapTest, FailuresCarryTheWrapsTrail)
{
    gatherOneLongParagraph(run.gathered, run.printData);
    // A screenplay reads every element's margins; outside one a missing format does not matter.
    window->script.elementDict.Remove(QStringLiteral("ShotRM"));
    unitWrapWidths(run.wrapWidths);
    // With scriptMode off the missing format goes unnoticed; the same run must fail once the mode
    // is switched on.
    EXPECT_NO_THROW(PrintModule::printWrap(run));
    run.scriptMode = true;
    // The message has to name the missing key and end with a carriage return and the name of the
    // method the failure passed through.
    const QString missing = failureMessage([&] { PrintModule::printWrap(run); });
    EXPECT_TRUE(missing.contains(QStringLiteral("ShotRM")) &&
                missing.endsWith(QStringLiteral("\rPrintModule.printWrap")))
        << missing.toStdString();
    // A missing page makes the wrap fail for a different reason, yet the trail at the end of the
    // message must be the same.
    run.g.reset();
    EXPECT_TRUE(failureMessage([&] {
                    PrintModule::printWrap(run);
                }).endsWith(QStringLiteral("\rPrintModule.printWrap")));
    pdfRun.pdfDoc.reset();
    EXPECT_TRUE(failureMessage([this] {
                    PDFModule::pdfWrap(pdfRun);
                }).endsWith(QStringLiteral("\rPDFModule.pdfWrap")));
}

} // namespace
