#include "WriterSession.h"

// A modal window that no scenario expected ends its scenario with a failure that names the window, long
// before the scenario's process would be killed for running over its bound.
namespace {

const char* const scenarioName = "ModalGuard.aWindowNobodyExpectedFailsTheScenarioAndIsNamed";

// Project Info comes up over the window where no scenario expects it; the scenario goes on typing and
// then waits for a state that the window kept from coming.
class UnexpectedWindow : public WriterSession
{
protected:
    void play() override
    {
        choose(QStringLiteral("OptionsProjectInfo"));
        settle();
        type(QStringLiteral("Rain."));
        EXPECT_TRUE(waitUntil([] { return false; })) << "the scenario waits on";
    }
};

} // namespace

TEST(ModalGuard, aWindowNobodyExpectedFailsTheScenarioAndIsNamed)
{
    if (WriterSession::isScenarioProcess(scenarioName)) {
        WriterSession::playHere<UnexpectedWindow>();
        return;
    }
    // Well inside the bound of a scenario's process, and of any one wait.
    constexpr int boundMs = 10'000;
    const WriterSession::ScenarioRun run = WriterSession::runScenarioProcess(scenarioName, 1, {}, boundMs);
    ASSERT_TRUE(run.finished) << "the scenario hung on the window:\n" << run.output.toStdString();
    EXPECT_FALSE(run.passed);
    EXPECT_TRUE(
        run.output.contains(QStringLiteral("a modal window nobody expected opened: window \"Project Info\"")))
        << run.output.toStdString();
}
