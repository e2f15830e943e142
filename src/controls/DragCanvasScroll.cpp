/*
 * Handles the canvas's scrolling, both over the grid of cards and through the text of an enlarged
 * card, and makes the drop markers. For the grid, setOldScrollValues works out the range and steps
 * from the card count. For an enlarged card, scrollCheck measures the text area, lets textScroll
 * turn the first visible character into a line, and sets the bar to it. The arrows are separate:
 * createArrows describes each shape as one span per row and markerPicture draws it.
 */
#include "controls/DragCanvas.h"

#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <functional>

void DragCanvas::verticalScroll(int delta)
{
    withTrail("dragCanvas.verticalScroll", [&] {
        // One unit of the wheel is a pixel of the grid, or a line of an enlarged card's text.
        if (myScrollbar && myScrollbar->maximum() > 0)
            myScrollbar->setValue(myScrollbar->value() + delta);
    });
}

void DragCanvas::setOldScrollValues()
{
    withTrail("DragCanvas.setScrollmax", [&] {
        // At least 1, as it is a divisor below.
        const int across = std::max(cardsAcross, 1);
        const int h = cardHeight(false);
        // Every entry counts, the enlarged card's own copy too.
        const int count = int(mPics.size());
        // Rounds up, so a part-filled row counts: 7 cards at 3 across give (7 + 2) / 3 = 3 rows.
        const int rows = (count + across - 1) / across;
        // Padding lies above, between and below the rows, hence rows + 1. The total is never less
        // than the canvas height, so oldScrollMax cannot go negative; 0 means everything fits.
        const int total = std::max(count == 0 ? height() : h * rows + padding * (rows + 1), height());
        oldScrollMax = total - height();
        oldScrollPageStep = h * rows;
        oldScrollLineStep = h / 5;
    });
}

DragCanvas::TextScroll DragCanvas::textScroll(const QString& text, const std::vector<int>& starts,
                                              bool scriptView, int firstChar, const TextArea& m)
{
    const int lines = int(starts.size()) - 2;
    int line = lines + 1;
    for (int k = 1; k <= lines; ++k) {
        if (starts[size_t(k)] > firstChar) {
            line = k;
            break;
        }
    }
    if (line > 1)
        --line;
    // A paragraph's last line is followed by half a line in the script view.
    const auto gapAfter = [&](int k) {
        if (!scriptView)
            return 0;
        // Positions in starts count from 1, so line k's last character has position end and index
        // end - 1. A carriage return there ends a paragraph.
        const int end = starts[size_t(k) + 1] - 1;
        return end > 1 && end <= text.size() && text[end - 1] == QChar(13) ? int(m.lineHeight * 0.5) : 0;
    };
    // Fills a page downwards from line; if the text ends before the page is full, starts again one
    // line higher. With 10 lines of height 10, a first bottom of 10 and a limit of 45, starting at
    // 9 or 8 leaves room, while 7 reaches 50 with 4 lines counted, so last = 10 - 4 + 1 = 7.
    int counted = 0;
    for (;;) {
        int bottom = m.ascent + m.padding;
        counted = 0;
        int k = line;
        do {
            int gap = 0;
            if (k <= lines) {
                gap = gapAfter(k);
                ++counted;
            }
            bottom += m.lineHeight + gap;
            ++k;
        } while (bottom < m.limit && k <= lines);
        if (line > 1 && bottom >= m.limit)
            break;
        if (--line <= 0) {
            line = 1;
            break;
        }
    }
    const int last = lines - counted + 1;
    return {std::min(line, last), last};
}

namespace {

// A drop marker: one line per row, from the row's first x to its last, in the marker colour on a white
// that does not show.
std::unique_ptr<Picture> markerPicture(int width, int height,
                                       const std::function<std::pair<int, int>(int)>& span)
{
    auto picture = std::make_unique<Picture>(width, height);
    Graphics& g = picture->graphics();
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, width, height);
    g.ForeColor = QColor(255, 128, 128);
    for (int row = 0; row < height; ++row) {
        const auto [from, to] = span(row);
        if (from <= to)
            g.DrawLine(from, row, to, row);
    }
    picture->Transparent = true;
    return picture;
}

} // namespace

void DragCanvas::createArrows()
{
    withTrail("DragCanvas.createArrows", [&] {
        // Pointing down, its tip at (4, 4).
        downArrow = markerPicture(9, 5, [](int r) { return r < 4 ? std::pair(r, 8 - r) : std::pair(4, 4); });
        // Row 0 is the tip at (4, 0); row 4 spans 0 to 8.
        upArrow = markerPicture(9, 5, [](int r) { return std::pair(4 - r, 4 + r); });
        // The flat side is at x = 0 and the middle row, r = 4, reaches x = 4; the next picture is
        // its mirror image.
        leftArrow = markerPicture(5, 9, [](int r) { return std::pair(0, std::min(r, 8 - r)); });
        rightArrow = markerPicture(5, 9, [](int r) { return std::pair(4 - std::min(r, 8 - r), 4); });
    });
}

void DragCanvas::scrollCheck()
{
    withTrail("DragCanvas.scrollCheck", [&] {
        // textScroll takes two from the size of nLines, so fewer entries would give a negative
        // line count.
        if (!myScrollbar || !maxContentPic || !maxHeaderPic || nLines.size() < 2)
            return;
        Graphics& g = maxContentPic->graphics();
        const TextArea area{int(g.TextHeight()), int(g.TextAscent()), cardPadding,
                            height() - maxHeaderPic->Height() - cardPadding};
        const TextScroll scroll = textScroll(text, nLines, viewIndex == 1, firstScrollChar, area);
        // The maximum is only ever raised here, and before the line is set, so that the line lies
        // within the bar's range. noRender is held true meanwhile.
        if (myScrollbar->maximum() < scroll.last) {
            const FlagGuard quiet(noRender, true);
            myScrollbar->setMaximum(scroll.last);
        }
        setScrollbar(scroll.line, false);
    });
}
