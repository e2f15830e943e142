#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

// The rows of an area from its topmost to its bottommost pixel of any colour but the background's.
struct InkedRows
{
    int top = -1;
    int bottom = -1;

    int count() const { return top < 0 ? 0 : bottom - top + 1; }
};

inline InkedRows inkedRows(const QImage& image, const QRect& area, const QColor& background)
{
    InkedRows rows;
    const QRgb blank = background.rgb();
    const QRect within = area.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) != blank) {
                if (rows.top < 0)
                    rows.top = y;
                rows.bottom = y;
                break;
            }
    return rows;
}

// How many rows a line of text inks in a font as a widget draws it, on a page of its own far from any edge.
inline int wholeInkRows(const QString& text, const QFont& font)
{
    QImage page(40 * (static_cast<int>(text.size()) + 2), 400, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.setFont(font);
    painter.drawText(QPointF(40, 200), text);
    painter.end();
    return inkedRows(page, page.rect(), Qt::white).count();
}
