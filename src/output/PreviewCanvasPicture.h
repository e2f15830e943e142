#pragma once

#include <QImage>
#include <QPoint>

// The preview canvas composed off-screen: the page pictures on the preview's background, each framed and
// shadowed, at the scroll bars' positions. Scrolling composes again; it never renders a page.
class PreviewCanvasPicture
{
public:
    struct Input
    {
        QSize canvas;
        QImage firstPage;
        // Null in the one-page view.
        QImage secondPage;
        bool vScrollShown = false;
        int vScrollValue = 0;
        bool hScrollShown = false;
        int hScrollValue = 0;
    };

    static constexpr int shadow = 4;

    // Top-left corners of the first and the second page within the canvas.
    static QPoint firstPageOrigin(const Input& input);
    static QPoint secondPageOrigin(const Input& input);
    static QImage compose(const Input& input);

private:
    static void drawPage(QImage& canvas, const QImage& page, QPoint origin);
};
