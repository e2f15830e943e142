#include "WriterSession.h"

// A scenario that waits for a state that never comes ends by itself within its process's bound, and says
// what it waited for, instead of being killed with nothing said.
namespace {

const char* const scenarioName = "ScenarioTime.aStuckScenarioSaysWhatItWaitedForWithinItsBound";

class StuckScenario : public WriterSession
{
protected:
    void play() override
    {
        type(QStringLiteral("Rain."));
        EXPECT_TRUE(waitUntil([] { return false; })) << "the scenario waits for the sun";
        EXPECT_TRUE(waitUntil([] { return false; })) << "and then for the moon";
    }
};

} // namespace

TEST(ScenarioTime, aStuckScenarioSaysWhatItWaitedForWithinItsBound)
{
    if (WriterSession::isScenarioProcess(scenarioName)) {
        WriterSession::playHere<StuckScenario>();
        return;
    }
    // Shorter than one wait of a scenario, long enough for the program to start under the sanitizers.
    constexpr int boundMs = 12'000;
    const WriterSession::ScenarioRun run = WriterSession::runScenarioProcess(scenarioName, 1, {}, boundMs);
    const std::string output = run.output.toStdString();
    ASSERT_TRUE(run.finished) << "the scenario was killed at its bound:\n" << output;
    EXPECT_FALSE(run.passed);
    for (const char* said : {"the scenario's time ran out while it waited", "the scenario waits for the sun",
                             "and then for the moon"})
        EXPECT_TRUE(run.output.contains(QLatin1String(said))) << said << " is not in:\n" << output;
}
