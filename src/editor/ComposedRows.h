#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// What a page picture holds row by row: the band of every line picture drawn into it, known by the
// pixels it was drawn from, and the rows of everything else drawn over or between the lines (page
// edges, headers, footers, step markers). Two of these tell which rows of the picture can differ: a row
// that no unchanged line band or decoration covers counts as changed, unless the picture was drawn over
// and neither record covers it.
//
// A decoration is known by a description of what it draws. It counts as unchanged only in a record of
// the same lineage (a picture drawn over again, not drawn anew), and only while every decoration drawn
// before it is unchanged too: a decoration may draw in the text style the ones before it left.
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
    // Rows of a picture copied `by` rows down (up when negative), as the lines drawn in them moved.
    struct Shift
    {
        Span from;
        int by = 0;
    };

    // An empty record of a lineage of its own.
    ComposedRows();

    // An empty record of this one's lineage, for the same picture drawn over again.
    ComposedRows successor() const;

    void addLine(int line, const Band& band);
    // A decoration without a description always counts as changed.
    void addDecoration(const Span& rows, const QString& content = QString());

    // Whether anything but line pictures is drawn into any of the rows.
    bool decorates(const Span& rows) const;
    // Whether the line's band takes exactly these rows.
    bool holdsLineIn(int line, const Span& rows) const;

    // The spans of rows, top to bottom, of a picture `height` rows high in which a picture composed as
    // `before` records and one composed as `after` records may differ. A line band is known by its rows
    // and pixels, whichever line it is drawn for.
    static QList<Span> changedRows(const ComposedRows& before, const ComposedRows& after, int height);
    // The rows whose copy would bring most of the line bands `before` records to where `after` has the
    // same pixels, with all of them and where they land inside `within`; nothing when no band moved.
    // Distances in `passedOver` are not asked for.
    static std::optional<Shift> shiftBetween(const ComposedRows& before, const ComposedRows& after,
                                             const Span& within, const QList<int>& passedOver = {});
    // The record of this picture once the rows of the shift are copied: what lay wholly inside them moves
    // with them, a line band the copy lands on whole is gone, and the rows whose pixels no longer match what
    // the record holds there (overwritten, left behind, or copied from a band cut by the shift's edge) are
    // decorations that always count as changed.
    ComposedRows moved(const Shift& shift) const;
    // The record once the rows of every distance the line bands moved by between this record and `after`
    // are copied, most rows first, each by `copy` as long as it copies them: a key that scrolls moves the
    // lines above its edit by the scroll and those below it by the scroll and the lines it added or took.
    ComposedRows movedToward(const ComposedRows& after, const Span& within,
                             const std::function<bool(const Shift&)>& copy) const;
    // The rows of the spans, top to bottom, in as few spans: spans that overlap or touch become one.
    static QList<Span> merged(QList<Span> spans);

private:
    struct Decoration
    {
        Span rows;
        QString content;
        bool operator==(const Decoration&) const = default;
    };
    // How many decorations, from the first, both records hold alike.
    static qsizetype sameDecorations(const ComposedRows& before, const ComposedRows& after);

    qint64 mLineage = 0;
    QMap<int, Band> mLines;
    QList<Decoration> mDecorations;
};
