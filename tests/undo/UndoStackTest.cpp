/*
 * Drives an UndoStack through a provider that files a reverse record during each successful
 * replay, and checks the entries, the index and the saved state after recording, undoing, redoing,
 * trimming and resetting. index is the position of the last entry that is still done: recording
 * and Redo move it up, Undo moves it down, and an empty history has -1. A provider keeps a
 * reference to its stack, so the stack is created first. The last two tests place the sender in a
 * real window to see which page or tab a replay brings up.
 */
#include "RecordingProvider.h"

#include "platform/FailureTrail.h"
#include "undo/ChangeRowAction.h"
#include "undo/InsertAction.h"
#include "undo/MoveAction.h"
#include "undo/RemoveAction.h"
#include "undo/UndoMenuItems.h"
#include "undo/UndoWindow.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Lists the texts oldest first, undone entries included, so a comparison covers the redo part too.
// Where the done part ends has to be checked through index.
QStringList menuTexts(const UndoStack& stack)
{
    QStringList texts;
    for (const auto& action : stack.actions)
        texts << action->menuText;
    return texts;
}

} // namespace

TEST(UndoRecords, classNamesAndDefaults)
{
    const MoveAction bare(nullptr);
    const MoveAction twoPositions(nullptr, 3, 5);
    const MoveAction withParents(nullptr, QVariant(1), 3, QVariant(2), 5);
    // Only the form with three numbers sets originalPos. The others leave it at -1, which cannot
    // be mistaken for a row.
    const MoveAction threePositions(nullptr, 3, 5, 7);
    EXPECT_EQ(bare.originalPos, -1);
    EXPECT_EQ(twoPositions.originalPos, -1);
    EXPECT_EQ(withParents.originalPos, -1);
    EXPECT_EQ(threePositions.originalPos, 7);
    EXPECT_EQ(bare.ClassName(), "MoveAction");
    EXPECT_EQ(InsertAction(nullptr, 4).ClassName(), "InsertAction");
    EXPECT_EQ(RemoveAction(nullptr).ClassName(), "RemoveAction");
    EXPECT_EQ(ChangeRowAction(nullptr, 1, 2).ClassName(), "ChangeRowAction");
    EXPECT_EQ(UndoableAction(nullptr).ClassName(), "UndoableAction");
    const RemoveAction empty(nullptr);
    EXPECT_TRUE(empty.menuText.isEmpty());
    // Unlike originalPos, pos starts at 0, so an unset pos reads the same as the first row.
    EXPECT_EQ(empty.pos, 0);
    EXPECT_FALSE(empty.oldContents.isValid());
    EXPECT_TRUE(empty.target.isNull());
}

TEST(UndoStack, recordKeepsOrReplacesTheMenuText)
{
    UndoStack stack(nullptr, 0);
    RecordingProvider provider(stack);
    auto named = std::make_shared<UndoableAction>(&provider);
    named->menuText = QStringLiteral("Typing");
    // An empty text leaves the action its own menu text; a text that is not empty replaces it, as
    // the second record shows.
    stack.Record(named, QString());
    auto renamed = std::make_shared<UndoableAction>(&provider);
    renamed->menuText = QStringLiteral("Typing");
    stack.Record(renamed, QStringLiteral("Font Change"));
    EXPECT_EQ(menuTexts(stack), QStringList({"Typing", "Font Change"}));
}

TEST(UndoStack, aNewRecordDropsTheRedoEntries)
{
    UndoStack stack(nullptr, 0);
    RecordingProvider provider(stack);
    provider.record("a");
    provider.record("b");
    provider.record("c");
    // The two calls take index from 2 to 0, so only "a" is still done. Recording "d" then drops
    // "b" and "c" and lands at index 1.
    stack.Undo();
    stack.Undo();
    provider.record("d");
    EXPECT_EQ(menuTexts(stack), QStringList({"a", "d"}));
    EXPECT_EQ(stack.index, 1);
    EXPECT_FALSE(stack.HasRedo());
}

TEST(UndoStack, replayPutsTheReverseRecordInPlaceAndKeepsTheMenuText)
{
    UndoStack stack(nullptr, 0);
    RecordingProvider provider(stack);
    provider.record("a");
    const auto second = provider.record("b");

    // The provider calls Record from inside this replay. The stack has to put that record into the
    // slot being replayed; appending it as a new entry would cut off the redo entries. Pointers
    // are compared because the texts do not show the exchange.
    stack.Undo();
    ASSERT_EQ(provider.replayed, QList<const UndoableAction*>({second.get()}));
    EXPECT_EQ(stack.actions.at(1).get(), provider.reverses.at(0)) << "the reverse record replaces the entry";
    EXPECT_EQ(menuTexts(stack), QStringList({"a", "b"})) << "the entry keeps its text, not \"reverse\"";
    EXPECT_EQ(stack.index, 0);

    stack.Redo();
    EXPECT_EQ(provider.replayed.at(1), provider.reverses.at(0)) << "Redo replays the reverse record";
    // Redo makes the provider file a second reverse record, which takes slot 1 in turn. Each
    // replay thus leaves behind the record for the opposite step, and the size stays at 2.
    EXPECT_EQ(stack.actions.at(1).get(), provider.reverses.at(1));
    EXPECT_EQ(menuTexts(stack), QStringList({"a", "b"}));
    EXPECT_EQ(stack.index, 1);
    EXPECT_EQ(stack.actions.size(), 2u);
}

TEST(UndoStack, endCurrentActionGoesToTheOtherSenderOnly)
{
    UndoStack stack(nullptr, 0);
    RecordingProvider first(stack);
    RecordingProvider second(stack);
    first.record("a");
    first.record("b");
    // Two records in a row from one provider do not end its own action. Only when another provider
    // records is the previous sender told, once.
    EXPECT_EQ(first.endCurrentActionCalls, 0);
    second.record("c");
    EXPECT_EQ(first.endCurrentActionCalls, 1);
    EXPECT_EQ(second.endCurrentActionCalls, 0);
}

TEST(UndoStack, theLimitDropsTheOldestAndMarksTheHistoryDirty)
{
    UndoStack stack(nullptr, 3);
    RecordingProvider provider(stack);
    provider.record("a");
    provider.record("b");
    provider.record("c");
    stack.SavedChanges();
    // The fourth entry under a limit of 3 pushes out "a"; the others move down one place and index
    // stays at 2. Undo then takes index to 1, but dirty keeps HasChanged true until the next
    // SavedChanges.
    provider.record("d");
    EXPECT_EQ(menuTexts(stack), QStringList({"b", "c", "d"}));
    EXPECT_EQ(stack.index, 2);
    EXPECT_TRUE(stack.dirty);
    stack.Undo();
    EXPECT_TRUE(stack.HasChanged()) << "back at the saved index, but the saved history is gone";
    stack.SavedChanges();
    EXPECT_FALSE(stack.HasChanged());
}

TEST(UndoStack, savedStateAndHasChanged)
{
    UndoStack stack(nullptr, 0);
    RecordingProvider provider(stack);
    EXPECT_FALSE(stack.HasChanged());
    provider.record("a");
    provider.record("b");
    EXPECT_TRUE(stack.HasChanged());
    stack.SavedChanges();
    EXPECT_FALSE(stack.HasChanged());
    // Moving below the saved entry counts as a change just as recording beyond it does.
    stack.Undo();
    EXPECT_TRUE(stack.HasChanged());
    stack.Redo();
    EXPECT_FALSE(stack.HasChanged()) << "redoing back to the saved entry";
}

TEST(UndoStack, aDivergedHistoryNeverReadsAsSaved)
{
    UndoStack stack(nullptr, 0);
    RecordingProvider provider(stack);
    provider.record("a");
    provider.record("b");
    provider.record("c");
    stack.SavedChanges(); // saved at index 2
    stack.Undo();
    stack.Undo();
    // index went from 2 to 0, so "x" lands at 1 and drops "b" and the saved "c". No position in
    // the new history can stand for the saved state any more, which is what dirty records.
    provider.record("x");
    EXPECT_TRUE(stack.dirty);
    // "y" lands at index 2 and "z" at 3, so a single Undo puts index on 2, where "y" now has the
    // place that "c" had at the save. Comparing the index alone would call this saved.
    provider.record("y");
    provider.record("z"); // recorded at index 2 == the saved index
    stack.Undo();         // back at index 2, with a history that was never saved
    EXPECT_EQ(stack.index, 2);
    EXPECT_TRUE(stack.HasChanged());
}

TEST(UndoStack, menuTexts)
{
    MenuItems items;
    UndoStack stack(nullptr, 0);
    RecordingProvider provider(stack);
    EXPECT_FALSE(stack.HasUndo());
    EXPECT_FALSE(stack.HasRedo());
    EXPECT_EQ(items.undo.text(), "Can't Undo");
    EXPECT_EQ(items.redo.text(), "Can't Redo");
    provider.record("Font Change");
    EXPECT_TRUE(stack.HasUndo());
    EXPECT_EQ(items.undo.text(), "Undo Font Change");
    provider.record(QString());
    // Called for its effect on the menu item, whose text is read next, and not for its result. An
    // empty menu text still leaves the space after "Undo".
    stack.HasUndo();
    EXPECT_EQ(items.undo.text(), "Undo ");
    stack.Undo();
    EXPECT_TRUE(stack.HasRedo());
    EXPECT_EQ(items.redo.text(), "Redo ");
    // The item texts are read below with no HasUndo or HasRedo in between, so Reset has to bring
    // them up to date itself.
    stack.Reset();
    EXPECT_EQ(items.undo.text(), "Can't Undo");
    EXPECT_EQ(items.redo.text(), "Can't Redo");
    EXPECT_EQ(stack.index, -1);
    EXPECT_TRUE(stack.actions.empty());
}

TEST(UndoStack, resizeUndoWithdrawsOnlyWhatExists)
{
    UndoStack stack(nullptr, 0);
    RecordingProvider provider(stack);
    provider.record("a");
    provider.record("b");
    // Asks for three entries when there are two, and nothing is withdrawn. Later a count of 1
    // takes away just "Replace All" and brings index from 2 back to 1.
    stack.resizeUndo(3);
    EXPECT_EQ(stack.index, 1);
    provider.record("Replace All");
    stack.resizeUndo(1);
    EXPECT_EQ(menuTexts(stack), QStringList({"a", "b"}));
    EXPECT_EQ(stack.index, 1);
}

TEST(UndoStack, aFailedReplayPropagatesWithItsTrailAndClearsUndoing)
{
    UndoStack stack(nullptr, 0);
    RecordingProvider provider(stack);
    provider.record("a");
    provider.record("b");
    // Runs before the provider makes its reverse record, so the replay breaks off with nothing
    // filed.
    provider.failReplay = [] { throw RuntimeException(QStringLiteral("disk gone")); };
    try {
        stack.Undo();
        FAIL() << "the failure must come through";
    } catch (const RuntimeException& failure) {
        EXPECT_EQ(failure.Message, "disk gone");
        // Read inside the handler, because std::current_exception yields the failure only while it
        // is being handled.
        EXPECT_TRUE(RuntimeExceptionPlus::stackTrace(std::current_exception()).endsWith("UndoStack.Undo"));
    }
    EXPECT_EQ(stack.index, 1) << "the steps after the replay do not run";
    provider.failReplay = nullptr;
    // If the stack still took itself to be undoing, this record would replace an entry instead of
    // becoming the third.
    provider.record("c");
    EXPECT_EQ(menuTexts(stack), QStringList({"a", "b", "c"})) << "recording appends again";
}

TEST(UndoStack, replayShowsThePageThatHoldsTheSender)
{
    struct Case
    {
        const char* menuText;
        int expectedPage;
    };
    // The sender sits on page 3, and only "Typing" leads there. The other texts choose a fixed
    // page, 0 or 8, over the sender's own. The last row shows that "scene" is matched without its
    // capital too.
    const Case cases[] = {
        {"Typing", 3},
        {"Script Mode Change", 0},
        {"Move Scene Card", 8},
        {"scene mode change", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuText);
        UndoWindow window;
        auto* pages = new QStackedWidget(&window);
        window.setCentralWidget(pages);
        QWidget* holder = nullptr;
        // Pages 0 to 9, so that page 8 exists; a QStackedWidget does not switch to an index it
        // lacks.
        for (int page = 0; page < 10; ++page) {
            auto* pageWidget = new QWidget;
            pages->addWidget(pageWidget);
            if (page == 3)
                holder = pageWidget;
        }
        // A widget as well as a provider, so the sender has a place in the widget tree from which
        // its page can be found. The page owns it and deletes it.
        auto* control = new RecordingControl(holder, *window.uMgr);
        control->record(QString::fromLatin1(c.menuText));
        window.uMgr->Undo();
        EXPECT_EQ(pages->currentIndex(), c.expectedPage);
    }
}

TEST(UndoStack, replayShowsTheTabThatHoldsTheSender)
{
    UndoWindow window;
    auto* tabs = new QTabWidget(&window);
    window.setCentralWidget(tabs);
    tabs->addTab(new QWidget, "one");
    auto* second = new QWidget;
    tabs->addTab(second, "two");
    auto* control = new RecordingControl(second, *window.uMgr);
    control->record("Typing");
    // The first tab added is the current one, so only the replay can bring up index 1.
    window.uMgr->Undo();
    EXPECT_EQ(tabs->currentIndex(), 1);
}
