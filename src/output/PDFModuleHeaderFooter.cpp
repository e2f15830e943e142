#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include "platform/FailureTrail.h"

namespace PDFModule {

namespace {

constexpr double headerY = 27;
constexpr double footerRise = 40;

bool isScript()
{
    return ExportModule::exportAction.compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0;
}

void createLine(int page, bool isHeader)
{
    if (band.create(isHeader ? ExportModule::exportHText : ExportModule::exportFText,
                    isHeader ? ExportModule::exportHStyle : ExportModule::exportFStyle, page, isHeader,
                    {.script = isScript(), .firstPage = firstPage, .Pages = Pages}))
        renderHF(isHeader);
}

} // namespace

void createHeader(int page)
{
    withTrail("PDFModule.createHeader", [&] { createLine(page, true); });
}

void createFooter(int page)
{
    withTrail("PDFModule.createFooter", [&] { createLine(page, false); });
}

void renderHF(bool isHeader)
{
    withTrail("PDFModule.renderHF", [&] {
        if (!pdfDoc)
            return;
        const QString& HFText = band.HFText;
        const int lm = isHeader ? hLM : fLM;
        const int rm = isHeader ? hRM : fRM;
        const double y = isHeader ? headerY : pageHeight - footerRise;
        const int size = isHeader ? hSize : fSize;
        // Measured at the body size in the body tables, as the wrap measures the body.
        double w = 0;
        qsizetype measured = HFText.size();
        while (measured > 0 && HFText.at(measured - 1).isSpace())
            --measured;
        for (int i = 1; i <= int(measured); ++i)
            w += getStringWidth(i, true, false, false);
        double x = band.startX(pageWidth, lm, rm, w);
        for (int k = 1; k <= HFText.size(); ++k) {
            if (k <= band.HFCount) {
                const charProps& r = band.HFProps.at(k);
                pdfDoc->SetFillColor(documentColour(r.textcolor));
                pdfDoc->SetFont(fontName, fontStyleOf(r), size, true, fontCode);
                pdfDoc->ChangeFontStyle(8 * r.strikeout + 4 * r.underline);
            }
            const QString character(HFText.at(k - 1));
            pdfDoc->WriteTextBelow(x, y, character);
            x += pdfDoc->GetTextWidth(character);
        }
    });
}

} // namespace PDFModule
