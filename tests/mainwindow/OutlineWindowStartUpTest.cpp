#include "ShellFixture.h"

#include "controls/DragCanvas.h"
#include "platform/EventYield.h"
#include "platform/GuardedApplication.h"

namespace {

class StartUpSteps : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        EventYield::setEnabled(false);
        Methods::ClickedFile = FolderItem();
        for (const char* name :
             {"OutlineWindow.loadTips", "OutlineWindow.updateFontMenu", "OutlineWindow.ToggleListbox"})
            record(name);
        record<int>("OutlineWindow.setStepCanvas");
        record<QString>("OutlineWindow.setPVStructure");
        record<QString>("OutlineWindow.setTitlePage");
        OutlineWindow::controlKeyDown = [this] { return controlHeld; };
    }

    void TearDown() override
    {
        GuardedApplication::setFailureHandler({});
        Methods::startingUp = false;
        // The hook captures this fixture: a later test must not call into it.
        OutlineWindow::controlKeyDown = realControlKeyDown;
        ShellFixture::TearDown();
    }

    // Runs the start-up steps to their end, or to the failure that ends them.
    void startUp()
    {
        window->startUpThread_Run();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->startUpThread->isRunning(); }, 5000));
    }

    // The library fill as the given steps, each recording the start-up state it runs in.
    void fillSteps(std::vector<std::function<void()>> steps)
    {
        UpperLayerStandIns::standInProjectFile(*window).librarySteps = std::move(steps);
    }

    GuiThread::Step fillStep(const QString& name)
    {
        return [this, name] {
            calls << QStringLiteral("%1 while %2 %3")
                         .arg(name)
                         .arg(Methods::JustOpenedRef)
                         .arg(prefs().GetString(QStringLiteral("Version")));
        };
    }

    bool controlHeld = false;
    const std::function<bool()> realControlKeyDown = OutlineWindow::controlKeyDown;
};

} // namespace

TEST_F(StartUpSteps, runInTheirOrderAndLeaveAnUntitledProject)
{
    prefs().PutString(QStringLiteral("Version"), QStringLiteral("2.0"));
    fillSteps({fillStep(QStringLiteral("fill a")), fillStep(QStringLiteral("fill b"))});
    startUp();
    EXPECT_FALSE(Methods::startingUp);
    EXPECT_EQ(
        calls,
        QStringList(
            {QStringLiteral("fill a while 1 2.0"), QStringLiteral("fill b while 1 2.0"),
             QStringLiteral("OutlineWindow.setStepCanvas 1"),
             QStringLiteral("OutlineWindow.setPVStructure default"), QStringLiteral("OutlineWindow.loadTips"),
             QStringLiteral("OutlineWindow.setScriptField"), QStringLiteral("OutlineWindow.setTitlePage "),
             QStringLiteral("Methods.setHFPrefs false"), QStringLiteral("OutlineWindow.ToggleListbox"),
             QStringLiteral("OutlineWindow.updateFontMenu")}));
    EXPECT_FALSE(Methods::JustOpenedRef);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Untitled Project[*]"));
    EXPECT_EQ(CanvasFieldGlobals::screenDPI, 72);
    EXPECT_EQ(Methods::setViews, (QHash<int, bool>{{0, true}, {1, true}, {2, true}, {7, false}, {8, false}}));
    EXPECT_TRUE(window->consoleEnabled);
    EXPECT_TRUE(window->ShowHighlights);
    EXPECT_EQ(prefs().GetString(QStringLiteral("Version")), QStringLiteral(STORYLOOM_VERSION));
    EXPECT_FALSE(window->uMgr->HasUndo());
}

TEST_F(StartUpSteps, theCardsTakeOnlyACountFromOneToTen)
{
    const std::pair<const char*, int> cases[] = {{"0", 3}, {"-1", 3},  {"11", 3},
                                                 {"1", 1}, {"10", 10}, {"3", 3}};
    for (const auto& [stored, across] : cases) {
        SCOPED_TRACE(stored);
        prefs().PutString(QStringLiteral("cardsAcross"), QLatin1String(stored));
        window->CardCanvas->cardsAcross = 3;
        startUp();
        EXPECT_EQ(window->CardCanvas->cardsAcross, across);
    }
}

TEST_F(StartUpSteps, theOpenAtTheEndFollowsTheClickedFileThePreferenceAndCtrl)
{
    struct Case
    {
        bool clickedFile;
        bool openLast;
        bool ctrl;
        QString posted;
    };
    const Case cases[] = {{true, false, true, QStringLiteral("OpenClickedFile")},
                          {false, true, true, QString()},
                          {false, true, false, QStringLiteral("OpenLastProject")},
                          {false, false, false, QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posted.toStdString());
        Methods::ClickedFile =
            c.clickedFile ? FolderItem(root + QStringLiteral("/Gone.story")) : FolderItem();
        prefs().PutBoolean(QStringLiteral("OpenLastProject"), c.openLast);
        controlHeld = c.ctrl;
        window->GlitchAction.clear();
        startUp();
        EXPECT_EQ(window->GlitchAction, c.posted);
        window->GlitchTimer->stop();
    }
    Methods::ClickedFile = FolderItem();
}

TEST_F(StartUpSteps, aFailingStepEndsTheStartUpWithItsTrail)
{
    QString failureMessage;
    GuardedApplication::setFailureHandler([&](const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const RuntimeException& e) {
            failureMessage = e.Message;
        }
        return true;
    });
    window->services.set<void, int>(QStringLiteral("OutlineWindow.setStepCanvas"),
                                    std::function<void(int)>([](int) {
                                        throw RuntimeException::nilObject(QStringLiteral("No canvas"));
                                    }));
    startUp();
    EXPECT_EQ(failureMessage, QStringLiteral("No canvas\rOutlineWindow.startUpThread"));
    EXPECT_TRUE(Methods::startingUp);
    EXPECT_FALSE(calls.contains(QStringLiteral("OutlineWindow.loadTips")));
    EXPECT_TRUE(window->GlitchAction.isEmpty());
}

TEST_F(StartUpSteps, theLibraryFillsOneStepAtATimeAndAFailureInItReleasesTheFlag)
{
    GuardedApplication::setFailureHandler([](const std::exception_ptr&) { return true; });
    bool passedBetween = false;
    fillSteps({fillStep(QStringLiteral("fill a")),
               [&] { QTimer::singleShot(0, [&] { passedBetween = Methods::JustOpenedRef; }); },
               fillStep(QStringLiteral("fill b")),
               [] { throw RuntimeException::io(QStringLiteral("broken")); },
               fillStep(QStringLiteral("never"))});
    startUp();
    EXPECT_TRUE(passedBetween) << "events run between the fill's steps, the flag still on";
    EXPECT_EQ(calls.filter(QStringLiteral("fill b while 1")).size(), 1);
    EXPECT_TRUE(calls.filter(QStringLiteral("never")).isEmpty());
    EXPECT_FALSE(Methods::JustOpenedRef);
}
