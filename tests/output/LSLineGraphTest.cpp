/*
 * Builds small line graphs, draws them into pictures and checks the result in two ways: the
 * numbers in the frame (ranges, margins, marks) and the colour of single pixels. Pixel checks go
 * through pixelOf or the frame's margins, which are read after DrawGraph because the drawing
 * settles them. Drawing also empties the graph's lines, so points are added before it. The last
 * test draws nothing and reads the lines that ZeruDezeri::addLines fills from a list.
 */
#include "output/LSLineGraph.h"

#include "app/MethodsSounds.h"
#include "output/LSLine.h"
#include "output/ZeruDezeri.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <gtest/gtest.h>

namespace {

// Compared with pixels for exact equality, so a blended shade of red does not count as a match.
const QColor red(255, 0, 0);

// A plain white graph without title room worries: no legend, so only the header and the fixed margins.
std::unique_ptr<LSLineGraph> plainGraph()
{
    auto graph = std::make_unique<LSLineGraph>();
    graph->SetLegend(0);
    // A background gradient set after this takes the place of the white, which the gradient test
    // relies on.
    graph->SetBackColor(QColor(255, 255, 255));
    return graph;
}

// Measures text in the display font at size 10, so that expected margins follow the fonts of the
// machine instead of fixed numbers. The result keeps its fraction; callers truncate where the
// graph does.
double widthAtTen(const QString& text)
{
    Picture scratch(10, 10);
    Graphics& g = scratch.graphics();
    g.TextFont = Methods::DisplayTextFont;
    g.TextSize = 10;
    return g.StringWidth(text);
}

// The picture pixel of a data point, from the frame the drawing left.
QPoint pixelOf(const LSLineGraph& graph, double x, double y, double xScale, double yScale)
{
    // Call this after DrawGraph with the scales of the same graph. A scale is data units per
    // pixel, so the distance from the range's start is divided by it and truncated. Pixel rows
    // count downwards, hence the subtraction: at a y scale of 0.05 from 0, a value of 5 lies 100
    // pixels above the bottom of the plotting area.
    const LSLineGraph::Frame f = graph.frame();
    const int px = int((x - int(f.xMin)) / xScale);
    const int py = int((y - int(f.yMin)) / yScale);
    return {f.leftSpace + px, f.topSpace + f.graphHeight - py};
}

TEST(LSLineGraphTest, LinesAreNumberedFromZeroAgainAfterDrawingOrReset)
{
    LSLineGraph graph;
    EXPECT_EQ(graph.NewLine(QStringLiteral("a"), red), 0);
    EXPECT_EQ(graph.NewLine(QStringLiteral("b")), 1);
    EXPECT_EQ(graph.NewLine(QStringLiteral("c"), red), 2);
    const auto picture = graph.DrawGraph(200, 150);
    EXPECT_EQ(graph.GetGraph(), picture);
    EXPECT_TRUE(graph.lines().empty());
    EXPECT_EQ(graph.NewLine(QStringLiteral("d"), red), 0);
    graph.ResetGraph();
    EXPECT_EQ(graph.NewLine(QStringLiteral("e"), red), 0);
    EXPECT_THROW(graph.NewPoint(3, 1, 1, false), RuntimeException);
}

TEST(LSLineGraphTest, PointsWidenTheRangesOnlyPastTheirEnds)
{
    LSLineGraph graph;
    const int line = graph.NewLine(QStringLiteral("a"), red);
    // The first two points alone set the ranges, and in neither axis do both ends come from the
    // same point's order: x runs 2 to 4 while y falls from 5 to 1.
    graph.NewPoint(line, 2, 5, false);
    graph.NewPoint(line, 4, 1, false);
    LSLineGraph::Frame f = graph.frame();
    EXPECT_EQ(f.xMin, 2);
    EXPECT_EQ(f.xMax, 4);
    EXPECT_EQ(f.yMin, 1);
    EXPECT_EQ(f.yMax, 5);
    graph.SetYRange(0, 10);
    // 7 lies inside the set range 0 to 10 and changes nothing; the 12 below raises the upper end
    // only and leaves the lower at 0.
    graph.NewPoint(line, 3, 7, false);
    EXPECT_EQ(graph.frame().yMax, 10);
    graph.NewPoint(line, 3, 12, false);
    EXPECT_EQ(graph.frame().yMax, 12);
    EXPECT_EQ(graph.frame().yMin, 0);
    graph.SetXRange(1.7, 3);
    // The lower end loses its fraction: 1.7 reads back as 1.
    EXPECT_EQ(graph.GetXMin(), 1);
}

TEST(LSLineGraphTest, TheZeruDezeriPresetsLeaveTheirMargins)
{
    auto graph = ZeruDezeri::createGraph(QStringLiteral("Steps"), QStringLiteral("Factor Level"));
    graph->SetXRange(1, 5);
    graph->SetXMarks(5);
    const auto picture = graph->DrawGraph(400, 300);
    EXPECT_EQ(picture->Width(), 400);
    EXPECT_EQ(picture->Height(), 300);
    const LSLineGraph::Frame f = graph->frame();
    EXPECT_EQ(f.topSpace, 38);
    EXPECT_EQ(f.bottomSpace, 50);
    EXPECT_EQ(f.rightSpace, 15);
    // The left margin is 40 plus the width of "10", with the sum truncated to whole pixels, so the
    // expected value must be truncated after adding, not before. The plotting area is what the
    // margins leave: 300 - 38 - 50 gives a height of 212.
    EXPECT_EQ(f.leftSpace, int(40 + widthAtTen(QStringLiteral("10"))));
    EXPECT_EQ(f.graphWidth, 400 - f.leftSpace - 15);
    EXPECT_EQ(f.graphHeight, 300 - 38 - 50);
}

TEST(LSLineGraphTest, AutomaticXMarksFollowThePlottingWidth)
{
    auto graph = plainGraph();
    graph->SetXMarks(0);
    graph->SetXRange(0, 10);
    graph->SetYRange(0, 10);
    graph->SetYMarks(3);
    // 635 less the left 10 and the right 15 leaves 610 before the y labels take their room.
    graph->DrawGraph(635, 200);
    EXPECT_EQ(graph->frame().xMarks, 19);
    LSLineGraph other;
    other.SetXMarks(11);
    // The frame holds one less than the number asked for, so 11 marks read back as 10.
    EXPECT_EQ(other.frame().xMarks, 10);
}

TEST(LSLineGraphTest, GradientLinesStepFromTheTopColour)
{
    auto graph = plainGraph();
    graph->SetBackGradient(QColor(176, 203, 253), QColor(255, 255, 255), 1);
    graph->SetXMarks(-1);
    const auto picture = graph->DrawGraph(300, 200);
    // Rows 0 and 1 lie under the title band and row 199 under the frame: the first colour a later line
    // takes shows at row 100, and the background's own colours are checked on the graph's pixels there.
    EXPECT_EQ(picture->image().pixelColor(290, 100), QColor(215, 228, 253));
    // Row 30 takes step 29 of 200, in whole-number arithmetic: red is 176 + 11 = 187 and green 203
    // + 7 = 210. Blue has only 2 to climb, which still truncates to 0 here. The check at row 100
    // follows the same rule with step 99: 176 + 39 = 215 and 203 + 25 = 228.
    EXPECT_EQ(picture->image().pixelColor(290, 30), QColor(176 + 79 * 29 / 200, 203 + 52 * 29 / 200, 253));

    auto reversed = plainGraph();
    reversed->SetBackGradient(QColor(176, 203, 253), QColor(255, 255, 255), 1);
    // The later call wins: a plain colour set after the gradient replaces it.
    reversed->SetBackColor(QColor(1, 2, 3));
    EXPECT_EQ(reversed->DrawGraph(300, 200)->image().pixelColor(290, 100), QColor(1, 2, 3));

    auto none = plainGraph();
    none->SetBackColor(QColor(9, 9, 9));
    // Kind 7 still displaces the plain colour set before it, although it draws no gradient.
    none->SetBackGradient(QColor(176, 203, 253), QColor(255, 255, 255), 7);
    // No background at all: the new picture's own ground shows.
    EXPECT_NE(none->DrawGraph(300, 200)->image().pixelColor(290, 100), QColor(9, 9, 9));
}

TEST(LSLineGraphTest, RadiusZeroDrawsOnlyNodes)
{
    auto graph = plainGraph();
    graph->SetPointRadius(0);
    graph->SetLabelYVals(true);
    graph->SetXRange(0, 10);
    graph->SetYRange(0, 10);
    graph->SetXMarks(3);
    graph->SetYMarks(3);
    const int plain = graph->NewLine(QStringLiteral("plain"), red);
    // The two points differ in the last argument only, which marks the second as a node. They
    // stand at the same height and far apart, so the scan to the right of the first cannot run
    // into the second.
    graph->NewPoint(plain, 2, 5, false);
    const int noded = graph->NewLine(QStringLiteral("node"), QColor(0, 0, 255));
    graph->NewPoint(noded, 8, 5, true);
    const auto picture = graph->DrawGraph(400, 300);
    const double xScale = graph->GetXScale();
    const double yScale = graph->GetYScale();
    const QImage image = picture->image();
    const QPoint bare = pixelOf(*graph, 2, 5, xScale, yScale);
    const QPoint node = pixelOf(*graph, 8, 5, xScale, yScale);
    // No dot and no label right of where the dot would be.
    for (int dx = -3; dx <= 30; ++dx)
        EXPECT_NE(image.pixelColor(bare.x() + dx, bare.y()), red) << dx;
    // The node is drawn even at radius 0 and reaches exactly 3 pixels to the right of its centre.
    EXPECT_EQ(image.pixelColor(node), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(node.x() + 3, node.y()), QColor(0, 0, 255));
    EXPECT_NE(image.pixelColor(node.x() + 4, node.y()), QColor(0, 0, 255));
}

TEST(LSLineGraphTest, SegmentsAlongTheBottomAreSkipped)
{
    auto graph = plainGraph();
    graph->SetPointRadius(0);
    graph->SetXRange(0, 10);
    graph->SetYRange(0, 10);
    graph->SetXMarks(-1);
    graph->SetYMarks(-1);
    const int line = graph->NewLine(QStringLiteral("a"), red);
    // The first segment runs along the lower end of the y range and is left out; the second starts
    // there too but rises to 3, so it is drawn.
    graph->NewPoint(line, 0, 0, false);
    graph->NewPoint(line, 4, 0, false);
    graph->NewPoint(line, 8, 3, false);
    const auto picture = graph->DrawGraph(400, 300);
    const QImage image = picture->image();
    const QPoint a = pixelOf(*graph, 2, 0, graph->GetXScale(), graph->GetYScale());
    const QPoint rising = pixelOf(*graph, 8, 3, graph->GetXScale(), graph->GetYScale());
    // The probe sits halfway along the flat segment, one row lower: the 2 by 2 pen would have
    // coloured that row as well, so red there would mean the segment was drawn.
    EXPECT_NE(image.pixelColor(a.x(), a.y() + 1), red);
    EXPECT_EQ(image.pixelColor(rising), red);
    EXPECT_EQ(image.pixelColor(rising.x() + 1, rising.y() + 1), red) << "the pen is 2 by 2";
}

TEST(LSLineGraphTest, AHorizontalLegendPushesThePlottingAreaDown)
{
    auto graph = plainGraph();
    graph->SetLegend(1);
    for (const char* label : {"a", "b", "c"})
        graph->NewLine(QLatin1String(label), red);
    graph->SetXMarks(-1);
    graph->SetYMarks(-1);
    graph->DrawGraph(400, 300);
    // With three short labels the top margin comes to 73 pixels.
    EXPECT_EQ(graph->frame().topSpace, 10 + 28 + 35);

    auto vertical = plainGraph();
    vertical->SetLegend(4);
    vertical->NewLine(QStringLiteral("label"), red);
    vertical->SetXMarks(-1);
    vertical->SetYMarks(-1);
    vertical->SetYRange(0, 10);
    vertical->DrawGraph(400, 300);
    // Truncated on its own before it enters the sum below, which is truncated again. A label 24.6
    // wide gives 54 here; carrying the 0.6 along could make the expected margin one pixel too
    // large.
    const int legendWidth = int(widthAtTen(QStringLiteral("label")) + 30);
    // Legend 4 takes its room from the left margin. The y labels add theirs, measured on "10.00",
    // the text of the range's upper end 10.
    EXPECT_EQ(vertical->frame().leftSpace,
              int(10 + legendWidth + 20 + widthAtTen(QStringLiteral("10.00")) + 10));
}

TEST(LSLineGraphTest, OneStepIsLabelledOneOnTheAxisWithItsNode)
{
    auto graph = ZeruDezeri::createGraph(QStringLiteral("Steps"), QStringLiteral("Factor Level"));
    const int line = graph->NewLine(QStringLiteral("a"), red);
    graph->NewPoint(line, 1, 5, true);
    // Start and end are equal, so the range has no width; drawing must cope with that and put the
    // point at the left edge of the plotting area.
    graph->SetXRange(1, 1);
    graph->SetXMarks(1);
    graph->setStepLine(0, true);
    const auto picture = graph->DrawGraph(300, 250);
    const LSLineGraph::Frame f = graph->frame();
    const QImage image = picture->image();
    // Worked out by hand instead of through pixelOf, which would divide by the x scale of a range
    // without width.
    const int y = f.topSpace + f.graphHeight - int(5 / graph->GetYScale());
    // Two pixels right of the y axis is still inside the node, and clear of the axis line itself.
    EXPECT_EQ(image.pixelColor(f.leftSpace + 2, y), red);
    // The x tick of "1" stands on the y axis, below the x axis.
    EXPECT_EQ(image.pixelColor(f.leftSpace, 250 - f.bottomSpace + 5), QColor(0, 0, 0));
}

TEST(LSLineGraphTest, TooSmallAPictureFails)
{
    LSLineGraph graph;
    EXPECT_THROW(graph.DrawGraph(0, 100), RuntimeException);
}

} // namespace

// Levels as the steps hold them: plain digits, and the odd texts an old or hand-edited file may carry,
// each read as a number is read anywhere else.
TEST(LSLineGraphTest, ZeruDezeriLinesTakeEachFactorsLevelOfEachStep)
{
    Listbox list(nullptr, 12);
    const char* const levels[] = {"0:5:0:0:0:0:0:0:0:0:0:0:10", "007: 3:2.9:&hA:x:-4:", "", "12"};
    for (const char* text : levels) {
        list.AddRow(QStringLiteral("step"));
        list.setCell(list.ListCount() - 1, ZeruDezeri::userLevelsColumn, QString::fromUtf8(text));
    }
    ZeruDezeri::LineRule rule;
    // One line for each factor, in order, so factor n is line n - 1; the level lambda below
    // depends on this.
    for (int factor = 1; factor <= ZeruDezeri::factorCount; ++factor)
        rule.lines.emplace_back(factor, factor);
    LSLineGraph graph;
    ZeruDezeri::addLines(graph, list, ZeruDezeri::userLevelsColumn, rule);
    const auto level = [&graph](int factor, int row) {
        // Factors count from 1 and rows from 0. A row with an empty text must still give its
        // point, or the later rows would shift.
        return graph.lines()[size_t(factor) - 1]->points()[size_t(row)].y;
    };
    EXPECT_EQ(level(2, 0), 5);
    EXPECT_EQ(level(13, 0), 10);
    // Row 1 field by field: leading zeros and a leading space are ignored, 2.9 loses its fraction,
    // &hA is hexadecimal 10, x reads as 0 and -4 keeps its sign. Factor 7 is the empty text after
    // the last colon and factor 8 has no field at all; both give 0.
    const int odd[] = {7, 3, 2, 10, 0, -4, 0, 0};
    for (int factor = 1; factor <= 8; ++factor)
        EXPECT_EQ(level(factor, 1), odd[factor - 1]) << factor;
    EXPECT_EQ(level(1, 2), 0);
    // A text without a colon is the level of factor 1 alone, and factor 2 falls back to 0.
    EXPECT_EQ(level(1, 3), 12);
    EXPECT_EQ(level(2, 3), 0);
}
