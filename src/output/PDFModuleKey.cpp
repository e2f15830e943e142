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

void selectTitleFont()
{
    if (pdfDoc->SetFont(QStringLiteral("Helvetica"), 2, titleSize, false, 39) < 0)
        pdfDoc->SetFont(QStringLiteral("Helvetica"), 2, titleSize, false, 2);
}

void drawHeading(int left)
{
    const int titleX = int(pageWidth / 2.0 - pdfDoc->GetTextWidth(keyTitle) / 2 + 15);
    pdfDoc->SetFillColor(PdfDocument::RGB(254, 249, 231));
    pdfDoc->Rectangle(left, headingY, tableWidth, rowHeight, fillAndStroke);
    pdfDoc->SetFillColor(0);
    pdfDoc->WriteTextBelow(titleX, headingY + 5, keyTitle);
}

void drawRow(const QString& entry, int left, int y)
{
    pdfDoc->ChangeFontSize(rowSize);
    const QStringList fields = entry.split(QLatin1Char('\t'));
    const ColorValue colour = CanvasFieldGlobals::getColor(fields.value(1));
    pdfDoc->SetFillColor(documentColour(colour));
    pdfDoc->Rectangle(left, y, swatchWidth, rowHeight, fillAndStroke);
    pdfDoc->SetFillColor(PdfDocument::RGB(255, 255, 255));
    pdfDoc->Rectangle(left + swatchWidth, y, tableWidth - swatchWidth, rowHeight, fillAndStroke);
    pdfDoc->SetFillColor(0);
    pdfDoc->WriteTextBelow(left + 110, y + 5, fields.value(0));
}

} // namespace

void createKey()
{
    withTrail("PDFModule.createKey", [] {
        selectTitleFont();
        const int left = int(pageWidth / 2.0 - tableWidth / 2.0);
        drawHeading(left);
        int pages = 1;
        int y = firstRowY;
        const QStringList& entries = ExportModule::PVArray;
        for (qsizetype i = 0; i < entries.size(); ++i) {
            drawRow(entries.at(i), left, y);
            y += rowHeight;
            if (y > pageHeight - 75 && i + 1 < entries.size()) {
                pdfDoc->EndPage();
                pdfDoc->Append();
                ++pages;
                y = firstRowY;
                selectTitleFont();
                pdfDoc->ChangeFontSize(titleSize);
                drawHeading(left);
            }
        }
        pdfDoc->EndPage();
        if (showBookmarks)
            pdfDoc->AddBookmark(keyTitle, -1, pageOffset + 1, true);
        pageOffset += pages;
        pdfDoc->Append();
        pdfDoc->SetFont(fontName, 0, fontSize, true, fontCode);
    });
}

} // namespace PDFModule
