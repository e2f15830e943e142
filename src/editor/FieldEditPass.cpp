#include "editor/FieldEditPass.h"

#include "editor/FieldTimer.h"

void FieldEditPass::wakeTypingTimer() const
{
    if (mTypingTimer)
        mTypingTimer->wake();
}

void FieldEditPass::deferWholeRedraw()
{
    updateTyping = true;
    wakeTypingTimer();
}
