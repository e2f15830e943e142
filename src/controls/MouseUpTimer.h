#pragma once

#include "platform/FailureGuarded.h"

#include <QTimer>

#include <functional>

class DragControl;

// Watches the mouse button every 200 ms while a control's press is tracked elsewhere, and tells the
// control once when the button is up.
class MouseUpTimer : public FailureGuarded<QTimer>
{
    Q_OBJECT

public:
    explicit MouseUpTimer(QObject* parent = nullptr);

    void Start(DragControl* owner);
    void Stop();
    // One tick: what the timer does every period.
    void Action();

    DragControl* Owner = nullptr;
    // Whether a mouse button is down; tests replace it.
    std::function<bool()> buttonDown;
};
