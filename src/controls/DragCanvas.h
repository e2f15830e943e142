#pragma once

#include "controls/DragPic.h"
#include "platform/FailureGuarded.h"

#include <QPoint>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DragCanvas;
class Graphics;
class KTBMenuPresenter;
class Picture;
class QAction;
class QMenu;
class QPainter;
class QTimer;
class dragTimer;

// The card view's scroll bar: moving it scrolls its view unless the view is moving it itself.
class dragScrollbar : public FailureGuarded<QScrollBar>
{
    Q_OBJECT

public:
    explicit dragScrollbar(QWidget* parent = nullptr);

    QPointer<DragCanvas> myCanvas;
};

// What the card view needs of the window that holds it, which lives in a higher layer.
class DragCanvasHost
{
public:
    virtual ~DragCanvasHost() = default;
    // The PowerView colour of a 0-based step.
    virtual QColor stepColor(int step) const { return QColor(255, 255, 255); }
    // The step row a scene card's scene belongs to (the scene list's step column less one).
    virtual int sceneStep(int scene) const { return scene; }
    // The script text between two positions of the script field.
    virtual QString sceneContent(int start, int end) const { return {}; }

    // ---- what the enlarged card reads of the window and posts to it ----
    // A cell of a step row (3 content, 6 script, 7 its styles, 8 notes); empty for a row that is not there.
    virtual QString stepCell(int row, int column) const { return {}; }
    // The font of the script field (view 1) or of the notes field (any other view); empty for none.
    virtual QString fieldFont(int view) const { return {}; }
    // The deferred action waiting to run, and posting one.
    virtual QString glitchAction() const { return {}; }
    virtual void runGlitchTimer(const QString& action) {}
};

// The step-card canvas: one card per step (or scene) in a grid cardsAcross wide on a sheet the scroll bar
// moves over. Cards keep their finished pictures; a pass composes the visible ones into mBuffer, which
// painting copies. A card dragged to a new place is reported with its insertion position.
class DragCanvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit DragCanvas(QWidget* parent = nullptr);
    ~DragCanvas() override;

    // ---- the grid ----
    // Appends a card; a grid card takes the grid's size and place whatever is passed in.
    void createCard(int width, int height, const QString& title, const QString& content, const QColor& color,
                    int x, int y, int index, bool helpTag);
    void setScrollMax();
    void setCardsAcross(int across);
    // Follows a change of the canvas size.
    void resize();
    // Lays everything out again for the present settings.
    virtual void refreshCanvas();
    // Removes every card and puts the per-project state back; with redraw also the scroll range.
    void reset(bool redraw);
    // Makes the card at a list position current, scrolled into view when asked.
    void setIndex(int position, bool scroll, bool redraw);
    // A scroll value at which the card at a list position is wholly in view.
    int getScrollValue(int position);
    void setScrollbar(int value, bool render);
    // Every card's header colour from the structure again.
    void setColors();
    void setFont(const QString& font, int size, bool refresh);
    // Takes the defaults of the settings left at 0 or empty and ties the scroll bar the owner hands
    // over in setControls; runs once (the framework does it when the view first shows).
    void Event_Open();

    // ---- input ----
    // The scroll keys move the scroll bar; every key is taken.
    bool Event_KeyDown(const QString& key);
    // True when the press is followed: a press on a card starts dragging a copy of it.
    bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    // The card at a sheet position, the one drawn last where cards overlap; nil for none.
    DragPic* picHit(int x, int y) const;
    // The clock of double clicks, in ticks of 1/60 s; tests replace it.
    static inline std::function<qint64()> tickCount;

    // ---- drawing ----
    void drawPic();
    // Draws the cards overlapping the canvas-sized region at (x, y) of the sheet; finds the insertion marker.
    void redraw(Graphics& g, int x, int y);
    // A band from row top, height + 1 rows blending from topColor to bottomColor, its first row in lineColor.
    static void drawGradient(Graphics& g, int top, int height, const QColor& topColor,
                             const QColor& bottomColor, const QColor& lineColor);
    void drawCard(DragPic& card);

    // The grid's card width and height (limited to the canvas when asked).
    int cardWidth() const;
    int cardHeight(bool limited) const;
    static int getX(int x) { return x < 0 ? 0 : x; }
    static int getY(int y) { return y < 0 ? 0 : y; }

    const std::vector<std::shared_ptr<DragPic>>& cards() const { return mPics; }
    int insertPosition() const { return insertPos; }
    Picture* buffer() const { return mBuffer.get(); }

    // The window it reads from; none leaves every card white and scenes without text.
    std::unique_ptr<DragCanvasHost> host;
    bool showPVColor = false;
    bool maximized = false;
    bool increasing = false;
    bool animating = false;
    bool noRender = false;
    bool SceneMode = false;
    int padding = 0;
    int cardsAcross = 0;
    int cardPadding = 0;
    int currentIndex = 0;
    int oldScrollValue = 0;
    int oldDragIndex = -1;
    int oldDropIndex = -1;
    QString TextFont;
    int TextSize = 0;
    QString label;
    QPointer<dragScrollbar> myScrollbar;

    // ---- the enlarged card and its animation ----
    // Grows the current card, unless a card is enlarged or moving or there is no current card.
    void maximizeCard();
    // The row of the enlarged (or last hit) card; the current position when no card was hit.
    int getMaximizedIndex() const;
    // While a card is enlarged: a step card shows its outline (0), script (1) or notes (any other view); on
    // scene cards the scene card at that grid position is enlarged in its place.
    void setView(int view);
    // Starts growing hitCard, or shrinking the enlarged card back to its place in the grid.
    void animateCard();
    // Draws the animation's next frame, or ends it.
    void setSize();
    // The enlarged picture of a card: header, the card's content wrapped below it, the scroll bar in lines.
    void createMaxPic(const DragPic& pic);
    void createMaxHeader();
    // Breaks text into the lines of the enlarged card (nLines, lines).
    void wrapText();
    // Draws the lines shown from the scroll bar's value into maxContentPic and sets the line range.
    void renderText();
    // Gives the scroll bar back the grid's settings kept while a card was enlarged.
    void resetScrollbar();
    // Repaints for the scroll bar's value: the grid, or the enlarged card's text.
    void scrollPic();

    dragTimer* myTimer = nullptr;
    int timerCounter = 0;
    int timerMax = 7;
    // The animated card's header height, which each drawing of it moves by 2.
    int lastHeaderHeight = 20;
    int viewIndex = 0;
    QString text;
    // Line k of text starts at nLines[k] (1-based); nLines[lines + 1] is the position after the text.
    std::vector<int> nLines;
    int lines = 0;
    int linesperCard = 0;
    int firstScrollChar = 0;
    int oldScrollMax = 0;
    int oldScrollPageStep = 0;
    int oldScrollLineStep = 0;
    QString maxhTitle;
    QColor maxhColor;
    bool hasNotesIcon = false;
    bool hasScriptIcon = false;
    bool hasOutlineIcon = false;
    int notesX = 0;
    int scriptX = 0;
    int outlineX = 0;
    std::unique_ptr<Picture> maxPic;
    std::unique_ptr<Picture> maxHeaderPic;
    std::unique_ptr<Picture> maxContentPic;
    // Character widths of the enlarged card's font at TextSize, by code.
    std::vector<double> regWidths;

Q_SIGNALS:
    void setControls();
    void Open();
    void GotFocus();
    void cardClick(int index);
    void dragInfo(int index, int insertPosition);
    void dropCard(int index, int insertPosition);
    void DoubleClickAction();

protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void addCard(const std::shared_ptr<DragPic>& card);
    void resizeCard(int position, int row, int x, int y, int width, int height);
    // The number of cards the scroll range counts: not the help tag, dragged copy or enlarged card.
    int gridCardCount() const;
    void createArrows();
    // Wraps a card's text into lines of maxWidth and draws them from firstBaseline down, stopping where a
    // baseline would fall below maxBaseline - 5.
    void renderCard(const QString& cardText, int maxWidth, int maxBaseline, Graphics& g, int firstBaseline);
    void createFontArrays();
    void drawMarker(Graphics& g, const DragPic& card, int viewTop);
    int scrollValue() const;
    std::shared_ptr<DragPic> createDragCard(const DragPic& card, int pointerX, int pointerY);
    int stepOf(const DragPic& card) const;

    std::vector<std::shared_ptr<DragPic>> mPics;
    std::shared_ptr<DragPic> dragCard;
    std::unique_ptr<Picture> mBuffer;
    std::unique_ptr<Picture> downArrow, upArrow, leftArrow, rightArrow;
    std::vector<double> regCardWidths;
    int insertPos = -1;
    int mLastX = 0;
    int mLastY = 0;
    // The pointer in view terms, which the edge timer repeats while the pointer rests.
    QPoint mPointer;
    QTimer* mEdgeTimer = nullptr;
    // Whether the present press is followed to its release.
    bool mFollowing = false;
    qint64 lastClickTicks = 0;
    int lastClickX = 0;
    int lastClickY = 0;
    std::shared_ptr<DragPic> hitCard;
    bool mOpened = false;
    QString mStartFont;
    int mStartSize = 0;

    // ---- the enlarged card and its animation ----
    // Builds the enlarged card again for a new canvas size, its text wrapped anew from the first line shown.
    void resizeMaximized();
    // A text area of the enlarged card, black text in the font at TextSize.
    std::unique_ptr<Picture> contentPicture(int width, int height, const QString& font) const;
    // The font the enlarged card's view shows its text in.
    QString viewFont() const;
    // Header, text area and frames into maxPic.
    void composeMaxPic();
    void drawMaxTitle(Graphics& g, const QString& title, int baseline);
    double textCharWidth(char32_t code) const;
    // Whether a list position holds a card of the grid (not the enlarged copy or a help tag).
    bool isGridPosition(int position) const;
    int XInterval = 0;
    int YInterval = 0;
    int widthInterval = 0;
    int heightInterval = 0;

    // ---- card faces, scrolling, the card menu, views and colours ----
public:
    // Every card but an enlarged card's own copy on the grid again, cards W / 1.5 high, faces dropped.
    void updateCards();

    // Moves the scroll bar by a wheel's delta, unless everything fits.
    void verticalScroll(int delta);
    // The grid's scroll range kept while a card is enlarged, counting every entry of the card list.
    void setOldScrollValues();

    // An enlarged card's text area: line height and ascent of its font, its top inset and the line the
    // text must reach.
    struct TextArea
    {
        int lineHeight = 0;
        int ascent = 0;
        int padding = 0;
        int limit = 0;
    };
    // The first shown line after a new wrap, and the scroll bar's least maximum.
    struct TextScroll
    {
        int line = 1;
        int last = 1;
    };
    // After the enlarged card's text was wrapped again: shows the line that holds firstScrollChar, or
    // earlier lines where the text from it would leave the area's bottom empty.
    void scrollCheck();
    // The line holding firstChar (line starts as wrapping gives them: 0, 1, ..., length + 1), moved
    // back while the text from it would leave the area's bottom empty.
    static TextScroll textScroll(const QString& text, const std::vector<int>& starts, bool scriptView,
                                 int firstChar, const TextArea& area);

    // One scene of the script, characters start to end, in the cards' compact form without its heading.
    QString getSceneContent(int start, int end) const;

    // The pointer moves with no button down: the card under it, and the help tag of an icon there.
    void Event_MouseMove(int x, int y);
    // The help tag of the icon under the pointer (sheet terms over the grid, view terms over an enlarged
    // card); MouseOver for each move over one.
    void overIcon(int x, int y);
    // Acts on a release over an icon (y in sheet terms): the zoom box grows its card; over an enlarged card
    // the restore box shrinks it and the view icons switch its text. False when no icon was hit.
    bool clickIcon(int x, int y);
    // Shows a help tag below the pointer; one at a time.
    void createHelpTag(const QString& text, int x, int y);
    void clearHelpTag();
    bool showingHelpTag = false;

    // The context menu, made once when the canvas opens: "Cards Across" 1 to 10, "Use PowerView Colors".
    void buildMenu();
    // Marks the present choices and pops the menu up at the pointer; a choice applies once it closes and
    // changes the open project only.
    void openMenu();
    std::unique_ptr<QMenu> Menu;
    // The menu's "Use PowerView Colors", owned by Menu.
    QAction* colorsChoice = nullptr;
    // Shows the context menu; tests put in one that chooses. The desktop's own when none is set.
    std::unique_ptr<KTBMenuPresenter> menuPresenter;

Q_SIGNALS:
    void MouseOver(int index, const QString& text);

private:
    // An icon's hot area, both ends included, its help text and the view it shows (none: it grows or
    // shrinks the card).
    struct IconZone
    {
        int left, right, top, bottom;
        QString text;
        int view = -1;
        bool holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    };
    // The zoom box of the card under the pointer, in sheet terms.
    std::optional<IconZone> zoomZone() const;
    // The first of the enlarged card's header zones whose x range holds x.
    std::optional<IconZone> headerZoneAt(int x) const;
    void showTagOverEnlargedCard();
    void paintTagOverEnlargedCard(QPainter& painter) const;
    std::shared_ptr<DragPic> cardAt(int x, int y) const;
    // A help tag's box with the title, and its shadow.
    static std::shared_ptr<Picture> tagPicture(const QString& text, int w, int h);
    // The picture with a grey band below and right of its w x h box, its white see-through and the band
    // fading outwards; the box as opaque as boxInMask is dark.
    static std::shared_ptr<Picture> withShadow(Picture& picture, int w, int h, const QColor& boxInMask);
    void applyMenuChoice(const QAction& chosen, bool colorsMark);
    // Grid slots for the cards at the present width and the given card height; faces dropped.
    void layOutCards(int cardHeight);
    int faceHeaderHeight(const DragPic& card);
    void drawZoomBox(Graphics& g, int width) const;
    void drawTitle(Graphics& g, const QString& title, int x, int y);
};
