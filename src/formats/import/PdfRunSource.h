#pragma once

#include <QList>
#include <QString>

// One text run of a PDF page, in content order: its text, its left edge and baseline in PDF units
// (y growing upwards), its width and the width of a space in its font, whether the reader found a
// word space between the run before it and this one, the height of its box, about its font's size
// (0 when not known), and whether its font is a bold face.
struct PdfRun
{
    QString text;
    double x = 0;
    double y = 0;
    double width = 0;
    double spaceWidth = 0;
    bool spaceBefore = false;
    double height = 0;
    // 0 over the whole page; 2k - 1 and 2k the left and the right column of the page's k-th pair of
    // speeches set side by side.
    int column = 0;
    bool bold = false;
};

// One page as read: its text runs, and its width in PDF units across the way its lines run.
struct PdfPage
{
    QList<PdfRun> runs;
    double width = 0;
};

// A PDF document read page by page as text runs.
class PdfRunSource
{
public:
    enum class Access
    {
        Open,
        // Damaged or not a PDF at all.
        Unreadable,
        // Locked by a password.
        Locked,
        // Copying its content is forbidden.
        CopyForbidden,
    };

    virtual ~PdfRunSource() = default;

    virtual Access access() const = 0;
    virtual int pageCount() const = 0;
    // Page 1 to pageCount().
    virtual PdfPage page(int number) const = 0;
};
