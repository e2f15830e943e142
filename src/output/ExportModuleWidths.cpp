/*
 * Measures the export font on a small off-screen picture and keeps the results in the run, so
 * createFontArrays must come before getStringWidth, which reads run.exportWidths, and before a
 * page layout, which also uses the picture.
 */
#include "output/ExportModule.h"

#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

namespace ExportModule {

void createFontArrays(ExportJob& run, const QString& font, int size)
{
    withTrail("ExportModule.createFontArrays", [&] {
        auto picture = std::make_shared<Picture>(100, 100);
        Graphics& screen = picture->graphics();
        screen.TextFont = font;
        screen.TextSize = size;
        run.lineHeight = NumberText::toInt32(screen.TextHeight());
        run.bracketWidth = NumberText::toInt32(screen.StringWidth(QStringLiteral("(")));
        run.spaceWidth = NumberText::toInt32(screen.StringWidth(QStringLiteral(" ")));
        // The callback holds its own share of the picture, so the surface lives as long as the
        // callback does.
        run.exportWidths.reset(
            WidthTables::onGraphics([picture]() -> Graphics& { return picture->graphics(); }, font, size));
        for (char16_t code = 1; code < WidthTables::tableSize; ++code) {
            const QString character(QChar{code});
            for (int style = 0; style < 4; ++style) {
                WidthTables::setStyle(screen, style);
                run.exportWidths.append(style, NumberText::toInt32(screen.StringWidth(character)));
            }
        }
        // The loop leaves style 3 set, and pageWrap later measures its "H" on this same surface.
        WidthTables::setStyle(screen, 0);
        run.exportPic = std::move(picture);
    });
}

int getStringWidth(ExportJob& run, int position, bool upper)
{
    return withTrail("ExportModule.getStringWidth", [&] {
        // Capitals and original are read with the same format records, so their character
        // positions must agree.
        const QString& body = upper ? run.exportCapitals.of(run.gathered.text) : run.gathered.text;
        return NumberText::toInt32(
            run.exportWidths.widthAt(body, run.gathered.props, run.gathered.upperBound(), position));
    });
}

} // namespace ExportModule
