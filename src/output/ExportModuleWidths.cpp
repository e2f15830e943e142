#include "output/ExportModule.h"

#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

namespace ExportModule {

void createFontArrays(const QString& font, int size)
{
    withTrail("ExportModule.createFontArrays", [&] {
        auto picture = std::make_shared<Picture>(100, 100);
        Graphics& screen = picture->graphics();
        screen.TextFont = font;
        screen.TextSize = size;
        lineHeight = NumberText::toInt32(screen.TextHeight());
        bracketWidth = NumberText::toInt32(screen.StringWidth(QStringLiteral("(")));
        spaceWidth = NumberText::toInt32(screen.StringWidth(QStringLiteral(" ")));
        exportWidths.reset(
            WidthTables::onGraphics([picture]() -> Graphics& { return picture->graphics(); }, font, size));
        for (char16_t code = 1; code < WidthTables::tableSize; ++code) {
            const QString character(QChar{code});
            for (int style = 0; style < 4; ++style) {
                WidthTables::setStyle(screen, style);
                exportWidths.append(style, NumberText::toInt32(screen.StringWidth(character)));
            }
        }
        WidthTables::setStyle(screen, 0);
        exportPic = std::move(picture);
    });
}

int getStringWidth(int position, bool upper)
{
    return withTrail("ExportModule.getStringWidth", [&] {
        const QString& body = upper ? exportCapitals.of(gathered.text) : gathered.text;
        return NumberText::toInt32(
            exportWidths.widthAt(body, gathered.props, gathered.upperBound(), position));
    });
}

} // namespace ExportModule
