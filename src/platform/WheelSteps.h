#pragma once

#include <QPoint>

class QWheelEvent;

// Turns wheel events into the framework's wheel amounts: whole units, positive down and to the right, a
// notch of the wheel counting as many units as the desktop's lines per notch
// (QApplication::wheelScrollLines, 3 unless the user chose otherwise). A touchpad reports a small part
// of a notch at a time; the part that makes no whole unit yet is kept for the next event, so a slow
// stroke still scrolls, evenly, instead of being lost to rounding.
class WheelSteps
{
public:
    QPoint take(const QWheelEvent& event);

private:
    // In eighths of a degree times lines per notch; one unit is a notch's 120.
    QPoint mKept;
};
