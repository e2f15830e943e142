#include "ShellFixture.h"

#include "app/MethodsSounds.h"
#include "app/MsgWindow.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/Listbox.h"
#include "support/RecordingSoundPlayer.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

class KeyboardPoll : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Methods::setSoundPlayer(std::make_unique<RecordingSoundPlayer>(calls));
        prefs().PutBoolean(QStringLiteral("PlaySound"), true);
        prefs().PutBoolean(QStringLiteral("Tips"), false);
        // The shortcuts depend on this flag: while it is false, Ctrl+K adds no step. It is set by
        // hand because the fixture does not activate the window.
        window->OutlineWindowActive = true;
    }

    void TearDown() override
    {
        // The recorder goes before the base fixture is taken down, so no sound made during that
        // can reach it.
        Methods::setSoundPlayer(nullptr);
        ShellFixture::TearDown();
    }

    // Puts the window on a page and a list without running the page switch.
    void stand(int page, int list)
    {
        // The blockers hold back the index-changed signals of both panels until this method
        // returns, so handlers connected to them do not run and the history stays untouched.
        const QSignalBlocker tabs(window->TabsPanel);
        const QSignalBlocker lists(window->ListPanel);
        window->TabsPanel->setCurrentIndex(page);
        window->ListPanel->setCurrentIndex(list);
    }

    // The key goes down with the modifiers, the keys pressed before still held; what it starts runs once
    // the press has been handled. The desktop's repeats of a held key come through the window.
    void press(Qt::KeyboardModifiers modifiers, int key, bool repeat = false)
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, QString(), repeat);
        // A repeat is sent to the native window handle, which is null until the window has been
        // created natively. A test that uses repeats must call winId() first.
        QObject* target = repeat ? static_cast<QObject*>(window->windowHandle()) : window;
        QCoreApplication::sendEvent(target, &down);
        QCoreApplication::sendPostedEvents();
    }

    void release(Qt::KeyboardModifiers modifiers, int key)
    {
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(window, &up);
    }

    void tap(Qt::KeyboardModifiers modifiers, int key)
    {
        press(modifiers, key);
        release(modifiers, key);
    }

    void tick() { window->KeyboardTimer_Action(); }

    // What the window did since the last look: the entries its history gained and the messages it showed.
    QStringList done()
    {
        QStringList result;
        // Reading starts at the count reached by the last call. If the history is reset between
        // two calls, new entries up to the old count go unreported: with 3 seen, a reset and 2 new
        // entries, the loop starts at 3 and finds nothing. Reset before the first call.
        const auto& actions = window->uMgr->actions;
        for (std::size_t k = seenEntries; k < actions.size(); ++k)
            result << actions[k]->menuText;
        seenEntries = actions.size();
        result << std::exchange(refusals, {});
        return result;
    }

    void fillSteps(Listbox& list, int rows, int selected)
    {
        list.DeleteAllRows();
        for (int i = 0; i < rows; ++i)
            list.AddRow(QStringList(list.ColumnCount()));
        list.setListIndex(selected);
        // Sounds recorded while the list was filled and selected are thrown away, so the next look
        // shows the key's own.
        takeCalls();
    }

    std::size_t seenEntries = 0;
    QStringList refusals;
};

} // namespace

TEST_F(KeyboardPoll, ctrlKAndCtrlLActByPageAndList)
{
    struct Case
    {
        int page;
        int list;
        QString k;
        QString l;
    };
    // Both page and list matter. Page 10 stands on list 0 just as page 0 does, yet neither key may
    // do anything there.
    const Case cases[] = {
        {0, 0, QStringLiteral("Add Step"), QStringLiteral("Delete Step")},
        {8, 1, QStringLiteral("Add Step"), QStringLiteral("Delete Step")},
        // The script field is out of Script Mode: each scene command answers with its own refusal.
        {1, 4, QStringLiteral("Add Scene Disabled"), QStringLiteral("Delete Scene Disabled")},
        {9, 3, QStringLiteral("Add Task"), QStringLiteral("Delete Task")},
        {7, 2, QString(), QString()},
        {10, 0, QString(), QString()},
    };
    // The runner takes the place of the modal loop: it notes the title and clicks the first
    // button, so a refusal cannot block the test.
    MsgWindow::setModalRunner([this](MsgWindow& box) {
        refusals << box.TitleText->text();
        box.Button1->click();
    });
    fillSteps(*window->OutlineList, 2, 0);
    fillSteps(*window->STList, 2, 0);
    window->scriptPage().ScriptField->ScriptFormat = false;
    window->uMgr->Reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        stand(c.page, c.list);
        tap(Qt::ControlModifier, Qt::Key_K);
        EXPECT_EQ(done(), c.k.isEmpty() ? QStringList() : QStringList{c.k});
        tap(Qt::ControlModifier, Qt::Key_L);
        EXPECT_EQ(done(), c.l.isEmpty() ? QStringList() : QStringList{c.l});
    }
    // The runner has captured this fixture, so it is removed before the fixture goes away.
    MsgWindow::setModalRunner({});
}

TEST_F(KeyboardPoll, movesWalkTheStepsAndTheScenesWithTheirSounds)
{
    stand(0, 0);
    fillSteps(*window->OutlineList, 3, 0);
    const Qt::KeyboardModifiers move = Qt::ControlModifier | Qt::AltModifier;
    editTitleUnsaved(QStringLiteral("Edited"));
    tap(move, Qt::Key_Left);
    // The edit is saved even though the first row has nowhere to move to.
    EXPECT_EQ(savedTitle(), QStringLiteral("Edited"));
    EXPECT_TRUE(takeCalls().isEmpty()) << "already first: no sound";
    EXPECT_TRUE(window->ChangeSignal);
    // Three presses from row 0 of 3 rows go to 1, then 2, then stay, which gives two sounds.
    for (int i = 0; i < 3; ++i)
        tap(move, Qt::Key_Down);
    EXPECT_EQ(window->OutlineList->ListIndex(), 2);
    EXPECT_EQ(takeCalls().count(QStringLiteral("sound console")), 2) << "no sound at the last row";

    stand(1, 4);
    fillSteps(*window->scriptPage().sceneListPanel().SceneList, 2, 0);
    // A scene move ends any auto-completion first.
    CanvasFieldGlobals::ACText = QStringLiteral("Pe");
    tap(move, Qt::Key_Left);
    // Unlike the first step, the first scene answers Left with a sound, although the selection
    // stays at 0.
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("sound console")});
    EXPECT_TRUE(CanvasFieldGlobals::ACText.isEmpty());
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->ListIndex(), 0);
    window->scriptPage().sceneListPanel().SceneList->setListIndex(1);
    CanvasFieldGlobals::ACText = QStringLiteral("Pe");
    tap(move, Qt::Key_Down);
    EXPECT_TRUE(takeCalls().isEmpty()) << "the last scene stays without a sound";
    EXPECT_TRUE(CanvasFieldGlobals::ACText.isEmpty());
}

TEST_F(KeyboardPoll, shiftEndsTheSideMovesButLetsUpAndDownFallThroughToF8)
{
    stand(0, 0);
    fillSteps(*window->OutlineList, 2, 1);
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    editTitleUnsaved(QStringLiteral("Edited"));
    // Left with Shift ends the handling while it is held, so the F8 that follows neither saves the
    // title, marks the row nor plays a sound.
    press(all, Qt::Key_Left);
    press(all, Qt::Key_F8);
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(savedTitle(), QStringLiteral("before the edit"));
    EXPECT_EQ(window->OutlineList->Cell(1, 5), QString());
    release(all, Qt::Key_F8);
    release(all, Qt::Key_Left);
    // Up with Shift does not move the selection, which is why F8 marks row 1, the row chosen at
    // the start.
    press(all, Qt::Key_Up);
    press(all, Qt::Key_F8);
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("sound click2")});
    EXPECT_EQ(savedTitle(), QStringLiteral("Edited"));
    EXPECT_FALSE(window->OutlineList->Cell(1, 5).isEmpty());
}

TEST_F(KeyboardPoll, f8HeldTogglesOnceAndEachPressIsOneUndoEntry)
{
    prefs().PutString(QStringLiteral("HighlightColor"), QStringLiteral("253,227,192"));
    const std::tuple<int, int, Listbox*, QString> cases[] = {
        {0, 0, window->OutlineList, QStringLiteral("Step Highlight")},
        {9, 3, window->STList, QStringLiteral("Task Highlight")}};
    // Creates the native window, without which the repeats below would have no target.
    window->winId();
    for (const auto& [page, list, box, undoText] : cases) {
        SCOPED_TRACE(undoText.toStdString());
        stand(page, list);
        fillSteps(*box, 1, 0);
        window->ResetUndo();
        press(Qt::ControlModifier, Qt::Key_F8);
        for (int i = 0; i < 10; ++i) {
            tick();
            press(Qt::ControlModifier, Qt::Key_F8, true);
        }
        release(Qt::ControlModifier, Qt::Key_F8);
        EXPECT_EQ(box->Cell(0, 5), QStringLiteral("253227192"));
        // Ten repeats after the first press would make eleven toggles and leave the row
        // highlighted too, so the cell alone proves nothing; the single history entry does.
        ASSERT_EQ(window->uMgr->actions.size(), 1u);
        EXPECT_EQ(window->uMgr->actions.front()->menuText, undoText);
        tap(Qt::ControlModifier, Qt::Key_F8);
        EXPECT_EQ(box->Cell(0, 5), QString());
    }
    stand(1, 4);
    takeCalls();
    tap(Qt::ControlModifier, Qt::Key_F8);
    EXPECT_TRUE(calls.isEmpty()) << "nothing with the scene list, not even a sound";
}

TEST_F(KeyboardPoll, altCyclesThePagesZeroToNine)
{
    // Page 10 lies outside the cycle: Left from it goes to 9 and Right to 0, the same targets as
    // from the two ends.
    const std::tuple<int, int, int> cases[] = {{0, Qt::Key_Left, 9},   {10, Qt::Key_Left, 9},
                                               {5, Qt::Key_Left, 4},   {9, Qt::Key_Right, 0},
                                               {10, Qt::Key_Right, 0}, {3, Qt::Key_Right, 4}};
    for (const auto& [from, key, to] : cases) {
        SCOPED_TRACE(from);
        stand(from, 0);
        tap(Qt::AltModifier, key);
        EXPECT_EQ(window->TabsPanel->currentIndex(), to);
    }
    stand(3, 0);
    tap(Qt::AltModifier | Qt::ControlModifier, Qt::Key_Right);
    EXPECT_EQ(window->TabsPanel->currentIndex(), 3) << "with Ctrl the Alt table is not used";
}

TEST_F(KeyboardPoll, anInactiveWindowKeepsOnlyItsHousekeeping)
{
    stand(0, 0);
    QStringList messages;
    MsgWindow::setModalRunner([&](MsgWindow& box) {
        messages << box.TitleText->text();
        box.Button1->click();
    });
    fillSteps(*window->OutlineList, 1, 0);
    for (const bool active : {false, true}) {
        window->OutlineWindowActive = active;
        Methods::Controls = active;
        Methods::UpdateError = true;
        Methods::updateOpen = true;
        tap(Qt::ControlModifier, Qt::Key_K);
        tick();
        EXPECT_TRUE(Methods::UpdateError) << "not while the update window is open";
        Methods::updateOpen = false;
        // The first tick after the update window closes shows the message and clears the flag; the
        // second must stay silent. Two passes therefore give two messages, whether the window is
        // active or not.
        tick();
        tick();
        EXPECT_FALSE(Methods::UpdateError);
    }
    MsgWindow::setModalRunner({});
    EXPECT_EQ(messages, QStringList(2, QStringLiteral("Update Connection Unavailable.")))
        << "once per failure";
    EXPECT_EQ(window->OutlineList->ListCount(), 2) << "Ctrl+K added a step only while active";
}

TEST_F(KeyboardPoll, aSecondLaunchBringsTheWindowForwardOnceItsSignalIsGone)
{
    const QString signal = root + QStringLiteral("/config/btf.tmp");
    const auto touch = [&] {
        QFile file(signal);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch();
    Methods::startingUp = true;
    // The signal file is used up during start-up although the window stays hidden, so it has to be
    // written again for the second half.
    tick();
    EXPECT_FALSE(window->isVisible()) << "never a half-built window";
    EXPECT_FALSE(QFile::exists(signal));
    Methods::startingUp = false;
    touch();
    tick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFile::exists(signal));
}
