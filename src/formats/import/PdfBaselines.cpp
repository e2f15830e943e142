#include "formats/import/PdfBaselines.h"

#include "formats/import/ScreenplayLineClassifier.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <utility>
#include <vector>

namespace {

const QString sceneNumberColumn = QStringLiteral("   ");

// In space widths: a sentence's two spaces stay a word gap, a column of three or more is wider.
constexpr double columnGap = 2.5;

// A run and where the reader gave it, so that its word space is known to be the one before it.
struct Placed
{
    PdfRun run;
    qsizetype given = 0;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// How far off a baseline a word may stand and still belong to it: a fraction of its font's size, as a
// scene number set a point higher than its heading stands, and at least the unit rounding moves a word.
int reachOf(const PdfRun& run)
{
    return std::max(1, static_cast<int>(run.height / 4));
}

// The runs of each baseline, the baselines in the order their first words came, each run near a baseline
// joining the nearest.
QList<QList<Placed>> baselines(const QList<PdfRun>& runs)
{
    QList<QList<Placed>> lines;
    QHash<int, qsizetype> lineAt;
    for (qsizetype k = 0; k < runs.size(); ++k) {
        const int y = qRound(runs.at(k).y);
        qsizetype line = -1;
        for (int off = 0; off <= reachOf(runs.at(k)) && line < 0; ++off) {
            for (const int near : {y - off, y + off}) {
                if (const auto it = lineAt.constFind(near); it != lineAt.constEnd() && line < 0)
                    line = *it;
            }
        }
        if (line < 0) {
            line = lines.size();
            lineAt.insert(y, line);
            lines.append(QList<Placed>());
        }
        lines[line].append({runs.at(k), k});
    }
    return lines;
}

// Where a baseline's words stand: its height on the page, its first word's start, the height most of its
// characters have, how far it runs and how many characters it holds.
struct Extent
{
    double y = 0;
    double firstX = 0;
    double height = 0;
    double left = 0;
    double right = 0;
    qsizetype characters = 0;
};

// The height most of the line's characters have, so that one glyph of another size, however tall, does not
// make the line's.
double commonHeightOf(const QList<Placed>& line)
{
    QHash<int, qsizetype> characters;
    int common = qRound(line.front().run.height);
    for (const Placed& placed : line) {
        const int height = qRound(placed.run.height);
        if ((characters[height] += placed.run.text.trimmed().size()) > characters.value(common))
            common = height;
    }
    return common;
}

Extent extentOf(const QList<Placed>& line)
{
    const PdfRun& first = line.front().run;
    Extent extent{first.y, first.x, commonHeightOf(line), first.x, first.x, 0};
    for (const Placed& placed : line) {
        extent.left = std::min(extent.left, placed.run.x);
        extent.right = std::max(extent.right, placed.run.x + placed.run.width);
        extent.characters += placed.run.text.trimmed().size();
    }
    return extent;
}

// A raised run of smaller text, a superscript ("14th"), belongs to the line whose baseline it sits just
// above, its foot within the lower three quarters of that line's height, between where the line starts and
// a character past its end: standing apart, it would be a line of its own at a fraction of the page's
// spacing. It is a few characters beside the line's words: a line under a glyph taller than the page is
// no line's superscript.
bool raisedOnto(const Extent& raised, const Extent& line)
{
    const double rise = raised.y - line.y;
    return raised.height < 0.8 * line.height && rise > 0 && rise <= 0.75 * line.height &&
           raised.characters < line.characters && raised.firstX >= line.left &&
           raised.firstX <= line.right + line.height;
}

// A superscript sits right above its line: the baselines it may belong to are the few nearest below it.
constexpr int superscriptReach = 4;

// Each baseline raised onto another joins the first such in reading order among the nearest below it,
// found by height, so that a page of thousands of baselines, however tall their words, costs no comparison
// of every pair. A line keeps the height its own characters give it when a superscript joins it.
void setRaisedOnTheirLines(QList<QList<Placed>>& lines)
{
    std::vector<Extent> extents;
    extents.reserve(static_cast<std::size_t>(lines.size()));
    for (const QList<Placed>& line : std::as_const(lines))
        extents.push_back(extentOf(line));
    std::vector<qsizetype> byHeight(extents.size());
    std::iota(byHeight.begin(), byHeight.end(), qsizetype(0));
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [&](qsizetype a, qsizetype b) { return extents[a].y < extents[b].y; });
    std::vector<bool> joined(extents.size(), false);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        qsizetype onto = -1;
        auto below = std::lower_bound(byHeight.cbegin(), byHeight.cend(), extents[k].y,
                                      [&](qsizetype line, double y) { return extents[line].y < y; });
        for (int reach = 0; reach < superscriptReach && below != byHeight.cbegin(); ++reach) {
            --below;
            if (!joined[*below] && (onto < 0 || *below < onto) && raisedOnto(extents[k], extents[*below]))
                onto = *below;
        }
        if (onto < 0)
            continue;
        for (Placed placed : lines.at(k)) {
            placed.run.y = extents[onto].y;
            lines[onto].append(placed);
        }
        extents[onto].left = std::min(extents[onto].left, extents[k].left);
        extents[onto].right = std::max(extents[onto].right, extents[k].right);
        joined[k] = true;
    }
    QList<QList<Placed>> kept;
    kept.reserve(lines.size());
    for (qsizetype k = 0; k < lines.size(); ++k)
        if (!joined[k])
            kept.append(std::move(lines[k]));
    lines = std::move(kept);
}

// The words of a baseline all stand on the height most of them stand on, so that none a little off it
// closes the line.
void setOnOneHeight(QList<Placed>& line)
{
    QHash<int, int> words;
    int height = qRound(line.front().run.y);
    for (const Placed& placed : line) {
        const int y = qRound(placed.run.y);
        if (++words[y] > words.value(height))
            height = y;
    }
    for (Placed& placed : line)
        placed.run.y = height;
}

qsizetype leadingUnderscores(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == u'_')
        ++n;
    return n;
}

double characterWidthOf(const PdfRun& run)
{
    return run.width / double(std::max<qsizetype>(run.text.size(), 1));
}

// Where a run's letters stand, right of the underscores it opens with; empty for a run of them alone.
std::pair<double, double> lettersOf(const PdfRun& run)
{
    return {run.x + double(leadingUnderscores(run.text)) * characterWidthOf(run), run.x + run.width};
}

// The run opens with a row of "_" drawn over the letters of another run on its baseline by half a
// character or more: a word underlined as a typewriter does it, the row struck after the word.
bool opensWithUnderline(const Placed& row, const QList<Placed>& line)
{
    const PdfRun& run = row.run;
    const double end = run.x + double(leadingUnderscores(run.text)) * characterWidthOf(run);
    if (end <= run.x)
        return false;
    return std::any_of(line.cbegin(), line.cend(), [&](const Placed& other) {
        const auto [left, right] = lettersOf(other.run);
        return &other != &row && std::min(end, right) - std::max(run.x, left) >= characterWidthOf(run) / 2;
    });
}

// The reader's word spaces hold between runs as it gave them, and the row glued to the letters came after
// the word before them: where those letters stand a word space or more right of it, the space is theirs.
bool standsASpaceRight(const PdfRun& run, const QList<Placed>& line)
{
    double before = -1;
    for (const Placed& other : line) {
        if (const double end = lettersOf(other.run).second; &other.run != &run && end <= run.x + 0.5)
            before = std::max(before, end);
    }
    return run.spaceWidth > 0 && before >= 0 && run.x - before >= 0.8 * run.spaceWidth;
}

// A row of "_" struck over words is no text of theirs, though the reader glues it to the word drawn on
// after it ("____FISH"): the row is left out, and the run with it where nothing else is left of it.
void leaveOutUnderlines(QList<Placed>& line)
{
    QList<qsizetype> underlined;
    for (qsizetype k = 0; k < line.size(); ++k)
        if (opensWithUnderline(line.at(k), line))
            underlined.append(k);
    for (auto k = underlined.crbegin(); k != underlined.crend(); ++k) {
        PdfRun& run = line[*k].run;
        const qsizetype row = leadingUnderscores(run.text);
        const double shift = double(row) * characterWidthOf(run);
        run.text.remove(0, row);
        run.x += shift;
        run.width -= shift;
        if (run.text.trimmed().isEmpty())
            line.removeAt(*k);
        else if (standsASpaceRight(run, line))
            run.text.prepend(u' ');
    }
}

bool overprints(const Placed& drawn, const Placed& again)
{
    return !again.run.text.trimmed().isEmpty() && again.run.text == drawn.run.text &&
           std::abs(again.run.x - drawn.run.x) < drawn.run.width / 2;
}

// Left to right, each overprint left out; the reader's word space holds only after the run it followed.
QList<Placed> leftToRight(QList<Placed> line)
{
    std::stable_sort(line.begin(), line.end(),
                     [](const Placed& a, const Placed& b) { return a.run.x < b.run.x; });
    QList<Placed> kept;
    for (Placed& placed : line) {
        if (!kept.isEmpty() && overprints(kept.last(), placed))
            continue;
        if (placed.run.spaceBefore && (kept.isEmpty() || kept.last().given + 1 != placed.given))
            placed.run.spaceBefore = false;
        kept.append(placed);
    }
    return kept;
}

bool isColumnGap(const PdfRun& before, const PdfRun& after)
{
    return after.spaceWidth > 0 && after.x - (before.x + before.width) > columnGap * after.spaceWidth;
}

// As the clean-up reads a trailing scene number: ending in a digit, or in a digit, "-" and a letter.
bool endsLikeSceneNumber(const QString& word)
{
    const qsizetype n = word.size();
    return (n >= 1 && isDigit(word.back())) ||
           (n >= 3 && word.back().isLetter() && word.at(n - 2) == u'-' && isDigit(word.at(n - 3)));
}

bool startsWithDigit(const QString& word)
{
    return !word.isEmpty() && isDigit(word.front());
}

// Where the page's lines start, those that open with a number aside: a scene number's column stands left
// of it, in the margin; 0 when every line opens with a number.
double bodyLeftOf(const QList<QList<Placed>>& lines)
{
    double left = 0;
    for (const QList<Placed>& line : lines) {
        const PdfRun& first = line.front().run;
        if (!startsWithDigit(first.text) && (left == 0 || first.x < left))
            left = first.x;
    }
    return left;
}

// The number stands in the margin left of where the page's lines start, the line's words from there on.
bool standsInTheMargin(const PdfRun& number, const PdfRun& next, double bodyLeft)
{
    return bodyLeft > 0 && number.x + number.width < bodyLeft && next.x >= bodyLeft - 1;
}

// A number with its stop before the words of a scene heading, as other programs number their scenes
// a word space from the heading ("12. EXT. VALLEY - DAY").
bool numbersHeading(const QList<Placed>& line)
{
    if (!startsWithDigit(line.front().run.text) || !line.front().run.text.endsWith(u'.'))
        return false;
    QStringList heading;
    for (qsizetype k = 1; k < line.size(); ++k)
        heading << line.at(k).run.text.trimmed();
    return ScreenplayLineClassifier::opensScene(heading.join(u' '));
}

// The scene numbers' columns come in as three spaces before the word after the left one and before the
// right one. The right one stands apart by a gap far wider than a word space; the left one does so too, or
// stands in the margin, or is the right one again: its gap to the heading depends on its width, which a
// number of three digits can bring under a column's. A number with its stop before a heading is one too.
void setSceneNumbersApart(QList<Placed>& line, double bodyLeft)
{
    const qsizetype n = line.size();
    if (n < 2)
        return;
    const PdfRun& first = line.at(0).run;
    PdfRun& last = line[n - 1].run;
    const bool same = n > 2 && last.text == first.text;
    const bool rightApart = endsLikeSceneNumber(last.text) && isColumnGap(line.at(n - 2).run, last);
    const bool leftColumn =
        startsWithDigit(first.text) &&
        (isColumnGap(first, line.at(1).run) || standsInTheMargin(first, line.at(1).run, bodyLeft) ||
         (rightApart && same) || numbersHeading(line));
    if (leftColumn)
        line[1].run.text.prepend(sceneNumberColumn);
    if ((rightApart || (leftColumn && same)) && !last.text.startsWith(u' '))
        last.text.prepend(sceneNumberColumn);
}

} // namespace

namespace PdfBaselines {

QList<PdfRun> ordered(const QList<PdfRun>& runs)
{
    QList<QList<Placed>> raw = baselines(runs);
    setRaisedOnTheirLines(raw);
    QList<QList<Placed>> lines;
    for (QList<Placed>& baseline : raw) {
        leaveOutUnderlines(baseline);
        lines.append(leftToRight(baseline));
        setOnOneHeight(lines.last());
    }
    const double bodyLeft = bodyLeftOf(lines);
    QList<PdfRun> result;
    result.reserve(runs.size());
    for (QList<Placed>& line : lines) {
        setSceneNumbersApart(line, bodyLeft);
        for (const Placed& placed : line)
            result.append(placed.run);
    }
    return result;
}

} // namespace PdfBaselines
