#include "ScriptViewFixture.h"

#include "app/MethodsStatus.h"
#include "platform/RuntimeException.h"

#include <QPaintEvent>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// A full script of three steps: two scenes in the first, one starting with action in the second, one
// scene in the third.
class SceneList : public ScriptViewFixture
{
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        makeSteps({{"INT. ONE", 1}, {"Bob runs.", 2}, {"EXT. THREE", 1}}, 0);
        switchMode(true);
        window->scriptPage().sceneListPanel().beforeSceneListFill = [this] { ++rebuilds; };
        list = window->scriptPage().sceneListPanel().SceneList;
    }

    void TearDown() override
    {
        window->scriptPage().sceneListPanel().beforeSceneListFill = nullptr;
        ScriptViewFixture::TearDown();
    }

    void request() { window->scriptPage().sceneListPanel().requestRebuild(); }

    // No rebuild is asked for, waiting or running.
    bool idle() const
    {
        return !window->scriptPage().sceneListPanel().SceneListTimer->isActive() &&
               !window->scriptPage().sceneListPanel().SceneListThread->isRunning();
    }
    bool waitUntilIdle() const
    {
        return QTest::qWaitFor([this] { return idle(); }, 5000);
    }

    int rebuilds = 0;
    Listbox* list = nullptr;
};

} // namespace

TEST_F(SceneList, rowsNameTheScenesWithTheirStepsAndStarts)
{
    // "INT. ONE\r" 1-9, "Bob runs.\r" 10-19, "EXT. THREE\r" 20-30
    ASSERT_EQ(list->ListCount(), 3);
    const QStringList expected[] = {{"", "1", "INT. ONE", "1", "1", "1"},
                                    {"", "", "", "2", "10", "2"},
                                    {"", "2", "EXT. THREE", "3", "20", "3"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(list->Cell(row, column), expected[row][column]) << row << "," << column;
    EXPECT_EQ(window->scriptPage().sceneListPanel().scriptScenes, 3);
    EXPECT_EQ(window->scriptPage().sceneListPanel().lastSceneListUpdateTextCount, script->textLength());
    EXPECT_FALSE(Methods::updatingScenes);
    EXPECT_FALSE(Methods::noSceneChange);
}

TEST_F(SceneList, aBurstOfRequestsGivesOneRebuildAfterTheLast)
{
    for (int k = 0; k < 10; ++k)
        request();
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneListTimer->interval(), 75);
    EXPECT_TRUE(window->scriptPage().sceneListPanel().SceneListTimer->isSingleShot());
    ASSERT_TRUE(QTest::qWaitFor([this] { return rebuilds > 0; }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(Methods::updatingScenes);
}

TEST_F(SceneList, processingDataPostponesTheRebuild)
{
    {
        const FlagGuard busy(Methods::ProcessingData, true);
        QSignalSpy shots(window->scriptPage().sceneListPanel().SceneListTimer, &QTimer::timeout);
        request();
        // Each shot finds the data busy and asks again.
        ASSERT_TRUE(QTest::qWaitFor([&] { return shots.count() >= 2; }, 5000));
        EXPECT_EQ(rebuilds, 0);
        EXPECT_TRUE(window->scriptPage().sceneListPanel().SceneListTimer->isActive());
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return rebuilds > 0; }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(SceneList, aNewerRequestDropsARunningRebuild)
{
    window->scriptPage().sceneListPanel().SceneListThread_Run();
    ASSERT_TRUE(window->scriptPage().sceneListPanel().SceneListThread->isRunning());
    EXPECT_TRUE(Methods::updatingScenes);
    window->scriptPage().sceneListPanel().SceneListTimer_Action();
    EXPECT_FALSE(Methods::updatingScenes);
    ASSERT_TRUE(QTest::qWaitFor([this] { return rebuilds > 0; }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(list->ListCount(), 3);
}

TEST_F(SceneList, wordsTypedWhileARebuildRunsReachTheStepsAtOnce)
{
    script->setFocus();
    QTest::keyClick(script, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(script, QStringLiteral(" Night."));
    window->scriptPage().sceneListPanel().SceneListThread_Run();
    ASSERT_TRUE(window->scriptPage().sceneListPanel().SceneListThread->isRunning());

    window->SaveData();
    EXPECT_EQ(window->OutlineList->Cell(2, 6), QStringLiteral("EXT. THREE Night."));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_FALSE(Methods::updatingScenes);
    EXPECT_EQ(list->ListCount(), 3);
}

// The flag a rebuild raises is the whole program's; a window closed during one must not hand it on.
TEST_F(SceneList, aWindowClosedDuringARebuildLeavesNoRebuildRaised)
{
    window->scriptPage().sceneListPanel().SceneListThread_Run();
    ASSERT_TRUE(window->scriptPage().sceneListPanel().SceneListThread->isRunning());
    ASSERT_TRUE(Methods::updatingScenes);

    ImplicitInstance<OutlineWindow>::release();
    window = &OutlineWindow::instance();
    EXPECT_FALSE(Methods::updatingScenes);
}

TEST_F(SceneList, aRebuildFailingForGoodRunsTwiceThenWaits)
{
    window->scriptPage().sceneListPanel().beforeSceneListFill = [this] {
        ++rebuilds;
        throw RuntimeException(QStringLiteral("broken"));
    };
    request();
    ASSERT_TRUE(QTest::qWaitFor([this] { return rebuilds >= 2; }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(rebuilds, 2);
    EXPECT_FALSE(Methods::updatingScenes);
    EXPECT_EQ(window->scriptPage().sceneListPanel().lastSceneListUpdateTextCount, script->textLength());
}

TEST_F(SceneList, aRowGoesToItsScene)
{
    list->setListIndex(2);
    EXPECT_EQ(script->SelStart, 20);
    EXPECT_EQ(window->scriptPage().sceneListPanel().currentScene, 3);
    EXPECT_EQ(window->scriptPage().sceneListPanel().lastScriptSelStart, 0);

    // A click below the rows selects the current scene again, which remembers the caret first.
    script->updateCharPos(24, false);
    list->setListIndex(-1);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(window->scriptPage().sceneListPanel().lastScriptSelStart, 24);
    EXPECT_EQ(script->SelStart, 20);
}

TEST_F(SceneList, aRowChosenRightAfterTypingGoesToItsSceneAndStaysChosen)
{
    // Typed into the first heading: every later scene starts three characters further on.
    script->updateCharPos(5, false);
    QTest::keyClicks(script, QStringLiteral("abc"));
    ASSERT_EQ(script->textLength(), 33);
    list->setListIndex(2);
    EXPECT_EQ(script->SelStart, 23);
    ASSERT_TRUE(QTest::qWaitFor([this] { return rebuilds > 0; }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(list->Cell(2, 4), QStringLiteral("23"));
    EXPECT_EQ(script->SelStart, 23);
    EXPECT_EQ(window->scriptPage().sceneListPanel().currentScene, 3);
}

TEST_F(SceneList, theCaretSelectsItsRow)
{
    struct Case
    {
        int caret;
        int row;
    };
    // 9 is the break ending the first scene's heading paragraph: the caret before it lies in row 0.
    for (const Case& c : {Case{1, 0}, Case{9, 0}, Case{10, 1}, Case{19, 1}, Case{20, 2}, Case{31, 2}}) {
        script->SelStart = c.caret;
        window->scriptPage().sceneListPanel().setSceneIndex();
        EXPECT_EQ(list->ListIndex(), c.row) << "caret " << c.caret;
    }
    // Rows that no longer match the text stay as they are.
    script->SelStart = 1;
    window->scriptPage().sceneListPanel().lastSceneListUpdateTextCount = script->textLength() + 1;
    window->scriptPage().sceneListPanel().setSceneIndex();
    EXPECT_EQ(list->ListIndex(), 2);
}

TEST_F(SceneList, aDoubleClickLeavesFullScriptModeWhereTheCaretWas)
{
    list->setListIndex(2);
    script->updateCharPos(26, false);
    window->scriptPage().sceneListPanel().setSceneIndex();
    list->setListIndex(-1); // reselects the current scene, remembering the caret
    ASSERT_EQ(window->scriptPage().sceneListPanel().lastScriptSelStart, 26);

    window->scriptPage().sceneListPanel().SceneList_DoubleClick();
    EXPECT_TRUE(window->scriptPage().doubleClickModeChange);
    EXPECT_FALSE(script->FullContentMode);
    EXPECT_EQ(window->deferredActions().GlitchAction, "FullScriptMode");
    window->GlitchTimer_Action();
    // The caret lay in another step than the outline's: that step is shown from its start.
    EXPECT_EQ(script->Text(), "EXT. THREE");
    EXPECT_EQ(script->SelStart, 1);
    EXPECT_EQ(window->OutlineList->ListIndex(), 2);
    EXPECT_EQ(undoNames().last(), "Change Step");
    EXPECT_FALSE(window->scriptPage().doubleClickModeChange);

    // Within half a second of the switch, clicks on the list are ignored.
    EXPECT_TRUE(window->scriptPage().sceneListPanel().SceneList_MouseDown(1, 1));
    ticks += 31;
    EXPECT_FALSE(window->scriptPage().sceneListPanel().SceneList_MouseDown(1, 1));
}

TEST_F(SceneList, aCommandDoubleClickShowsTheScenesStep)
{
    list->setListIndex(2);
    KeyboardState::instance().setModifiers(Qt::ControlModifier);
    window->scriptPage().sceneListPanel().SceneList_DoubleClick();
    KeyboardState::instance().clear();
    EXPECT_EQ(window->TabsPanel->currentIndex(), 0);
    EXPECT_EQ(window->OutlineList->ListIndex(), 2);
    EXPECT_EQ(undoNames().last(), "Change Step");
    EXPECT_TRUE(script->FullContentMode);
}

TEST_F(SceneList, aDoubleClickSoonAfterASwitchDoesNothing)
{
    ticks -= 90; // 10 ticks after the switch
    window->scriptPage().sceneListPanel().SceneList_DoubleClick();
    EXPECT_FALSE(window->scriptPage().doubleClickModeChange);
    EXPECT_TRUE(script->FullContentMode);
}

// After every pause the list shows what a list filled afresh shows (its cells, its selection, its counts),
// through heading edits, a new heading, a deleted one and their undo.
TEST_F(SceneList, eachPauseLeavesTheRowsAListFilledAfreshShows)
{
    struct Shown
    {
        QList<QStringList> cells;
        int selected;
        int scenes;
        int current;
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [this] {
        Shown now{{},
                  list->ListIndex(),
                  window->scriptPage().sceneListPanel().scriptScenes,
                  window->scriptPage().sceneListPanel().currentScene};
        for (int row = 0; row < list->ListCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list->ColumnCount(); ++column)
                cells << list->Cell(row, column);
            now.cells << cells;
        }
        return now;
    };
    const auto pause = [this] {
        request();
        return waitUntilIdle();
    };
    struct Edit
    {
        const char* name;
        std::function<void()> make;
        int rows;
    };
    const Edit edits[] = {
        {"a letter typed into a heading",
         [this] {
             script->updateCharPos(5, false);
             QTest::keyClicks(script, QStringLiteral("x"));
         },
         3},
        {"a new heading after the action",
         [this] {
             script->updateCharPos(20, false);
             QTest::keyClick(script, Qt::Key_Return);
             QTest::keyClicks(script, QStringLiteral("int. new"));
             script->setElement(1);
         },
         4},
        {"the first heading's text deleted, an empty heading left",
         [this] {
             script->setSelection(1, 9, true);
             QTest::keyClick(script, Qt::Key_Backspace);
         },
         4},
        {"the deletion undone", [this] { window->uMgr->Undo(); }, 4},
        {"the new heading's element undone", [this] { window->uMgr->Undo(); }, 3},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.name);
        edit.make();
        ASSERT_TRUE(pause());
        const Shown afterThePause = shown();
        EXPECT_EQ(afterThePause.cells.size(), edit.rows);
        list->DeleteAllRows();
        ASSERT_TRUE(pause());
        EXPECT_EQ(afterThePause, shown());
    }
}

// A pause after typing that changes no heading adds, takes away and redraws no row: only the hidden starts
// that the typing moved are written, unseen.
TEST_F(SceneList, aPauseThatChangesNoHeadingWritesOnlyTheStartsItMoved)
{
    script->updateCharPos(15, false);
    QTest::keyClicks(script, QStringLiteral("ab"));
    QSignalSpy added(list->model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(list->model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy written(list->model(), &QAbstractItemModel::dataChanged);
    request();
    ASSERT_TRUE(QTest::qWaitFor([this] { return rebuilds > 0; }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(list->Cell(2, 4), QStringLiteral("22"));
    EXPECT_EQ(window->scriptPage().sceneListPanel().sceneStarts, (std::vector<int>{1, 10, 22}));
}

namespace {

// The parts of a widget its paint events drew, from its making on.
class PaintedRegion : public QObject
{
public:
    explicit PaintedRegion(QWidget& widget) { widget.installEventFilter(this); }

    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

// A pause after a letter typed into a heading draws again the heading's row, its step marker among it,
// and no other row.
TEST_F(SceneList, aPauseAfterAHeadingLetterDrawsOnlyTheHeadingsRow)
{
    window->resize(1000, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    script->updateCharPos(5, false);
    QTest::keyClicks(script, QStringLiteral("x"));
    const PaintedRegion painted(*list->viewport());
    request();
    ASSERT_TRUE(QTest::qWaitFor([this] { return rebuilds > 0; }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    QCoreApplication::processEvents();
    ASSERT_NE(list->Cell(0, 2), QStringLiteral("INT. ONE"));
    const QRect row = list->visualItemRect(list->topLevelItem(0));
    EXPECT_FALSE(painted.region.isEmpty());
    EXPECT_EQ(painted.region, painted.region.intersected(row));
}
