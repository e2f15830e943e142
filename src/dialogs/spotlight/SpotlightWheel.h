#pragma once

#include "platform/FailureGuarded.h"
#include "platform/WheelSteps.h"

#include <QObject>

#include <functional>

class QWidget;

// Offers every wheel turn over a window and its controls to the spotlight first: a turn the handler
// takes scrolls the picture and never reaches a menu. The handler gets the pointer and the wheel's
// amounts (WheelSteps) and answers whether it took the turn.
class SpotlightWheel : public FailureGuarded<QObject>
{
public:
    using Handler = std::function<bool(int x, int y, int deltaX, int deltaY)>;

    SpotlightWheel(QWidget& window, Handler handler);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mWindow;
    Handler mHandler;
    WheelSteps mSteps;
};
