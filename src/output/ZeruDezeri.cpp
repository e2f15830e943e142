/*
 * Maps factor numbers to names and colours, reads and rewrites colon-joined levels texts, and
 * draws them as graph lines. A factor number n from 1 to 13 picks entry n - 1 of the name and
 * colour arrays and field n of a levels text. createGraph supplies a preset graph without lines,
 * and addLines fills a graph from a list column, splitting each row once up front and letting the
 * rule's callbacks replace levels and mark nodes.
 */
#include "output/ZeruDezeri.h"

#include "app/MethodsState.h"
#include "output/LSLineGraph.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>

namespace ZeruDezeri {

namespace {

// The order is part of the data: entry n - 1 names the factor whose level is field n, so
// reordering would attach stored levels to other factors.
constexpr const char* names[factorCount] = {"Action",   "Comedy",  "Conflict", "Fantasy", "Gore",
                                            "Mystery",  "Passion", "Romance",  "Scare",   "Shock",
                                            "Tearjerk", "Tension", "Twist"};

// Runs parallel to names: the same index must mean the same factor in both.
const QColor colours[factorCount] = {{130, 192, 255}, {255, 90, 90}, {255, 154, 53},  {179, 218, 173},
                                     {210, 152, 128}, {230, 0, 115}, {134, 234, 232}, {255, 176, 216},
                                     {154, 153, 244}, {0, 230, 0},   {153, 153, 153}, {225, 191, 111},
                                     {255, 255, 66}};

bool isFactor(int n)
{
    return n >= 1 && n <= factorCount;
}

using RowLevels = std::array<int, factorCount>;

// A level as readLevel reads it; the plain digits a level is nearly always written in are read directly.
int levelOf(QStringView field)
{
    // Nine digits at most, since 999999999 still fits an int while ten digits may not. An empty,
    // signed, spaced or longer field goes through NumberText.
    if (!field.isEmpty() && field.size() <= 9 &&
        std::all_of(field.begin(), field.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        int value = 0;
        for (const QChar c : field)
            value = value * 10 + (c.unicode() - u'0');
        return value;
    }
    return NumberText::toInt32(NumberText::val(field));
}

// Every factor's level of one row, its text split once.
RowLevels readLevels(const QString& levels)
{
    // Zero-filled, so "3:5" gives 3, 5 and eleven zeros once the colons run out.
    RowLevels result{};
    qsizetype start = 0;
    for (int n = 1; n <= factorCount && start >= 0; ++n) {
        const qsizetype colon = levels.indexOf(QLatin1Char(':'), start);
        result[size_t(n) - 1] = levelOf(QStringView(levels).mid(start, colon < 0 ? -1 : colon - start));
        start = colon < 0 ? -1 : colon + 1;
    }
    return result;
}

} // namespace

QString factorName(int n)
{
    return isFactor(n) ? QLatin1String(names[n - 1]) : QString();
}

QString factorLabel(int n)
{
    return isFactor(n) ? factorName(n) + QStringLiteral(" Factor") : QString();
}

QString resetLabel(int n)
{
    return isFactor(n) ? QStringLiteral("Reset ") + factorLabel(n) : QString();
}

QColor factorColor(int n)
{
    return isFactor(n) ? colours[n - 1] : QColor(0, 0, 0);
}

QString levelField(const QString& levels, int n)
{
    if (n < 1)
        return {};
    const QStringView view(levels);
    qsizetype start = 0;
    // Skips n - 1 colons: for "4:7:2" and n = 2, start becomes 2 and the next colon is at 3, which
    // yields "7".
    for (int field = 1; field < n; ++field) {
        const qsizetype colon = view.indexOf(QLatin1Char(':'), start);
        if (colon < 0)
            return {};
        start = colon + 1;
    }
    const qsizetype end = view.indexOf(QLatin1Char(':'), start);
    return view.mid(start, end < 0 ? -1 : end - start).toString();
}

int readLevel(const QString& levels, int n)
{
    return NumberText::toInt32(NumberText::val(levelField(levels, n)));
}

QString withLevel(const QString& levels, int n, const QString& value)
{
    QString result;
    // Rebuilds exactly thirteen fields, so a short text is filled out and fields past the
    // thirteenth drop: "4:7" with field 2 set to "9" becomes "4:9:" and eleven more colons. An n
    // outside 1 to 13 replaces nothing.
    for (int i = 1; i <= factorCount; ++i)
        result += (i == n ? value : levelField(levels, i)) + QLatin1Char(':');
    return result;
}

std::unique_ptr<LSLineGraph> createGraph(const QString& xTitle, const QString& yTitle)
{
    auto graph = std::make_unique<LSLineGraph>();
    graph->ResetGraph();
    graph->SetYRange(0, 10);
    graph->SetYMarks(11);
    graph->SetGridLines(false, false);
    graph->SetLabelXVals(false);
    graph->SetLabelYVals(false);
    graph->SetLabelAxes(true);
    graph->SetAxisLabels(xTitle, yTitle);
    graph->SetNumberFormats(QStringLiteral("###"), QStringLiteral("##"));
    graph->SetLegend(0);
    graph->SetPointRadius(0);
    graph->SetBackGradient(QColor(176, 203, 253), QColor(255, 255, 255), 1);
    return graph;
}

void addLines(LSLineGraph& graph, const Listbox& list, int column, const LineRule& rule)
{
    const int rows = list.ListCount();
    std::vector<RowLevels> levels;
    levels.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row)
        levels.push_back(readLevels(list.Cell(row, column)));
    for (const auto& [colourFactor, levelFactor] : rule.lines) {
        const int line = graph.NewLine(rule.label, factorColor(colourFactor));
        // Tested after NewLine, so the line still exists with its label and colour.
        if (levelFactor == 0)
            continue;
        for (int row = 0; row < rows; ++row) {
            const std::optional<int> replaced = rule.level ? rule.level(levelFactor, row) : std::nullopt;
            // The rule's replacement wins over the stored level. A factor number outside 1 to 13
            // has no slot in the split row, so its field is looked up in the text.
            const int level = replaced                ? *replaced
                              : isFactor(levelFactor) ? levels[size_t(row)][size_t(levelFactor) - 1]
                                                      : readLevel(list.Cell(row, column), levelFactor);
            // Without a node callback the last argument is false for every point.
            graph.NewPoint(line, row + 1, level, rule.node && rule.node(levelFactor, row));
        }
    }
}

QString graphTitle(const QString& label, const QString& outlineTitle)
{
    return label + QStringLiteral(" Graph for ") + outlineTitle;
}

QString projectTitle()
{
    return Methods::ProjectTitle.isEmpty() ? QStringLiteral("Untitled Project") : Methods::ProjectTitle;
}

} // namespace ZeruDezeri
