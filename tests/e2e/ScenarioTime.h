#pragma once

class QProcessEnvironment;

// The time a scenario has. ctest ends a test program at its entry's time limit, which the build hands the
// program; each scenario's process is bounded within what is left of it, and its waits end a little before
// its own bound, so that a stuck scenario runs on to its end and says what it waited for, in its output,
// before anything is killed.
namespace ScenarioTime {

// The bound of a scenario's process started now: at most `longestMs`, and within this process's own time.
// Zero or less once no time is left.
int boundMs(int longestMs);

// Hands the bound to the scenario's process.
void giveBound(QProcessEnvironment& environment, int boundMs);

// How long a wait that starts now may last: at most `longestMs`, zero once this process's waits are over.
int waitMs(int longestMs);

} // namespace ScenarioTime
