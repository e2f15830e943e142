#include "controls/ListCanvas.h"

#include "platform/FailureTrail.h"

ListScrollbar::ListScrollbar(QWidget* parent) : FailureGuarded(Qt::Vertical, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (myCanvas && !myCanvas->noRender)
            myCanvas->updateCanvas();
    });
}

ListCanvas::ListCanvas(QWidget* parent) : FailureGuarded(parent) {}

void ListCanvas::updateCanvas()
{
    withTrail("ListCanvas.updateCanvas", [&] { update(); });
}

void ListCanvas::setTextSize(int size, bool redraw)
{
    withTrail("ListCanvas.setTextSize", [&] {
        TextSize = size;
        if (redraw)
            updateCanvas();
    });
}

void ListCanvas::Event_Open()
{
    if (std::exchange(mOpened, true))
        return;
    withTrail("ListCanvas.Open", [&] {
        Q_EMIT setControls();
        if (myScrollbar) {
            myScrollbar->myCanvas = this;
            noRender = true;
            myScrollbar->setRange(0, 0);
            myScrollbar->setValue(0);
            myScrollbar->setSingleStep(1);
            myScrollbar->setPageStep(1);
            noRender = false;
        }
        if (leftPadding == 0)
            leftPadding = Hierarchical ? 30 : 10;
        defaultLM = leftPadding;
        if (padding == 0)
            padding = 10;
        if (TextSize == 0)
            TextSize = 12;
        Q_EMIT Open();
    });
}

void ListCanvas::setView(int view, bool redraw)
{
    withTrail("ListCanvas.setView", [&] {
        viewIndex = view;
        if (redraw)
            updateCanvas();
    });
}

void ListCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void ListCanvas::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    Q_EMIT MouseEnter();
}

void ListCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Q_EMIT GotFocus();
}
