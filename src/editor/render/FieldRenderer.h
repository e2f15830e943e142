#pragma once

#include "app/charProps.h"
#include "editor/ComposedRows.h"
#include "editor/lineProps.h"
#include "editor/render/FieldHeadingAnimation.h"
#include "editor/render/FieldPageBands.h"
#include "platform/Dictionary.h"

#include <QHash>
#include <QLine>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class CanvasField;
class CanvasFieldModel;
class Graphics;
class Picture;
class QColor;
class QImage;
class QPainter;
class QRegion;

// A field's rendering: the render pass that draws the lines in view into the text picture, the line
// pictures and their cache, the selection picture, the back buffer the control shows and the display
// width tables' look-ups. It owns what a pass draws around the text: the page bands and the highlight
// of a scene heading gone to.
class FieldRenderer
{
public:
    FieldRenderer(CanvasField& field, const CanvasFieldModel& model);

    FieldPageBands& pageBands() { return mPageBands; }
    const FieldPageBands& pageBands() const { return mPageBands; }
    FieldHeadingAnimation& headingAnimation() { return mHeadingAnimation; }
    const FieldHeadingAnimation& headingAnimation() const { return mHeadingAnimation; }

    // --- the render pass ---
    void renderText(bool redraw);
    // A render after an edit of the text and its records alone, as after a key: the text picture keeps
    // the rows whose lines and marks stay as they were.
    void renderEditedText();
    // A render inside a key whose edit the key's SetPic shows by a whole redraw: the text picture is drawn
    // now, and that redraw only shows it. Outside a key, a render as any other.
    void renderEditForWholeRedraw();
    // The render that shows the spelling marks once the caret is placed, none hidden at the caret. A key's
    // edit drawn whole shows them so already: nothing between that drawing and the caret marks a word.
    void renderMarksAfterCaret();
    // Whether the line's picture must be drawn again to stand in `room` pixels: the line height and the
    // spacing this pass puts above the line.
    bool doRender(int line, int position, int room);
    bool opensParagraphAt(int breakPosition, int lastPropIndex) const;

    // Renumbers the cached lines after an edit that inserted or removed one paragraph break.
    void checkLineCache(const QString& editKind);

    // --- drawing one line ---
    void drawLine(Picture& pic, int start, int line, int y, bool selected, bool redraw);
    bool drawsCharacters(int start, bool redraw) const;
    int getSceneNumber(int position) const;
    // The scene number drawn beside the wrapped line; 0 when none is.
    int sceneNumberBeside(int line) const;

    // --- the picture chain: text and selection pictures, and the back buffer the control shows ---
    void SetPic();
    void drawTextPic();
    void drawCaretPic();
    void updatePic(bool all);
    void renderSelection();
    // The selection after a move, drawn with the back buffer in one go.
    void renderMovedSelection();
    int setOffsets(int pictureWidth);
    // The horizontal bar scrolls the text picture past the control, a page with its border and shadow;
    // the ruler over the field fits the bar by this too, so the two never take turns at its range.
    void fitHorizontalScrollbar();
    void createBGPic(bool redrawBorder);
    // A text or selection picture into the back buffer as the view shows it (a page or the plain text),
    // with the caret or without, and onto the screen.
    void composeBack(Picture& pic, bool showCaret);
    // The caret from its top end (leaning right when the typing style is italic) to its bottom end, with
    // x0 the control's x of the text picture's left edge.
    QLine caretLine(int x0) const;
    // What the control shows, the back buffer; paintEvent only copies it.
    const QImage& screenImage();
    void showOnScreen(const std::optional<QList<ComposedRows::Span>>& rows = std::nullopt);
    // The back buffer goes onto the control in this area alone.
    void showAreaOnScreen(const QRegion& area);
    // An exposed control with nothing composed at its size yet composes it while it paints.
    void paint(QPainter& painter, const QRegion& exposed);
    void showPicture(Picture& pic);
    Picture* selectionPicture();
    // Gives a line picture a picture of its own, white and set to the field's font.
    void createPic(std::shared_ptr<Picture>& picture, int width, int height);
    // A picture of the size (at least 1 by 1) in the back colour and the field's font; one of that size
    // already is kept and filled again.
    void createPic(std::unique_ptr<Picture>& picture, int width, int height);
    // The field's own font, size (zoomed) and style, set on g.
    void useFieldFont(Graphics& g) const;

    // --- line metrics ---
    // A line's height and the rows of it above the baseline, in the field's own font at the zoom, and
    // the rows its ink reaches above and below that room.
    struct LineMetrics
    {
        int height = 1;
        int ascent = 0;
        int inkAbove = 0;
        int inkBelow = 0;
    };
    LineMetrics lineMetrics();
    // The ascent of lineMetrics, or 0 while the field has no text picture yet.
    int textAscent();

    // --- width look-ups ---
    // The width of the character at a 1-based position, in capitals when caps; 0 outside the text.
    double getStringWidth(int position, bool caps);
    // The width a text takes on a line in g's font, as the glyphs drawn there advance: fractional, so a
    // line of proportional text is laid out as wide as it is drawn. A fixed-pitch font keeps its whole-
    // pixel pitch, on which the scripts' line breaks and page counts rest.
    static double layoutWidth(Graphics& g, const QString& text);
    // Whether the paragraph whose break record is at the position shows (and measures) capitals.
    bool showsCapitals(int breakPosition) const;
    // Measures on a scratch picture, so no drawing context of the field changes under a render pass.
    double measureOnScratch(const QString& text, double size, int style);
    Graphics& scratchGraphics(double size, bool bold, bool italic, bool underline);
    // The zoom of the display tables over the unzoomed ones, from the widths of one sample.
    float measuredZoom(int zoomedSample, int unzoomedSample) const;

    // --- data the field and its other parts read ---
    // The text picture the pass draws the lines in view into, and the back buffer the control shows.
    std::unique_ptr<Picture> textpic;
    std::unique_ptr<Picture> bgPic;
    // Display width tables at TextSize x Zoom; the styled ones {0} until first asked for (displayWidths).
    QList<double> regWidths, boldWidths, italicWidths, biuWidths;
    // The display table of a style (widthTableStyle), measured now if it has not been.
    const QList<double>& displayWidths(int style);
    // The text of each line in view, and where its characters and its band sit on the text picture.
    QMap<int, QString> textOnline;
    QMap<int, QString> temptextOnLine;
    QMap<int, QString> xOffset;
    QMap<int, QString> yOffset;
    // The highlighted band of each selected line, and the lines and pictures the selection drew.
    Dictionary<QVariant> selectionDict, seltextOnLine, selLinePics, oldSelectionDict;
    int lastLineCount = 0;
    int lastFirstLine = 0;
    int lastCurrentLine = 0;
    bool highlighting = false;
    std::unique_ptr<Picture> seltextpic;
    // Line pictures the last pass let go, which its successor draws new lines in.
    QList<std::shared_ptr<Picture>> spareLinePictures;
    // The pictures of the lines the last pass drew, with the state each was drawn from, by line number.
    QMap<int, std::shared_ptr<lineProps>> oldLineProps;
    QMap<int, std::shared_ptr<Picture>> picsToRender;
    QMap<int, int> linesToRender;
    QHash<quint64, double> displayWideWidths;

private:
    CanvasField& mField;
    const CanvasFieldModel& mModel;
    FieldPageBands mPageBands{mField, mModel};
    FieldHeadingAnimation mHeadingAnimation{mField, mModel};

    struct RenderPass;
    struct LineLayout;
    // What the back buffer holds of the picture last composed into it, so that the next one composes and
    // shows only the rows that can differ.
    struct PageFrame
    {
        bool pageView = false;
        int x0 = 0;
        int sourceX = 0;
        QSize page;
        QSize back;
        ColorValue backColor = 0;
        ColorValue borderColor = 0;
        ColorValue pageColor = 0;
        int borders = 0;
        bool operator==(const PageFrame&) const = default;
    };
    struct ComposedPage
    {
        ComposedRows rows;
        PageFrame frame;
        qint64 backPixels = 0;
        std::optional<QRect> caret;
        // The picture composed, and its pixels then.
        const Picture* picture = nullptr;
        qint64 picturePixels = 0;
    };
    // The back buffer's rows and columns a text or selection picture fills, and the point of the buffer
    // where the picture's top left pixel goes.
    struct BackPlace
    {
        QRect area;
        QPoint origin;
    };
    struct TypedLine
    {
        Picture* picture = nullptr;
        int top = 0;
        int line = 0;
    };

    // The drawing state a picture of the field starts from, its area filled with the back colour.
    void startPictureState(Graphics& g, const QRect& fill = QRect()) const;
    void startNewPictureState(Picture& picture) const;

    // The stages of a render pass.
    bool renderSetUp(RenderPass& pass, bool typingUpdate);
    void prepareTextPicture(RenderPass& pass);
    std::unique_ptr<Picture> makeStrip(int width, const QColor& colour) const;
    Picture& keptStrip(std::unique_ptr<Picture>& strip, int width, const QColor& colour);
    void spaceAboveFirstLine(RenderPass& pass);
    void drawLineAbove(RenderPass& pass);
    void renderLoop(RenderPass& pass);
    void placeLine(RenderPass& pass);
    void placePageEndLine(RenderPass& pass);
    void placePartlyVisibleLine(RenderPass& pass);
    void drawFirstPageTop(RenderPass& pass);
    void drawPageGap(RenderPass& pass, int pageBottomY);
    // What a page turn shows, and the first row it draws in.
    struct PageTurn
    {
        QString content;
        int top = 0;
    };
    PageTurn drawPageTurn(RenderPass& pass, int line, int pageBottomY, int nextPageTop);
    bool canDrawOverTextPicture(int pictureWidth) const;
    // A stroke of a pass that draws the text picture whole waits for paintStrokes; any other goes in now.
    void paintText(RenderPass& pass, std::function<void()> stroke);
    void paintStrokes(RenderPass& pass);
    void moveKeptLines(RenderPass& pass);
    bool drawStepMarker(RenderPass& pass);
    std::shared_ptr<Picture> makeLinePicture(RenderPass& pass, bool spaced, bool partly);
    void afterLine(RenderPass& pass);
    void renderCompletion(RenderPass& pass);
    bool lineIsStale(int line, int start, int room) const;
    // The cached picture of the line that shows it as this pass draws it, in whatever room; null when the
    // line must be drawn again.
    const lineProps* pictureShowing(int line, int start) const;
    // A line's picture for the room, drawn, or copied from a cached one that shows the line in another.
    std::shared_ptr<Picture> redrawnLinePicture(int line, int start, int room, int baseline);
    // Moves each cached line picture to the line that now begins with its text, where an edit gave the
    // line another number; the reuse test still decides on every picture.
    void followMovedLines();
    void closeLastPage(RenderPass& pass);
    void drawWatermark(RenderPass& pass);
    void storeLineCache(const RenderPass& pass);
    // The pictures of the records a pass let go that nothing else holds, for the next pass's new lines.
    void keepSparePictures(const QMap<int, std::shared_ptr<lineProps>>& released);
    std::shared_ptr<Picture> takeSparePicture(int width, int height);
    // The records from first to last (none when last is before first), as the line cache keeps them.
    QList<charProps> recordsFrom(int first, int last);
    void setScrollRanges(const RenderPass& pass);
    void drawLineInto(RenderPass& pass, int line, const std::shared_ptr<Picture>& picture, int top);
    // A line's picture: its room (the line's height with the bands above it) inside the ink margins.
    void createLinePic(std::shared_ptr<Picture>& picture, int room);
    int lineRoom(const Picture& linePicture) const;
    bool isFirstLineOfPage(int line, int lastPageAtLineIndex) const;

    // The steps of drawing one line.
    // The line's place in the text: where it starts, the break that opens its paragraph, its format record.
    LineLayout placeLine(int start, int line) const;
    LineLayout layoutLine(int start, int line, const QString& text);
    int lineSceneNumber(const LineLayout& layout) const;
    bool drawEmptyStepBand(Graphics& g, int start, int y, int pictureHeight);
    void drawSceneNumbers(Graphics& g, const LineLayout& layout, int number, int y, int pictureHeight,
                          bool bandDrawn);
    void keepSlugLine(Picture& pic, const LineLayout& layout, int number, int ascentValue, int y);
    void drawCharacters(Graphics& g, Picture& pic, const LineLayout& layout, int y, int strikeRow,
                        int markRow);
    void stretchSpace(Picture& pic, int x, int y, int w, double gap);
    double displayWideWidth(const QString& character, int style);

    // Composing onto the back buffer and the screen.
    PageFrame pageFrame(Picture& pic, int x0) const;
    std::optional<QList<ComposedRows::Span>> rowsToCompose(Picture& pic, const PageFrame& frame);
    QList<ComposedRows::Span> moveKeptBackRows(Picture& pic, const PageFrame& frame);
    bool backHolds(const ComposedRows* composed, const PageFrame& frame) const;
    void composePage(Picture& pic, int x0);
    std::optional<QList<ComposedRows::Span>> composeChangedRows(Picture& pic, int x0, const PageFrame& frame);
    BackPlace placeInBack(int x0) const;
    void drawPlaced(Picture& pic, const BackPlace& place);
    // The row of the back buffer where the picture's top row goes.
    int pictureTopInBack() const;
    QRect caretBox(int x0) const;
    static ComposedRows::Span rowsOf(const QRect& box);
    QRect drawCaretOnBack(int x0);
    bool moveCaretAlone(Picture& pic, int x0, const PageFrame& frame, bool showCaret);
    void composeForPaint();
    void paintBackground(QPainter& painter, const QRegion& area) const;
    void redrawWhole();
    void renderWhole(bool drawOver);
    void drawTextInto(Picture& pic, int x0);
    void drawInsetShadow();
    int textSourceX() const;
    void drawCaretLine(Graphics& g, int x0, int shift);
    void drawTypedLines(int x0);
    QList<TypedLine> typedLines() const;
    int cachedLineAt(int top) const;
    bool typedLinesDrawAlone() const;
    ComposedRows::Span typedLineRows(const TypedLine& typed) const;
    bool typedLineComposesAlone(const TypedLine& typed) const;
    void putTypedLine(Graphics& back, QPoint at, const TypedLine& typed);
    void redrawRightBorder(Graphics& back, const QList<ComposedRows::Span>& rows);

    // The selection picture.
    void drawSelPic();
    bool drawSelectionPicture();
    void composeSelectionOverText();
    bool selectionOnScreen() const;
    void showSelection(bool ontoBack);
    // The bands a picture was composed of, while its pixels are still those; null for any other picture.
    const ComposedRows* composedRowsOf(Picture& pic);
    void takeTextPicture(bool textRowsKnown);
    void composeSelectionLines(Picture& target, QPoint at);
    void placeSelectedLine(Picture& target, QPoint at, Picture& picture, int line, int top);
    void drawLineWithInk(Graphics& g, QPoint at, Picture& picture, int line, int top);
    // Paints the black band under one selected character and widens the line's selectionDict entry.
    void drawSelectionBand(Graphics& g, int line, int x, int baseline, int pictureHeight, double advance);

    // The page-break and step-marker strips of the last pass.
    std::unique_ptr<Picture> pageBreakStrip;
    std::unique_ptr<Picture> stepMarkerStrip;
    // A key's redraw draws the text picture over, in the rows that changed, rather than anew.
    bool drawingOverTextPicture = false;
    // The text picture shows the edit of the key in progress as a whole redraw draws it: set by
    // renderEditForWholeRedraw until the next render pass or SetPic.
    bool wholeTextDrawnForKey = false;
    bool painting = false;
    // The line bands of the text picture as the last full pass drew it, while its pixels are still these.
    ComposedRows textpicRows;
    qint64 textpicRowsPixels = 0;
    // The same for the selection picture: the text picture's bands with the highlighted lines over them.
    ComposedRows seltextpicRows;
    qint64 seltextpicRowsPixels = 0;
    // The selection is on the back buffer but not yet in the selection picture.
    bool selectionPictureBehind = false;
    std::optional<ComposedPage> backPage;
    // The back buffer holds a composed picture, or drawing onto one since: the control may show it.
    bool backShown = false;
    // The rows where drawing straight onto the back buffer (a typed line) left it unlike its record.
    QList<ComposedRows::Span> backStrays;
    std::unique_ptr<Picture> measurePic;
};
