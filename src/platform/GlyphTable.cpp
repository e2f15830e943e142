/*
 * Fills the caches that the header's inline lookups read, asking the font only on a miss.
 */
#include "platform/GlyphTable.h"

#include <QPainterPath>

GlyphTable::GlyphTable(const QRawFont& raw) : mRaw(raw)
{
    // Zeros for an invalid font let the inline lookup answer "no glyph" at once.
    mLatin1.fill(raw.isValid() ? unknown : 0);
}

quint32 GlyphTable::findGlyph(QStringView codePoint)
{
    if (!mRaw.isValid())
        return 0;
    const char32_t key = codePoint.size() == 2 ? QChar::surrogateToUcs4(codePoint[0], codePoint[1])
                                               : char32_t(codePoint[0].unicode());
    if (key < mLatin1.size())
        return mLatin1[key] = lookUpGlyph(codePoint);
    auto it = mOthers.constFind(key);
    if (it == mOthers.constEnd())
        it = mOthers.insert(key, lookUpGlyph(codePoint));
    return *it;
}

GlyphTable::Ink GlyphTable::findInk(quint32 glyph)
{
    if (glyph >= directGlyphs) {
        auto it = mOtherInks.constFind(glyph);
        if (it == mOtherInks.constEnd())
            it = mOtherInks.insert(glyph, lookUpInk(glyph));
        return *it;
    }
    // Grows only as far as needed: glyph 40 makes 41 slots, the unasked ones empty, and the branch
    // above caps it at directGlyphs.
    if (glyph >= mDirectInks.size())
        mDirectInks.resize(glyph + 1);
    return *(mDirectInks[glyph] = lookUpInk(glyph));
}

quint32 GlyphTable::lookUpGlyph(QStringView codePoint) const
{
    const QList<quint32> found = mRaw.glyphIndexesForString(codePoint.toString());
    // A code point the font answers with several glyphs, or none, counts as missing.
    return found.size() == 1 ? found.front() : 0;
}

GlyphTable::Ink GlyphTable::lookUpInk(quint32 glyph) const
{
    const QRectF ink = mRaw.pathForGlyph(glyph).boundingRect();
    // A glyph without an outline, such as a space, is cached too, with inked false.
    return {ink.left(), ink.right(), !ink.isEmpty()};
}
