#include "platform/Graphics.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <numeric>

namespace {

// One glyph of a stretch: its index in the font and the x the caller gave it.
struct PlacedGlyph
{
    quint32 glyph = 0;
    double x = 0;
};

// The ink of each glyph from its outline, to the fraction of a pixel (the bounds Qt keeps of a rasterised
// glyph are whole pixels), empty for a glyph without ink. Kept per font and glyph: every line drawn asks.
QList<QRectF> inksOf(const QRawFont& raw, const QList<quint32>& glyphs)
{
    thread_local QHash<QString, QHash<quint32, QRectF>> known;
    const QString font = raw.familyName() + QLatin1Char('/') + raw.styleName() + QLatin1Char('/') +
                         QString::number(raw.pixelSize());
    if (known.size() >= 64)
        known.clear();
    QHash<quint32, QRectF>& inks = known[font];
    QList<QRectF> found;
    found.reserve(glyphs.size());
    for (const quint32 glyph : glyphs) {
        auto it = inks.constFind(glyph);
        if (it == inks.constEnd())
            it = inks.insert(glyph, raw.pathForGlyph(glyph).boundingRect());
        found << *it;
    }
    return found;
}

// The indexes of the glyphs with ink, in order: only they can collide.
QList<qsizetype> inked(const QList<QRectF>& inks)
{
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < inks.size(); ++i)
        if (!inks[i].isEmpty())
            indexes << i;
    return indexes;
}

// Whether two neighbouring glyphs' ink meets or overlaps with the glyphs at xs.
bool collide(const QList<double>& xs, const QList<QRectF>& inks)
{
    const QList<qsizetype> indexes = inked(inks);
    for (qsizetype k = 1; k < indexes.size(); ++k) {
        const qsizetype before = indexes[k - 1];
        const qsizetype at = indexes[k];
        if (xs[at] + inks[at].left() <= xs[before] + inks[before].right())
            return true;
    }
    return false;
}

// The x of each glyph of a stretch of neighbours. The callers' whole-pixel widths fall short of the font's
// own advances, and where placing every glyph at the x they give crowds its ink against its neighbour's
// ("rr" reading "m"), the glyphs between the first and the last are spread: the shortfall is taken from
// the blank between each two glyphs' ink, each blank giving in proportion to its size, so no two glyphs
// collide while the stretch still ends where the widths say. Only a stretch too tight for its blanks is
// squeezed evenly. A stretch whose glyphs do not meet is drawn where the caller put it.
QList<double> spreadStretch(const QRawFont& raw, const QList<PlacedGlyph>& stretch)
{
    QList<double> xs;
    QList<quint32> glyphs;
    xs.reserve(stretch.size());
    glyphs.reserve(stretch.size());
    for (const PlacedGlyph& placed : stretch) {
        xs << placed.x;
        glyphs << placed.glyph;
    }
    const qsizetype count = stretch.size();
    if (count < 3)
        return xs;
    const QList<QRectF> inks = inksOf(raw, glyphs);
    if (!collide(xs, inks))
        return xs;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
    QList<double> natural(count, 0);
    for (qsizetype i = 1; i < count; ++i)
        natural[i] = natural[i - 1] + advances.value(i - 1).x();
    const double span = xs.last() - xs.first();
    const double shortfall = natural.last() - span;
    if (shortfall <= 0 || span <= 0)
        return xs;
    // The blank before each inked glyph, from the right edge of the inked glyph before it.
    QList<double> blankBefore(count, 0);
    const QList<qsizetype> indexes = inked(inks);
    for (qsizetype k = 1; k < indexes.size(); ++k) {
        const qsizetype before = indexes[k - 1];
        const qsizetype at = indexes[k];
        const double gap = natural[at] + inks[at].left() - natural[before] - inks[before].right();
        blankBefore[at] = std::max(0.0, gap);
    }
    const double blanks = std::accumulate(blankBefore.cbegin(), blankBefore.cend(), 0.0);
    if (blanks < shortfall) {
        for (qsizetype i = 1; i < count; ++i)
            xs[i] = xs.first() + natural[i] * span / natural.last();
        return xs;
    }
    double taken = 0;
    for (qsizetype i = 1; i < count; ++i) {
        taken += shortfall * blankBefore[i] / blanks;
        xs[i] = xs.first() + natural[i] - taken;
    }
    xs.last() = xs.first() + span;
    return xs;
}

// The glyphs of the code points the font has been asked for, each 0 where the font has none of its own.
// Kept per font: every line drawn asks for each of its characters.
QHash<char32_t, quint32>& knownGlyphs(const QRawFont& raw)
{
    thread_local QHash<QRawFont, QHash<char32_t, quint32>> known;
    if (known.size() >= 64)
        known.clear();
    return known[raw];
}

// The glyph of one code point, of one or two code units, asked of the font once.
quint32 glyphOf(const QRawFont& raw, QHash<char32_t, quint32>& known, QStringView codePoint)
{
    const char32_t key = codePoint.size() == 2 ? QChar::surrogateToUcs4(codePoint[0], codePoint[1])
                                               : char32_t(codePoint[0].unicode());
    auto it = known.constFind(key);
    if (it == known.constEnd()) {
        const QList<quint32> found = raw.glyphIndexesForString(codePoint.toString());
        it = known.insert(key, found.size() == 1 ? found.front() : 0);
    }
    return *it;
}

// The glyph of each code point of the text in the font: 0 where the font has none of its own.
QList<quint32> glyphsOf(const QRawFont& raw, const QString& text)
{
    QList<quint32> glyphs;
    glyphs.reserve(text.size());
    QHash<char32_t, quint32>* const known = raw.isValid() ? &knownGlyphs(raw) : nullptr;
    for (qsizetype k = 0; k < text.size();) {
        const qsizetype units =
            k + 1 < text.size() && text[k].isHighSurrogate() && text[k + 1].isLowSurrogate() ? 2 : 1;
        glyphs << (known ? glyphOf(raw, *known, QStringView(text).mid(k, units)) : 0);
        k += units;
    }
    return glyphs;
}

// The x of every code point: the glyphs spread stretch by stretch, a code point drawn apart (and breaking
// its stretch, as its width is not the font's to know) where the caller put it.
QList<double> spreadAll(const QRawFont& raw, const QList<quint32>& glyphs, const QList<double>& xs)
{
    QList<double> placed;
    placed.reserve(glyphs.size());
    for (qsizetype n = 0; n < glyphs.size(); ++n)
        placed << xs.value(n);
    QList<PlacedGlyph> stretch;
    QList<qsizetype> at;
    stretch.reserve(glyphs.size());
    at.reserve(glyphs.size());
    const auto spreadStretchHere = [&] {
        const QList<double> spread = spreadStretch(raw, stretch);
        for (qsizetype i = 0; i < at.size(); ++i)
            placed[at[i]] = spread[i];
        stretch.clear();
        at.clear();
    };
    for (qsizetype n = 0; n < glyphs.size(); ++n) {
        if (glyphs[n] == 0) {
            spreadStretchHere();
            continue;
        }
        stretch.append({glyphs[n], placed[n]});
        at << n;
    }
    spreadStretchHere();
    return placed;
}

} // namespace

QList<double> Graphics::CharacterPositions(const QString& text, const QList<double>& xs)
{
    const QRawFont raw = QRawFont::fromFont(currentFont());
    return spreadAll(raw, glyphsOf(raw, text), xs);
}

// The glyphs go out as one run. A character the font has no glyph of its own for is drawn alone through
// the painter, so the font fallback still finds it one. So is every character of an underlined run: a
// glyph run lays its underline from the run's origin, not under its glyphs.
void Graphics::DrawCharacters(const QString& text, const QList<double>& xs, double y)
{
    QPainter& p = painter();
    p.setPen(ForeColor);
    const QFont font = currentFont();
    if (!mPainterFont || *mPainterFont != font) {
        p.setFont(font);
        mPainterFont = font;
    }
    const QRawFont raw = font.underline() ? QRawFont() : QRawFont::fromFont(font);
    const QList<quint32> glyphs = glyphsOf(raw, text);
    const QList<double> placed = spreadAll(raw, glyphs, xs);
    QList<quint32> runGlyphs;
    QList<QPointF> positions;
    runGlyphs.reserve(glyphs.size());
    positions.reserve(glyphs.size());
    qsizetype n = 0;
    for (qsizetype k = 0; k < text.size(); ++n) {
        const qsizetype units =
            k + 1 < text.size() && text[k].isHighSurrogate() && text[k + 1].isLowSurrogate() ? 2 : 1;
        if (glyphs[n] != 0) {
            runGlyphs << glyphs[n];
            positions << QPointF(placed[n], y);
        } else {
            p.drawText(QPointF(placed[n], y), text.mid(k, units));
        }
        k += units;
    }
    if (runGlyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(runGlyphs);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(), run);
}
