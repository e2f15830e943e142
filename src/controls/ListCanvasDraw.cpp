/*
 * Lays the rows out, draws them into listPic and copies that picture to the widget when Qt asks
 * for a paint. updateCanvas is the usual way in: it runs updateList, which replaces the buffer,
 * measures the fonts, draws from the scroll value down and sets the scroll bar's range; drawPic
 * then schedules the paint. The coordinate b handed between the drawing methods is a text
 * baseline, not a top edge. mInPass and mPassAgain turn a scroll signal raised during a pass into
 * a further pass.
 */
#include "controls/ListCanvas.h"

#include "app/App.h"
#include "app/MethodsSounds.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/TextRows.h"

#include <QPainter>

#include <algorithm>

namespace {

const QColor frameColour(127, 157, 185);
const QColor matchColour(72, 72, 255);
constexpr QChar carriageReturn(13);
constexpr int iconSize = 11;

// An 11 x 11 disclosure arrow on white (white lets the band show through): pointing down when open,
// right when closed.
std::shared_ptr<Picture> arrow(bool expanded)
{
    auto icon = std::make_shared<Picture>(iconSize, iconSize);
    Graphics& g = icon->graphics();
    g.ForeColor = QColor(255, 255, 255);
    g.FillRect(0, 0, iconSize, iconSize);
    g.ForeColor = QColor(60, 60, 60);
    if (expanded)
        g.FillPolygon({{1, 3}, {9, 3}, {5, 8}});
    else
        g.FillPolygon({{3, 1}, {8, 5}, {3, 9}});
    icon->Transparent = true;
    return icon;
}

// The mark of a search result: a small magnifying glass.
std::shared_ptr<Picture> smartIcon()
{
    static const std::shared_ptr<Picture> icon = [] {
        auto picture = std::make_shared<Picture>(15, 15);
        Graphics& g = picture->graphics();
        g.ForeColor = QColor(255, 255, 255);
        g.FillRect(0, 0, 15, 15);
        g.ForeColor = QColor(40, 90, 200);
        g.PenWidth = g.PenHeight = 2;
        g.DrawOval(1, 1, 9, 9);
        g.DrawLine(9, 9, 13, 13);
        return picture;
    }();
    return icon;
}

int toPixel(double value)
{
    return static_cast<int>(value);
}

} // namespace

void ListCanvas::checkBuffer()
{
    withTrail("ListCanvas.checkBuffer", [&] {
        const int w = std::max(width(), 1);
        const int h = std::max(height(), 1);
        // An existing picture is refilled but not resized, so updateList drops it first to let the
        // buffer follow the widget. The lower limit of 1 covers a widget without a size.
        if (!listPic)
            listPic = std::make_shared<Picture>(w, h);
        Graphics& g = listPic->graphics();
        g.ForeColor = QColor(255, 255, 255);
        g.FillRect(0, 0, w, h);
        g.ForeColor = frameColour;
        g.DrawRect(0, 0, w, h);
    });
}

void ListCanvas::createIcons()
{
    withTrail("ListCanvas.createIcons", [&] {
        expandedIcon = arrow(true);
        collapsedIcon = arrow(false);
    });
}

void ListCanvas::drawPic()
{
    withTrail("ListCanvas.drawPic", [&] {
        if (!listPic)
            checkBuffer();
        update();
    });
}

void ListCanvas::paintEvent(QPaintEvent*)
{
    if (!listPic)
        checkBuffer();
    QPainter painter(this);
    painter.drawImage(0, 0, listPic->image());
}

void ListCanvas::updateCanvas()
{
    withTrail("ListCanvas.updateCanvas", [&] {
        // A scroll change raised inside a pass is laid out by one more pass, never inside it.
        if (mInPass) {
            mPassAgain = true;
            return;
        }
        // Setting the maximum can pull the scroll value back. With 10 rows and a value of 12, the
        // pass starts at row 9, lays out one row and sets the maximum to 9; the value drops to 9
        // and asks for a second pass, which changes nothing more. The limit of three ends a chain
        // of passes that keep asking for another.
        for (int passes = 0; passes < 3; ++passes) {
            mPassAgain = false;
            updateList();
            if (!mPassAgain)
                break;
        }
        drawPic();
    });
}

ListCanvas::Metrics ListCanvas::measure(Graphics& g) const
{
    Metrics m;
    g.TextFont = parentFont();
    g.TextSize = TextSize;
    g.Bold = false;
    const TextRows heading = TextRows::of(g);
    // Three pixels are added above and below the heading's ink. With a height of 14 and an ascent
    // of 11 the band is 20 high with its baseline at 14, and iconOffset is 14 - (20 - 11) / 2 =
    // 10, which puts the arrow 4 below the band's top.
    m.parentHeight = heading.height + 6;
    m.parentAscent = heading.ascent + 3;
    m.iconOffset = m.parentAscent - (m.parentHeight - iconSize) / 2;
    g.TextFont = lineFont();
    m.lineHeight = TextRows::of(g).height;
    return m;
}

int ListCanvas::rowHeight(int position, const Metrics& m) const
{
    const rowProps& row = rows[size_t(position)];
    // The height is the step from this baseline to the next, so the last line before a header
    // takes the header's height. With a parentHeight of 20 and a parentAscent of 14 the band then
    // starts 6 below the line's baseline; a line height of 14 would start it at the baseline and
    // paint over descenders.
    if (row.parent || (position + 1 < ListCount && rows[size_t(position) + 1].parent))
        return m.parentHeight;
    int gap = 0;
    // In view 1 a line that ends in a carriage return gets half a line of space below it. lastChar
    // counts from 1 and lies one past the end, so a lastChar of 12 tests index 10, the line's last
    // character.
    if (viewIndex == 1 && row.child && row.lastChar > 2) {
        const rowProps* owner = parentOf(position);
        if (owner && owner->cells.size() > 1 && row.lastChar - 2 < owner->cells[1].size() &&
            owner->cells[1][row.lastChar - 2] == carriageReturn)
            gap = m.lineHeight / 2;
    }
    return m.lineHeight + gap;
}

const rowProps* ListCanvas::parentOf(int position) const
{
    const int item = rows[size_t(position)].parentRow;
    // The header normally stands a few rows up, so the climb is tried before the scan of the whole
    // list. The pointer returned holds only until rows changes.
    for (int p = position - 1; p >= 0; --p)
        if (rows[size_t(p)].parent && rows[size_t(p)].index == item)
            return &rows[size_t(p)];
    const int at = getRowIndex(item);
    return at >= 0 ? &rows[size_t(at)] : nullptr;
}

QString ListCanvas::lineText(int position) const
{
    const rowProps& row = rows[size_t(position)];
    const rowProps* owner = parentOf(position);
    if (!owner || viewIndex < 0 || viewIndex >= owner->cells.size())
        return {};
    // A firstChar of 6 and a lastChar of 12 give mid(5, 6), the characters at indices 5 to 10. A
    // closing carriage return is then cut off so that it is not drawn.
    QString line = owner->cells[viewIndex].mid(row.firstChar - 1, row.lastChar - row.firstChar);
    if (line.endsWith(carriageReturn))
        line.chop(1);
    return line;
}

void ListCanvas::updateList()
{
    withTrail("ListCanvas.updateList", [&] {
        if (width() <= 0)
            return;
        listPic.reset();
        if (ListCount == 0)
            return;
        const bool keptPass = std::exchange(mInPass, true);
        checkBuffer();
        updateRowPics();
        Graphics& g = listPic->graphics();
        g.ForeColor = QColor(0, 0, 0);
        const Metrics m = measure(g);
        int b = m.parentAscent;
        firstRow = myScrollbar ? std::min(myScrollbar->value(), ListCount - 1) : 0;
        lastRow = std::max(lastRow, firstRow);
        int laidOut = 0;
        for (int i = firstRow;; ++i) {
            drawRow(g, i, b, m);
            const int h = rowHeight(i, m);
            rowProps& row = rows[size_t(i)];
            row.Y = i == firstRow ? 0 : b - h;
            row.height = i == ListCount - 1 ? height() - (b - m.parentAscent) + h : h;
            b += h;
            ++laidOut;
            const bool hasNext = i + 1 < ListCount;
            // b is now the next row's baseline. At or below the canvas edge, only the upper part
            // of that row can show: a height of 100, b at 104 and an ascent of 14 leave 10 pixels.
            // The row is drawn but not counted in laidOut.
            if (b >= height() && hasNext) {
                drawPartialRow(g, i + 1, b, m);
                rows[size_t(i) + 1].Y = b - h;
                rows[size_t(i) + 1].height = h;
            }
            if (hasNext)
                lastRow = i + 1;
            if (b >= height() || !hasNext)
                break;
        }
        if (myScrollbar) {
            // With 30 rows and 12 laid out the maximum becomes 18, the position that leaves 12
            // rows to show. This must stay before mInPass is restored, or the signal of a changed
            // value would start a pass inside this one.
            myScrollbar->setMaximum(ListCount - laidOut);
            myScrollbar->setPageStep(5 * laidOut);
        }
        // Drawn last so that the bands do not cover the frame.
        g.ForeColor = frameColour;
        g.DrawRect(0, 0, width(), height());
        g.flush();
        mInPass = keptPass;
    });
}

void ListCanvas::drawRow(Graphics& g, int i, int b, const Metrics& m)
{
    const rowProps& row = rows[size_t(i)];
    const bool isParent = row.parent && !row.child;
    g.Bold = false;
    g.ForeColor = QColor(0, 0, 0);
    if (isParent) {
        g.ForeColor = row.bgColor;
        g.FillRect(0, b - m.parentAscent, width(), m.parentHeight);
        g.ForeColor = QColor(0, 0, 0);
    }
    if (isParent && Hierarchical && row.cellCount >= 0)
        g.DrawPicture(row.expanded ? *expandedIcon : *collapsedIcon, padding, b - m.iconOffset);
    if (showRowPics && row.rowPicture &&
        std::find(searchResults.begin(), searchResults.end(), row.index) != searchResults.end())
        g.DrawPicture(*row.rowPicture, toPixel(padding * 2.7), b - m.iconOffset - 2);
    if (!isParent) {
        g.TextFont = lineFont();
        const QString line = lineText(i);
        // A quick test that ignores case and word limits; matchMask applies both when it picks the
        // characters.
        if (showRowPics && !searchWord.isEmpty() && line.contains(searchWord, Qt::CaseInsensitive))
            drawHighlighted(g, line, b);
        else
            g.DrawString(line, leftPadding, b);
        return;
    }
    const bool selected =
        ListIndex >= 0 && ListIndex < ListCount &&
        (ListIndex == i || (rows[size_t(ListIndex)].child && rows[size_t(ListIndex)].parentRow == row.index));
    g.TextFont = parentFont();
    // Font and weight go into g before truncateString, so that the text is cut to fit as it will
    // be drawn.
    g.Bold = selected;
    const QString text = truncateString(row.text, g, width() - leftPadding - padding);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (objectName() == QLatin1String("PVCanvas") && dot >= 0 &&
        !App::instance().prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont"))) {
        // For "12. Title" the dot is at 2, so "12." goes out in DisplayTextFont and " Title"
        // follows behind it. The number's width has to be taken before the font changes back.
        const QString number = text.left(dot + 1);
        g.TextFont = Methods::DisplayTextFont;
        g.DrawString(number, leftPadding, b);
        const int after = leftPadding + toPixel(g.StringWidth(number));
        g.TextFont = parentFont();
        g.DrawString(text.mid(dot + 1), after, b);
        return;
    }
    g.DrawString(text, leftPadding, b);
}

void ListCanvas::drawPartialRow(Graphics& g, int i, int b, const Metrics& m)
{
    const rowProps& row = rows[size_t(i)];
    // The band takes the height of the row above, so i must be at least 1; updateList passes i +
    // 1.
    const int h = rowHeight(i - 1, m);
    if (row.parent && !row.child) {
        g.ForeColor = row.bgColor;
        g.FillRect(0, b - m.parentAscent, width(), h);
    }
    if (Hierarchical && row.cellCount >= 0 && !row.child)
        g.DrawPicture(row.expanded ? *expandedIcon : *collapsedIcon, padding, b - m.iconOffset);
    if (showRowPics && row.rowPicture &&
        std::find(searchResults.begin(), searchResults.end(), row.index) != searchResults.end())
        g.DrawPicture(*row.rowPicture, toPixel(padding * 2.7), b - m.iconOffset - 2);
    g.Bold = false;
    g.ForeColor = QColor(0, 0, 0);
    if (row.child) {
        g.TextFont = lineFont();
        g.DrawString(lineText(i), leftPadding, b);
        return;
    }
    g.TextFont = parentFont();
    g.Bold = ListIndex == i;
    g.DrawString(truncateString(row.text, g, width() - leftPadding - padding), leftPadding, b);
}

std::vector<bool> ListCanvas::matchMask(const QString& line) const
{
    std::vector<bool> mask(size_t(line.size()), false);
    const qsizetype wordLength = searchWord.size();
    if (wordLength == 0)
        return mask;
    const Qt::CaseSensitivity sense = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto separator = [&line](qsizetype at) { return UtilityModule::isWordSplit(line.mid(at, 1)); };
    for (qsizetype k = 0; k < line.size();) {
        // Near the end of the line mid returns a shorter piece; the length test keeps the fill
        // inside the mask.
        const bool found = QStringView(line).mid(k, wordLength).compare(searchWord, sense) == 0 &&
                           k + wordLength <= line.size();
        const qsizetype end = k + wordLength;
        const bool whole =
            !wholeWord || ((k == 0 || separator(k - 1)) && (end >= line.size() || separator(end)));
        if (found && whole) {
            std::fill(mask.begin() + k, mask.begin() + end, true);
            // Goes on behind the match, so matches do not overlap: "ana" in "banana" marks indices
            // 1 to 3 and leaves 4 and 5.
            k = end;
        } else {
            ++k;
        }
    }
    return mask;
}

// Character by character, each advancing by its table width; the matched characters bold in blue. The
// characters of one style go out together.
void ListCanvas::drawHighlighted(Graphics& g, const QString& line, int b)
{
    const std::vector<bool> mask = matchMask(line);
    int x = leftPadding;
    QString run;
    QList<double> xs;
    bool runMatched = false;
    const auto drawRun = [&] {
        g.Bold = runMatched;
        g.ForeColor = runMatched ? matchColour : QColor(0, 0, 0);
        g.DrawCharacters(run, xs, b);
        run.clear();
        xs.clear();
    };
    for (qsizetype k = 0; k < line.size();) {
        // A surrogate pair is taken as one character, so it stays in one run and gets a single x.
        const qsizetype units =
            k + 1 < line.size() && line[k].isHighSurrogate() && line[k + 1].isLowSurrogate() ? 2 : 1;
        const bool matched = mask[size_t(k)];
        if (!run.isEmpty() && matched != runMatched)
            drawRun();
        runMatched = matched;
        const QStringView character = QStringView(line).mid(k, units);
        run += character;
        xs << x;
        // Plain and bold characters advance by the same table width, so a match does not shift the
        // text after it.
        x += toPixel(charWidth(character.toUcs4().value(0)));
        k += units;
    }
    if (!run.isEmpty())
        drawRun();
    g.Bold = false;
    g.ForeColor = QColor(0, 0, 0);
}

void ListCanvas::updateRowPics()
{
    // Without results the pictures stay as they are, those from setRowPicture included; with
    // results, a row that was not found loses its picture.
    if (rows.empty() || searchResults.empty())
        return;
    std::vector<int> found = searchResults;
    std::sort(found.begin(), found.end());
    const std::shared_ptr<Picture> icon = smartIcon();
    icon->Transparent = true;
    for (rowProps& row : rows) {
        if (row.parent && std::binary_search(found.begin(), found.end(), row.index))
            row.rowPicture = icon;
        else
            row.rowPicture.reset();
    }
}

void ListCanvas::setRowPicture(int position, std::shared_ptr<Picture> picture, bool redraw)
{
    withTrail("ListCanvas.setRowPicture", [&] {
        if (position < 0 || position >= ListCount)
            return;
        if (picture)
            picture->Transparent = true;
        rows[size_t(position)].rowPicture = std::move(picture);
        if (redraw)
            updateCanvas();
    });
}

void ListCanvas::clearRowPicture(int position, bool redraw)
{
    withTrail("ListCanvas.clearRowPicture", [&] {
        if (position < 0 || position >= ListCount)
            return;
        rows[size_t(position)].rowPicture.reset();
        if (redraw)
            updateCanvas();
    });
}
