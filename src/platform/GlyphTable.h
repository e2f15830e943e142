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
    quint32 glyphOf(QStringView codePoint);
    // The outline a font gives for a glyph can move by a fraction of a pixel with what the font drew
    // before, so the ink is asked at the first need of it and then kept, never asked ahead.
    Ink inkOf(quint32 glyph);

private:
    quint32 lookUpGlyph(QStringView codePoint) const;
    Ink lookUpInk(quint32 glyph) const;

    static constexpr quint32 directGlyphs = 1024;

    QRawFont mRaw;
    std::array<quint32, 256> mLatin1{};
    std::array<bool, 256> mLatin1Known{};
    QHash<char32_t, quint32> mOthers;
    std::vector<std::optional<Ink>> mDirectInks; // by glyph, below directGlyphs
    QHash<quint32, Ink> mOtherInks;
};
