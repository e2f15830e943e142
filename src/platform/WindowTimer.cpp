/*
 * Keeps no mode of its own: mode() works it out from QTimer's active and single-shot state.
 */
#include "platform/WindowTimer.h"

WindowTimer::WindowTimer(QObject* parent, Mode mode, int period) : QTimer(parent)
{
    // Set first, since setMode may start the countdown.
    setInterval(period);
    setMode(mode);
}

WindowTimer::Mode WindowTimer::mode() const
{
    if (!isActive())
        return Mode::Off;
    return isSingleShot() ? Mode::Single : Mode::Multiple;
}

void WindowTimer::setMode(Mode mode)
{
    if (mode == Mode::Off) {
        stop();
        return;
    }
    setSingleShot(mode == Mode::Single);
    start();
}
