#include "formats/import/PdfDualDialogue.h"

#include "formats/import/ScreenplayLineClassifier.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <optional>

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

// The words of a baseline in one half of the page: where the first starts and the last ends, and the
// widest character among them, by their runs' mean.
struct Half
{
    QString text;
    double x = 0;
    double end = 0;
    double character = 0;

    bool empty() const { return text.trimmed().isEmpty(); }
    // Starts between the indents lowest and highest, a unit either way for rounding.
    bool startsWithin(double lowest, double highest) const { return x >= lowest - 1 && x <= highest + 1; }
};

// A baseline's words in the left and the right half of the page; crossed when a word stands over the
// middle, as a line of the whole page does.
struct Halves
{
    Half left;
    Half right;
    bool crossed = false;

    bool both() const { return !crossed && !left.empty() && !right.empty(); }
};

Halves halvesOf(const QList<PdfRun>& runs, const Baseline& baseline, double middle)
{
    Halves halves;
    for (qsizetype k = baseline.first; k < baseline.end; ++k) {
        const PdfRun& run = runs.at(k);
        halves.crossed = halves.crossed || (run.x < middle && run.x + run.width > middle);
        Half& half = run.x < middle ? halves.left : halves.right;
        if (half.text.isEmpty())
            half.x = run.x;
        half.text += run.text;
        half.end = run.x + run.width;
        const QString word = run.text.trimmed();
        if (!word.isEmpty())
            half.character = std::max(half.character, run.width / double(word.size()));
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

// Two cues, one in each half and each two characters or more from the middle, on a line that is neither
// a scene heading nor a transition: a line of capitals across the page whose middle falls in a word gap
// is neither pair's.
bool holdsCues(const Halves& cues, double middle)
{
    const QString line = cues.left.text.trimmed() + u' ' + cues.right.text.trimmed();
    const double apart = 2 * std::max(cues.left.character, cues.right.character);
    return cues.both() && looksLikeCue(cues.left.text) && looksLikeCue(cues.right.text) &&
           !ScreenplayLineClassifier::opensScene(line) && !line.endsWith(u':') &&
           cues.left.end <= middle - apart && cues.right.x >= middle + apart;
}

// The indents of a pair's two columns: each from its speech's, under its cue, to its cue's.
struct Columns
{
    double leftSpeech = 0;
    double leftCue = 0;
    double rightSpeech = 0;
    double rightCue = 0;

    bool hold(const Halves& line) const
    {
        return !line.crossed && (line.left.empty() || line.left.startsWithin(leftSpeech, leftCue)) &&
               (line.right.empty() || line.right.startsWithin(rightSpeech, rightCue));
    }
    // Cues at both columns' cue indents open a pair of their own.
    bool openAnother(const Halves& line) const
    {
        return line.both() && std::abs(line.left.x - leftCue) <= 1 && std::abs(line.right.x - rightCue) <= 1;
    }
};

// Where a column's speech starts: at its first line under the cue that is no parenthetical, which stands
// right of the speech ("(furious)", its bracket open over one line or more); at the first line's where the
// column holds nothing else. The lines are those under the cues, side the column's half of each; a column
// may start a line lower, beside the other's parenthetical.
double speechIndent(const QList<Halves>& below, Half Halves::*side)
{
    const auto first = std::find_if(below.cbegin(), below.cend(),
                                    [side](const Halves& line) { return !(line.*side).empty(); });
    bool inParenthetical = false;
    for (auto line = first; line != below.cend() && !((*line).*side).empty(); ++line) {
        const Half& half = (*line).*side;
        const QString text = half.text.trimmed();
        if (!inParenthetical && !text.startsWith(u'('))
            return half.x;
        inParenthetical = !text.endsWith(u')');
    }
    return first != below.cend() ? ((*first).*side).x : 0;
}

// The line right under the cues starts a speech or its parenthetical in each column, or a parenthetical
// in one column alone, both speeches going on beside each other on the line under it.
bool opensBothColumns(const QList<Halves>& below)
{
    if (below.isEmpty())
        return false;
    const Halves& first = below.first();
    if (first.both())
        return true;
    const Half& alone = first.left.empty() ? first.right : first.left;
    return !first.crossed && !alone.empty() && alone.text.trimmed().startsWith(u'(') && below.size() > 1 &&
           below.at(1).both();
}

// The lines under baselines[at] at the step from it to the first of them, down to a line across the
// middle or far enough to pass a parenthetical, which wraps over a few lines at most.
QList<Halves> halvesBelow(const QList<PdfRun>& runs, const QList<Baseline>& baselines, qsizetype at,
                          double middle)
{
    constexpr qsizetype reach = 6;
    QList<Halves> below;
    for (qsizetype b = at + 1; b < baselines.size() && b <= at + reach; ++b) {
        const int step = baselines.at(b - 1).y - baselines.at(b).y;
        const Halves line = halvesOf(runs, baselines.at(b), middle);
        if (line.crossed || (b > at + 1 && step > baselines.at(at).y - baselines.at(at + 1).y + 1))
            break;
        below.append(line);
    }
    return below;
}

// The columns of the pair whose cues stand over the lines below them, when the lines right under the
// cues open both columns: each speech left of its cue, the right one right of the middle.
std::optional<Columns> columnsOf(const Halves& cues, const QList<Halves>& below, double middle)
{
    if (!opensBothColumns(below))
        return std::nullopt;
    const double leftSpeech = speechIndent(below, &Halves::left);
    const double rightSpeech = speechIndent(below, &Halves::right);
    if (leftSpeech >= cues.left.x - 1 || rightSpeech >= cues.right.x - 1 || rightSpeech <= middle)
        return std::nullopt;
    return Columns{leftSpeech, cues.left.x, rightSpeech, cues.right.x};
}

// The baselines of the pair whose cues stand on baselines[at], the cues' baseline included: the lines
// under it while each half starts at its column's indents, at the step from the cues to the first of
// them (a blank line ends the speeches: what follows is the page's, where a left speech set at the action
// indent would take it); none when baselines[at] holds no pair's cues.
qsizetype pairLength(const QList<PdfRun>& runs, const QList<Baseline>& baselines, qsizetype at, double middle)
{
    const Halves cues = halvesOf(runs, baselines.at(at), middle);
    if (!holdsCues(cues, middle))
        return 0;
    const std::optional<Columns> columns = columnsOf(cues, halvesBelow(runs, baselines, at, middle), middle);
    if (!columns)
        return 0;
    const int step = baselines.at(at).y - baselines.at(at + 1).y;
    qsizetype end = at + 1;
    while (end < baselines.size()) {
        const Halves line = halvesOf(runs, baselines.at(end), middle);
        if (!columns->hold(line) || columns->openAnother(line) ||
            baselines.at(end - 1).y - baselines.at(end).y > step + 1)
            break;
        ++end;
    }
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
