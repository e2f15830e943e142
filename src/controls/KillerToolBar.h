#pragma once

#include "controls/KTBButton.h"
#include "controls/KTBList.h"
#include "platform/FailureGuarded.h"

#include <QColor>
#include <QImage>
#include <QMetaMethod>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Graphics;
class KTBMenuPresenter;
class KTBStyle;
class Picture;
class QAction;
class QMenu;

// The self-drawn toolbar: a row (or column) of buttons, spacers and embedded controls taken from its
// catalogue, shown in one of five display styles through a drawing style. What does not fit goes behind
// an overflow arrow and its menu. The bar tells its window which button or menu item was used.
//
// A window sets it up with Setup, fills the catalogue with CreateButton, CreateSpacer and CreateControl in
// display order, sets the first button states and calls Update. State changes are made on the catalogue
// and show after the next Update.
class KillerToolBar : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    // Display styles: 0 "Big Icons with Labels", 1 "Small Icons with Labels", 2 "Big Icons",
    // 3 "Small Icons", 4 "Labels Only"; 5 opens the customise dialog.
    static const QStringList& styleNames();

    explicit KillerToolBar(QWidget* parent = nullptr);
    ~KillerToolBar() override;

    // Set-up and catalogue.
    void Setup(const QString& name, int left, int top, int width, int height, bool vertical,
               std::shared_ptr<KTBStyle> drawingStyle, int displayStyle, bool preference, int iconSize);
    // The name Setup gave: its special names ("Character Toolbar", ...) choose the bar's spacing and
    // height, and the customise dialog's title shows it. The window may name the control otherwise.
    const QString& Name() const { return mName; }
    void CreateButton(const QString& name, const QString& caption, const QString& helpTag,
                      std::shared_ptr<Picture> icon, std::shared_ptr<Picture> iconMask,
                      std::shared_ptr<Picture> icon16, std::shared_ptr<Picture> iconMask16, bool visible,
                      bool enabled, QMenu* menu, bool sticky);
    void CreateSpacer(bool visible);
    void CreateControl(const QString& name, const QString& caption, const QString& helpTag, bool visible,
                       QWidget* control, bool stretch);

    // Display and drawing style.
    bool UseIcon() const { return mUseIcon; }
    bool UseCaption() const { return mUseCaption; }
    bool Vertical() const { return mVertical; }
    void SetToolbarStyle(int style);
    int GetToolbarStyle() const;
    // The style number last stored (GetToolbarStyle reads the flags instead).
    int toolbarStyle() const { return mToolbarStyle; }
    void SetButtonStyle(std::shared_ptr<KTBStyle> drawingStyle);
    bool isPreference() const { return mIsPreference; }
    bool foundStretch() const { return mFoundStretch; }

    // Button states, looked up by name ignoring case; they change the catalogue.
    bool ButtonEnabled(const QString& name);
    void EnableButton(const QString& name, bool enabled, bool redraw);
    bool ButtonSelected(const QString& name);
    void SelectButton(const QString& name, bool selected, bool redraw);
    void EnableAll(bool enabled);
    void DeselectAllButtons();
    void setButtonColor(const QString& name, const QColor& colour, bool redraw);
    void setButtonIcon(const QString& name, std::shared_ptr<Picture> icon, std::shared_ptr<Picture> mask,
                       int size, bool redraw);

    // Icon preparation: a new picture of pic fitted into a size x size square, proportions kept; the left
    // (icon) and right (mask) halves of a strip.
    static std::shared_ptr<Picture> IconResize(Picture& pic, int size);
    static std::shared_ptr<Picture> ExtractIcon(Picture& strip);
    static std::shared_ptr<Picture> ExtractMask(Picture& strip);

    // Order of the catalogue: moves the entry at from so that it ends at to, then renumbers.
    void ReplaceArrayItem(int from, int to);
    void ReIndexArray();

    // Layout and painting.
    virtual void Update();
    virtual void refreshToolbar();
    void refreshButtons();
    // False when no buffer could be made: the caller draws nothing (the program is told and quits).
    bool PrepareBuffer();
    bool IsDragging() const { return mIsDragging; }

    // Mouse and window state.
    void MouseClick(KTBButton& button);
    void HelpTagShow(const QString& text);
    void LostFocus(bool lost);

    // Drawing helpers the drawing style uses.
    void DrawMultiLineText(Graphics& g, const QString& text, int left, int bottom, int limit, int areaWidth);
    void DrawGradient(Graphics& g, int x, int y, int width, int height, const QColor& first,
                      const QColor& second);

    // The off-screen picture of the painted bar; nullptr before the first paint.
    Picture* buffer() const { return gBuffer.get(); }
    // The bar's own drawing surface: what it shows on screen.
    Graphics& controlGraphics();
    // The overflow menu of the last paint.
    QMenu* moreMenu() const { return MoreMenu.get(); }
    bool hasMoreButtons() const { return hasMore; }
    int totalVisibleButtons() const { return TotalVisibleButtons; }
    int lastButtonEnd() const { return LastButtonEnd; }

    // Where a drop-down menu opens, in screen coordinates, from the window's and the control's places.
    static QPoint dropDownPoint(const QPoint& windowTopLeft, const QRect& control, const KTBButton& button,
                                bool vertical);

    // Seam: how menus are shown (tests choose or dismiss).
    void setMenuPresenter(std::shared_ptr<KTBMenuPresenter> presenter);
    // Told when the bar's buffer cannot be made; by default the program says so and quits.
    using BufferFailureReporter = std::function<void()>;
    static void setBufferFailureReporter(BufferFailureReporter reporter);
    // What the bar shows now.
    QImage shownImage();
    // Whether the framework erases under the bar: only while an embedded control is shown on it.
    bool eraseBackground() const { return mEraseBackground; }

    std::vector<std::shared_ptr<KTBButton>> ButtonsUsed;
    std::vector<KTBList> ButtonsAvail;
    std::shared_ptr<KTBStyle> ButtonStyle;
    bool SmallIcon = false;
    int DefaultStyle = 0;
    bool hasLostFocus = false;
    bool IsSelected = false;
    bool NoCustomize = false;
    bool resizing = false;
    int lastWidth = 0;

Q_SIGNALS:
    // A button was clicked (its Name and Caption) or a menu item chosen (its tag and text).
    void Action(const QString& name, const QString& caption);
    // The pointer came onto a button (its Name), or the hover was cleared (empty).
    void MouseOver(const QString& name);
    // A help text to show, or empty to hide it.
    void HelpTagText(const QString& text);
    void Resized(int left, int top, int width, int height);
    // The pointer left the bar.
    void MouseExit();

protected:
    // A new picture for the buffer, or nullptr when it cannot be made.
    virtual std::unique_ptr<Picture> newBufferPicture(int width, int height);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Names of bars, buttons and menus are matched ignoring case.
    static bool sameName(const QString& a, const QString& b)
    {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    }
    KTBList* entryNamed(const QString& name);

    // Height, measurement and embedded controls.
    void SetBarHeight(int height);
    int GetButtonHeight();
    void StretchControl();
    void RefreshControls();
    int GetAvailableButtonWidth(KTBList& entry, Picture* icon, int inset);
    int GetAvailableButtonHeight(KTBList& entry, Picture* icon, int inset);
    int GetTextHeight(Graphics& g, const QString& text, int limit);
    Graphics& measuringGraphics();

    // Painting.
    void PrepareButtons(int x, int y, int width, int height);
    void DrawButtonsPaint(KTBButton& button);
    void DrawButtonsHide(KTBButton& button);
    void SetErase();
    void DrawButton(int x, int y, int width, int height);
    void Event_Paint();

    // Mouse.
    bool Event_MouseDown(int x, int y, bool contextual);
    void Event_MouseUp(int x, int y);
    void Event_MouseMove(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseExit();
    std::shared_ptr<KTBButton> GetCurrentButton(int x, int y);
    void MouseOverAt(int x, int y);
    void ResetMouse();
    void PreferenceChanged(int x, int y);
    int lastShownIndex() const;
    bool takesTheMouse(const KTBButton& button) const;
    void repaintPlain(KTBButton& button);
    // Draws the entry's button again in its new enabled and selected state, alone, when the bar is laid
    // out as its catalogue but for that state; false when the bar must be laid out whole.
    bool redrawnAlone(const KTBList& entry);
    // The laid-out button of the entry when every laid-out button shows its entry as it is, the entry's
    // enabled and selected state aside; nullptr otherwise.
    KTBButton* laidOutButtonOf(const KTBList& entry) const;

    // Menus and dragging.
    bool MouseDownCheck(int x, int y, bool command);
    // after runs once the menu has closed: whether an item was chosen, and its tag.
    void ShowPopUpMenu(std::shared_ptr<QMenu> menu, const QPoint& at,
                       std::function<void(bool chosen, const QString& tag)> after);
    void menuClosed(QAction* chosen, const std::function<void(bool, const QString&)>& after);
    // A press of a button whose menu the main window builds has it rebuilt and takes the fresh menus.
    void takeWindowMenus(const QString& pressedName);
    QPoint windowTopLeft() const;
    QRect placeInWindow() const;
    void ShowToolbarMenu();
    void CustomizeToolbar();
    void DragReorderHor(int x, int upperBound);
    void DragReorderVert(int y, int upperBound);
    void dragReorder(int position, int dragStart, int upperBound, bool vertical);
    void trackPlainPress(int x, int y);

    // A window's handler is called only when it has one.
    template <typename Signal> bool hasHandler(Signal signal) const
    {
        return isSignalConnected(QMetaMethod::fromSignal(signal));
    }

    bool mVertical = false;
    bool mUseCaption = false;
    bool IsMouseDown = false;
    std::shared_ptr<KTBButton> initialButton;
    bool mIsDragging = false;
    int DragX = 0;
    int DragY = 0;
    int DragIndex = 0;
    int DragIndexOld = 0;
    bool mUseIcon = false;
    int mToolbarStyle = 0;
    int DragEnd = 0;
    std::shared_ptr<QMenu> MoreMenu;
    bool hasMore = false;
    bool mIsPreference = false;
    std::shared_ptr<KTBButton> MouseMoveBtn;
    bool HasReset = false;
    QString DragDirection;
    int mIconSize = 0;
    QString mName;
    std::unique_ptr<Picture> gBuffer;
    // The buffer as the last full pass left it before its buttons were drawn.
    std::unique_ptr<Picture> mBackground;
    bool MouseExitedButton = false;
    std::shared_ptr<KTBButton> StretchBtn;
    int StretchWidth = 0;
    int LastButtonEnd = 0;
    int StretchStart = 0;
    int StretchDefault = 0;
    bool mFoundStretch = false;
    int TotalVisibleButtons = -1;

    // What the control shows: rectangles of the buffer are copied here, and a paint only copies it.
    std::unique_ptr<Picture> mScreen;
    // A press answered false ends there: its moves and its release are not handled.
    bool mPressTaken = false;
    // The buffer could not be made; its failure message has been queued once.
    bool mBufferFailed = false;
    bool mEraseBackground = false;
    std::shared_ptr<KTBMenuPresenter> mPresenter;
};
