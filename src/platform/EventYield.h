#pragma once

#include <QEvent>

// The one way a long loop of ours lets timers, threads and painting run: "yields to the framework once
// per pass". Time-sliced (at most once every ~10 ms), user input is held back so no click or key can
// start a second operation in the middle of the first, and a yield never nests inside another. Nothing
// yields while an input, paint or timer event is handled: a handler (and whatever it draws or edits)
// must finish before another event runs, or the same timer fires again inside its own handler.
namespace EventYield {

void yieldToEventLoop();

// Tests turn yielding off so that loops run straight through with no event processing.
void setEnabled(bool enabled);
bool isEnabled();

// Whether events of this type have handlers inside which nothing yields.
bool holdsYields(QEvent::Type type);

// Marks the handling of one event; while an event that holds yields is handled, every yield does
// nothing. The application object marks every event it delivers.
class HandlerScope
{
public:
    explicit HandlerScope(QEvent::Type type);
    ~HandlerScope();
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;

private:
    bool mHolds;
};

} // namespace EventYield

using EventYield::yieldToEventLoop;
