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

PdfDocument& document()
{
    return requireObject(pdfDoc.get(), "PDFModule.pdfDoc");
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
WidthTables::Measure inDocument(const QString& name, int size, int code)
{
    return [name, size, code](const QString& character, int style) {
        PdfDocument& doc = document();
        const PdfDocument::Selection kept = doc.selection();
        doc.SetFont(name, documentStyles.at(style), size, true, code);
        const double measured = layoutWidth(doc, character);
        if (!kept.name.isEmpty())
            doc.SetFont(kept.name, kept.style, kept.size, kept.embed, kept.codePage);
        return measured;
    };
}

} // namespace

void createFontArrays()
{
    withTrail("PDFModule.createFontArrays", [] {
        PdfDocument& doc = document();
        Picture picture(100, 100);
        Graphics& screen = picture.graphics();
        screen.TextFont = fontName;
        screen.TextSize = fontSize;
        lineheight = NumberText::toInt32(screen.TextHeight());
        textAscent = NumberText::toInt32(screen.TextAscent());
        bracketWidth = doc.GetTextWidth(QStringLiteral("("));
        spaceWidth = doc.GetTextWidth(QStringLiteral(" "));
        renderWidths.reset(inDocument(fontName, fontSize, fontCode));
        wrapWidths.reset(WidthTables::onPicture(fontName, fontSize));
        for (char16_t code = 1; code < WidthTables::tableSize; ++code) {
            const QString character(QChar{code});
            for (int style = 0; style < 4; ++style) {
                // A face the document cannot select measures in the one it holds, as the library does.
                doc.SetFont(fontName, documentStyles.at(style), fontSize, true, fontCode);
                renderWidths.append(style, layoutWidth(doc, character));
                WidthTables::setStyle(screen, style);
                wrapWidths.append(style, NumberText::toInt32(screen.StringWidth(character)));
            }
        }
    });
}

double getStringWidth(int position, bool headerFooter, bool titlePage, bool upper)
{
    return withTrail("PDFModule.getStringWidth", [&] {
        if (headerFooter)
            return renderWidths.widthAt(band.HFData, band.HFProps, static_cast<int>(band.HFProps.size()) - 1,
                                        position);
        if (titlePage)
            return renderWidths.widthAt(PDFModule::titlePage.titleData, PDFModule::titlePage.TPProps,
                                        PDFModule::titlePage.TPCount, position);
        const QString& body = upper ? pdfCapitals.of(data) : data;
        return renderWidths.widthAt(body, ExportModule::gathered.props, propsCount, position);
    });
}

} // namespace PDFModule
