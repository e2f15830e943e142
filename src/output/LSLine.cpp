/*
 * Collects a line's points in data units and, when the graph paints, converts them to plotting
 * pixels and hands dots and segments back to the graph. The scales are read at that moment, so
 * painting must follow the graph's final layout.
 */
#include "output/LSLine.h"

#include "output/LSLineGraph.h"
#include "platform/NumberText.h"

#include <QRandomGenerator>

namespace {

int randomChannel()
{
    return LSLine::randomBelow ? LSLine::randomBelow(255) : int(QRandomGenerator::global()->bounded(255));
}

// A point on the minimum of an empty range stands at the start of the axis (0 / 0 would place it nowhere).
double plotPosition(double value, double minimum, double scale)
{
    const double offset = value - minimum;
    // With a minimum of 10 and a scale of 0.1 units per pixel, the value 15 stands at pixel 50.
    return offset == 0 ? 0 : offset / scale;
}

} // namespace

LSLine::LSLine(LSLineGraph& graph, const QColor& colour, const QString& label)
    : myColor(colour), myGraph(&graph), myLabel(label)
{}

LSLine::LSLine(LSLineGraph& graph, const QString& label) : myGraph(&graph), myLabel(label)
{
    // Three separate statements fix the order in which a replaced randomBelow is asked: red,
    // green, blue.
    const int red = randomChannel();
    const int green = randomChannel();
    const int blue = randomChannel();
    myColor = QColor(red, green, blue);
}

void LSLine::PlotPoint(double x, double y, bool showNode)
{
    values.push_back({x, y, showNode});
}

void LSLine::paint()
{
    using NumberText::toInt32;
    const double xScale = myGraph->GetXScale();
    const double yScale = myGraph->GetYScale();
    const double xMin = myGraph->GetXMin();
    const double yMin = myGraph->GetYMin();
    bool havePrevious = false;
    double previousX = 0;
    double previousY = 0;
    for (const LSPoint& point : values) {
        const double px = plotPosition(point.x, xMin, xScale);
        const double py = plotPosition(point.y, yMin, yScale);
        myGraph->PlotPoint(myColor, px, py, point.showNode);
        // The first point has no predecessor, so n points give n - 1 segments.
        if (havePrevious)
            myGraph->PlotLine(myColor, previousX, previousY, px, py);
        havePrevious = true;
        previousX = px;
        previousY = py;
    }
}
