/*
 * Follows an UndoWindow through changes of its history: the menu items, the Changed signal, the
 * save question and the order of steps on closing. Records come from a provider tied to the
 * window's own stack. Tests that read menu texts create MenuItems first, since its constructor
 * registers the items.
 */
#include "RecordingProvider.h"

#include "app/SavePrompt.h"
#include "undo/UndoMenuItems.h"
#include "undo/UndoWindow.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class ClosingWindow : public UndoWindow
{
public:
    QString undoTextAtClose;

protected:
    void Close() override { undoTextAtClose = UndoMenuItems::EditUndo->text(); }
};

// Answers the save question with a fixed value instead of a dialog and counts how often it is
// asked. The presenter captures this, so the destructor has to remove it before asked is gone.
struct PresenterScope
{
    explicit PresenterScope(int answer)
    {
        SavePrompt::setPresenter([this, answer](QWidget*, const QString&) {
            ++asked;
            return answer;
        });
    }
    ~PresenterScope() { SavePrompt::setPresenter(nullptr); }
    int asked = 0;
};

} // namespace

TEST(UndoWindow, editMenuFollowsTheHistory)
{
    MenuItems items;
    UndoWindow window;
    RecordingProvider provider(*window.uMgr);
    window.refreshMenuItems();
    EXPECT_EQ(items.undo.text(), "Can't Undo");
    EXPECT_EQ(items.redo.text(), "Can't Redo");
    EXPECT_FALSE(items.undo.isEnabled());
    EXPECT_FALSE(items.redo.isEnabled());
    EXPECT_FALSE(items.save.isEnabled());

    provider.record("Drag Step");
    EXPECT_EQ(items.undo.text(), "Undo Drag Step");
    EXPECT_TRUE(items.undo.isEnabled());
    EXPECT_TRUE(items.save.isEnabled());

    window.EditUndo();
    // Undoing the only record returns the history to its unchanged state, so there is nothing to
    // save.
    EXPECT_FALSE(items.save.isEnabled());
    EXPECT_EQ(items.redo.text(), "Redo Drag Step");
    EXPECT_TRUE(items.redo.isEnabled());
}

TEST(UndoWindow, everyHistoryChangeRaisesChanged)
{
    UndoWindow window;
    QSignalSpy changed(&window, &UndoWindow::Changed);
    window.EditUndo();
    EXPECT_EQ(changed.count(), 1) << "even with nothing to undo";
    window.ResetUndo();
    // The spy's count runs on: 1 from EditUndo plus 2 from ResetUndo.
    EXPECT_EQ(changed.count(), 3) << "once by the stack, once by ClearChangeFlags";
}

TEST(UndoWindow, resetUndoForgetsTheHistory)
{
    UndoWindow window;
    RecordingProvider provider(*window.uMgr);
    provider.record("a");
    window.ResetUndo();
    EXPECT_FALSE(window.uMgr->HasChanged());
    EXPECT_FALSE(window.uMgr->HasUndo());
}

TEST(UndoWindow, promptToSaveChanges)
{
    struct Case
    {
        int answer;
        bool keepOpen;
        bool changedAfter;
    };
    const Case cases[] = {
        {SavePrompt::Save, false, false},
        {SavePrompt::DontSave, false, false},
        {SavePrompt::Cancel, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        UndoWindow window;
        RecordingProvider provider(*window.uMgr);
        PresenterScope prompt(c.answer);
        EXPECT_FALSE(window.PromptToSaveChanges()) << "nothing changed: no prompt";
        EXPECT_EQ(prompt.asked, 0);
        provider.record("a");
        // True means that the window must stay open, which only Cancel asks for. DontSave clears
        // the change mark just as Save does.
        EXPECT_EQ(window.PromptToSaveChanges(), c.keepOpen);
        EXPECT_EQ(prompt.asked, 1);
        EXPECT_EQ(window.uMgr->HasChanged(), c.changedAfter);
    }
}

TEST(UndoWindow, closingResetsTheEditMenuBeforeTheSubclassCloses)
{
    MenuItems items;
    ClosingWindow window;
    RecordingProvider provider(*window.uMgr);
    window.show();
    provider.record("Typing");
    // Set by hand, so that "Can't Undo" can only come from closing. ClosingWindow reads the text
    // inside Close, which shows that the reset comes first.
    items.undo.setText("Undo Typing");
    window.close();
    EXPECT_EQ(window.undoTextAtClose, "Can't Undo");
    EXPECT_EQ(items.redo.text(), "Can't Redo");
}
