#include "platform/Graphics.h"

#include <QGlyphRun>
#include <QRawFont>

// The glyphs go out as one run at the positions given. A character the font has no glyph of its own for
// is drawn alone through the painter, so the font fallback still finds it one. So is every character of
// an underlined run: a glyph run lays its underline from the run's origin, not under its glyphs.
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
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(xs.size());
    positions.reserve(xs.size());
    qsizetype n = 0;
    for (qsizetype k = 0; k < text.size(); ++n) {
        const qsizetype units =
            k + 1 < text.size() && text[k].isHighSurrogate() && text[k + 1].isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(k, units);
        const QPointF at(xs.value(n), y);
        const QList<quint32> found = raw.isValid() ? raw.glyphIndexesForString(character) : QList<quint32>();
        if (found.size() == 1 && found.front() != 0) {
            glyphs << found.front();
            positions << at;
        } else {
            p.drawText(at, character);
        }
        k += units;
    }
    if (glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    p.drawGlyphRun(QPointF(), run);
}
