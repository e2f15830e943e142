/*
 * Polls the mouse button from Start on; the first tick that finds it up stops the timer and calls
 * the owner.
 */
#include "controls/MouseUpTimer.h"

#include "controls/DragControl.h"

#include <QGuiApplication>

MouseUpTimer::MouseUpTimer(QObject* parent) : FailureGuarded(parent)
{
    setInterval(200);
    buttonDown = [] { return QGuiApplication::mouseButtons() != Qt::NoButton; };
    connect(this, &QTimer::timeout, this, &MouseUpTimer::Action);
}

void MouseUpTimer::Start(DragControl* owner)
{
    Owner = owner;
    start();
}

void MouseUpTimer::Stop()
{
    Owner = nullptr;
    stop();
}

void MouseUpTimer::Action()
{
    if (!Owner) {
        stop();
        return;
    }
    if (buttonDown())
        return;
    stop();
    // Cleared before the call, so a Start made inside MouseUpAction keeps its owner.
    DragControl* owner = std::exchange(Owner, nullptr);
    owner->MouseUpAction();
}
