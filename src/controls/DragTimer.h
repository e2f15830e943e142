#pragma once

#include "platform/WindowTimer.h"

#include <QPointer>

class DragCanvas;

// The card view's animation timer: each tick moves the animation one frame on.
class dragTimer : public WindowTimer
{
    Q_OBJECT

public:
    explicit dragTimer(QObject* parent);

    // One tick: the frame counter moves a step towards the animation's end and the frame is drawn.
    void Action();

    QPointer<DragCanvas> myCanvas;
};
