#include "controls/DragCanvas.h"

#include "app/MethodsSounds.h"
#include "platform/FailureTrail.h"

#include <QTimer>

dragScrollbar::dragScrollbar(QWidget* parent) : FailureGuarded(Qt::Vertical, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (myCanvas && !myCanvas->noRender)
            myCanvas->update();
    });
}

DragCanvas::DragCanvas(QWidget* parent) : FailureGuarded(parent) {}

void DragCanvas::refreshCanvas()
{
    withTrail("DragCanvas.resfreshCanvas", [&] { update(); });
}

void DragCanvas::Event_Open()
{
    if (std::exchange(mOpened, true))
        return;
    withTrail("DragCanvas.Open", [&] {
        label = QStringLiteral("Zoom");
        dragTimer = new QTimer(this);
        dragTimer->setInterval(20);
        if (cardsAcross == 0)
            cardsAcross = 3;
        if (padding == 0)
            padding = 10;
        if (cardPadding == 0)
            cardPadding = 10;
        if (TextFont.isEmpty())
            TextFont = Methods::DisplayTextFont;
        if (TextSize == 0)
            TextSize = Methods::DisplayTextSize;
        mStartFont = TextFont;
        mStartSize = TextSize;
        Q_EMIT setControls();
        if (myScrollbar)
            myScrollbar->myCanvas = this;
        Q_EMIT Open();
    });
}

void DragCanvas::reset(bool redraw)
{
    withTrail("DragCanvas.reset", [&] {
        maximized = false;
        if (mOpened) {
            TextFont = mStartFont;
            TextSize = mStartSize;
        }
        if (!redraw)
            return;
        if (myScrollbar)
            myScrollbar->setValue(0);
        refreshCanvas();
    });
}

void DragCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void DragCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Q_EMIT GotFocus();
}
