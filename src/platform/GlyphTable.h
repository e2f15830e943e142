#pragma once

#include <QHash>
#include <QRawFont>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// The glyph of each code point and the ink of each glyph of one font, asked of the font once: every line
// drawn asks for each of its characters. The Latin-1 code points, nearly all of a script, and the font's
// first glyphs are found by index.
class GlyphTable
{
public:
    // The ink's horizontal bounds from the glyph's outline, to the fraction of a pixel (the bounds Qt keeps
    // of a rasterised glyph are whole pixels).
    struct Ink
    {
        double left = 0;
        double right = 0;
        bool inked = false;
    };

    // A table of an invalid font has no glyph for anything.
    explicit GlyphTable(const QRawFont& raw);

    const QRawFont& rawFont() const { return mRaw; }
    // The glyph of one code point of one or two code units, 0 where the font has none of its own.
    quint32 glyphOf(QStringView codePoint)
    {
        const char16_t unit = codePoint[0].unicode();
        if (codePoint.size() == 1 && unit < mLatin1.size() && mLatin1[unit] != unknown)
            return mLatin1[unit];
        return findGlyph(codePoint);
    }
    // The outline a font gives for a glyph can move by a fraction of a pixel with what the font drew
    // before, so the ink is asked at the first need of it and then kept, never asked ahead.
    Ink inkOf(quint32 glyph)
    {
        if (glyph < mDirectInks.size() && mDirectInks[glyph])
            return *mDirectInks[glyph];
        return findInk(glyph);
    }

private:
    // Not a glyph any font has: a Latin-1 code point not asked of the font yet.
    static constexpr quint32 unknown = 0xFFFFFFFF;
    static constexpr quint32 directGlyphs = 1024;

    quint32 findGlyph(QStringView codePoint);
    Ink findInk(quint32 glyph);
    quint32 lookUpGlyph(QStringView codePoint) const;
    Ink lookUpInk(quint32 glyph) const;

    QRawFont mRaw;
    std::array<quint32, 256> mLatin1;
    QHash<char32_t, quint32> mOthers;
    std::vector<std::optional<Ink>> mDirectInks; // by glyph, below directGlyphs
    QHash<quint32, Ink> mOtherInks;
};
