#pragma once

#include "platform/FailureGuarded.h"

#include <QPointer>
#include <QScrollBar>
#include <QWidget>

class DragCanvas;
class QTimer;

// The card view's scroll bar: moving it scrolls its view unless the view is moving it itself.
class dragScrollbar : public FailureGuarded<QScrollBar>
{
    Q_OBJECT

public:
    explicit dragScrollbar(QWidget* parent = nullptr);

    QPointer<DragCanvas> myCanvas;
};

// The step-card canvas: a grid of cards cardsAcross wide, drawn in the display font.
class DragCanvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit DragCanvas(QWidget* parent = nullptr);

    // Lays the cards out anew for the present size and draws them.
    virtual void refreshCanvas();
    // Takes the defaults of the settings left at 0 or empty and ties the scroll bar the owner hands
    // over in setControls; runs once (the framework does it when the view first shows).
    void Event_Open();
    // An empty canvas in the font it opened with; with redraw it also scrolls to the top and draws.
    void reset(bool redraw);

    bool showPVColor = false;
    bool maximized = false;
    bool increasing = false;
    bool animating = false;
    bool noRender = false;
    bool SceneMode = false;
    int padding = 0;
    int cardsAcross = 0;
    int cardPadding = 0;
    QString TextFont;
    int TextSize = 0;
    QString label;
    QTimer* dragTimer = nullptr;
    QPointer<dragScrollbar> myScrollbar;

Q_SIGNALS:
    void setControls();
    void Open();
    void GotFocus();
    void cardClick(int index);
    void dragInfo(int index, int insertPosition);
    void dropCard(int index, int insertPosition);

protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool mOpened = false;
    QString mStartFont;
    int mStartSize = 0;
};
