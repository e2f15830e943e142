#pragma once

#include "platform/FailureGuarded.h"

#include <QPointer>
#include <QScrollBar>
#include <QWidget>

class ListCanvas;

// The PowerView list's scroll bar: moving it redraws its list unless the list is moving it itself.
class ListScrollbar : public FailureGuarded<QScrollBar>
{
    Q_OBJECT

public:
    explicit ListScrollbar(QWidget* parent = nullptr);

    QPointer<ListCanvas> myCanvas;
};

// The PowerView panel's hierarchical list: its rows are drawn in the display font at the panel's text
// size, wrapping at the list's width less leftPadding, padding and 20.
class ListCanvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit ListCanvas(QWidget* parent = nullptr);

    // Rebuilds the rows and draws the picture anew.
    virtual void updateCanvas();
    // Takes the defaults of the settings left at 0 and ties the scroll bar the owner hands over in
    // setControls; runs once (the framework does it when the list first shows).
    void Event_Open();
    // Takes a new text size for the rows; with redraw the list is laid out and drawn at once.
    void setTextSize(int size, bool redraw);
    // Shows another cell set of the rows (0: the outline texts); a list without rows keeps its view.
    void setView(int view, bool redraw);

    int TextSize = 0;
    bool noRender = false;
    bool Hierarchical = false;
    int leftPadding = 0;
    int padding = 0;
    bool showRowPics = false;
    int defaultLM = 0;
    // The cell set the rows show (0 outline, 1 script, 2 notes) and the current row (-1 for none).
    int viewIndex = 0;
    int ListIndex = -1;
    QPointer<ListScrollbar> myScrollbar;

Q_SIGNALS:
    void setControls();
    void Open();
    void MouseEnter();
    void MouseDown(int x, int y);
    void GotFocus();

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool mOpened = false;
};
