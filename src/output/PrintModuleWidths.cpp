#include "output/PrintModule.h"

#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

Graphics& pageGraphics()
{
    return requireObject(g.get(), "PrintModule.g").graphics();
}

void useFont(Graphics& graphics, const QString& font, double size)
{
    graphics.TextFont = font;
    graphics.TextSize = size;
    WidthTables::setStyle(graphics, 0);
}

} // namespace

void createFontArrays(bool titlePage)
{
    withTrail("PrintModule.createFontArrays", [&] {
        Graphics& page = pageGraphics();
        const QString font = titlePage ? titlePageFont : printFont;
        const int size = titlePage ? titlePageSize : printSize;
        const double zoomedSize = size * zoomRatio;
        useFont(page, font, zoomedSize);
        Picture picture(100, 100);
        Graphics& unzoomed = picture.graphics();
        useFont(unzoomed, font, size);
        lineHeight = NumberText::toInt32(unzoomed.TextHeight());
        bracketWidth = NumberText::toInt32(page.StringWidth(QStringLiteral("(")));
        spaceWidth = NumberText::toInt32(page.StringWidth(QStringLiteral(" ")));
        ascent = NumberText::toInt32(page.TextAscent());
        renderWidths.reset(WidthTables::onGraphics(pageGraphics, font, zoomedSize));
        wrapWidths.reset(WidthTables::onPicture(font, size));
        for (char16_t code = 1; code < WidthTables::tableSize; ++code) {
            const QString character(QChar{code});
            for (int style = 0; style < 4; ++style) {
                WidthTables::setStyle(page, style);
                WidthTables::setStyle(unzoomed, style);
                renderWidths.append(style, NumberText::toInt32(page.StringWidth(character)));
                wrapWidths.append(style, NumberText::toInt32(unzoomed.StringWidth(character)));
            }
        }
        WidthTables::setStyle(page, 0);
    });
}

double getStringWidth(int position, bool headerFooter, bool titlePage, bool upper)
{
    return withTrail("PrintModule.getStringWidth", [&] {
        if (headerFooter)
            return renderWidths.widthAt(band.HFData, band.HFProps, static_cast<int>(band.HFProps.size()) - 1,
                                        position);
        if (titlePage)
            return renderWidths.widthAt(PrintModule::titlePage.titleData, PrintModule::titlePage.TPProps,
                                        PrintModule::titlePage.TPCount, position);
        const QString& body = upper ? printCapitals.of(printData) : printData;
        return renderWidths.widthAt(body, gathered.props, gathered.propsCount, position);
    });
}

} // namespace PrintModule
