#pragma once

#include "editor/FieldTimer.h"

// Finishes, on the first free tick, the picture, wrap and spelling work a keystroke left undone, then
// brings the records' gap to the caret for the next key. With nothing left it rests until the field
// changes (FieldEditPass::wakeTypingTimer).
class typingTimer : public FieldTimer
{
    Q_OBJECT

public:
    using FieldTimer::FieldTimer;

    void Event_Action() override;
};
