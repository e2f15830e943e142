/*
 * Draws a titled table of two columns, one row for each entry of the gathered PVArray, and carries
 * it over to new pages when the rows reach the foot. Drawing begins on the page already open, so
 * run.pdfDoc must exist and have one. The function closes its last page, moves run.pageOffset on
 * and selects the body font again.
 */
#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"

namespace PDFModule {

namespace {

constexpr int tableWidth = 350;
constexpr int swatchWidth = 100;
constexpr int rowHeight = 25;
constexpr int firstRowY = 75;
constexpr int headingY = 50;
constexpr int titleSize = 13;
constexpr int rowSize = 11;
constexpr int fillAndStroke = 5;
const QString keyTitle = QStringLiteral("Structure Key");

void selectTitleFont(PdfJob& run)
{
    // A negative answer means the face was refused under code 39; code 2 is then tried.
    if (run.pdfDoc->SetFont(QStringLiteral("Helvetica"), 2, titleSize, false, 39) < 0)
        run.pdfDoc->SetFont(QStringLiteral("Helvetica"), 2, titleSize, false, 2);
}

void drawHeading(PdfJob& run, int left)
{
    // A title 80 wide on a page 612 wide starts at 306 - 40 + 15 = 281.
    const int titleX = int(run.pageWidth / 2.0 - run.pdfDoc->GetTextWidth(keyTitle) / 2 + 15);
    run.pdfDoc->SetFillColor(PdfDocument::RGB(254, 249, 231));
    run.pdfDoc->Rectangle(left, headingY, tableWidth, rowHeight, fillAndStroke);
    run.pdfDoc->SetFillColor(0);
    run.pdfDoc->WriteTextBelow(titleX, headingY + 5, keyTitle);
}

void drawRow(PdfJob& run, const QString& entry, int left, int y)
{
    run.pdfDoc->ChangeFontSize(rowSize);
    // value() gives an empty string for a missing field, so an entry without a tab does not index
    // past the list.
    const QStringList fields = entry.split(QLatin1Char('\t'));
    const ColorValue colour = CanvasFieldGlobals::getColor(fields.value(1));
    run.pdfDoc->SetFillColor(documentColour(colour));
    run.pdfDoc->Rectangle(left, y, swatchWidth, rowHeight, fillAndStroke);
    run.pdfDoc->SetFillColor(PdfDocument::RGB(255, 255, 255));
    run.pdfDoc->Rectangle(left + swatchWidth, y, tableWidth - swatchWidth, rowHeight, fillAndStroke);
    run.pdfDoc->SetFillColor(0);
    run.pdfDoc->WriteTextBelow(left + 110, y + 5, fields.value(0));
}

} // namespace

void createKey(PdfJob& run, bool bodyFollows)
{
    withTrail("PDFModule.createKey", [&] {
        selectTitleFont(run);
        const int left = int(run.pageWidth / 2.0 - tableWidth / 2.0);
        drawHeading(run, left);
        int pages = 1;
        int y = firstRowY;
        const QStringList& entries = run.job.gathered.PVArray;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            drawRow(run, entries.at(i), left, y);
            y += rowHeight;
            // y is already the next row's top. At a page height of 792 the limit is 717: the 26th
            // row starts at 700, y becomes 725 and the page turns. The second test avoids a page
            // with a heading and no rows.
            if (y > run.pageHeight - 75 && i + 1 < entries.size()) {
                run.pdfDoc->EndPage();
                run.pdfDoc->Append();
                ++pages;
                y = firstRowY;
                // drawRow left the smaller row size active, so the title's font is chosen again
                // for the heading.
                selectTitleFont(run);
                run.pdfDoc->ChangeFontSize(titleSize);
                drawHeading(run, left);
            }
        }
        run.pdfDoc->EndPage();
        // Uses pageOffset before this table's pages are added: after two title pages the bookmark
        // points to page 3.
        if (run.showBookmarks)
            run.pdfDoc->AddBookmark(keyTitle, -1, run.pageOffset + 1, true);
        run.pageOffset += pages;
        if (bodyFollows)
            run.pdfDoc->Append();
        run.pdfDoc->SetFont(run.fontName, 0, run.fontSize, true, run.fontCode);
    });
}

} // namespace PDFModule
