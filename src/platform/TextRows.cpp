#include "platform/TextRows.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QFontInfo>

#include <algorithm>

TextRows TextRows::of(Graphics& g)
{
    const Graphics::InkRows ink = g.TextInkRows();
    TextRows rows;
    rows.ascent = std::max(static_cast<int>(g.TextAscent()), ink.above);
    rows.height = std::max(static_cast<int>(g.TextHeight()), rows.ascent + ink.below);
    return rows;
}

TextRows TextRows::of(const QFont& font)
{
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextFont = QFontInfo(font).family();
    g.TextSize = QFontInfo(font).pixelSize();
    g.Bold = font.bold();
    g.Italic = font.italic();
    return of(g);
}
