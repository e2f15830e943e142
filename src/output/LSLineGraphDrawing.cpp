/*
 * Paints everything around the data lines: background, title band, legend, grid, marks and axis
 * titles. The steps share the margins and run in the order DrawGraph calls them: header and legend
 * enlarge margins before the plotting size is worked out, and the grid then moves the left edge
 * once more for the y numbers. Font and colour stay set on the shared graphics between steps, so
 * each step sets what it depends on.
 */
#include "output/LSLineGraph.h"

#include "app/App.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QFontMetricsF>

#include <cmath>
#include <numbers>

using NumberText::toInt32;

namespace {

const QColor bandGrey(100, 100, 100);
const QColor gridGrey(175, 175, 175);

} // namespace

void LSLineGraph::DrawBackground()
{
    Graphics& g = graph->graphics();
    if (!backGradient) {
        g.ForeColor = backColor;
        g.FillRect(0, 0, w, h);
        return;
    }
    int n = 0;
    // The direction names the edge that gets the top colour: 1 top, 2 right, 3 bottom, 4 left.
    // With another value no background is painted.
    if (gradientDirection == 1 || gradientDirection == 3)
        n = h;
    else if (gradientDirection == 2 || gradientDirection == 4)
        n = w;
    else
        return;
    QColor current = gradientTop;
    const auto channel = [n](int top, int bottom, int i) {
        // At i = 0 this gives the top colour and at i = n the bottom one. From 0 to 200 with n =
        // 100, i = 25 gives 200 - 200 * 75 / 100 = 50.
        return toInt32(bottom - double(bottom - top) * (n - i) / n);
    };
    // Runs to n inclusive because directions 2 and 3 start at w or h, just outside the picture,
    // and reach 0 only at i = n.
    for (int i = 0; i <= n; ++i) {
        g.ForeColor = current;
        // One-pixel lines across the picture, filled as the rectangles they are.
        switch (gradientDirection) {
        case 1:
            g.FillRect(0, i, w, 1);
            break;
        case 2:
            g.FillRect(w - i, 0, 1, h);
            break;
        case 3:
            g.FillRect(0, h - i, w, 1);
            break;
        default:
            g.FillRect(i, 0, 1, h);
            break;
        }
        // Worked out after the fill, so it colours the next line; the first two lines both have
        // the top colour.
        current = QColor(channel(gradientTop.red(), gradientBottom.red(), i),
                         channel(gradientTop.green(), gradientBottom.green(), i),
                         channel(gradientTop.blue(), gradientBottom.blue(), i));
    }
}

void LSLineGraph::drawHeader()
{
    Graphics& g = graph->graphics();
    g.ForeColor = bandGrey;
    g.FillRect(0, 0, w, 24);
    g.TextSize = 11;
    g.TextFont = Methods::DisplayTextFont;
    g.ForeColor = QColor(255, 255, 255);
    g.Bold = true;
    // Made 1-based, with 0 for not found. Only a project title with text before it is drawn in its
    // own font: in "Plan of Alpha" with the title "Alpha", p is 9 and the head is the 8 characters
    // "Plan of ".
    const qsizetype p = title.indexOf(Methods::ProjectTitle, 0, Qt::CaseInsensitive) + 1;
    const PrefContainer& prefs = App::instance().prefs();
    if (p >= 2 && !prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont"))) {
        const QString head = title.left(p - 1);
        g.DrawString(head, 5, toInt32(g.TextHeight() + 2));
        // Measured before the font changes, since the head was drawn in the display font.
        const int x2 = toInt32(g.StringWidth(head) + 5);
        g.TextFont = prefs.GetString(QStringLiteral("DSFont"));
        g.DrawString(title.mid(p - 1), x2, toInt32(g.TextHeight() + 2));
    } else {
        g.DrawString(title, 5, toInt32(g.TextHeight() + 2));
    }
    g.ForeColor = bandGrey;
    g.DrawRect(0, 0, w, h);
    g.Bold = false;
    // The band is 24 high, which leaves 4 pixels more below it.
    topSpace += 28;
}

void LSLineGraph::DrawLegend()
{
    if (legend == 0)
        return;
    if (legend == 1 || legend == 3)
        drawHorizontalLegend();
    else
        drawVerticalLegend();
}

void LSLineGraph::drawHorizontalLegend()
{
    int W = w - leftSpace - rightSpace - 20;
    std::vector<std::unique_ptr<Picture>> rowPictures;
    int x = 5;
    // A legend under 1 pixel cannot be drawn, but it still takes its room.
    const bool drawable = W >= 1;
    // Each row is a picture of its own, and x starts again at its left edge.
    const auto newRow = [&](int height) {
        rowPictures.push_back(std::make_unique<Picture>(W, height));
        rowPictures.back()->graphics().TextSize = 10;
        x = 5;
    };
    if (drawable) {
        newRow(21);
        for (const auto& line : myLines) {
            const double t = rowPictures.back()->graphics().StringWidth(line->GetLabel());
            // An entry takes its text width plus 25: the 15 pixel box, a gap of 5 and 5 after the
            // text. With W = 200, a text of 100 moves x from 5 to 130; a next one of 60 would need
            // 215 and wraps.
            if (W < x + t + 25)
                newRow(25);
            // Fetched after the wrap test, because newRow may have put another row last.
            Graphics* rg = &rowPictures.back()->graphics();
            rg->ForeColor = foreColor;
            rg->DrawRect(x, 5, 15, 15);
            rg->DrawString(line->GetLabel(), x + 20, 17);
            rg->ForeColor = line->GetColor();
            rg->FillRect(x + 1, 6, 13, 13);
            x = toInt32(x + t + 25);
        }
    }
    const int rowCount = drawable ? int(rowPictures.size()) : 1;
    const int H = 20 * rowCount + 5;
    // A single row is cut to the width its entries used, so that the legend is centred by its
    // content. Several rows keep the full width.
    if (drawable && rowPictures.size() == 1 && x >= 1) {
        W = x;
        auto single = std::make_unique<Picture>(W, H);
        single->graphics().DrawPicture(*rowPictures.front(), 0, 0);
        rowPictures.front() = std::move(single);
    }
    int top = 0;
    // Placement 1 puts the legend below the header, 3 at the bottom. The position is taken before
    // the margin grows, and the layout that follows keeps clear of it.
    if (legend == 1) {
        top = topSpace;
        topSpace += H + 10;
    } else {
        top = h - H - 10;
        bottomSpace += H + 10;
    }
    if (!drawable)
        return;
    Graphics& g = graph->graphics();
    const int left = toInt32(w / 2.0 - W / 2.0);
    g.ForeColor = QColor(255, 255, 255);
    g.FillRect(toInt32(w / 2.0 - W / 2.0 + 1), top + 1, W - 2, H - 2);
    for (size_t j = 0; j < rowPictures.size(); ++j)
        g.DrawPicture(*rowPictures[j], left, top + 20 * int(j));
    // Drawn after the rows, so that they cannot cover the frame.
    g.ForeColor = foreColor;
    g.DrawRect(left, top, W, H);
}

void LSLineGraph::drawVerticalLegend()
{
    Graphics& g = graph->graphics();
    g.TextSize = 10;
    double widest = 0;
    for (const auto& line : myLines)
        widest = std::max(widest, g.StringWidth(line->GetLabel()));
    // The text starts at 25, after the 5 pixel margin, the 15 pixel box and a gap of 5; the other
    // 5 pixels are the right margin.
    const int W = myLines.empty() ? 0 : toInt32(widest + 30);
    const int H = 20 * int(myLines.size()) + 5;
    const int x = legend == 2 ? w - W - 10 : 10;
    if (legend == 2)
        rightSpace += W + 10;
    else
        leftSpace += W + 20;
    // Without lines there is no box to make, though the margin has already grown.
    if (W < 1)
        return;
    Picture box(W, H);
    Graphics& bg = box.graphics();
    bg.TextSize = 10;
    for (size_t i = 0; i < myLines.size(); ++i) {
        const int row = 20 * int(i);
        bg.ForeColor = foreColor;
        bg.DrawRect(5, row + 5, 15, 15);
        bg.DrawString(myLines[i]->GetLabel(), 25, row + 17);
        bg.ForeColor = myLines[i]->GetColor();
        bg.FillRect(6, row + 6, 13, 13);
    }
    bg.ForeColor = foreColor;
    bg.DrawRect(0, 0, W, H);
    g.DrawPicture(box, x, toInt32(h / 2.0 - H / 2.0));
}

void LSLineGraph::DrawGrid()
{
    Graphics& g = graph->graphics();
    g.TextSize = 10;
    g.TextFont = Methods::DisplayTextFont;
    // Makes room for the y numbers, judged by the width of the formatted maximum. This narrows the
    // plotting area, so graphWidth and xScale are worked out again below, before the x marks and
    // the data lines use them.
    leftSpace = toInt32(leftSpace + g.StringWidth(NumberText::Format(yMax, yNumberFormat)) + 10);
    drawYMarks();
    graphWidth = w - leftSpace - rightSpace;
    xScale = (xMax - xMin) / graphWidth;
    drawXMarks();
    g.ForeColor = foreColor;
    if (w - rightSpace >= leftSpace)
        g.DrawLine(leftSpace - 10, h - bottomSpace, w - rightSpace, h - bottomSpace);
    g.DrawLine(leftSpace, topSpace, leftSpace, h - bottomSpace + 10);
    // markerX comes from drawXMarks and is 0 when no mark matched the step; that lies left of
    // leftSpace, so nothing is drawn.
    if (showMarker && markerX >= leftSpace && graphWidth >= 1 && graphHeight >= 1) {
        const int m = toInt32(markerX);
        // Setting every second pixel makes the marker a dotted line.
        for (int y = topSpace; y <= h - bottomSpace - 1; y += 2)
            g.setPixel(m, y, bandGrey);
    }
    if (labelAxes)
        drawAxisTitles();
}

void LSLineGraph::drawYMarks()
{
    Graphics& g = graph->graphics();
    // yMarks counts gaps, so the loop draws one mark more. For 0 to 100 over 200 pixels with
    // yMarks 4, the step is 50 pixels and mark 1 has the value 25, which stands 150 pixels below
    // topSpace.
    const double ystep = double(graphHeight) / yMarks;
    for (int i = 0; i <= yMarks; ++i) {
        const double v = yMin + (i * ystep) * yScale;
        const QString s = NumberText::Format(v, yNumberFormat);
        const double yd = topSpace + (yMax - v) / yScale;
        // An empty range or a yMarks of 0 leads to 0 / 0 or 0 times infinity; such a mark has no
        // place and is skipped.
        if (!std::isfinite(yd))
            continue;
        const int t = toInt32(g.StringWidth(s));
        const int y = toInt32(yd);
        g.ForeColor = foreColor;
        g.DrawString(s, leftSpace - 14 - t, y + 4);
        g.DrawLine(leftSpace - 10, y, leftSpace, y);
        // xGrid switches the horizontal lines, those along the x axis, and yGrid the vertical
        // ones.
        if (xGrid) {
            g.ForeColor = gridGrey;
            g.DrawLine(leftSpace + 1, y, w - rightSpace, y);
        }
    }
}

void LSLineGraph::drawXMarks()
{
    Graphics& g = graph->graphics();
    const double spacing = double(graphWidth) / xMarks;
    const double tenWidth = g.StringWidth(QStringLiteral("10"));
    // Must run before the metrics are made, since they measure with the text size left here.
    if (!(tenWidth < spacing))
        checkWidth(spacing);
    markerX = 0;
    // Hundreds of labels in one size: measured through one set of metrics.
    const QFontMetricsF metrics(g.currentFont(), &graph->image());
    for (int i = 0; i <= xMarks; ++i) {
        const double v = xMin + (i * spacing) * xScale;
        QString s = NumberText::Format(v, xNumberFormat);
        double a = 0;
        // With an xMarks of 0 the spacing is infinite and 0 times infinity is not a number; the
        // single mark is then labelled 1 at the left edge.
        if (s.contains(QLatin1String("nan"), Qt::CaseInsensitive)) {
            s = QStringLiteral("1");
            a = leftSpace;
        } else {
            a = leftSpace + (v - xMin) / xScale;
        }
        if (!std::isfinite(a))
            continue;
        const int ai = toInt32(a);
        const int t = toInt32(metrics.horizontalAdvance(s));
        g.ForeColor = foreColor;
        if (ai >= leftSpace) {
            g.DrawString(s, toInt32(ai - t / 2.0), h - bottomSpace + 22);
            g.DrawLine(ai, h - bottomSpace, ai, h - bottomSpace + 10);
        }
        if (yGrid) {
            g.ForeColor = gridGrey;
            g.DrawLine(ai, topSpace, ai, h - bottomSpace - 1);
        }
        // Keeps the mark's pixel position for the step marker, which DrawGrid draws after the
        // marks.
        if (i == currentStep)
            markerX = ai;
    }
}

void LSLineGraph::checkWidth(double spacing)
{
    Graphics& g = graph->graphics();
    // Takes the largest size at which "10" is narrower than the spacing. If none is, size 1 stays
    // set.
    for (int size = 9; size >= 1; --size) {
        g.TextSize = size;
        if (g.StringWidth(QStringLiteral("10")) < spacing)
            return;
    }
}

void LSLineGraph::drawAxisTitles()
{
    Graphics& g = graph->graphics();
    g.TextSize = 11;
    g.TextFont = Methods::DisplayTextFont;
    if (!yLabel.isEmpty()) {
        const double labelWidth = g.StringWidth(NumberText::Format(yMax, yNumberFormat));
        // leftSpace already holds the width of the y numbers, so taking it off puts the title left
        // of them: 70 with numbers 25 wide gives 30.
        const int x = toInt32(leftSpace - labelWidth - 15);
        const int y = toInt32(topSpace + graphHeight / 2.0);
        g.DrawTextShape(yLabel, Methods::DisplayTextFont, 11, -std::numbers::pi / 2, x, y);
    }
    // A negative graphWidth, when the margins exceed the picture, leaves the title out.
    if (!xLabel.isEmpty() && leftSpace + graphWidth / 2.0 >= leftSpace) {
        const int t = toInt32(g.StringWidth(xLabel));
        g.ForeColor = foreColor;
        // The baseline is 18 pixels below that of the mark labels, in the room DrawGraph added at
        // the bottom for axis titles.
        g.DrawString(xLabel, toInt32(leftSpace + graphWidth / 2.0 - t / 2.0), h - bottomSpace + 40);
    }
}
