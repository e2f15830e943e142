#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <array>

namespace PDFModule {

namespace {

// The document's style codes of the measuring styles: regular, bold, italic, bold italic underlined.
constexpr std::array<int, 4> documentStyles{0, 2, 1, 7};

PdfDocument& document(PdfJob& run)
{
    return requireObject(run.pdfDoc.get(), "PDFModule.pdfDoc");
}

// The advance a line is laid out at: a proportional face's own, so each glyph stands where the face puts
// it; a fixed-pitch face keeps its whole-point pitch.
double layoutWidth(const PdfDocument& doc, const QString& character)
{
    const double width = doc.GetTextWidth(character);
    return doc.GetIsFixedPitch() ? NumberText::toInt32(width) : width;
}

// A character above the tables measured in its style's face; the document's selection is put back, as a
// lookup runs between the drawing's own selections.
WidthTables::Measure inDocument(PdfJob& run, const QString& name, int size, int code)
{
    return [&run, name, size, code](const QString& character, int style) {
        PdfDocument& doc = document(run);
        const PdfDocument::Selection kept = doc.selection();
        doc.SetFont(name, documentStyles.at(style), size, true, code);
        const double measured = layoutWidth(doc, character);
        if (!kept.name.isEmpty())
            doc.SetFont(kept.name, kept.style, kept.size, kept.embed, kept.codePage);
        return measured;
    };
}

} // namespace

void createFontArrays(PdfJob& run)
{
    withTrail("PDFModule.createFontArrays", [&] {
        PdfDocument& doc = document(run);
        Picture picture(100, 100);
        Graphics& screen = picture.graphics();
        screen.TextFont = run.fontName;
        screen.TextSize = run.fontSize;
        run.lineheight = NumberText::toInt32(screen.TextHeight());
        run.textAscent = NumberText::toInt32(screen.TextAscent());
        run.bracketWidth = doc.GetTextWidth(QStringLiteral("("));
        run.spaceWidth = doc.GetTextWidth(QStringLiteral(" "));
        run.renderWidths.reset(inDocument(run, run.fontName, run.fontSize, run.fontCode));
        run.wrapWidths.reset(WidthTables::onPicture(run.fontName, run.fontSize));
        for (char16_t code = 1; code < WidthTables::tableSize; ++code) {
            const QString character(QChar{code});
            for (int style = 0; style < 4; ++style) {
                // A face the document cannot select measures in the one it holds, as the library does.
                doc.SetFont(run.fontName, documentStyles.at(style), run.fontSize, true, run.fontCode);
                run.renderWidths.append(style, layoutWidth(doc, character));
                WidthTables::setStyle(screen, style);
                run.wrapWidths.append(style, NumberText::toInt32(screen.StringWidth(character)));
            }
        }
    });
}

double getStringWidth(PdfJob& run, int position, bool headerFooter, bool forTitlePage, bool upper)
{
    return withTrail("PDFModule.getStringWidth", [&] {
        const QString& body = upper ? run.pdfCapitals.of(run.data) : run.data;
        return run.widthAt(position, headerFooter, forTitlePage, body, run.job.gathered.props,
                           run.propsCount);
    });
}

} // namespace PDFModule
