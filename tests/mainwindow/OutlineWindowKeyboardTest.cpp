#include "ShellFixture.h"

#include "app/MethodsSounds.h"
#include "app/MsgWindow.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/Listbox.h"
#include "support/RecordingSoundPlayer.h"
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
        for (const char* name :
             {"OutlineWindow.addStep", "OutlineWindow.deleteStep", "OutlineWindow.addTask",
              "OutlineWindow.deleteTask", "OutlineWindow.addScene", "OutlineWindow.SaveData"})
            record(name);
        record<bool>("OutlineWindow.deleteScene");
        window->OutlineWindowActive = true;
    }

    void TearDown() override
    {
        Methods::setSoundPlayer(nullptr);
        ShellFixture::TearDown();
    }

    // Puts the window on a page and a list without running the page switch.
    void stand(int page, int list)
    {
        const QSignalBlocker tabs(window->TabsPanel);
        const QSignalBlocker lists(window->ListPanel);
        window->TabsPanel->setCurrentIndex(page);
        window->ListPanel->setCurrentIndex(list);
    }

    void hold(Qt::KeyboardModifiers modifiers, std::initializer_list<int> keys)
    {
        KeyboardState& state = KeyboardState::instance();
        state.clear();
        state.setModifiers(modifiers);
        for (int key : keys)
            state.press(key);
    }

    void tick() { window->KeyboardTimer_Action(); }

    void fillSteps(Listbox& list, int rows, int selected)
    {
        list.DeleteAllRows();
        for (int i = 0; i < rows; ++i)
            list.AddRow(QStringList(list.ColumnCount()));
        list.setListIndex(selected);
        takeCalls();
    }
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
    const Case cases[] = {
        {0, 0, QStringLiteral("OutlineWindow.addStep"), QStringLiteral("OutlineWindow.deleteStep")},
        {8, 1, QStringLiteral("OutlineWindow.addStep"), QStringLiteral("OutlineWindow.deleteStep")},
        {1, 4, QStringLiteral("OutlineWindow.addScene"), QStringLiteral("OutlineWindow.deleteScene true")},
        {9, 3, QStringLiteral("OutlineWindow.addTask"), QStringLiteral("OutlineWindow.deleteTask")},
        {7, 2, QString(), QString()},
        {10, 0, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        stand(c.page, c.list);
        hold(Qt::ControlModifier, {Qt::Key_K});
        tick();
        EXPECT_EQ(takeCalls(), c.k.isEmpty() ? QStringList() : QStringList{c.k});
        hold(Qt::ControlModifier, {Qt::Key_L});
        tick();
        EXPECT_EQ(takeCalls(), c.l.isEmpty() ? QStringList() : QStringList{c.l});
    }
}

TEST_F(KeyboardPoll, movesWalkTheStepsAndTheScenesWithTheirSounds)
{
    stand(0, 0);
    fillSteps(*window->OutlineList, 3, 0);
    const Qt::KeyboardModifiers move = Qt::ControlModifier | Qt::AltModifier;
    hold(move, {Qt::Key_Left});
    tick();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("OutlineWindow.SaveData")})
        << "already first: no sound";
    EXPECT_TRUE(window->ChangeSignal);
    hold(move, {Qt::Key_Down});
    tick();
    tick();
    tick();
    EXPECT_EQ(window->OutlineList->ListIndex(), 2);
    EXPECT_EQ(takeCalls().count(QStringLiteral("sound console")), 2) << "no sound at the last row";

    stand(1, 4);
    fillSteps(*window->SceneList, 2, 0);
    // A scene move ends any auto-completion first.
    CanvasFieldGlobals::ACText = QStringLiteral("Pe");
    hold(move, {Qt::Key_Left});
    tick();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("sound console")});
    EXPECT_TRUE(CanvasFieldGlobals::ACText.isEmpty());
    EXPECT_EQ(window->SceneList->ListIndex(), 0);
    window->SceneList->setListIndex(1);
    CanvasFieldGlobals::ACText = QStringLiteral("Pe");
    hold(move, {Qt::Key_Down});
    tick();
    EXPECT_TRUE(takeCalls().isEmpty()) << "the last scene stays without a sound";
    EXPECT_TRUE(CanvasFieldGlobals::ACText.isEmpty());
}

TEST_F(KeyboardPoll, shiftEndsTheSideMovesButLetsUpAndDownFallThroughToF8)
{
    stand(0, 0);
    fillSteps(*window->OutlineList, 2, 1);
    const Qt::KeyboardModifiers all = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    hold(all, {Qt::Key_Left, Qt::Key_F8});
    tick();
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(window->OutlineList->Cell(1, 5), QString());
    hold(all, {Qt::Key_Up, Qt::Key_F8});
    tick();
    EXPECT_EQ(takeCalls(),
              QStringList({QStringLiteral("sound click2"), QStringLiteral("OutlineWindow.SaveData")}));
    EXPECT_FALSE(window->OutlineList->Cell(1, 5).isEmpty());
}

TEST_F(KeyboardPoll, f8HeldTogglesOnceAndEachPressIsOneUndoEntry)
{
    prefs().PutString(QStringLiteral("HighlightColor"), QStringLiteral("253,227,192"));
    const std::tuple<int, int, Listbox*, QString> cases[] = {
        {0, 0, window->OutlineList, QStringLiteral("Step Highlight")},
        {9, 3, window->STList, QStringLiteral("Task Highlight")}};
    for (const auto& [page, list, box, undoText] : cases) {
        SCOPED_TRACE(undoText.toStdString());
        stand(page, list);
        fillSteps(*box, 1, 0);
        window->ResetUndo();
        hold(Qt::ControlModifier, {});
        tick();
        hold(Qt::ControlModifier, {Qt::Key_F8});
        for (int i = 0; i < 10; ++i)
            tick();
        EXPECT_EQ(box->Cell(0, 5), QStringLiteral("253227192"));
        ASSERT_EQ(window->uMgr->actions.size(), 1u);
        EXPECT_EQ(window->uMgr->actions.front()->menuText, undoText);
        hold(Qt::ControlModifier, {});
        tick();
        hold(Qt::ControlModifier, {Qt::Key_F8});
        tick();
        EXPECT_EQ(box->Cell(0, 5), QString());
    }
    stand(1, 4);
    hold(Qt::ControlModifier, {Qt::Key_F8});
    takeCalls();
    tick();
    EXPECT_TRUE(calls.isEmpty()) << "nothing with the scene list, not even a sound";
}

TEST_F(KeyboardPoll, altCyclesThePagesZeroToNine)
{
    const std::tuple<int, int, int> cases[] = {{0, Qt::Key_Left, 9},   {10, Qt::Key_Left, 9},
                                               {5, Qt::Key_Left, 4},   {9, Qt::Key_Right, 0},
                                               {10, Qt::Key_Right, 0}, {3, Qt::Key_Right, 4}};
    for (const auto& [from, key, to] : cases) {
        SCOPED_TRACE(from);
        stand(from, 0);
        hold(Qt::AltModifier, {key});
        tick();
        EXPECT_EQ(window->TabsPanel->currentIndex(), to);
    }
    stand(3, 0);
    hold(Qt::AltModifier | Qt::ControlModifier, {Qt::Key_Right});
    tick();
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
    for (const bool active : {false, true}) {
        window->OutlineWindowActive = active;
        Methods::Controls = active;
        Methods::UpdateError = true;
        Methods::updateOpen = true;
        hold(Qt::ControlModifier, {Qt::Key_K});
        tick();
        EXPECT_TRUE(Methods::UpdateError) << "not while the update window is open";
        Methods::updateOpen = false;
        tick();
        tick();
        EXPECT_FALSE(Methods::UpdateError);
    }
    MsgWindow::setModalRunner({});
    EXPECT_EQ(messages, QStringList(2, QStringLiteral("Update Connection Unavailable.")))
        << "once per failure";
    EXPECT_EQ(takeCalls().count(QStringLiteral("OutlineWindow.addStep")), 3);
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
    tick();
    EXPECT_FALSE(window->isVisible()) << "never a half-built window";
    EXPECT_FALSE(QFile::exists(signal));
    Methods::startingUp = false;
    touch();
    tick();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFile::exists(signal));
}
