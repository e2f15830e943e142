#include "ScenarioTime.h"

#include <QProcessEnvironment>
#include <QString>

#include <algorithm>
#include <chrono>

namespace {

// Seconds, set by the build beside the test's time limit.
const char* const testTimeVariable = "STORYLOOM_TEST_SECONDS";
const char* const boundVariable = "STORYLOOM_WRITER_BOUND_MS";

// The process's time is counted from its start, as its time limit is.
const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

int elapsedMs()
{
    const auto elapsed = std::chrono::steady_clock::now() - started;
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// The time this process is given from its start: a scenario's bound, or the test program's time limit;
// zero where neither is set.
int givenMs()
{
    static const int given = [] {
        const int bound = qEnvironmentVariableIntValue(boundVariable);
        return bound > 0 ? bound : qEnvironmentVariableIntValue(testTimeVariable) * 1000;
    }();
    return given;
}

// The end of a process's time is kept for a scenario to run on to its end once its waits are over, and for
// the test that started it to read its output and report it.
int leftMs()
{
    const int given = givenMs();
    return given - std::min(5'000, given / 4) - elapsedMs();
}

} // namespace

namespace ScenarioTime {

int boundMs(int longestMs)
{
    return givenMs() > 0 ? std::min(longestMs, leftMs()) : longestMs;
}

void giveBound(QProcessEnvironment& environment, int boundMs)
{
    environment.insert(QLatin1String(boundVariable), QString::number(boundMs));
}

int waitMs(int longestMs)
{
    return givenMs() > 0 ? std::clamp(leftMs(), 0, longestMs) : longestMs;
}

} // namespace ScenarioTime
