#pragma once

#include <QList>
#include <QMap>

// What a page picture holds row by row: the band of every line picture drawn into it, known by the
// pixels it was drawn from, and the rows of everything else drawn over or between the lines (page
// edges, headers, footers, step markers). Two of these tell which rows of the picture can differ: a row
// of a decoration, or one that no unchanged line band covers, always counts as changed.
class ComposedRows
{
public:
    struct Band
    {
        int top = 0;
        int height = 0;
        qint64 pixels = 0; // the cache key of the line picture's image when it was drawn
        bool operator==(const Band&) const = default;
    };
    struct Span
    {
        int top = 0;
        int height = 0;
        bool operator==(const Span&) const = default;
    };

    void addLine(int line, const Band& band);
    void addDecoration(const Span& rows);

    // The spans of rows, top to bottom, of a picture `height` rows high in which a picture composed as
    // `before` records and one composed as `after` records may differ.
    static QList<Span> changedRows(const ComposedRows& before, const ComposedRows& after, int height);

private:
    QMap<int, Band> mLines;
    QList<Span> mDecorations;
};
