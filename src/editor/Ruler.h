#pragma once

#include "platform/FailureGuarded.h"

#include <QList>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CanvasField;
class Graphics;
class Picture;

// A horizontal ruler over a field: the page width in inches with a left and a right indent marker. The
// field moves the markers to the indents of the paragraph at the caret; the user drags them and the
// host hears where they were dropped. A ruler x counts pixels from the ruler's left end (the page's
// left edge); control x = ruler x - XOffset.
class Ruler : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    static constexpr int designedHeight = 16;

    explicit Ruler(QWidget* parent = nullptr);
    ~Ruler() override;

    // Runs once: on first show, or earlier when the owner asks, after the field bound its resolution
    // and page width.
    void Event_Open();
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);

    void buildRuler();
    void drawRuler();
    void drawDrag(int x);
    void buildDragLine();
    void buildTabs();
    void renderRuler();
    int getOffset();
    void savePic();
    void restorePic();
    void buildDivider(int x);
    void updateCanvas(int x);
    bool checkInterval(int x) const;
    void drawGradient(Graphics& g);

    std::unique_ptr<Picture> ruler;
    int rulerDPI = 0;
    bool LeftTab = true, RightTab = true;
    float DefaultLeft = 0.25F, DefaultRight = 0.25F;
    int LeftPos = 0, RightPos = 0;
    std::unique_ptr<Picture> dragLine;
    bool DraggingLeft = false;
    std::unique_ptr<Picture> tempRuler;
    bool DraggingRight = false;
    float LeftMaxRight = 2.5F;
    float RightMaxLeft = 2.5F;
    int lastX = 0;
    qint64 lastClickTicks = 0;
    int lastClickX = 0, lastClickY = 0;
    float zoom = 0;
    int rulerWidth = 0;
    std::unique_ptr<Picture> rulertab, rulertabdim;
    int lastPos = 0;
    QImage divider;
    QPointer<CanvasField> myCanvas;
    QList<int> interval;
    bool Snap = false;
    QPointer<QScrollBar> myScrollbar;
    bool NoUpdate = false;
    bool AutoScroll = false;
    int BorderOffset = 0;
    int XOffset = 0;
    bool GradientBackground = false;

    // The host's answer to a key; without one the key is not handled.
    std::function<bool(const QString& key)> KeyDown;
    // The clock in ticks (1/60 s); tests inject their own.
    std::function<qint64()> tickSource;
    // What the control shows; paintEvent only copies it.
    const QImage& shownImage() const;

Q_SIGNALS:
    void Open();
    void Paint(Graphics& g);
    void GotFocus();
    void LostFocus();
    void MouseEnter();
    void MouseExit();
    void MouseMove(int x, int y);
    void MovedLeftTab(float newPos, float oldPos);
    void MovedRightTab(float newPos, float oldPos);
    void Dragging(int x);
    void MouseDrag(int x, int y);
    void MouseUp(int x, int y);
    void DoubleClickAction();

protected:
    QSize sizeHint() const override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The scroll bar under the ruler: a bound field's range, else the scale past the control's width.
    void fitScrollbar();
    void drawScale(Graphics& g, int height);
    void drawMarkers(Graphics& g);
    Picture& controlPicture();
    void drawFrame(Graphics& g, int x) const;
    void startDrag(int x, int rulerX);
    void holdAtLimit(int rulerX);
    int scrollValue() const;
    qint64 ticks() const;

    // Everything the scale is drawn from.
    struct Scale
    {
        float zoom = 0;
        int dpi = 0;
        int width = 0;
        int height = 0;
        float defaultLeft = 0;
        float defaultRight = 0;
        QString font;
        int fontSize = 0;
        bool operator==(const Scale&) const = default;
    };
    Scale scaleState() const;
    void buildScale();

    // Everything the scale, the markers and the control's picture are drawn from.
    struct Shown
    {
        Scale scale;
        QSize size;
        int offset = 0;
        bool leftTab = false;
        bool rightTab = false;
        int leftPos = 0;
        int rightPos = 0;
        bool draggingLeft = false;
        bool draggingRight = false;
        bool gradient = false;
        bool enabled = false;
        bool operator==(const Shown&) const = default;
    };
    Shown shownState();

    bool opened = false;
    bool painting = false;
    std::unique_ptr<Picture> controlPic;
    // What the control's picture was last rendered from, and the cache key of its pixels then: a render
    // from the same values (after every key, and at every paint) leaves the picture as it is.
    std::optional<Shown> mShown;
    qint64 mShownPixels = 0;
    // A render's pictures, what they were drawn from and the cache key of the control's pixels then.
    struct Rendered
    {
        std::unique_ptr<Picture> ruler;
        std::unique_ptr<Picture> control;
        Shown shown;
        qint64 pixels = 0;
    };
    // The render before the last, untouched since: a caret going back and forth between paragraphs of
    // two margins (a Return into the next element, a Backspace back) takes it back rather than drawing.
    std::optional<Rendered> mPreviousRender;
    // The last render's pictures, moved out, while nothing has drawn on them since; a gradient background
    // keeps columns from renders before, so it is drawn on again in place.
    std::optional<Rendered> takeLastRender();
    bool takesBackPreviousRender(const Shown& wanted) const;
    // The scale without the markers, and what it was drawn from.
    std::unique_ptr<Picture> scalePic;
    Scale mScale;
};
