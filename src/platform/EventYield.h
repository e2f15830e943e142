#pragma once

// The one way a long loop of ours lets timers, threads and painting run: "yields to the framework once
// per pass". Time-sliced (at most once every ~10 ms), user input is held back so no click or key can
// start a second operation in the middle of the first, and a yield never nests inside another.
namespace EventYield {

void yieldToEventLoop();

// Tests turn yielding off so that loops run straight through with no event processing.
void setEnabled(bool enabled);
bool isEnabled();

} // namespace EventYield

using EventYield::yieldToEventLoop;
