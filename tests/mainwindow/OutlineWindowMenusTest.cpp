/*
 * Checks that Undo, Redo and Save follow the main window's undo history. No menu is popped up: the
 * test emits a menu's aboutToShow signal, which starts the enabling pass, and then reads the state
 * and text of the items. The steps build on one another, from an empty history through one
 * recorded action to its undo, so their order matters.
 */
#include "app/App.h"
#include "app/MenuBar1.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Mnemonics.h"
#include "undo/UndoableAction.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QAction* item(const char* name)
{
    return App::instance().menuBar().findItem(QString::fromLatin1(name));
}

void openMenu(const char* name)
{
    // The result of findMenu is used at once, so the name has to be one that the menu bar holds.
    Q_EMIT App::instance().menuBar().findMenu(QString::fromLatin1(name))->aboutToShow();
}

} // namespace

// The menu bar's enabling pass resets every item before a menu opens or a shortcut fires; the main
// window's history must be written again in that same pass.
TEST(OutlineWindowMenus, undoRedoAndSaveFollowTheHistoryInEveryEnablingPass)
{
    OutlineWindow& window = OutlineWindow::instance();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.ResetUndo();

    openMenu("File");
    EXPECT_TRUE(item("FileSave")->isEnabled()) << "the main window offers Save even with nothing to undo";
    openMenu("Edit");
    EXPECT_FALSE(item("EditUndo")->isEnabled());
    EXPECT_EQ(Mnemonics::shownText(item("EditUndo")->text()), QStringLiteral("Can't Undo"));

    window.uMgr->Record(std::make_shared<UndoableAction>(&window), QStringLiteral("Drag Step"));
    openMenu("File");
    EXPECT_TRUE(item("FileSave")->isEnabled());
    openMenu("Edit");
    EXPECT_TRUE(item("EditUndo")->isEnabled());
    EXPECT_EQ(Mnemonics::shownText(item("EditUndo")->text()), QStringLiteral("Undo Drag Step"));
    EXPECT_FALSE(item("EditRedo")->isEnabled());

    // The spy counts from here on, so the totals below are running ones: 1 after the first Ctrl+S,
    // 2 after the second.
    QSignalSpy saved(item("FileSave"), &QAction::triggered);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 1) << "Ctrl+S goes through the enabling pass and must still save";

    window.EditUndo();
    openMenu("Edit");
    EXPECT_TRUE(item("EditRedo")->isEnabled());
    EXPECT_EQ(Mnemonics::shownText(item("EditRedo")->text()), QStringLiteral("Redo Drag Step"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved.count(), 2) << "Save stays offered after an undo";

    // The window is a shared instance that outlives this test.
    window.ResetUndo();
    window.hide();
}
