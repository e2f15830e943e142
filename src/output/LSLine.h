#pragma once

#include "output/LSPoint.h"

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class LSLineGraph;

// One line of a graph: its points in the order added, drawn in its colour and named in the legend.
class LSLine
{
public:
    LSLine(LSLineGraph& graph, const QColor& colour, const QString& label);
    // A line in a random colour, each channel below 255.
    LSLine(LSLineGraph& graph, const QString& label);

    void PlotPoint(double x, double y, bool showNode);
    // Draws the dots and segments into the graph's picture; only while the graph draws.
    void paint();

    QString GetLabel() const { return myLabel; }
    QColor GetColor() const { return myColor; }
    const std::vector<LSPoint>& points() const { return values; }

    // The random channel below the bound; tests replace it.
    static inline std::function<int(int bound)> randomBelow;

private:
    std::vector<LSPoint> values;
    QColor myColor;
    LSLineGraph* myGraph;
    QString myLabel;
};
