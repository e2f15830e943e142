/*
 * Decides in the constructor which bars are needed, then fills the public fields that
 * PreviewWindow reads. Each shown bar takes room from the other direction, so the horizontal test
 * uses the width left by the vertical one, and the vertical test runs again once the horizontal
 * bar has taken height. The place steps come last because they need the final flags and room, and
 * placeHorizontal reads the canvasWidth that placeVertical sets.
 */
#include "output/PreviewScrollGeometry.h"

PreviewScrollGeometry::PreviewScrollGeometry(const Input& input)
{
    const int bandsHeight = input.toolbarHeight + input.statusHeight;
    availableWidth = input.window.width() - pageMargin;
    availableHeight = input.window.height() - bandsHeight - pageMargin;
    vShown = verticalNeeded(input);
    if (vShown)
        availableWidth -= input.vBarWidth;
    hShown = input.pagesViewed == 1 && availableWidth < input.picture.width();
    if (hShown) {
        availableHeight -= input.hBarHeight;
        // The horizontal bar's room can make the page too tall; it never works the other way round.
        if (!vShown && verticalNeeded(input)) {
            // A picture 505 high fits a room of 517, but not the 498 left above a bar 19 high.
            vShown = true;
            availableWidth -= input.vBarWidth;
        }
    }
    placeVertical(input);
    placeHorizontal(input);
}

bool PreviewScrollGeometry::verticalNeeded(const Input& input) const
{
    return input.pagesViewed < input.pageCount || availableHeight < input.picture.height();
}

void PreviewScrollGeometry::placeVertical(const Input& input)
{
    const int bandsHeight = input.toolbarHeight + input.statusHeight;
    if (!vShown) {
        vLeft = input.window.width();
        canvasWidth = input.window.width();
        return;
    }
    canvasWidth = input.window.width() - input.vBarWidth;
    vTop = input.canvasTop;
    vHeight = input.window.height() - bandsHeight;
    vLeft = input.window.width() - input.vBarWidth;
    // A page exactly as tall as the room fits: pixel mode would have a range of nothing below its minimum.
    pageMode = input.picture.height() <= availableHeight;
    if (pageMode) {
        vMaximum = input.pageCount;
        vLineStep = input.pagesViewed;
        vPageStep = input.pagesViewed * 10;
        vValue = input.currentPage;
        return;
    }
    const double line = input.lineHeight * input.zoomRatio;
    // At least 1, since page mode has taken the pictures that fit: 700 in a room of 517 gives 183.
    vMaximum = input.picture.height() - availableHeight;
    vLineStep = int(line);
    vPageStep = int(line * 10);
}

void PreviewScrollGeometry::placeHorizontal(const Input& input)
{
    const int bandsHeight = input.toolbarHeight + input.statusHeight;
    if (!hShown) {
        hTop = input.window.height();
        canvasHeight = input.window.height() - bandsHeight;
        return;
    }
    canvasHeight = input.window.height() - bandsHeight - input.hBarHeight;
    hTop = input.canvasTop + canvasHeight;
    hWidth = canvasWidth;
    hLeft = 0;
    // Positive, as hShown required a wider picture; a late vertical bar only adds to it.
    hMaximum = input.picture.width() - availableWidth;
    hLineStep = int(input.widthZoomRatio * 10);
    hPageStep = input.picture.width() / 5;
}
