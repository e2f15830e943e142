#pragma once

#include <QSize>

// Where the preview's scroll bars and canvas go for a page picture, and the bars' ranges. The vertical bar
// selects pages while the picture fits the room (page mode) and scrolls pixels otherwise; the horizontal
// bar scrolls pixels and exists only in the one-page view. A hidden bar keeps its own range and value.
class PreviewScrollGeometry
{
public:
    struct Input
    {
        QSize window;
        int toolbarHeight = 0;
        int statusHeight = 0;
        int canvasTop = 0;
        int vBarWidth = 0;
        int hBarHeight = 0;
        QSize picture;
        int currentPage = 1;
        int pagesViewed = 1;
        int pageCount = 1;
        int lineHeight = 0;
        double zoomRatio = 1.0;
        double widthZoomRatio = 1.0;
    };

    // The margin the preview keeps about the page.
    static constexpr int pageMargin = 20;
    static constexpr int barMinimum = 1;

    explicit PreviewScrollGeometry(const Input& input);

    int availableWidth = 0;
    int availableHeight = 0;
    int canvasWidth = 0;
    int canvasHeight = 0;

    // The vertical bar: its left always; top, height, range and steps when shown; value in page mode.
    bool vShown = false;
    bool pageMode = false;
    int vLeft = 0;
    int vTop = 0;
    int vHeight = 0;
    int vMaximum = 0;
    int vLineStep = 0;
    int vPageStep = 0;
    int vValue = 0;

    // The horizontal bar: its top always; left, width, range and steps when shown.
    bool hShown = false;
    int hLeft = 0;
    int hTop = 0;
    int hWidth = 0;
    int hMaximum = 0;
    int hLineStep = 0;
    int hPageStep = 0;

private:
    bool verticalNeeded(const Input& input) const;
    void placeVertical(const Input& input);
    void placeHorizontal(const Input& input);
};
