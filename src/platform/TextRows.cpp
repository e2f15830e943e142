#include "platform/TextRows.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QString>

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
    // Lists ask for every cell they size and paint: the rows of a font are measured once, not on a new
    // picture each time. Few fonts are ever asked for; a full table starts again rather than growing.
    thread_local QHash<QString, TextRows> known;
    const QString key = font.key();
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    if (known.size() >= 64)
        known.clear();
    return *known.insert(key, measured(font));
}

TextRows TextRows::measured(const QFont& font)
{
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextFont = QFontInfo(font).family();
    g.TextSize = QFontInfo(font).pixelSize();
    g.Bold = font.bold();
    g.Italic = font.italic();
    return of(g);
}
