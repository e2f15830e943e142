#include "platform/WheelSteps.h"

#include <QApplication>
#include <QWheelEvent>

namespace {

constexpr int eighthsPerNotch = 120;

// One axis: the kept part goes when the wheel turns the other way, so a reversal answers at once.
int takeAxis(int turned, int& kept)
{
    if ((turned > 0 && kept < 0) || (turned < 0 && kept > 0))
        kept = 0;
    kept += turned;
    const int units = kept / eighthsPerNotch;
    kept -= units * eighthsPerNotch;
    return units;
}

} // namespace

QPoint WheelSteps::take(const QWheelEvent& event)
{
    if (event.phase() == Qt::ScrollBegin)
        mKept = {};
    // Qt counts a turn away from the user as positive; the framework scrolls down for a positive amount.
    const QPoint turned = -event.angleDelta() * QApplication::wheelScrollLines();
    const int x = takeAxis(turned.x(), mKept.rx());
    const int y = takeAxis(turned.y(), mKept.ry());
    return {x, y};
}
