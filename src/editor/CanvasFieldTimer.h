#pragma once

#include "editor/FieldTimer.h"

// Blinks the caret of its field while the field has the focus.
class CanvasFieldTimer : public FieldTimer
{
    Q_OBJECT

public:
    using FieldTimer::FieldTimer;

    void Event_Action() override;
};
