#pragma once

#include "editor/FieldRulerLink.h"
#include "platform/WheelSteps.h"

#include <QHash>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

class CanvasField;
struct charProps;
class HorizontalScrollBar;
class QWheelEvent;
class VerticalScrollbar;

// A field's viewport: the page and its margins in pixels, the zoom, the view (page, print wrap or plain
// wrap), the lines on the screen and the scroll that keeps the caret or the selection among them.
class FieldViewport
{
public:
    explicit FieldViewport(CanvasField& field);

    // --- geometry ---
    int getWidth() const;
    int getHeight() const;
    int getLeftMargin() const;
    int getRightMargin() const;
    int getTopMargin() const;
    int getBottomMargin() const;
    int getYStart(int line);
    bool lineVisible(int line) const;
    int getlsValue(int position) const;
    // The extra pixels of line spacing of the paragraph that holds the line starting at lineStart.
    int lineSpacingAt(int lineStart) const;
    // The space before, in pixels, of the paragraph that opens with the line starting at lineStart.
    int spaceBeforeAt(int lineStart) const;
    int getPageBreak(int line) const;
    int getLM(int position) const;
    int getRM(int position) const;
    // The page of US Letter (8.5 x 11 inches) or A4 (8.27 x 11.69) in pixels at screenDPI, truncated.
    static QSize paperSize(bool usLetter);
    // Whether a page margin in pixels is one the page layout can give: from 0 to 2.5 inches at either side,
    // to a quarter of the taller paper (A4) above and below. A file's margin outside is damage.
    static bool possibleSideMargin(int margin);
    static bool possibleVerticalMargin(int margin);

    // Line steps and page steps of the vertical metrics: the paragraph rules of one wrapped line.
    bool beginsPage(int line) const;
    bool onSamePage(int line, int other) const;
    bool startsParagraph(int line) const;
    int spaceBeforeOf(int line) const;
    int lineSpacingOf(int line) const;
    int spacingAfter(int line, int spacing) const;

    // --- the scroll check and the views ---
    void setYPos();
    void validScroll(int top);
    // The first line the next drawing shows: the one a scroll asked for, else the scroll bar's.
    int upcomingFirstLine() const;
    // The first and last lines the next drawing shows, as the screen measures from upcomingFirstLine.
    std::pair<int, int> linesInView();
    // The last line that the screen topped by `top` shows whole, top - 1 when not even that one fits.
    int lastWholeLine(int top);
    // The top of the screen above the one topped by `top`: as high as the line above `top` still shows
    // whole at its foot, so that a screen down from there comes back to `top`.
    int screenAbove(int top);
    void verticalScroll(int delta);
    void horizontalScroll(int delta);
    void wheelScroll(QWheelEvent& event);
    void resetScroll();
    void XScrollCheck();
    void scrollCheck(int targetLine);
    // The caret's scroll of an edit that renders, places its caret and shows its picture next; tells
    // whether the view moved.
    bool scrollBeforePicture();
    // No selection, and the caret's line whole on the screen.
    bool caretInView() const;
    // The lines a render pass shows: the first is upcomingFirstLine, the last as far as the pass reached.
    void takeUpcomingFirstLine();
    void setLastLine(int line);
    // An open completion list follows the caret when the view has moved under it.
    void keepACAtCaret();
    void Resize();
    void setPageSize(const QString& kind);
    void setView(const QString& view);
    // The zooms the zoom box offers, 25 % to 300 %.
    static constexpr float smallestZoom = 0.25F;
    static constexpr float largestZoom = 3.0F;
    void setZoom(float zoom);
    void setSize(int size);
    void setFont(const QString& name);
    void setPadding(int padding);
    // Margins in pixels at zoom 1; with redraw the text is laid out again at once.
    void setMargin(double left, double right, double top, double bottom, bool redraw);
    // Steps 1 to 5 of a re-layout: the whole text wrapped afresh and the caret's lines found again.
    void rewrapWhole();
    // The same, but tables that hold the whole layout of the text as it is fitted now are kept: a change
    // of the field's size changes nothing a page view fits its lines to.
    void rewrapUnlessHeld();
    // The rest of a full re-layout, with what a caller adds between the caret and the picture.
    void relayout(const std::function<void()>& beforeCaret = {},
                  const std::function<void()>& beforePicture = {});

    // --- the ruler and the scroll bars the field's owner places beside it ---
    FieldRulerLink& rulerLink() { return mRulerLink; }
    const FieldRulerLink& rulerLink() const { return mRulerLink; }
    // The owner's window owns the bars and may close them first: the field only watches.
    const QPointer<VerticalScrollbar>& myVerticalScrollbar() const { return mVerticalScrollbar; }
    const QPointer<HorizontalScrollBar>& myHorizontalScrollbar() const { return mHorizontalScrollbar; }
    void setVerticalScrollbar(VerticalScrollbar* bar);
    void setHorizontalScrollbar(HorizontalScrollBar* bar);

    int XPos = 0;
    int YPos = 0;
    int zoomlineheight = 0;
    float zoomratio = 1.0F;
    int heightAvailable = 0;
    int pagebottom = 0;
    int linesperscreen = 0;
    int newScrollValue = 0;
    int XPageOffset = 0;
    bool NoBorder = false;
    bool firstLineVisible = false;
    bool lastLineVisible = false;

private:
    // The caret's line and the selection's, read from the tables.
    void findCaretLines();
    // One screen measured from a top line, as the scroll check and the renderer count it.
    struct ScreenMeasure
    {
        int lastline = 0;
        int lastWhole = 0;
        int linesperscreen = 0;
        int textLines = 0;
        int blankSlots = 0;
        int endIndex = 0;
    };
    ScreenMeasure measureScreen(int top);
    // Measures of screens that only look ahead: the first and last line and the line count that
    // measureScreen writes are put back as they were when the scope ends.
    class ScreenKept
    {
    public:
        explicit ScreenKept(FieldViewport& viewport);
        ~ScreenKept();
        ScreenKept(const ScreenKept&) = delete;
        ScreenKept& operator=(const ScreenKept&) = delete;

    private:
        FieldViewport& mViewport;
        int mFirst;
        int mLast;
        int mScreen;
    };
    int screenReach(int first, int last) const;
    void refreshLineMetrics();
    int sideMargin(int margin) const;
    // The line spacing in pixels of the paragraph the record formats, 0 for a record that is no break.
    int spacingOf(int record) const;
    int openingRecord(int lineStart) const;
    int indentPixels(int position, bool left) const;
    // The inches of a margin text. A script has a few margin texts and every line drawn reads two: each
    // is parsed once, and the texts kept are bounded.
    double marginInches(const QString& inches) const;
    static int clampedMargin(double value, double bound, int current);
    void changeFont(const std::function<void()>& change);

    static constexpr qsizetype maxParsedMargins = 256;
    mutable QHash<QString, double> parsedMargins;
    WheelSteps wheelSteps;
    QPointer<VerticalScrollbar> mVerticalScrollbar;
    QPointer<HorizontalScrollBar> mHorizontalScrollbar;
    CanvasField& mField;
    FieldRulerLink mRulerLink;
};
