/*
 * Draws the single line of text at the head or foot of a page. createLine has run.band fill itself
 * for the page and side, and only when that answers true does renderHF measure the text, ask the
 * band for its starting x and write it character by character. The band is shared by both sides,
 * so renderHF has to follow directly on the filling for the same side.
 */
#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include "platform/FailureTrail.h"

namespace PDFModule {

namespace {

constexpr double headerY = 27;
constexpr double footerRise = 40;

bool isScript(const PdfJob& run)
{
    return run.job.gathered.action.compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0;
}

void createLine(PdfJob& run, int page, bool isHeader)
{
    if (run.band.create(isHeader ? run.job.gathered.headerText : run.job.gathered.footerText,
                        isHeader ? run.job.gathered.headerStyle : run.job.gathered.footerStyle, page,
                        isHeader, {.script = isScript(run), .firstPage = run.firstPage, .Pages = run.Pages}))
        renderHF(run, isHeader);
}

} // namespace

void createHeader(PdfJob& run, int page)
{
    withTrail("PDFModule.createHeader", [&] { createLine(run, page, true); });
}

void createFooter(PdfJob& run, int page)
{
    withTrail("PDFModule.createFooter", [&] { createLine(run, page, false); });
}

void renderHF(PdfJob& run, bool isHeader)
{
    withTrail("PDFModule.renderHF", [&] {
        if (!run.pdfDoc)
            return;
        const QString& HFText = run.band.HFText;
        const int lm = isHeader ? run.hLM : run.fLM;
        const int rm = isHeader ? run.hRM : run.fRM;
        const double y = isHeader ? headerY : run.pageHeight - footerRise;
        const int size = isHeader ? run.hSize : run.fSize;
        // Measured at the body size in the body tables, as the wrap measures the body.
        double w = 0;
        // Trailing white space is left out of the width given to startX, though the loop below
        // still writes it.
        qsizetype measured = HFText.size();
        while (measured > 0 && HFText.at(measured - 1).isSpace())
            --measured;
        for (int i = 1; i <= int(measured); ++i)
            w += getStringWidth(run, i, true, false, false);
        double x = run.band.startX(run.pageWidth, lm, rm, w);
        for (int k = 1; k <= HFText.size(); ++k) {
            // Characters beyond HFCount have no record and keep the colour and font of the one
            // before.
            if (k <= run.band.HFCount) {
                const charProps& r = run.band.HFProps.at(k);
                run.pdfDoc->SetFillColor(documentColour(r.textcolor));
                run.pdfDoc->SetFont(run.fontName, fontStyleOf(r), size, true, run.fontCode);
                // The two flags add up: underline alone gives 4, strikeout alone 8, both 12.
                run.pdfDoc->ChangeFontStyle(8 * r.strikeout + 4 * r.underline);
            }
            const QString character(HFText.at(k - 1));
            run.pdfDoc->WriteTextBelow(x, y, character);
            // The pen moves by the width in the font just selected, so the band's own size and
            // style set the spacing.
            x += run.pdfDoc->GetTextWidth(character);
        }
    });
}

} // namespace PDFModule
