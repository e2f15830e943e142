#include "controls/DragTimer.h"

#include "controls/DragCanvas.h"
#include "platform/FailureBoundary.h"

namespace {

constexpr int framePeriod = 20;

} // namespace

dragTimer::dragTimer(QObject* parent) : WindowTimer(parent, Mode::Off, framePeriod)
{
    connect(this, &QTimer::timeout, this, FailureBoundary::slot(this, &dragTimer::Action));
}

void dragTimer::Action()
{
    // A tick already queued when the cards were refilled finds no animation left to move.
    if (!myCanvas || !myCanvas->animating)
        return;
    myCanvas->timerCounter += myCanvas->increasing ? 1 : -1;
    myCanvas->setSize();
}
