#include "formats/import/PdfDualDialogue.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>

namespace {

// The runs of one baseline, runs[first] to runs[end - 1].
struct Baseline
{
    qsizetype first = 0;
    qsizetype end = 0;
    int y = 0;
};

// The baselines from the top of the page down.
QList<Baseline> baselinesOf(const QList<PdfRun>& runs)
{
    QList<Baseline> baselines;
    for (qsizetype k = 0; k < runs.size(); ++k) {
        const int y = qRound(runs.at(k).y);
        if (baselines.isEmpty() || std::abs(y - baselines.last().y) > 1)
            baselines.append({k, k + 1, y});
        else
            baselines.last().end = k + 1;
    }
    std::stable_sort(baselines.begin(), baselines.end(),
                     [](const Baseline& a, const Baseline& b) { return a.y > b.y; });
    return baselines;
}

// A baseline's words in the left and the right half of the page; crossed when a word stands over the
// middle, as a line of the whole page does.
struct Halves
{
    QString left;
    QString right;
    bool crossed = false;

    bool both() const { return !crossed && !left.isEmpty() && !right.isEmpty(); }
};

Halves halvesOf(const QList<PdfRun>& runs, const Baseline& baseline, double middle)
{
    Halves halves;
    for (qsizetype k = baseline.first; k < baseline.end; ++k) {
        const PdfRun& run = runs.at(k);
        halves.crossed = halves.crossed || (run.x < middle && run.x + run.width > middle);
        QString& half = run.x < middle ? halves.left : halves.right;
        half += run.text;
    }
    return halves;
}

// A cue: capitals, with any extension in brackets ("(cont'd)") in whatever case.
bool looksLikeCue(QString text)
{
    static const QRegularExpression extension(QStringLiteral("\\([^)]*\\)"));
    text.remove(extension);
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }) &&
           std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLower(); });
}

// The baselines of the pair whose cues stand on baselines[at], the cues' baseline included: the lines
// under it at the speeches' spacing while none crosses the middle; none when the cues stand alone or the
// line under them is not in both halves.
qsizetype pairLength(const QList<PdfRun>& runs, const QList<Baseline>& baselines, qsizetype at, double middle)
{
    const Halves cues = halvesOf(runs, baselines.at(at), middle);
    if (!cues.both() || !looksLikeCue(cues.left) || !looksLikeCue(cues.right) || at + 1 >= baselines.size() ||
        !halvesOf(runs, baselines.at(at + 1), middle).both())
        return 0;
    const int spacing = baselines.at(at).y - baselines.at(at + 1).y;
    qsizetype end = at + 2;
    while (end < baselines.size() && baselines.at(end - 1).y - baselines.at(end).y <= spacing + 1 &&
           !halvesOf(runs, baselines.at(end), middle).crossed)
        ++end;
    return end - at;
}

} // namespace

namespace PdfDualDialogue {

void markColumns(QList<PdfRun>& runs, double middle)
{
    const QList<Baseline> baselines = baselinesOf(runs);
    int pair = 0;
    for (qsizetype at = 0; at < baselines.size(); ++at) {
        const qsizetype length = pairLength(runs, baselines, at, middle);
        if (length == 0)
            continue;
        ++pair;
        for (qsizetype b = at; b < at + length; ++b) {
            for (qsizetype k = baselines.at(b).first; k < baselines.at(b).end; ++k)
                runs[k].column = runs.at(k).x < middle ? 2 * pair - 1 : 2 * pair;
        }
        at += length - 1;
    }
}

void readColumns(QList<pdfLine>& lines)
{
    const auto inPair = [](const pdfLine& line) { return line.column != 0; };
    for (auto start = std::find_if(lines.begin(), lines.end(), inPair); start != lines.end();
         start = std::find_if(start, lines.end(), inPair)) {
        const auto end = std::find_if_not(start, lines.end(), inPair);
        std::stable_sort(start, end, [](const pdfLine& a, const pdfLine& b) { return a.column < b.column; });
        start = end;
    }
}

} // namespace PdfDualDialogue
