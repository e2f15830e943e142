#include "formats/import/PdfTitleBlocks.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The runs of one baseline, runs[first] to runs[end - 1], and how they stand about the page's middle: where
// the words left of it end and those right of it start, and the widest mean character among them.
struct Baseline
{
    qsizetype first = 0;
    qsizetype end = 0;
    int y = 0;
    double height = 0;
    double character = 0;
    std::optional<double> leftEnd = std::nullopt;
    std::optional<double> rightStart = std::nullopt;
    bool crossed = false;

    // Words on each side of the middle, a gap of more than four characters between them, far wider than
    // a word space: two blocks.
    bool both() const { return !crossed && leftEnd && rightStart && *rightStart - *leftEnd > 4 * character; }
    // A line of words over the middle, as a centred title is: no block at either side.
    bool overMiddle() const { return crossed || (leftEnd && rightStart && !both()); }
};

bool holdsLetter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

void note(Baseline& baseline, const PdfRun& run, double middle)
{
    baseline.height = std::max(baseline.height, run.height);
    if (!run.text.isEmpty())
        baseline.character = std::max(baseline.character, run.width / double(run.text.size()));
    const double end = run.x + run.width;
    if (run.x < middle && end > middle)
        baseline.crossed = true;
    // A scene number or a page number beside a line is no block of its own.
    else if (!holdsLetter(run.text))
        return;
    else if (end <= middle)
        baseline.leftEnd = std::max(baseline.leftEnd.value_or(end), end);
    else
        baseline.rightStart = std::min(baseline.rightStart.value_or(run.x), run.x);
}

// The baselines from the top of the page down.
QList<Baseline> baselinesOf(const QList<PdfRun>& runs, double middle)
{
    QList<Baseline> baselines;
    for (qsizetype k = 0; k < runs.size(); ++k) {
        const int y = qRound(runs.at(k).y);
        if (baselines.isEmpty() || std::abs(y - baselines.last().y) > 1)
            baselines.append({.first = k, .end = k, .y = y});
        baselines.last().end = k + 1;
        note(baselines.last(), runs.at(k), middle);
    }
    std::stable_sort(baselines.begin(), baselines.end(),
                     [](const Baseline& a, const Baseline& b) { return a.y > b.y; });
    return baselines;
}

// The baseline under the one above stands within a line and a half of it: the same block goes on.
bool followsInBlock(const Baseline& above, const Baseline& below)
{
    const double height = std::max(above.height, below.height);
    return height > 0 && above.y - below.y <= 1.5 * height;
}

// pair counts the page's pairs from 1: its left column is 2 * pair - 1, its right one 2 * pair.
void markHalves(QList<PdfRun>& runs, const Baseline& baseline, double middle, int pair)
{
    for (qsizetype k = baseline.first; k < baseline.end; ++k) {
        PdfRun& run = runs[k];
        run.column = run.x + run.width <= middle ? 2 * pair - 1 : 2 * pair;
    }
}

} // namespace

namespace PdfTitleBlocks {

bool markColumns(QList<PdfRun>& runs, double middle)
{
    const QList<Baseline> baselines = baselinesOf(runs, middle);
    int pairs = 0;
    for (qsizetype start = 0; start < baselines.size();) {
        qsizetype end = start + 1;
        while (end < baselines.size() && !baselines.at(start).overMiddle() &&
               !baselines.at(end).overMiddle() && followsInBlock(baselines.at(end - 1), baselines.at(end)))
            ++end;
        if (std::any_of(baselines.cbegin() + start, baselines.cbegin() + end,
                        [](const Baseline& baseline) { return baseline.both(); })) {
            ++pairs;
            for (qsizetype k = start; k < end; ++k)
                markHalves(runs, baselines.at(k), middle, pairs);
        }
        start = end;
    }
    return pairs > 0;
}

} // namespace PdfTitleBlocks
