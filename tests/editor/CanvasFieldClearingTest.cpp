/*
 * Checks what deleting does to a field's text, caret and undo history, by driving a CanvasField
 * inside a TypingFieldHost through its calls and key presses. A case loads a text, in which para
 * turns each | into a paragraph break, selects characters or places the caret by positions counted
 * from 1, deletes, and compares the whole text. Where an entry was recorded, currentEntry and Undo
 * show what went into it. In the screenplay cases the paragraph elements and step numbers are set
 * after load and before the deletion, since they decide how far the deletion reaches.
 */
#include "EditorTestSupport.h"
#include "TypingFieldHost.h"

#include "editor/RecordEdits.h"
#include "undo/ChangeAction.h"

#include <gtest/gtest.h>

namespace {

// The first character has position 1, so start 5 and length 3 in "one two three" select "two".
struct ClearCase
{
    const char* name;
    QString before;
    int start;
    int length;
    QString after;
};

} // namespace

TEST(CanvasFieldClearing, smartClearingLeavesCleanText)
{
    // Smart clearing evens out the spaces round the gap. "two" from the middle takes one of its
    // two spaces along, a last word takes the space in front of it, and removing " cd" from "ab
    // cdef" would leave "abef", so one space is put back.
    const ClearCase cases[] = {
        {"middle word", "one two three", 5, 3, "one three"},
        {"last word", "one two three", 9, 5, "one two"},
        {"words would join", "ab cdef", 3, 3, "ab ef"},
        {"space to first letter", "one two three", 4, 6, "one hree"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.SmartReplace = true; });
        host.load(para(c.before), 1);
        host.field->setSelection(c.start, c.length, false);
        host.field->editing().Clear();
        EXPECT_EQ(host.field->Text(), para(c.after));
        EXPECT_FALSE(host.field->TextSelected);
        EXPECT_TRUE(host.consistent());
        // This check is fatal because the next line dereferences the entry; a failure ends the
        // whole test, the later cases included.
        ASSERT_NE(host.currentEntry(), nullptr);
        EXPECT_EQ(host.currentEntry()->menuText, QStringLiteral("Clear"));

        host.uMgr().Undo();
        EXPECT_EQ(host.field->Text(), para(c.before));
        // The removed text comes back selected.
        EXPECT_TRUE(host.field->TextSelected);
        // Undo turns the entry round: the removed text, recorded as oldContents, is now in
        // newContents. SelText is compared with the entry rather than with the case's selection,
        // because smart clearing may have removed a neighbouring space as well.
        const auto redo = std::dynamic_pointer_cast<ChangeAction>(host.uMgr().actions[0]);
        EXPECT_EQ(host.field->SelText, redo->newContents.toString());
        EXPECT_TRUE(host.consistent());
    }
}

TEST(CanvasFieldClearing, aPutBackSpaceIsPartOfTheEntry)
{
    TypingFieldHost host([](CanvasField& f) { f.SmartReplace = true; });
    host.load(QStringLiteral("one two three"), 1);
    // Positions 4 to 9 are " two t", so without a space put back "one" and "hree" would join.
    host.field->setSelection(4, 6, false);
    host.field->ClearSelection(QStringLiteral("Cut"));
    const auto record = host.currentEntry();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->menuText, QStringLiteral("Cut"));
    // The entry counts six characters out and one in. If the space were missing from newContents,
    // Undo would not know to take it away again.
    EXPECT_EQ(record->oldContents.toString(), QStringLiteral(" two t"));
    EXPECT_EQ(record->newContents.toString(), QStringLiteral(" "));
    // The put-back space is at position 4 and the caret stands behind it.
    EXPECT_EQ(host.field->SelStart, 5);
}

TEST(CanvasFieldClearing, menuTextsAndGuards)
{
    // A name the field knows becomes the menu text as it is; another one, here "Whatever", falls
    // back to "Delete".
    for (const auto& [action, menu] :
         {std::pair{"Delete Scene", "Delete Scene"}, std::pair{"Whatever", "Delete"}}) {
        TypingFieldHost host;
        host.load(QStringLiteral("abcdef"), 1);
        host.field->setSelection(2, 2, false);
        host.field->ClearSelection(QString::fromLatin1(action));
        EXPECT_EQ(host.field->Text(), QStringLiteral("adef"));
        EXPECT_EQ(host.currentEntry()->menuText, QString::fromLatin1(menu));
    }
    // ReadOnly stops the deletion itself, so neither the text nor the history changes.
    TypingFieldHost readOnly([](CanvasField& f) { f.ReadOnly = true; });
    readOnly.load(QStringLiteral("abc"), 1);
    readOnly.field->setSelection(1, 2, false);
    readOnly.field->editing().Clear();
    EXPECT_EQ(readOnly.field->Text(), QStringLiteral("abc"));
    EXPECT_TRUE(readOnly.uMgr().actions.empty());

    // With Undoable off the deletion still happens, "ab" going from "abc", but no entry is
    // recorded.
    TypingFieldHost plain([](CanvasField& f) { f.Undoable = false; });
    plain.load(QStringLiteral("abc"), 1);
    plain.field->setSelection(1, 2, false);
    plain.field->editing().Clear();
    EXPECT_EQ(plain.field->Text(), QStringLiteral("c"));
    EXPECT_TRUE(plain.uMgr().actions.empty());
}

TEST(CanvasFieldClearing, parentheticalSelectionsKeepTheirBrackets)
{
    // A Parenthetical paragraph "(quietly)" after an Action paragraph "ab".
    struct Case
    {
        const char* name;
        int start;
        int length;
        QString after;
    };
    // The brackets are at 4 and 12, the breaks at 3 and 13. A selection holding only one of the
    // two brackets loses just its letters: 4 to 6 covers "(qu" and leaves "(ietly)", while 8 to 13
    // covers "etly)" and the break, and both bracket and break stay.
    const Case cases[] = {
        // The paragraph goes with the break in front of it; "ab" keeps its own.
        {"the whole bracketed text", 4, 9, "ab|"},
        {"from the opening bracket into the word", 4, 3, "ab|(ietly)|"},
        {"through the closing bracket and the break", 8, 6, "ab|(qui)|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
        host.load(para("ab|(quietly)|"), 1);
        // A paragraph's element sits on the break in front of it, here position 3. Element 4 is
        // what makes "(quietly)" a parenthetical for the field.
        RecordEdits(*host.field).paragraphRecord(3).setElement(4);
        host.field->setSelection(c.start, c.length, false);
        host.field->editing().Clear();
        EXPECT_EQ(host.field->Text(), para(c.after));
    }
}

TEST(CanvasFieldClearing, aWholeParentheticalInScriptModeLeavesItsNeighboursApart)
{
    // The result must be the same whether retainFormat is on or off.
    for (const bool retain : {false, true}) {
        SCOPED_TRACE(retain);
        // The object has a name so that it lives to the end of the iteration; an unnamed one would
        // be gone after this statement.
        PreferenceSwitch retainFormat(QStringLiteral("retainFormat"), retain);
        TypingFieldHost host([](CanvasField& f) {
            f.ScriptFormat = true;
            f.FullContentMode = true;
        });
        host.load(para("ab|(quietly)|cd|"), 1);
        // All 16 characters, breaks included, belong to one step, so no step boundary lies beside
        // the deletion.
        for (int k = 1; k <= 16; ++k)
            RecordEdits(*host.field)[k].stepNumber = 1;
        RecordEdits(*host.field).paragraphRecord(3).setElement(4);
        // Selects the bracketed text without the breaks at 3 and 13. Exactly one of these has to
        // go with it: keeping both would leave an empty line, losing both would give "abcd".
        host.field->setSelection(4, 9, false);
        host.field->editing().Clear();
        EXPECT_EQ(host.field->Text(), para("ab|cd|"));
        EXPECT_TRUE(host.consistent());
    }
}

// A selection of a whole paragraph takes its break too, so that no empty line is left; one of the
// paragraph's last letters leaves it, or the paragraph below would join the letters in front.
TEST(CanvasFieldClearing, scriptModeTakesTheBreakAfterAWholeParagraph)
{
    // "cd" is at 4 and 5 and its break at 6. Selecting both letters removes 4 to 6, selecting "d"
    // alone removes only 5.
    const struct
    {
        int start;
        int length;
        QString after;
    } cases[] = {{4, 2, "ab|ef|"}, {5, 1, "ab|c|ef|"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        TypingFieldHost host([](CanvasField& f) { f.FullContentMode = true; });
        host.load(para("ab|cd|ef|"), 1);
        for (int k = 1; k <= 9; ++k)
            RecordEdits(*host.field)[k].stepNumber = 1;
        host.field->setSelection(c.start, c.length, false);
        host.field->editing().Clear();
        EXPECT_EQ(host.field->Text(), para(c.after));
    }
}

// Both carets count from 1, so the end of "one" is 4. selection is the number of characters
// selected from the caret on, 0 for none.
struct WordCase
{
    const char* name;
    QString before;
    int caret;
    int selection;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    QString after;
    int caretAfter;
};

TEST(CanvasFieldWordDeletion, commandBackspaceAndDeleteTakeWordsAndParagraphs)
{
    // On macOS Qt reports the Command key as ControlModifier by default.
    const auto command = Qt::KeyboardModifiers(Qt::ControlModifier);
    const auto paragraph = Qt::ControlModifier | Qt::ShiftModifier;
    // A break character beside the caret goes together with the word beyond it, so "one," and
    // ".one" end empty. A selection takes the word before it along, 1 to 7 in "one two three".
    // With Shift the unit is the paragraph: from inside BBB 4 to 7 goes, leaving one break, but
    // from position 5, with nothing of BBB before the caret, AAA goes too, 1 to 7.
    const WordCase cases[] = {
        {"word before the caret", "one two", 8, 0, Qt::Key_Backspace, command, "one ", 5},
        {"word and the space after it", "one two ", 9, 0, Qt::Key_Backspace, command, "one ", 5},
        {"a comma right before the caret", "one,", 5, 0, Qt::Key_Backspace, command, "", 1},
        {"word after the caret", "one two", 1, 0, Qt::Key_Delete, command, "two", 1},
        {"a break character at the caret", ".one", 1, 0, Qt::Key_Delete, command, "", 1},
        {"a selected word and the one before", "one two three", 5, 3, Qt::Key_Backspace, command, " three",
         1},
        {"nothing at the start", "one", 1, 0, Qt::Key_Backspace, command, "one", 1},
        {"nothing at the end", "one", 4, 0, Qt::Key_Delete, command, "one", 4},
        {"the paragraph", "AAA|BBB|CCC", 7, 0, Qt::Key_Backspace, paragraph, "AAA|CCC", 4},
        {"from a paragraph start", "AAA|BBB|CCC", 5, 0, Qt::Key_Backspace, paragraph, "|CCC", 1},
        {"the last paragraph", "AAA|BBB", 7, 0, Qt::Key_Delete, paragraph, "AAA", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host;
        host.load(para(c.before), c.caret, c.selection);
        host.key(c.qtKey, c.modifiers);
        EXPECT_EQ(host.field->Text(), para(c.after));
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
        EXPECT_FALSE(host.field->TextSelected);
        EXPECT_TRUE(host.consistent());
        // The two cases at the ends of the text change nothing, so the entry and Undo are looked
        // at only where text was removed.
        if (c.before != c.after) {
            // A selection and the word in front of it also go as a single entry, so one Undo
            // restores both.
            EXPECT_EQ(host.uMgr().actions.size(), 1U);
            EXPECT_EQ(host.currentEntry()->menuText, QStringLiteral("Delete"));
            host.uMgr().Undo();
            EXPECT_EQ(host.field->Text(), para(c.before));
        }
    }
}

TEST(CanvasFieldWordDeletion, typingBeforeAWordDeletionIsItsOwnEntry)
{
    TypingFieldHost host;
    host.load(QStringLiteral("one "), 5);
    host.type(QStringLiteral("two"));
    // The word deletion has to close the open typing entry and the typing after it has to open a
    // new one; otherwise the three Undo calls below would not stop at these texts.
    host.key(Qt::Key_Backspace, Qt::ControlModifier);
    host.type(QStringLiteral("six"));
    EXPECT_EQ(host.field->Text(), QStringLiteral("one six"));
    host.uMgr().Undo();
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("one two"));
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("one "));
}

TEST(CanvasFieldClearing, selectAllThenClearEmptiesAndUndoBringsAllBack)
{
    TypingFieldHost host;
    host.load(para("one|two|three"), 3);
    host.field->caret().SelectAll();
    host.field->editing().Clear();
    EXPECT_EQ(host.field->Text(), QString());
    // An empty text still has one record, so the bound is 1 and not 0.
    EXPECT_EQ(host.field->propsBound(), 1);
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), para("one|two|three"));
    EXPECT_EQ(host.field->SelText, para("one|two|three"));
    EXPECT_TRUE(host.consistent());
}

// Steps of "ab|", an empty step, "cd|" and "ef|": a deletion at an empty step takes its lone break along.
// The edit rules then give every step its end back, so what shows the widening is the caret, left in front
// of the rebuilt markers at the empty step's break rather than at the selection's own start.
TEST(CanvasFieldClearing, scriptModeTakesAnEmptyStepInFrontAlong)
{
    struct StepCase
    {
        const char* name;
        int start;
        int length;
        QString after;
    };
    // "cd" is at 5 and 6, the end of its step at 7, and "ef" at 8 and 9. The three breaks in a row
    // in both results are the ends of the first three steps; the second selection also takes the
    // "e" of the fourth.
    const StepCase cases[] = {
        {"a whole step's text, the step end after it", 5, 2, para("ab|||ef|")},
        {"from the step's start into the next step", 5, 4, para("ab|||f|")},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.FullContentMode = true; });
        host.load(para("ab||cd|ef|"), 1);
        // Index 0 is only a filler, so that steps[k] belongs to position k. The break at 4 is the
        // whole of step 2.
        const int steps[] = {0, 1, 1, 1, 2, 3, 3, 3, 4, 4, 4};
        for (int k = 1; k <= 10; ++k)
            RecordEdits(*host.field)[k].stepNumber = steps[k];
        host.field->setSelection(c.start, c.length, false);
        host.field->editing().Clear();
        EXPECT_EQ(host.field->Text(), c.after);
        EXPECT_EQ(host.field->SelStart, 4);
    }
}
