#pragma once

#include "editor/FieldTimer.h"

// Drives the scene-heading animation of its field: each tick draws the next frame.
class SluglineTimer : public FieldTimer
{
    Q_OBJECT

public:
    using FieldTimer::FieldTimer;

    void Event_Action() override;
};
