/*
 * Measures the run's current font and answers width lookups from the results. Each character is
 * measured twice: on the page at the zoom for drawing, and on a small off-screen picture at the
 * plain size for wrapping. The tables hold one font at a time, so createFontArrays must run again
 * when the run switches between title page and body.
 */
#include "output/PrintModule.h"

#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

Graphics& pageGraphics(PrintRun& run)
{
    return requireObject(run.g.get(), "PrintModule.g").graphics();
}

void useFont(Graphics& graphics, const QString& font, double size)
{
    graphics.TextFont = font;
    graphics.TextSize = size;
    WidthTables::setStyle(graphics, 0);
}

} // namespace

void createFontArrays(PrintRun& run, bool titlePage)
{
    withTrail("PrintModule.createFontArrays", [&] {
        Graphics& page = pageGraphics(run);
        const QString font = titlePage ? run.titlePageFont : run.printFont;
        const int size = titlePage ? run.titlePageSize : run.printSize;
        // A 12 point font at zoom 1.5 is measured at 18 for rendering and at 12 for wrapping.
        const double zoomedSize = size * run.zoomRatio;
        useFont(page, font, zoomedSize);
        Picture picture(100, 100);
        Graphics& unzoomed = picture.graphics();
        useFont(unzoomed, font, size);
        // Line height comes from the unzoomed picture, while the bracket, space and ascent below
        // are measured at the zoom.
        run.lineHeight = NumberText::toInt32(unzoomed.TextHeight());
        run.bracketWidth = NumberText::toInt32(page.StringWidth(QStringLiteral("(")));
        run.spaceWidth = NumberText::toInt32(page.StringWidth(QStringLiteral(" ")));
        run.ascent = NumberText::toInt32(page.TextAscent());
        // The table asks for the page through a function because run.g can be replaced later, as
        // when a preview moves to its second picture; a stored reference would then dangle.
        run.renderWidths.reset(
            WidthTables::onGraphics([&run]() -> Graphics& { return pageGraphics(run); }, font, zoomedSize));
        run.wrapWidths.reset(WidthTables::onPicture(font, size));
        for (char16_t code = 1; code < WidthTables::tableSize; ++code) {
            const QString character(QChar{code});
            // Both graphics take the same style before measuring, so the two tables stay in step
            // entry by entry.
            for (int style = 0; style < 4; ++style) {
                WidthTables::setStyle(page, style);
                WidthTables::setStyle(unzoomed, style);
                run.renderWidths.append(style, NumberText::toInt32(page.StringWidth(character)));
                run.wrapWidths.append(style, NumberText::toInt32(unzoomed.StringWidth(character)));
            }
        }
        // The loop ends in style 3, so the page is put back to the plain style before drawing.
        WidthTables::setStyle(page, 0);
    });
}

double getStringWidth(PrintRun& run, int position, bool headerFooter, bool titlePage, bool upper)
{
    return withTrail("PrintModule.getStringWidth", [&] {
        // Capitals differ in width from small letters, so text drawn in capitals is looked up in
        // the capitals copy.
        const QString& body = upper ? run.printCapitals.of(run.printData) : run.printData;
        return run.widthAt(position, headerFooter, titlePage, body, run.gathered.props,
                           run.gathered.propsCount);
    });
}

} // namespace PrintModule
