/*
 * Gathers points while widening the axis ranges, then lays out and paints the chart in one pass.
 * Each drawing step takes its room from the margins, and the scales follow from what is left, so
 * the lines are painted last. While they paint, dots and segments go to a transparent layer that
 * is composed onto the picture; outside that phase the same calls draw on the picture directly.
 */
#include "output/LSLineGraph.h"

#include "app/MethodsSounds.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QPainter>

#include <cmath>

using NumberText::toInt32;

LSLineGraph::LSLineGraph() = default;
LSLineGraph::~LSLineGraph() = default;

void LSLineGraph::NewPoint(int line, double x, double y, bool showNode)
{
    if (line < 0 || line >= int(myLines.size()))
        throw RuntimeException::outOfBounds();
    myLines[size_t(line)]->PlotPoint(x, y, showNode);
    // A maximum of -1 stands for a range not set yet, so the first point becomes both its ends.
    // Later points, also after SetXRange, can only widen it.
    if (xMax == -1)
        xMax = xMin = x;
    if (yMax == -1)
        yMax = yMin = y;
    if (x > xMax)
        xMax = x;
    else if (x < xMin)
        xMin = x;
    if (y > yMax)
        yMax = y;
    else if (y < yMin)
        yMin = y;
}

int LSLineGraph::NewLine(const QString& label, const QColor& colour)
{
    myLines.push_back(std::make_unique<LSLine>(*this, colour, label));
    return int(myLines.size()) - 1;
}

int LSLineGraph::NewLine(const QString& label)
{
    myLines.push_back(std::make_unique<LSLine>(*this, label));
    return int(myLines.size()) - 1;
}

std::shared_ptr<Picture> LSLineGraph::DrawGraph(int width, int height)
{
    w = width;
    h = height;
    // Checked before anything is drawn, so a refused size leaves the margins as they were.
    if (w < 1 || h < 1)
        throw RuntimeException::nilObject(QStringLiteral("No picture of that size can be made."));
    graph = std::make_shared<Picture>(w, h);
    DrawBackground();
    drawHeader();
    // The room for axis titles, header and legend must be taken before graphWidth and graphHeight
    // are worked out.
    if (labelAxes) {
        leftSpace += 20;
        bottomSpace += 20;
    }
    rightSpace += 5;
    DrawLegend();
    graphWidth = w - leftSpace - rightSpace;
    graphHeight = h - topSpace - bottomSpace;
    // SetXMarks(0) is stored as -1 and asks for a count that fits the width. A plotting width of
    // 375 gives 375 / 30 = 12 marks, stored as 11, the number of gaps between them.
    if (xMarks == -1)
        SetXMarks(graphWidth / 30);
    if (yMarks == -1)
        SetYMarks(graphWidth / 20);
    // Scales are data units per pixel: a range of 0 to 100 over 200 pixels gives 0.5. DrawGrid
    // widens the left margin and works out xScale again, so the lines must not be painted before
    // it.
    xScale = (xMax - xMin) / graphWidth;
    yScale = (yMax - yMin) / graphHeight;
    DrawGrid();
    paintLines();
    myLines.clear();
    graph->graphics().flush();
    return graph;
}

void LSLineGraph::paintLines()
{
    if (myLines.empty())
        return;
    mLineLayer = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    mLineLayer.fill(Qt::transparent);
    // From here PlotPoint and PlotLine, called back by the lines, draw on the layer instead of the
    // picture.
    mLayering = true;
    for (const auto& line : myLines)
        line->paint();
    // The layer is dropped next: composed once more, it need not be cleared.
    graph->graphics().drawImage(mLineLayer, 0, 0);
    mLayering = false;
    mLineLayer = QImage();
}

void LSLineGraph::layOver()
{
    // Emptying the layer after composing it keeps strokes already laid from being painted a second
    // time over a label that was drawn on top of them.
    graph->graphics().drawImage(mLineLayer, 0, 0);
    mLineLayer.fill(Qt::transparent);
}

void LSLineGraph::layDot(const QRect& box, const QColor& colour)
{
    // The painter ends with this method, so none is open on the layer when laySegment writes to
    // its memory.
    QPainter painter(&mLineLayer);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(box);
}

// A pen 2 pixels wide and 2 high: the segment swept by a 2 x 2 square hanging right of and below it.
void LSLineGraph::laySegment(const QLine& segment, const QColor& colour)
{
    // Alpha is forced to full, which makes the plain colour channels valid in a premultiplied
    // image. A translucent colour is therefore drawn opaque.
    const QRgb pixel = colour.rgba() | 0xff000000u;
    const int width = mLineLayer.width();
    const int height = mLineLayer.height();
    uchar* const bits = mLineLayer.bits();
    const qsizetype stride = mLineLayer.bytesPerLine();
    // A segment whose square stays inside the layer, as nearly all do, needs no test per pixel.
    const bool inside =
        std::min(segment.x1(), segment.x2()) >= 0 && std::min(segment.y1(), segment.y2()) >= 0 &&
        std::max(segment.x1(), segment.x2()) + 1 < width && std::max(segment.y1(), segment.y2()) + 1 < height;
    const auto stamp = [&](int x, int y) {
        if (inside) {
            auto* line = reinterpret_cast<QRgb*>(bits + y * stride) + x;
            line[0] = line[1] = pixel;
            line = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(line) + stride);
            line[0] = line[1] = pixel;
            return;
        }
        // Near an edge the square is cut to the layer: at x = -1 only column 0 is set. Without
        // these bounds the writes would leave the image memory.
        for (int py = std::max(y, 0); py <= y + 1 && py < height; ++py) {
            auto* line = reinterpret_cast<QRgb*>(bits + py * stride);
            for (int px = std::max(x, 0); px <= x + 1 && px < width; ++px)
                line[px] = pixel;
        }
    };
    int x = segment.x1(), y = segment.y1();
    const int dx = std::abs(segment.x2() - x), sx = x < segment.x2() ? 1 : -1;
    const int dy = -std::abs(segment.y2() - y), sy = y < segment.y2() ? 1 : -1;
    // Bresenham's algorithm with dy held negative, so one error term serves all directions. From
    // (0,0) to (4,2) it starts at 4 - 2 = 2 and stamps (0,0), (1,1), (2,1), (3,2) and (4,2). Both
    // tests use the same doubled error, which allows a diagonal step, and a segment of zero length
    // still stamps one square.
    int error = dx + dy;
    for (;;) {
        stamp(x, y);
        if (x == segment.x2() && y == segment.y2())
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

void LSLineGraph::SetGridLines(bool xGridOn, bool yGridOn)
{
    xGrid = xGridOn;
    yGrid = yGridOn;
}

int LSLineGraph::GetXMin() const
{
    return toInt32(xMin);
}

int LSLineGraph::GetYMin() const
{
    return toInt32(yMin);
}

void LSLineGraph::SetXRange(double min, double max)
{
    xMin = min;
    xMax = max;
}

void LSLineGraph::SetYRange(double min, double max)
{
    yMin = min;
    yMax = max;
}

void LSLineGraph::SetBackColor(const QColor& colour)
{
    backColor = colour;
    // The later of SetBackColor and SetBackGradient decides how the background is painted.
    backGradient = false;
}

void LSLineGraph::SetBackGradient(const QColor& top, const QColor& bottom, int direction)
{
    backGradient = true;
    gradientTop = top;
    gradientBottom = bottom;
    gradientDirection = direction;
}

void LSLineGraph::SetAxisLabels(const QString& xTitle, const QString& yTitle)
{
    xLabel = xTitle;
    yLabel = yTitle;
}

void LSLineGraph::SetNumberFormats(const QString& xPattern, const QString& yPattern)
{
    xNumberFormat = xPattern;
    yNumberFormat = yPattern;
}

void LSLineGraph::setStepLine(int step, bool show)
{
    // Compared with the index of the x marks, which counts from 0; a step without a mark shows no
    // marker.
    currentStep = step;
    showMarker = show;
}

LSLineGraph::Frame LSLineGraph::frame() const
{
    // The values are matched to Frame by position, so their order must stay that of its fields.
    // The margins and plotting size are final only after DrawGraph.
    return {xMin,      xMax,       yMin,     yMax,        xMarks,     yMarks,
            leftSpace, rightSpace, topSpace, bottomSpace, graphWidth, graphHeight};
}

void LSLineGraph::PlotPoint(const QColor& colour, double x, double y, bool node)
{
    // A point off the minimum of an empty range arrives as infinity, from the division by a zero
    // scale.
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // With a radius of 0 a point that is no node loses its value label along with its dot.
    if (pointRadius == 0 && !node)
        return;
    const int px = toInt32(x);
    const int py = toInt32(y);
    const int r = node ? 3 : pointRadius;
    Graphics& g = graph->graphics();
    // The box is centred on the point, and y is turned over because picture rows count downwards.
    // A node has r = 3 and so a box of 7 by 7.
    const QRect dot(leftSpace + px - r, topSpace + graphHeight - py - r, 2 * r + 1, 2 * r + 1);
    if (mLayering) {
        layDot(dot, colour);
    } else {
        g.ForeColor = colour;
        g.FillOval(dot.x(), dot.y(), dot.width(), dot.height());
    }
    QString label = valueLabel(px, py);
    if (label.isEmpty())
        return;
    // A label goes straight onto the picture, over what the layer holds so far.
    if (mLayering)
        layOver();
    g.TextSize = 10;
    g.TextFont = Methods::DisplayTextFont;
    if (label.contains(QLatin1String("nan"), Qt::CaseInsensitive))
        label = QStringLiteral("1");
    const int e = toInt32(g.StringWidth(label));
    // The label goes right of the dot if it ends inside the plotting area, otherwise left. With
    // leftSpace 30, graphWidth 300, px 290, r 1 and a text 20 wide, 343 is not below 330, so it
    // starts at 297.
    const int left = px + leftSpace + r + e + 2 < leftSpace + graphWidth ? leftSpace + px + r + 2
                                                                         : leftSpace + px - r - e - 2;
    g.DrawString(label, left, topSpace + graphHeight - py + 4);
}

QString LSLineGraph::valueLabel(double x, double y) const
{
    QString label;
    // Turns the pixel position back into a data value: with xMin 0 and xScale 0.1, pixel 52 gives
    // 5.2, shown as 5.
    if (labelXVals)
        label = NumberText::Format(std::round(xMin + x * xScale), xNumberFormat);
    if (labelYVals) {
        if (labelXVals)
            label += QLatin1Char(',');
        label += NumberText::Format(std::round(yMin + y * yScale), yNumberFormat);
    }
    return label;
}

void LSLineGraph::PlotLine(const QColor& colour, double x1, double y1, double x2, double y2)
{
    for (const double v : {x1, y1, x2, y2})
        if (!std::isfinite(v))
            return;
    const int iy1 = toInt32(y1);
    const int iy2 = toInt32(y2);
    // A segment with both ends on the bottom row of the plotting area is not drawn.
    if (iy1 == 0 && iy2 == 0)
        return;
    const QLine segment(leftSpace + toInt32(x1), topSpace + graphHeight - iy1, leftSpace + toInt32(x2),
                        topSpace + graphHeight - iy2);
    if (mLayering) {
        laySegment(segment, colour);
        return;
    }
    Graphics& g = graph->graphics();
    g.ForeColor = colour;
    // The pen belongs to the picture's shared graphics, so its size is put back after the stroke;
    // later frames and lines would otherwise come out 2 pixels thick.
    const int keptWidth = std::exchange(g.PenWidth, 2);
    const int keptHeight = std::exchange(g.PenHeight, 2);
    g.DrawLine(segment.x1(), segment.y1(), segment.x2(), segment.y2());
    g.PenWidth = keptWidth;
    g.PenHeight = keptHeight;
}
