/*
 * Draws the colour key as a centred table, a title and one row for each entry of PVArray, over as
 * many pages as it needs. Printing draws every row; a preview walks the same rows but draws only
 * those on the pages being viewed, so that keyPageCount comes out right either way. The walk
 * shares pagesDisplayed with the rest of the preview and ends by restoring the body font and
 * moving on for the text that follows.
 */
#include "output/PrintModule.h"

#include "app/MethodsSounds.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

using NumberText::toInt32;

// The key's table in pixels of the unzoomed page.
constexpr double tableWidth = 300;
constexpr double tableTop = 60;
constexpr double titleHeight = 25;
constexpr double titleSize = 12;
constexpr double titleCentre = 150;
constexpr double rowHeight = 20;
constexpr double swatchWidth = 100;
// Serves both as text size and as the distance to a row's middle, half of rowHeight, so the two
// have to change together.
constexpr double rowSize = 10;
// The middle of the name cell, between swatch edge and table edge: (100 + 300) / 2.
constexpr double rowCentre = 200;
constexpr double bottomReserve = 70;
const QColor titleFill(252, 247, 229);

Graphics& page(PrintRun& run)
{
    return requireObject(run.g.get(), "PrintModule.g").graphics();
}

void useKeyFont(const PrintRun& run, Graphics& graphics)
{
    graphics.TextFont = run.printPreview ? Methods::DisplayTextFont : QStringLiteral("Arial");
    graphics.TextSize = rowSize * run.zoomRatio;
    graphics.Bold = true;
    graphics.PenWidth = 1;
    graphics.PenHeight = 1;
}

void useBodyFont(const PrintRun& run, Graphics& graphics)
{
    graphics.TextFont = run.printFont;
    graphics.TextSize = run.printSize * run.zoomRatio;
}

void drawCentred(Graphics& graphics, const QString& text, double centre, double middle)
{
    // DrawString takes a baseline, so half the ascent is added to the middle: middle 70 and ascent
    // 8 give 74.
    const int left = toInt32(centre - graphics.StringWidth(text) / 2);
    graphics.DrawString(text, left, toInt32(middle + graphics.TextAscent() / 2));
}

void drawTitle(const PrintRun& run, Graphics& graphics, int x, int y)
{
    const double z = run.zoomRatio;
    graphics.ForeColor = titleFill;
    graphics.TextSize = titleSize * z;
    const int width = toInt32(tableWidth * z);
    const int height = toInt32(titleHeight * z);
    graphics.FillRect(x, y, width, height);
    graphics.ForeColor = Qt::black;
    graphics.DrawRect(x, y, width, height);
    drawCentred(graphics, QStringLiteral("Structure Key"), x + titleCentre * z, y + titleSize * z);
    graphics.TextSize = rowSize * z;
}

void drawRow(const PrintRun& run, Graphics& graphics, const QString& entry, int x, int y)
{
    const double z = run.zoomRatio;
    // An entry is a name, a tab and a colour. Reading with value() gives an empty string for a
    // missing field instead of an index failure.
    const QStringList fields = entry.split(QLatin1Char('\t'));
    graphics.ForeColor = QColor::fromRgb(static_cast<QRgb>(CanvasFieldGlobals::getColor(fields.value(1))));
    const int height = toInt32(rowHeight * z);
    graphics.FillRect(x, y, toInt32(swatchWidth * z), height);
    graphics.ForeColor = Qt::black;
    graphics.DrawRect(x, y, toInt32(swatchWidth * z), height);
    // This outline spans the whole row, swatch included, and so also closes the name cell on the
    // right.
    graphics.DrawRect(x, y, toInt32(tableWidth * z), height);
    drawCentred(graphics, fields.value(0), x + rowCentre * z, y + rowSize * z);
}

} // namespace

void createKey(PrintRun& run, int currentPage, int pagesViewed)
{
    withTrail("PrintModule.createKey", [&] {
        const double z = run.zoomRatio;
        const int last = static_cast<int>(run.gathered.PVArray.size()) - 1;
        useKeyFont(run, page(run));
        const int x = toInt32((run.pageWidth * run.widthZoomRatio - tableWidth * z) / 2);
        int y = toInt32(tableTop * z);
        run.keyPageCount = 1;
        const int displayedBefore = run.pagesDisplayed;
        bool rowDrawn = false;
        bool titlePending = true;
        // In a preview the page being laid out must be the next one to show. With one title page,
        // currentPage 3 and nothing displayed, 3 + 0 equals 1 + keyPageCount only on the key's
        // second page.
        const auto visible = [&] {
            return !run.printPreview ||
                   (run.pagesDisplayed < pagesViewed &&
                    currentPage + run.pagesDisplayed == run.titlePageCount + run.keyPageCount);
        };
        for (int i = 0; i <= last; ++i) {
            if (titlePending) {
                if (visible())
                    drawTitle(run, page(run), x, y);
                y = toInt32(y + titleHeight * z);
                titlePending = false;
            }
            if (visible()) {
                drawRow(run, page(run), run.gathered.PVArray.at(i), x, y);
                rowDrawn = true;
            }
            y = toInt32(y + rowHeight * z);
            // Breaks only while rows remain, so no page holds a title alone. At zoom 1 on a
            // 792-high page the limit is 722; rows start at 85, and the 32nd takes y to 725.
            if (run.pageHeight * z - bottomReserve * z < y && i < last) {
                y = toInt32(tableTop * z);
                if (run.printPreview && rowDrawn && pagesViewed == 2 && run.pagesDisplayed < pagesViewed) {
                    useSecondPreviewPage(run);
                    useKeyFont(run, page(run));
                    ++run.pagesDisplayed;
                } else if (!run.printPreview) {
                    run.g->NextPage();
                }
                ++run.keyPageCount;
                titlePending = true;
            }
        }
        useBodyFont(run, page(run));
        // Counts the key's page here only if no break inside the loop has already counted one.
        if (run.printPreview && pagesViewed == 2 && run.pagesDisplayed == displayedBefore && rowDrawn)
            ++run.pagesDisplayed;
        // Without body text no further page is opened, which would otherwise come out blank.
        if (run.gathered.text.isEmpty())
            return;
        if (run.printPreview && pagesViewed == 2 && run.pagesDisplayed == 1) {
            useSecondPreviewPage(run);
        } else if (!run.printPreview) {
            run.g->NextPage();
        }
    });
}

} // namespace PrintModule
