/*
 * Drives a QTimer from the mode and passes each timeout to the derived class's Event_Action.
 */
#include "editor/FieldTimer.h"

#include "editor/CanvasField.h"
#include "platform/FailureBoundary.h"

FieldTimer::FieldTimer(CanvasField* canvas, QObject* parent) : QObject(parent), myCanvas(canvas)
{
    connect(&mTimer, &QTimer::timeout, this, FailureBoundary::slot(this, &FieldTimer::fire));
}

void FieldTimer::setMode(int mode)
{
    mMode = mode;
    mResting = false;
    mTimer.setSingleShot(mode == 1);
    if (mode == 0)
        mTimer.stop();
    else
        mTimer.start();
}

void FieldTimer::rest()
{
    if (mMode != 2)
        return;
    mTimer.stop();
    mResting = true;
}

void FieldTimer::wake()
{
    if (!mResting)
        return;
    mResting = false;
    mTimer.start();
}

void FieldTimer::fire()
{
    // The single shot is spent, so the mode drops to 0 before the tick; an Event_Action that calls
    // setMode(1) then keeps its new setting.
    if (mMode == 1)
        mMode = 0;
    Event_Action();
}
