/*
 * Checks the ruler's drawing pixel by pixel: its offset under the scroll bar, the marker pictures,
 * the dotted lines of a drag and the look when disabled. Each test opens a ruler of its own and
 * sets what it needs before rendering, since opening alone draws no scale for it. The canvas
 * matters in two ways: its PageView decides whether the scale is centred, and its background
 * picture decides the colour of the guide line's dots.
 */
#include "TypingFieldHost.h"

#include "editor/Ruler.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// A ruler of a chosen width with a 612-pixel scale, owned by its window. It is opened but not
// rendered, so a test can still change its state first.
struct DrawnRuler
{
    explicit DrawnRuler(int width = 535)
    {
        window.resize(width, 40);
        ruler = new Ruler(&window);
        ruler->setGeometry(0, 0, width, Ruler::designedHeight);
        ruler->rulerDPI = 72;
        ruler->rulerWidth = 612;
        ruler->Event_Open();
    }
    QWidget window;
    Ruler* ruler = nullptr;
};

// Drops the alpha value, because two colours that differ only in alpha would not compare as equal.
QColor rgb(const QImage& image, int x, int y)
{
    return QColor::fromRgb(image.pixel(x, y));
}

} // namespace

TEST(RulerDrawing, scaleOffsetFollowsScrollingAndCentring)
{
    TypingFieldHost host([](CanvasField& f) { f.PageView = true; });
    struct Case
    {
        bool pageView;
        int scroll;
        int width;
        int offset;
    };
    // A 612-pixel page at zoom 0.75 is 459 pixels wide.
    const QList<Case> cases{{true, 0, 535, 38},  {true, 10, 535, 28}, {false, 10, 535, -10},
                            {true, -5, 535, 38}, {true, 0, 536, 38},  {true, 0, 459, 0}};
    for (const Case& c : cases) {
        DrawnRuler drawn(c.width);
        QScrollBar bar;
        // The range reaches below 0, or the bar itself would turn the value of -5 into 0 before
        // the ruler saw it.
        bar.setRange(-10, 100);
        bar.setValue(c.scroll);
        drawn.ruler->myCanvas = host.field;
        drawn.ruler->myScrollbar = &bar;
        drawn.ruler->zoom = 0.75F;
        host.field->PageView = c.pageView;
        EXPECT_EQ(drawn.ruler->getOffset(), c.offset) << c.width << " scroll " << c.scroll;
        // Read after getOffset, which stores its result here with the sign reversed.
        EXPECT_EQ(drawn.ruler->XOffset, -c.offset);
    }
}

TEST(RulerDrawing, markerPicturesByTheirMap)
{
    DrawnRuler drawn;
    QImage tab = drawn.ruler->rulertab->image();
    EXPECT_TRUE(drawn.ruler->rulertab->Transparent);
    // The marker is 11 columns by 9 rows and ends in a point: row 8 has a single black pixel, in
    // the middle column. The outer columns are white from row 4 down, where the shape narrows.
    EXPECT_EQ(rgb(tab, 5, 8), QColor(0, 0, 0));
    for (int x = 0; x < 11; ++x)
        if (x != 5) {
            EXPECT_EQ(rgb(tab, x, 8), QColor(255, 255, 255)) << x;
        }
    for (int y = 0; y < 9; ++y) {
        EXPECT_EQ(rgb(tab, 0, y) == QColor(255, 255, 255), y > 3) << y;
        EXPECT_EQ(rgb(tab, 10, y) == QColor(255, 255, 255), y > 3) << y;
    }
    EXPECT_EQ(rgb(tab, 1, 1), QColor(254, 254, 254));
    EXPECT_EQ(rgb(tab, 2, 2), QColor(230, 227, 228));
    EXPECT_EQ(rgb(tab, 8, 2), QColor(219, 216, 217));
    EXPECT_EQ(rgb(tab, 9, 3), QColor(192, 189, 190));
    QImage dim = drawn.ruler->rulertabdim->image();
    EXPECT_EQ(rgb(dim, 0, 0), QColor(154, 153, 153));
    EXPECT_EQ(rgb(dim, 2, 2), QColor(245, 244, 244));
}

TEST(RulerDrawing, guideLineDotsStandOutAgainstTheField)
{
    TypingFieldHost host;
    host.window.resize(500, 389);
    host.field->setGeometry(0, 0, 500, 389);
    host.load(para("ab|cd|"), 1);
    DrawnRuler drawn;
    drawn.ruler->myCanvas = host.field;
    drawn.ruler->savePic();
    Graphics& g = host.field->renderer().bgPic->graphics();
    // Column 40 gets pure black in rows 0 to 99 and almost black below. Only the pure black may
    // turn the dots light; over every other colour they stay black.
    g.ForeColor = Qt::black;
    g.FillRect(40, 0, 1, 100);
    g.ForeColor = QColor(1, 1, 1);
    g.FillRect(40, 100, 1, 100);
    drawn.ruler->buildDivider(40);
    const QImage& line = drawn.ruler->divider;
    // One row less than the field's height of 389. Even rows carry a dot and odd rows are clear,
    // which makes 388 / 2 = 194 dots.
    ASSERT_EQ(line.height(), 388);
    int dots = 0;
    for (int y = 0; y < line.height(); ++y) {
        const QColor c = line.pixelColor(0, y);
        if (y % 2 == 1) {
            EXPECT_EQ(c.alpha(), 0) << y;
            continue;
        }
        ++dots;
        EXPECT_EQ(c.rgb(), y < 100 ? QColor(254, 254, 254).rgb() : QColor(0, 0, 0).rgb()) << y;
    }
    EXPECT_EQ(dots, 194);
}

TEST(RulerDrawing, dragShowsTheMarkerOverItsDottedLine)
{
    DrawnRuler drawn;
    drawn.ruler->renderRuler();
    drawn.ruler->drawDrag(100);
    const QImage drag = drawn.ruler->tempRuler->image();
    // The marker's tip lies one pixel left of the given position, and its 11 columns run from 94
    // to 104. Below the tip the line has a dot in every second row, starting at row 9.
    EXPECT_EQ(rgb(drag, 99, 8), QColor(0, 0, 0));
    EXPECT_EQ(rgb(drag, 94, 3), QColor(0, 0, 0));
    EXPECT_EQ(rgb(drag, 104, 3), QColor(0, 0, 0));
    for (int y : {9, 11, 13})
        EXPECT_EQ(rgb(drag, 99, y), QColor(0, 0, 0)) << y;
    EXPECT_NE(rgb(drag, 99, 10), QColor(0, 0, 0));
    EXPECT_NE(rgb(drag, 99, 12), QColor(0, 0, 0));
    // A ruler too low for a drag line at open builds it at its first drag.
    QWidget window;
    auto* low = new Ruler(&window);
    // At a height of 9 the marker's rows fill the whole ruler and leave none for a line below it.
    low->setGeometry(0, 0, 300, 9);
    low->Event_Open();
    EXPECT_FALSE(low->dragLine);
    low->setGeometry(0, 0, 300, Ruler::designedHeight);
    low->renderRuler();
    low->drawDrag(50);
    ASSERT_TRUE(low->dragLine);
    EXPECT_EQ(low->dragLine->Height(), 7);
}

TEST(RulerDrawing, disabledScaleDimsButTheFrameStays)
{
    DrawnRuler enabled;
    enabled.ruler->renderRuler();
    DrawnRuler disabled;
    // Disabled before the render, because the render draws the state it finds.
    disabled.ruler->setEnabled(false);
    disabled.ruler->renderRuler();
    const QImage on = enabled.ruler->shownImage();
    const QImage off = disabled.ruler->shownImage();
    EXPECT_EQ(rgb(off, 0, 0), QColor(127, 157, 185));
    EXPECT_EQ(rgb(off, 5, 15), QColor(192, 192, 192));
    // An inch number, black when enabled, lies between black and the background when disabled.
    bool dimmed = false;
    // Searches around the first inch, at 72, for pixels that are fully black when enabled. The
    // edges of a digit may be grey already, so they are passed over, and one dimmed pixel is
    // enough.
    for (int x = 60; x < 90; ++x)
        for (int y = 1; y < 14; ++y)
            if (rgb(on, x, y) == QColor(0, 0, 0)) {
                const QColor c = rgb(off, x, y);
                dimmed = dimmed || (c.red() > 60 && c.red() < 140);
            }
    EXPECT_TRUE(dimmed);
}
