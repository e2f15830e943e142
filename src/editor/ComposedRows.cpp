/*
 * Compares two records of what is drawn into the rows of a picture, to tell which rows have to be
 * drawn again and which can be had by copying rows up or down. A record holds a band for each line
 * and a list of decorations. movedToward repeats one step: shiftBetween proposes a copy, moved
 * works out the record after it, and the caller's function makes it; changedRows then finds the
 * rows where two records differ. Records with the same lineage describe the same picture drawn
 * over, which decides whether rows nobody draws into may be kept.
 */
#include "editor/ComposedRows.h"

#include <QAtomicInteger>

#include <QHash>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace {

enum class Row : char
{
    uncovered,
    same,
    changed
};

// Changed wins over same whatever the order of the calls, as same only fills rows still uncovered.
// Rows outside the picture are cut off: top -3 with height 5 marks rows 0 and 1.
void mark(std::vector<Row>& rows, int top, int height, Row state)
{
    const int from = std::clamp(top, 0, static_cast<int>(rows.size()));
    const int to = std::clamp(top + height, 0, static_cast<int>(rows.size()));
    for (int y = from; y < to; ++y)
        if (state == Row::changed || rows[y] == Row::uncovered)
            rows[y] = state;
}

// Atomic, so that records made on different threads still get different numbers; only their being
// distinct matters, hence the relaxed order.
QAtomicInteger<qint64> lineages;

bool inside(const ComposedRows::Span& outer, int top, int height)
{
    return top >= outer.top && top + height <= outer.top + outer.height;
}

// Spans that do not meet give height 0, which merged drops later.
ComposedRows::Span overlap(const ComposedRows::Span& a, int top, int height)
{
    const int from = std::max(a.top, top);
    const int to = std::min(a.top + a.height, top + height);
    return {from, std::max(to - from, 0)};
}

// Compares all three fields, so two bands that neither precedes the other are equal, as the binary
// search in holds needs.
bool bandBefore(const ComposedRows::Band& a, const ComposedRows::Band& b)
{
    return std::tie(a.top, a.height, a.pixels) < std::tie(b.top, b.height, b.pixels);
}

// The line numbers are left behind: a line that was renumbered but keeps its rows and pixels
// counts as unchanged.
std::vector<ComposedRows::Band> sortedBands(const QMap<int, ComposedRows::Band>& lines)
{
    std::vector<ComposedRows::Band> bands(lines.cbegin(), lines.cend());
    std::sort(bands.begin(), bands.end(), bandBefore);
    return bands;
}

bool holds(const std::vector<ComposedRows::Band>& sorted, const ComposedRows::Band& band)
{
    return std::binary_search(sorted.cbegin(), sorted.cend(), band, bandBefore);
}

} // namespace

ComposedRows::ComposedRows() : mLineage(lineages.fetchAndAddRelaxed(1) + 1) {}

ComposedRows ComposedRows::successor() const
{
    ComposedRows next;
    next.mLineage = mLineage;
    return next;
}

void ComposedRows::addLine(int line, const Band& band)
{
    mLines.insert(line, band);
}

void ComposedRows::addDecoration(const Span& rows, const QString& content)
{
    mDecorations.append({rows, content});
}

// Counts the equal decorations at the head of both lists and stops at the first difference: A, B,
// C against A, X, C gives 1, and C then counts as changed. An empty content never matches.
qsizetype ComposedRows::sameDecorations(const ComposedRows& before, const ComposedRows& after)
{
    if (before.mLineage != after.mLineage)
        return 0;
    const qsizetype common = std::min(before.mDecorations.size(), after.mDecorations.size());
    qsizetype same = 0;
    while (same < common && !after.mDecorations[same].content.isEmpty() &&
           before.mDecorations[same] == after.mDecorations[same])
        ++same;
    return same;
}

bool ComposedRows::decorates(const Span& rows) const
{
    return std::any_of(mDecorations.cbegin(), mDecorations.cend(), [&](const Decoration& decoration) {
        return decoration.rows.top < rows.top + rows.height &&
               rows.top < decoration.rows.top + decoration.rows.height;
    });
}

bool ComposedRows::holdsLineIn(int line, const Span& rows) const
{
    const auto band = mLines.constFind(line);
    return band != mLines.cend() && band->top == rows.top && band->height == rows.height;
}

QList<ComposedRows::Span> ComposedRows::changedRows(const ComposedRows& before, const ComposedRows& after,
                                                    int height)
{
    std::vector<Row> rows(static_cast<size_t>(std::max(height, 0)), Row::uncovered);
    const std::vector<Band> beforeBands = sortedBands(before.mLines);
    const std::vector<Band> afterBands = sortedBands(after.mLines);
    for (const Band& band : afterBands)
        mark(rows, band.top, band.height, holds(beforeBands, band) ? Row::same : Row::changed);
    // A band that is gone or has moved spoils its old rows too: a line of height 20 moved from top
    // 0 to 20 marks rows 0 to 39, half of them here.
    for (const Band& band : beforeBands)
        if (!holds(afterBands, band))
            mark(rows, band.top, band.height, Row::changed);
    const qsizetype same = sameDecorations(before, after);
    for (qsizetype k = 0; k < same; ++k)
        mark(rows, after.mDecorations[k].rows.top, after.mDecorations[k].rows.height, Row::same);
    for (const ComposedRows* record : {&before, &after})
        for (qsizetype k = same; k < record->mDecorations.size(); ++k)
            mark(rows, record->mDecorations[k].rows.top, record->mDecorations[k].rows.height, Row::changed);
    // A picture drawn over keeps the rows that neither record draws anything into.
    const Row kept = before.mLineage == after.mLineage ? Row::uncovered : Row::same;
    // Neighbouring rows grow into one span: rows 4, 5 and 9 come out as 4 with height 2 and 9 with
    // height 1.
    QList<Span> spans;
    for (int y = 0; y < height; ++y) {
        if (rows[y] == Row::same || rows[y] == kept)
            continue;
        if (!spans.isEmpty() && spans.constLast().top + spans.constLast().height == y)
            ++spans.last().height;
        else
            spans.append({y, 1});
    }
    return spans;
}

QList<ComposedRows::Span> ComposedRows::merged(QList<Span> spans)
{
    spans.removeIf([](const Span& span) { return span.height <= 0; });
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.top < b.top; });
    QList<Span> rows;
    for (const Span& span : spans) {
        // Spans that only touch are joined as well: top 0 height 5 and top 5 height 3 become top 0
        // height 8.
        if (rows.isEmpty() || span.top > rows.constLast().top + rows.constLast().height) {
            rows.append(span);
            continue;
        }
        Span& last = rows.last();
        last.height = std::max(last.top + last.height, span.top + span.height) - last.top;
    }
    return rows;
}

std::optional<ComposedRows::Shift> ComposedRows::shiftBetween(const ComposedRows& before,
                                                              const ComposedRows& after, const Span& within,
                                                              const QList<int>& passedOver)
{
    // Keyed by pixels alone: of several bands with equal pixels the last line's is kept, so the
    // others cannot be found as a source.
    QHash<qint64, Band> drawnBefore;
    for (const Band& band : before.mLines)
        drawnBefore.insert(band.pixels, band);
    // By each distance a band moved: the rows the bands moved by it cover, and those rows before.
    struct Moves
    {
        int rows = 0;
        int top = 0;
        int bottom = 0;
    };
    std::map<int, Moves> byDistance;
    for (const Band& band : after.mLines) {
        const auto found = drawnBefore.constFind(band.pixels);
        if (found == drawnBefore.cend() || found->height != band.height || found->top == band.top)
            continue;
        const int by = band.top - found->top;
        if (passedOver.contains(by))
            continue;
        Moves& moves =
            byDistance.try_emplace(by, Moves{0, found->top, found->top + found->height}).first->second;
        moves.rows += band.height;
        moves.top = std::min(moves.top, found->top);
        moves.bottom = std::max(moves.bottom, found->top + found->height);
    }
    // The distance whose bands cover the most rows wins; on a tie the map's order gives the lowest
    // distance.
    const auto most =
        std::max_element(byDistance.cbegin(), byDistance.cend(),
                         [](const auto& a, const auto& b) { return a.second.rows < b.second.rows; });
    if (most == byDistance.cend())
        return std::nullopt;
    const int by = most->first;
    // Source and target must both lie in `within`: for rows 0 to 99 and a move by -20, the source
    // can start no higher than 20, and rows 20 to 99 land on 0 to 79.
    const int top = std::max({most->second.top, within.top, within.top - by});
    const int bottom =
        std::min({most->second.bottom, within.top + within.height, within.top + within.height - by});
    if (bottom <= top)
        return std::nullopt;
    return Shift{{top, bottom - top}, by};
}

// Gives the record as it stands once the copy is made; this one stays as it was. With rows 20 to
// 99 moved by -20, a band on rows 90 to 109 stays in place, but its part on 90 to 99 was copied to
// 70 to 79, which is noted as spoilt, as are the rows 80 to 99 left behind.
ComposedRows ComposedRows::moved(const Shift& shift) const
{
    const Span& from = shift.from;
    const Span to{from.top + shift.by, from.height};
    ComposedRows next = successor();
    QList<Span> spoilt;
    // What does not move keeps its rows, but not its pixels where the copy lands on it, nor where its
    // pixels inside the copied rows land.
    const auto stays = [&](int top, int height) {
        spoilt.append(overlap(to, top, height));
        Span carried = overlap(from, top, height);
        carried.top += shift.by;
        spoilt.append(carried);
    };
    for (auto it = mLines.cbegin(); it != mLines.cend(); ++it) {
        Band band = it.value();
        if (inside(from, band.top, band.height)) {
            band.top += shift.by;
        } else if (inside(to, band.top, band.height)) {
            // Copied over whole: its rows hold what the copy brought, which the record holds as moved. A
            // line is drawn in no style a decoration left, so the record may go without it.
            Span carried = overlap(from, band.top, band.height);
            carried.top += shift.by;
            spoilt.append(carried);
            continue;
        } else {
            stays(band.top, band.height);
        }
        next.mLines.insert(it.key(), band);
    }
    for (Decoration decoration : mDecorations) {
        if (inside(from, decoration.rows.top, decoration.rows.height))
            decoration.rows.top += shift.by;
        else
            stays(decoration.rows.top, decoration.rows.height);
        next.mDecorations.append(decoration);
    }
    // The rows the copy leaves behind still hold what moved away.
    spoilt.append(shift.by > 0 ? overlap(from, from.top, shift.by)
                               : overlap(from, from.top + from.height + shift.by, -shift.by));
    // Noted as decorations, so that changedRows can report these rows although the bands over them
    // may look unchanged.
    for (const Span& rows : merged(spoilt))
        next.addDecoration(rows);
    return next;
}

ComposedRows ComposedRows::movedToward(const ComposedRows& after, const Span& within,
                                       const std::function<bool(const Shift&)>& copy) const
{
    const std::vector<Band> target = sortedBands(after.mLines);
    // Counts the bands already at their final rows with their final pixels, the measure by which a
    // copy is judged.
    const auto inPlace = [&target](const ComposedRows& record) {
        return std::count_if(record.mLines.cbegin(), record.mLines.cend(),
                             [&target](const Band& band) { return holds(target, band); });
    };
    // A copy that brings no band whole to its place (only bands cut by an edge of `within`, which are
    // drawn again) is not made.
    QList<int> copiedBy;
    ComposedRows record = *this;
    qsizetype placed = inPlace(record);
    for (;;) {
        const std::optional<Shift> shift = shiftBetween(record, after, within, copiedBy);
        if (!shift)
            break;
        ComposedRows next = record.moved(*shift);
        const qsizetype nowPlaced = inPlace(next);
        // The gain is tested first, so the caller is not asked to make a useless copy. When it
        // refuses one, `record` has not yet been replaced and still describes the copies really
        // made.
        if (nowPlaced <= placed || !copy(*shift))
            break;
        // A distance is tried once, and `placed` must rise each time, so the loop ends.
        copiedBy.append(shift->by);
        record = std::move(next);
        placed = nowPlaced;
    }
    return record;
}
