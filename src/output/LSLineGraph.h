#pragma once

#include "output/LSLine.h"

#include <QColor>
#include <QImage>
#include <QLine>
#include <QString>

#include <memory>
#include <vector>

class Picture;

// The program's small chart engine: lines of (x, y) points drawn once into a picture with a title band,
// an optional legend, axes with marks and labels, grid lines, a current-step marker and the lines. The
// margins grow while drawing, so every picture is drawn by a new graph.
class LSLineGraph
{
public:
    LSLineGraph();
    ~LSLineGraph();

    LSLineGraph(const LSLineGraph&) = delete;
    LSLineGraph& operator=(const LSLineGraph&) = delete;

    // Appends the point to line number line (out of range fails) and widens the ranges to include it.
    void NewPoint(int line, double x, double y, bool showNode);
    // A new empty line; its number is the highest index of the lines.
    int NewLine(const QString& label, const QColor& colour);
    int NewLine(const QString& label);
    // Draws the whole graph into a new picture of the size (none below 1 pixel fails) and drops the lines.
    std::shared_ptr<Picture> DrawGraph(int width, int height);

    void SetGridLines(bool xGridOn, bool yGridOn);
    void SetXMarks(int count) { xMarks = count - 1; }
    void SetYMarks(int count) { yMarks = count - 1; }
    double GetXScale() const { return xScale; }
    double GetYScale() const { return yScale; }
    std::shared_ptr<Picture> GetGraph() const { return graph; }
    // A dot (and its value label) and a segment in plotting-area pixels, y counting up from the bottom;
    // a position that is not a finite number draws nothing.
    void PlotPoint(const QColor& colour, double x, double y, bool node);
    void PlotLine(const QColor& colour, double x1, double y1, double x2, double y2);
    int GetXMin() const;
    int GetYMin() const;
    void SetPointRadius(int radius) { pointRadius = radius; }
    void SetXRange(double min, double max);
    void SetYRange(double min, double max);
    void SetLabelAxes(bool on) { labelAxes = on; }
    void SetLabelXVals(bool on) { labelXVals = on; }
    void SetLabelYVals(bool on) { labelYVals = on; }
    void ResetGraph() { myLines.clear(); }
    void SetBackColor(const QColor& colour);
    void SetForeColor(const QColor& colour) { foreColor = colour; }
    void SetLegend(int placement) { legend = placement; }
    void SetBackGradient(const QColor& top, const QColor& bottom, int direction);
    void SetAxisLabels(const QString& xTitle, const QString& yTitle);
    void SetNumberFormats(const QString& xPattern, const QString& yPattern);
    void ShowVersion() {}
    void setTitle(const QString& text) { title = text; }
    QString GetTitle() const { return title; }
    void setStepLine(int step, bool show);

    // What drawing worked out, for callers that place things over the picture.
    struct Frame
    {
        double xMin, xMax, yMin, yMax;
        int xMarks, yMarks;
        int leftSpace, rightSpace, topSpace, bottomSpace;
        int graphWidth, graphHeight;
    };
    Frame frame() const;
    const std::vector<std::unique_ptr<LSLine>>& lines() const { return myLines; }

private:
    void DrawBackground();
    void drawHeader();
    void DrawLegend();
    void drawHorizontalLegend();
    void drawVerticalLegend();
    void DrawGrid();
    void drawYMarks();
    void drawXMarks();
    void drawAxisTitles();
    void checkWidth(double spacing);
    QString valueLabel(double x, double y) const;

    std::shared_ptr<Picture> graph;
    double xMin = -1, xMax = -1;
    double yMin = -1, yMax = -1;
    int w = 0, h = 0;
    std::vector<std::unique_ptr<LSLine>> myLines;
    bool xGrid = true;
    bool yGrid = true;
    int xMarks = -2, yMarks = -2;
    double xScale = 0, yScale = 0;
    int rightSpace = 10;
    int bottomSpace = 30;
    int graphWidth = 0, graphHeight = 0;
    int pointRadius = 1;
    int leftSpace = 10;
    int topSpace = 10;
    bool labelAxes = false;
    QColor backColor = QColor(255, 255, 255);
    QColor foreColor = QColor(0, 0, 0);
    bool labelXVals = false, labelYVals = false;
    int legend = 1;
    bool backGradient = false;
    QColor gradientTop = QColor(0, 0, 0), gradientBottom = QColor(0, 0, 0);
    QString yLabel, xLabel;
    QString xNumberFormat = QStringLiteral("#.00"), yNumberFormat = QStringLiteral("#.00");
    int gradientDirection = 0;
    QString title;
    int currentStep = 0;
    bool showMarker = false;
    // The x mark the step marker stands on, set while the x marks are drawn.
    double markerX = 0;
    // While the lines paint they go onto a layer of their own, laid over the picture once: thousands of
    // short segments are set pixel by pixel there instead of one painter call each.
    void paintLines();
    void layDot(const QRect& box, const QColor& colour);
    void laySegment(const QLine& segment, const QColor& colour);
    void layOver();
    QImage mLineLayer;
    bool mLayering = false;
};
