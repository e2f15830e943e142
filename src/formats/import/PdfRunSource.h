#pragma once

#include <QList>
#include <QString>

// One text run of a PDF page, in content order: its text, its left edge and baseline in PDF units
// (y growing upwards), its width and the width of a space in its font, and whether the reader found a
// word space between the run before it and this one.
struct PdfRun
{
    QString text;
    double x = 0;
    double y = 0;
    double width = 0;
    double spaceWidth = 0;
    bool spaceBefore = false;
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
    // The runs of page 1 to pageCount().
    virtual QList<PdfRun> runs(int page) const = 0;
};
