#include "formats/import/PdfBaselines.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <initializer_list>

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

// The runs of each baseline, the baselines in the order their first words came.
QList<QList<Placed>> baselines(const QList<PdfRun>& runs)
{
    QList<QList<Placed>> lines;
    QHash<int, qsizetype> lineAt;
    for (qsizetype k = 0; k < runs.size(); ++k) {
        const int y = qRound(runs.at(k).y);
        qsizetype line = -1;
        for (const int near : {y, y - 1, y + 1}) {
            if (const auto it = lineAt.constFind(near); it != lineAt.constEnd()) {
                line = *it;
                break;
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

void setSceneNumbersApart(QList<Placed>& line)
{
    const qsizetype n = line.size();
    if (n < 2)
        return;
    PdfRun& second = line[1].run;
    const QString& first = line.front().run.text;
    if (!first.isEmpty() && isDigit(first.front()) && isColumnGap(line.front().run, second))
        second.text.prepend(sceneNumberColumn);
    PdfRun& last = line[n - 1].run;
    if (endsLikeSceneNumber(last.text) && !last.text.startsWith(u' ') && isColumnGap(line[n - 2].run, last))
        last.text.prepend(sceneNumberColumn);
}

} // namespace

namespace PdfBaselines {

QList<PdfRun> ordered(const QList<PdfRun>& runs)
{
    QList<PdfRun> result;
    result.reserve(runs.size());
    for (const QList<Placed>& baseline : baselines(runs)) {
        QList<Placed> line = leftToRight(baseline);
        setSceneNumbersApart(line);
        for (const Placed& placed : line)
            result.append(placed.run);
    }
    return result;
}

} // namespace PdfBaselines
