#include "platform/GlyphTable.h"
#include "platform/Graphics.h"

#include <QGlyphRun>
#include <QVarLengthArray>

#include <algorithm>
#include <numeric>
#include <span>

namespace {

using Ink = GlyphTable::Ink;
// A line's worth of characters stays on the stack.
template <typename T> using LineArray = QVarLengthArray<T, 128>;

// The code units of the code point at k: a surrogate pair is one code point.
qsizetype unitsAt(const QString& text, qsizetype k)
{
    return k + 1 < text.size() && text[k].isHighSurrogate() && text[k + 1].isLowSurrogate() ? 2 : 1;
}

// Whether two neighbouring glyphs' ink meets or overlaps with the glyphs at xs.
bool collide(std::span<const Ink> inks, std::span<const double> xs)
{
    const Ink* before = nullptr;
    double beforeX = 0;
    for (size_t i = 0; i < inks.size(); ++i) {
        const Ink& at = inks[i];
        if (!at.inked)
            continue;
        if (before && xs[i] + at.left <= beforeX + before->right)
            return true;
        before = &at;
        beforeX = xs[i];
    }
    return false;
}

// The x of each glyph of a stretch of neighbours. The callers' whole-pixel widths fall short of the font's
// own advances, and where placing every glyph at the x they give crowds its ink against its neighbour's
// ("rr" reading "m"), the glyphs between the first and the last are spread: the shortfall is taken from
// the blank between each two glyphs' ink, each blank giving in proportion to its size, so no two glyphs
// collide while the stretch still ends where the widths say. Only a stretch too tight for its blanks is
// squeezed evenly. A stretch whose glyphs do not meet is drawn where the caller put it.
void spreadStretch(GlyphTable& table, std::span<const quint32> glyphs, std::span<double> xs)
{
    const qsizetype count = static_cast<qsizetype>(glyphs.size());
    if (count < 3)
        return;
    LineArray<Ink> inks;
    for (const quint32 glyph : glyphs)
        inks.append(table.inkOf(glyph));
    if (!collide(inks, xs))
        return;
    const QList<QPointF> advances =
        table.rawFont().advancesForGlyphIndexes(QList<quint32>(glyphs.begin(), glyphs.end()));
    QList<double> natural(count, 0);
    for (qsizetype i = 1; i < count; ++i)
        natural[i] = natural[i - 1] + advances.value(i - 1).x();
    const double span = xs.back() - xs.front();
    const double shortfall = natural.last() - span;
    if (shortfall <= 0 || span <= 0)
        return;
    // The blank before each inked glyph, from the right edge of the inked glyph before it.
    QList<double> blankBefore(count, 0);
    qsizetype before = -1;
    for (qsizetype at = 0; at < count; ++at) {
        if (!inks[at].inked)
            continue;
        if (before >= 0) {
            const double gap = natural[at] + inks[at].left - natural[before] - inks[before].right;
            blankBefore[at] = std::max(0.0, gap);
        }
        before = at;
    }
    const double blanks = std::accumulate(blankBefore.cbegin(), blankBefore.cend(), 0.0);
    if (blanks < shortfall) {
        for (qsizetype i = 1; i < count; ++i)
            xs[i] = xs.front() + natural[i] * span / natural.last();
        return;
    }
    double taken = 0;
    for (qsizetype i = 1; i < count; ++i) {
        taken += shortfall * blankBefore[i] / blanks;
        xs[i] = xs.front() + natural[i] - taken;
    }
    xs.back() = xs.front() + span;
}

// The glyph and the x of every code point of a text.
struct PlacedGlyphs
{
    LineArray<quint32> glyphs;
    LineArray<double> xs;
};

// The glyphs spread stretch by stretch, a code point drawn apart (and breaking its stretch, as its width
// is not the font's to know) where the caller put it.
PlacedGlyphs placeGlyphs(GlyphTable& table, const QString& text, const QList<double>& xs)
{
    PlacedGlyphs placed;
    placed.glyphs.reserve(text.size());
    placed.xs.reserve(text.size());
    for (qsizetype k = 0; k < text.size();) {
        const qsizetype units = unitsAt(text, k);
        placed.xs.append(xs.value(placed.glyphs.size()));
        placed.glyphs.append(table.glyphOf(QStringView(text).mid(k, units)));
        k += units;
    }
    const std::span<const quint32> glyphs(placed.glyphs.cbegin(), placed.glyphs.cend());
    const std::span<double> at(placed.xs.begin(), placed.xs.end());
    size_t begin = 0;
    for (size_t n = 0; n <= glyphs.size(); ++n) {
        if (n < glyphs.size() && glyphs[n] != 0)
            continue;
        spreadStretch(table, glyphs.subspan(begin, n - begin), at.subspan(begin, n - begin));
        begin = n + 1;
    }
    return placed;
}

} // namespace

QList<double> Graphics::CharacterPositions(const QString& text, const QList<double>& xs)
{
    const PlacedGlyphs placed = placeGlyphs(currentGlyphs(), text, xs);
    return QList<double>(placed.xs.cbegin(), placed.xs.cend());
}

// The glyphs go out as one run. A character the font has no glyph of its own for is drawn alone through
// the painter, so the font fallback still finds it one. So is every character of an underlined run: a
// glyph run lays its underline from the run's origin, not under its glyphs.
void Graphics::DrawCharacters(const QString& text, const QList<double>& xs, double y)
{
    QPainter& p = painterForText(y);
    p.setPen(ForeColor);
    const QFont font = currentFont();
    if (!mPainterFont || *mPainterFont != font) {
        p.setFont(font);
        mPainterFont = font;
    }
    GlyphTable& table = currentGlyphs();
    const PlacedGlyphs placed = placeGlyphs(table, text, xs);
    QList<quint32> runGlyphs;
    QList<QPointF> positions;
    runGlyphs.reserve(placed.glyphs.size());
    positions.reserve(placed.glyphs.size());
    qsizetype n = 0;
    for (qsizetype k = 0; k < text.size(); ++n) {
        const qsizetype units = unitsAt(text, k);
        if (placed.glyphs[n] != 0) {
            runGlyphs << placed.glyphs[n];
            positions << QPointF(placed.xs[n], y);
        } else {
            p.drawText(QPointF(placed.xs[n], y), text.mid(k, units));
        }
        k += units;
    }
    if (runGlyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(table.rawFont());
    run.setGlyphIndexes(runGlyphs);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(), run);
}
