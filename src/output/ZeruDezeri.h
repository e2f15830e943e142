#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LSLineGraph;
class Listbox;

// The thirteen ZeruDezeri factors, the levels text every step keeps them in, and the line graph all
// ZeruDezeri pictures share. A levels text is thirteen levels joined by ":", with or without a ":" after
// the last; a missing, empty or non-numeric field reads as 0.
namespace ZeruDezeri {

inline constexpr int factorCount = 13;
// The levels text of a step that has none yet.
inline const QString emptyLevels = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
// Where the levels live: the user's steps and the reference outline's.
inline constexpr int userLevelsColumn = 11;
inline constexpr int referenceLevelsColumn = 7;

// Factor n (1 to 13): "Action" ... "Twist"; its line label and undo text "Action Factor"; its reset's
// undo text "Reset Action Factor". Empty outside 1 to 13.
QString factorName(int n);
QString factorLabel(int n);
QString resetLabel(int n);
// The factor's fixed colour; black outside 1 to 13.
QColor factorColor(int n);

// Field n (from 1) exactly as stored, empty when missing.
QString levelField(const QString& levels, int n);
// Field n read as a number, the fraction dropped.
int readLevel(const QString& levels, int n);
// The levels with field n replaced by the text, every field followed by ":" (missing ones left empty).
QString withLevel(const QString& levels, int n, const QString& value);

// A new graph with the presets of every ZeruDezeri picture: levels 0 to 10 with eleven marks, no grid,
// no value labels, axis titles, "###" and "##" labels, no legend, only nodes drawn, a pale blue gradient.
std::unique_ptr<LSLineGraph> createGraph(const QString& xTitle, const QString& yTitle);

// How one outline's lines are made: which factor colours each line and which factor's levels it takes
// (0: the line gets no points), whether a point is a node, and a level that replaces a stored one.
struct LineRule
{
    QString label;
    std::vector<std::pair<int, int>> lines; // (colour factor, level factor)
    std::function<bool(int factor, int row)> node;
    std::function<std::optional<int>(int factor, int row)> level;
};
// One line per entry of the rule, one point per row of the list at x = row + 1.
void addLines(LSLineGraph& graph, const Listbox& list, int column, const LineRule& rule);

// The title of a graph: the label, " Graph for " and the outline's title.
QString graphTitle(const QString& label, const QString& outlineTitle);
// The project's title for a graph: "Untitled Project" while it has none.
QString projectTitle();

} // namespace ZeruDezeri
