/*
 * Runs the window's start-up thread inside a test fixture and checks what it leaves behind, in
 * which order, and how it ends when a step throws. One string list, calls, receives both the
 * library fill's own entries and the names of effects that an event filter sees appear, so a
 * single comparison pins the whole sequence. A test sets preferences, Ctrl or fill steps first,
 * then calls startUp(), which waits for the thread and takes a last look. Static state in Methods
 * and OutlineWindow is put back around each test.
 */
#include "ShellFixture.h"

#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/MethodsPowerView.h"
#include "platform/EventYield.h"
#include "platform/GuardedApplication.h"
#include "platform/GuiThread.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

namespace {

// Notes each of the start-up's own effects once it has appeared, looking before every step the start-up
// thread runs and once at its end, so the effects line up with the project layer's calls in the order
// they happened.
class StartUpEffects : public QObject
{
public:
    struct Effect
    {
        QString name;
        std::function<bool()> appeared;
        bool seen = false;
    };

    // Keeps a reference to the caller's list, which therefore has to outlive this object.
    StartUpEffects(GuiThread& thread, QStringList& calls, std::vector<Effect> effects)
        : mCalls(calls), mEffects(std::move(effects))
    {
        thread.installEventFilter(this);
    }

    void note()
    {
        // Effects that appeared between the same two looks are appended in the order of this
        // vector, so their relative order within one step comes from the table in SetUp, not from
        // the start-up.
        for (Effect& effect : mEffects)
            if (!effect.seen && effect.appeared()) {
                // Latched, so an effect is listed once even when its condition goes false and true
                // again, or when a test runs the start-up several times.
                effect.seen = true;
                mCalls << effect.name;
            }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The thread's steps arrive as queued calls. The filter runs before delivery, so this look
        // sees what the previous step left.
        if (event->type() == QEvent::MetaCall)
            note();
        // Returning true would swallow the event, and the step would not run.
        return false;
    }

private:
    QStringList& mCalls;
    std::vector<Effect> mEffects;
};

class StartUpSteps : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        EventYield::setEnabled(false);
        // These statics outlive a test. With a step of 0 or more, or tips left from an earlier
        // run, their effects would count as appeared at the first look.
        Methods::ClickedFile = FolderItem();
        Methods::CurrentStep = -1;
        Methods::tipArray.clear();
        // Reads controlHeld when called, so a test can change it after SetUp.
        OutlineWindow::controlKeyDown = [this] { return controlHeld; };
        OutlineWindow& w = *window;
        // Copied before the start-up runs, as the toggle can only be recognised against the
        // earlier value.
        const bool iconsBefore = w.IconsVisible;
        effects = std::make_unique<StartUpEffects>(
            *w.startUpThread, calls,
            std::vector<StartUpEffects::Effect>{
                {QStringLiteral("step canvas set"), [] { return Methods::CurrentStep >= 0; }},
                {QStringLiteral("PowerView structure read"), [&w] { return w.PVListbox->ListCount() > 0; }},
                {QStringLiteral("tips loaded"), [] { return !Methods::tipArray.isEmpty(); }},
                {QStringLiteral("title page set"),
                 [&w] { return !w.titlePagePanel().TPField->Text().isEmpty(); }},
                {QStringLiteral("list icons toggled"),
                 [&w, iconsBefore] { return w.IconsVisible != iconsBefore; }},
                {QStringLiteral("font menu follows the title"),
                 [&w] {
                     // Needs both the title field as the working field and a size menu entry equal
                     // to that field's text size, so a half-finished switch does not count.
                     return CanvasFieldGlobals::WorkingCanvasField == w.stepFields().TitleField &&
                            w.commandSurface().SizeMenu->currentData().toString().toInt() ==
                                w.stepFields().TitleField->TextSize;
                 }},
            });
    }

    void TearDown() override
    {
        // A test's handler may capture its local variables, so it must not stay installed after
        // the test body.
        GuardedApplication::setFailureHandler({});
        // A start-up ended by a failure leaves this flag on, and it would carry over into the next
        // test.
        Methods::startingUp = false;
        // The hook captures this fixture: a later test must not call into it.
        OutlineWindow::controlKeyDown = realControlKeyDown;
        ShellFixture::TearDown();
    }

    // Runs the start-up steps to their end, or to the failure that ends them.
    void startUp()
    {
        // The wait runs the event loop, which delivers the steps. On a timeout the ASSERT returns
        // from this helper only, and the calling test goes on.
        window->startUpThread_Run();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->startUpThread->isRunning(); }, 5000));
        // No further step follows the last one, so its effects need this extra look.
        effects->note();
    }

    // The library fill as the given steps, each recording the start-up state it runs in.
    void fillSteps(std::vector<std::function<void()>> steps)
    {
        UpperLayerStandIns::standInProjectFile(*window).librarySteps = std::move(steps);
    }

    GuiThread::Step fillStep(const QString& name)
    {
        // Flag and preference are read when the step runs, not when it is built. With the flag on
        // and version 2.0 stored, "fill a" records "fill a while 1 2.0".
        return [this, name] {
            calls << QStringLiteral("%1 while %2 %3")
                         .arg(name)
                         .arg(Methods::JustOpenedRef)
                         .arg(prefs().GetString(QStringLiteral("Version")));
        };
    }

    bool controlHeld = false;
    // Initialised on construction, before SetUp installs the replacement, so it holds the real
    // function.
    const std::function<bool()> realControlKeyDown = OutlineWindow::controlKeyDown;
    std::unique_ptr<StartUpEffects> effects;
};

} // namespace

TEST_F(StartUpSteps, runInTheirOrderAndLeaveAnUntitledProject)
{
    // An older version makes the moment of the update visible: both fill steps still read 2.0,
    // while the preference holds the current version at the end.
    prefs().PutString(QStringLiteral("Version"), QStringLiteral("2.0"));
    fillSteps({fillStep(QStringLiteral("fill a")), fillStep(QStringLiteral("fill b"))});
    startUp();
    EXPECT_FALSE(Methods::startingUp);
    EXPECT_EQ(
        calls,
        QStringList({QStringLiteral("fill a while 1 2.0"), QStringLiteral("fill b while 1 2.0"),
                     QStringLiteral("step canvas set"), QStringLiteral("PowerView structure read"),
                     QStringLiteral("tips loaded"), QStringLiteral("OutlineWindow.setScriptField"),
                     QStringLiteral("title page set"), QStringLiteral("Methods.setHFPrefs false"),
                     QStringLiteral("list icons toggled"), QStringLiteral("font menu follows the title")}));
    // Step 1 when the outline has rows, 0 when it is empty.
    EXPECT_EQ(Methods::CurrentStep, std::min(1, window->OutlineList->ListCount()));
    EXPECT_EQ(window->PVListbox->Cell(0, 0), Methods::defaultStructureText()
                                                 .section(Methods::sectionSeparator, 0, 0)
                                                 .section(QLatin1Char('\t'), 0, 0))
        << "the built-in structure";
    EXPECT_EQ(window->titlePagePanel().TPField->SelStart, 7) << "the default title page";
    EXPECT_FALSE(Methods::JustOpenedRef);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Untitled Project[*]"));
    EXPECT_EQ(CanvasFieldGlobals::screenDPI, 72);
    EXPECT_EQ(Methods::setViews, (QHash<int, bool>{{0, true}, {1, true}, {2, true}, {7, false}, {8, false}}));
    EXPECT_TRUE(window->stepConsole().consoleEnabled);
    EXPECT_TRUE(window->ShowHighlights);
    EXPECT_EQ(prefs().GetString(QStringLiteral("Version")), QStringLiteral(STORYLOOM_VERSION));
    EXPECT_FALSE(window->uMgr->HasUndo());
}

TEST_F(StartUpSteps, theCardsTakeOnlyACountFromOneToTen)
{
    // Values outside 1 to 10 leave the count at the 3 set below; 1 and 10 are the accepted ends.
    const std::pair<const char*, int> cases[] = {{"0", 3}, {"-1", 3},  {"11", 3},
                                                 {"1", 1}, {"10", 10}, {"3", 3}};
    for (const auto& [stored, across] : cases) {
        SCOPED_TRACE(stored);
        prefs().PutString(QStringLiteral("cardsAcross"), QLatin1String(stored));
        // Set again each round, or the 10 taken in one round would still be there in the next.
        window->stepCardsPanel().CardCanvas->cardsAcross = 3;
        startUp();
        EXPECT_EQ(window->stepCardsPanel().CardCanvas->cardsAcross, across);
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
    // A clicked file wins even with Ctrl held and the preference off. Without one, the last
    // project is opened if the preference is on and Ctrl is up.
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
        // Emptied so that a round expecting no action cannot see the one posted before it.
        window->deferredActions().GlitchAction.clear();
        startUp();
        EXPECT_EQ(window->deferredActions().GlitchAction, c.posted);
        // Stopped before the next round's wait runs events again.
        window->deferredActions().GlitchTimer->stop();
    }
    Methods::ClickedFile = FolderItem();
}

TEST_F(StartUpSteps, aFailingStepEndsTheStartUpWithItsTrail)
{
    QString failureMessage;
    GuardedApplication::setFailureHandler([&](const std::exception_ptr& failure) {
        // The exception's type is known only after rethrowing it, and its message is needed for
        // the comparison.
        try {
            std::rethrow_exception(failure);
        } catch (const RuntimeException& e) {
            failureMessage = e.Message;
        }
        return true;
    });
    fillSteps({[] { throw RuntimeException::nilObject(QStringLiteral("No canvas")); }});
    startUp();
    // The message is followed by a carriage return and the name of the method the exception passed
    // through.
    EXPECT_EQ(failureMessage, QStringLiteral("No canvas\rOutlineWindow.startUpThread"));
    // The failure comes in the library fill, before the step that would turn the flag off.
    EXPECT_TRUE(Methods::startingUp);
    EXPECT_FALSE(calls.contains(QStringLiteral("tips loaded")));
    EXPECT_TRUE(window->deferredActions().GlitchAction.isEmpty());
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
    // Unlike startingUp, this flag is released although the fill ended by an exception.
    EXPECT_FALSE(Methods::JustOpenedRef);
}
