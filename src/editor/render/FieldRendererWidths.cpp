#include "editor/render/FieldRenderer.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <algorithm>

bool FieldRenderer::showsCapitals(int breakPosition) const
{
    if (!mModel.Multiline && mModel.SlugFormat)
        return true;
    if (!mModel.ScriptFormat || breakPosition < 0 || breakPosition > mModel.propsBound())
        return false;
    const int element = mModel.paragraphFormatOn(breakPosition).element;
    return ElementTable::showsCapitals(element);
}

double FieldRenderer::getStringWidth(int position, bool caps)
{
    return withTrail("CanvasField.getStringWidth", [&] {
        if (position < 1 || position > mModel.propsBound() || position > mModel.textLength())
            return 0.0;
        const bool display = mModel.Multiline || mModel.SlugFormat;
        // A style the field does not keep is drawn regular, so it is measured regular too.
        const int style = mModel.Styled ? widthTableStyle(mModel.characterFields(position)) : 0;
        const QList<double>& table = display ? displayWidths(style) : mModel.wrapWidths(style);
        // Before the fonts are set there is nothing to measure with; a render pass must not set them.
        if (table.size() <= 1)
            return 0.0;
        const QChar c = mModel.charAt(position);
        if (c.isLowSurrogate())
            return 0.0;
        // The capital of a Latin-1 character is one character (only the sharp s becomes two), so it is
        // read from the table without building a string: a caret on a long line measures every character.
        if (const char16_t own = c.unicode(); own < 256 && own != u'\u00df') {
            const char16_t code = caps ? c.toUpper().unicode() : own;
            if (code < 256)
                return code < table.size() ? table[code] : 0.0;
        }
        QString shown = c.isHighSurrogate() ? mModel.Text().mid(position - 1, 2) : QString(c);
        if (caps)
            shown = shown.toUpper();
        const char16_t code = shown.at(0).unicode();
        if (shown.size() == 1 && code < 256)
            return code < table.size() ? table[code] : 0.0;
        return display ? displayWideWidth(shown, style) : mModel.wideWidth(shown, style);
    });
}

const QList<double>& FieldRenderer::displayWidths(int style)
{
    if (style == 0)
        return regWidths;
    QList<double>* const styled[] = {&boldWidths, &italicWidths, &biuWidths};
    return mModel.styledTable(*styled[style - 1], style, true);
}

double FieldRenderer::displayWideWidth(const QString& character, int style)
{
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : character.at(0).unicode();
    const quint64 key = quint64(style) << 32 | code;
    if (const auto it = displayWideWidths.constFind(key); it != displayWideWidths.constEnd())
        return *it;
    const double measured = measureOnScratch(character, mModel.TextSize * mModel.Zoom, style);
    displayWideWidths.insert(key, measured);
    return measured;
}

double FieldRenderer::measureOnScratch(const QString& text, double size, int style)
{
    return layoutWidth(scratchGraphics(size, style == 1 || style == 3, style == 2 || style == 3, style == 3),
                       text);
}

double FieldRenderer::layoutWidth(Graphics& g, const QString& text)
{
    const double width = g.StringWidth(text);
    return g.FixedPitch() ? NumberText::toInt32(width) : width;
}

Graphics& FieldRenderer::scratchGraphics(double size, bool bold, bool italic, bool underline)
{
    if (!measurePic)
        measurePic = std::make_unique<Picture>(1, 1);
    Graphics& g = measurePic->graphics();
    g.TextFont = mModel.TextFont;
    g.TextSize = size;
    g.Bold = bold;
    g.Italic = italic;
    g.Underline = underline;
    return g;
}

float FieldRenderer::measuredZoom(int zoomedSample, int unzoomedSample) const
{
    // A missing font measures 0: the field then draws unzoomed rather than dividing by it.
    if (unzoomedSample <= 0)
        return 1.0F;
    const double ratio = static_cast<double>(zoomedSample) / unzoomedSample;
    // No zoom of the zoom box measures beyond twice the largest, but a font engine that stops growing its
    // glyphs at a size from a damaged file does; every picture of the field is sized by the ratio.
    if (ratio > 2.0 * FieldViewport::largestZoom)
        return std::clamp(mModel.Zoom, FieldViewport::smallestZoom, FieldViewport::largestZoom);
    return static_cast<float>(ratio);
}

int FieldRenderer::textAscent()
{
    return textpic ? lineMetrics().ascent : 0;
}

FieldRenderer::LineMetrics FieldRenderer::lineMetrics()
{
    Graphics& g = mPageBands.hfPicture().graphics();
    useFieldFont(g);
    const Graphics::InkRows ink = g.TextInkRows();
    LineMetrics metrics;
    metrics.ascent = NumberText::toInt32(g.TextAscent());
    const FieldViewport& viewport = mField.viewport();
    metrics.height =
        std::max(NumberText::toInt32(viewport.zoomlineheight + static_cast<double>(viewport.zoomratio)), 1);
    metrics.inkAbove = std::max(ink.above - metrics.ascent, 0);
    metrics.inkBelow = std::max(ink.below - (metrics.height - metrics.ascent), 0);
    g.Bold = g.Italic = g.Underline = false;
    return metrics;
}
