#pragma once

#include "app/charProps.h"
#include "output/TitlePageWrap.h"

#include <QList>
#include <QString>

#include <functional>

class WidthTables;

// One drawing surface of the title page: the printed or previewed page, or the PDF document.
class TitlePageDrawing
{
public:
    virtual ~TitlePageDrawing() = default;
    // Draws one line whose baseline (or, for a document, line box) starts at y.
    virtual void renderTPLine(const QString& text, int start, double y, int breakPos, int line) = 0;
    // The page ends before the next line: false stops the walk there.
    virtual bool endPage() = 0;
    // The title page's last line has been drawn.
    virtual void endLastPage() = 0;
};

// The title page of a print, preview or PDF run: the snapshot of the title-page field, its lines and
// pages by the run's wrap tables, and where each line stands; each back end only draws. Lengths are in
// units of the unzoomed page unless a zoom is given.
class TitlePageLayout
{
public:
    // The page the title page is wrapped on.
    struct Page
    {
        int pageWidth = 0;
        int pageHeight = 0;
        int topMargin = 0;
        int bottomMargin = 0;
    };

    // Where the lines of a paragraph stand on the drawn page: its right edge at the zoom, the page's side
    // margins unzoomed, the zoom and the width a plain space takes.
    struct Frame
    {
        double pageRight = 0;
        int leftMargin = 0;
        int rightMargin = 0;
        double zoom = 1.0;
        double spaceWidth = 0;
    };

    // One line placed: its paragraph's margins and room at the zoom, its alignment, and its start once its
    // width is known.
    struct PlacedLine
    {
        QString trimmed;
        int left = 0;
        int right = 0;
        double usable = 0;
        double pageRight = 0;
        int alignment = 0;
        bool justified = false;
        double startX(double width) const;
    };

    // The lines the walk draws, from first to last, starting at top and stepping by the line height at
    // the zoom.
    struct Walk
    {
        int first = 1;
        int last = 0;
        double top = 0;
        int lineHeight = 0;
        double zoom = 1.0;
    };

    void setTPProps();
    void wrapTitlePage(WidthTables& wrapWidths, int lineHeight, const Page& page,
                       const TitlePageWrap::Results& results) const;
    int getLastTPBreak(int position) const;

    PlacedLine placeLine(const QString& text, int breakPos, const Frame& frame) const;
    // The width each space of the line gets: a justified line that wraps fills its room, every other line
    // keeps the plain space.
    double spaceGap(const PlacedLine& placed, const QString& text, int start, bool lastLine,
                    const Frame& frame, const std::function<double(int)>& widthAt) const;
    // Draws the lines of the walk onto the drawing, ending each title page as its lines run over it.
    void renderTitlePage(const Walk& walk, const TitlePageWrap::Results& wrap,
                         TitlePageDrawing& drawing) const;

    // The title page's text and records, 1-based with a blank record 0, and their upper bound.
    QString titleData;
    QList<charProps> TPProps{charProps{}};
    int TPCount = 0;

private:
    bool opensParagraph(int last) const;
};
