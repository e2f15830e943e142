/*
 * Loads short texts into a field host, sends Backspace and Delete keys, and compares the resulting
 * text, caret, formats and undo entries with expected values. Every test builds its own host, so
 * no undo history or selection passes from one to the next. Positions count from 1 and a caret at
 * n stands before character n, so length + 1 is the end of the text. The last test bypasses the
 * keyboard and calls Delete() directly with the cutting flag set.
 */
#include "EditorTestSupport.h"
#include "TypingFieldHost.h"

#include "editor/RecordEdits.h"
#include "support/StoredFormat.h"
#include "undo/ChangeAction.h"

#include <gtest/gtest.h>

namespace {

struct DeleteCase
{
    const char* name;
    QString before;
    int caret;
    int selection;
    int qtKey;
    QString after;
    int caretAfter;
};

} // namespace

TEST(CanvasFieldDeleting, backspaceAndDeleteAtTheEdges)
{
    // In "ab|cd" the break is character 3. Backspace at caret 4 removes it and leaves the caret at
    // 3; Delete at caret 3 removes the same break without moving the caret. With a selection both
    // keys do the same: start 2 and length 3 in "abcde" take "bcd" and leave the caret at 2.
    const DeleteCase cases[] = {
        {"Backspace at the start", "abc", 1, 0, Qt::Key_Backspace, "abc", 1},
        {"Backspace in the middle", "abc", 3, 0, Qt::Key_Backspace, "ac", 2},
        {"Backspace at the end", "abc", 4, 0, Qt::Key_Backspace, "ab", 3},
        {"Delete at the end", "abc", 4, 0, Qt::Key_Delete, "abc", 4},
        {"Delete at the start", "abc", 1, 0, Qt::Key_Delete, "bc", 1},
        {"Backspace over a selection", "abcde", 2, 3, Qt::Key_Backspace, "ae", 2},
        {"Delete over a selection", "abcde", 2, 3, Qt::Key_Delete, "ae", 2},
        {"Backspace joins paragraphs", "ab|cd", 4, 0, Qt::Key_Backspace, "abcd", 3},
        {"Delete joins paragraphs", "ab|cd", 3, 0, Qt::Key_Delete, "abcd", 3},
        {"Backspace empties an empty paragraph", "ab||cd", 4, 0, Qt::Key_Backspace, "ab|cd", 3},
        {"Backspace in an empty field", "", 1, 0, Qt::Key_Backspace, "", 1},
        {"Backspace near the start of a longer text", "abcdefg", 3, 0, Qt::Key_Backspace, "acdefg", 2},
        {"Delete over a selection near the start", "abcdefgh", 2, 3, Qt::Key_Delete, "aefgh", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host;
        host.load(para(c.before), c.caret, c.selection);
        host.key(c.qtKey);
        EXPECT_EQ(host.field->Text(), para(c.after));
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
        EXPECT_FALSE(host.field->TextSelected);
        EXPECT_TRUE(host.consistent());
    }
}

TEST(CanvasFieldDeleting, aJoinKeepsTheUpperParagraphsFormat)
{
    TypingFieldHost host;
    host.load(para("ab|cd"), 4);
    RecordEdits(*host.field).paragraphRecord(1).setAlignment(1);
    // Index 3 is the break in "ab|cd". The 2 set here must show on none of the four characters
    // left after the join.
    RecordEdits(*host.field).paragraphRecord(3).setAlignment(2);
    host.key(Qt::Key_Backspace);
    EXPECT_EQ(host.field->Text(), QStringLiteral("abcd"));
    for (int k = 1; k <= 4; ++k)
        EXPECT_NE(storedFormat(host.field->wholeRecord(k)).alignment, 2) << k;
    EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).alignment, 1);
}

TEST(CanvasFieldDeleting, aRunOfBackspacesIsOneDeleteEntry)
{
    TypingFieldHost host;
    host.load(QStringLiteral("one two"), 8);
    // Five presses from caret 8 remove o, w, t, the space and e, in that order. The single entry
    // must hold them in reading order, "e two", with pos at the lowest character removed, 3.
    for (int k = 0; k < 5; ++k)
        host.key(Qt::Key_Backspace);
    EXPECT_EQ(host.field->Text(), QStringLiteral("on"));
    ASSERT_EQ(host.uMgr().actions.size(), 1U);
    const auto record = std::dynamic_pointer_cast<ChangeAction>(host.uMgr().actions[0]);
    EXPECT_EQ(record->menuText, QStringLiteral("Delete"));
    EXPECT_EQ(record->oldContents.toString(), QStringLiteral("e two"));
    EXPECT_EQ(record->pos, 3);
    EXPECT_EQ(record->oldStyle.size(), 5);

    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("one two"));
    EXPECT_TRUE(host.consistent());
    host.uMgr().Redo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("on"));
}

TEST(CanvasFieldDeleting, forwardDeletesAppendAndTypingStartsANewEntry)
{
    TypingFieldHost host;
    host.load(QStringLiteral("abcdef"), 2);
    host.key(Qt::Key_Delete);
    host.key(Qt::Key_Delete);
    // After two deletions the text is "adef" with the caret at 2. Typing ends that entry, so the
    // next Delete, which takes d, has to open a third one instead of adding to "bc".
    host.type(QStringLiteral("X"));
    host.key(Qt::Key_Delete);
    EXPECT_EQ(host.field->Text(), QStringLiteral("aXef"));
    ASSERT_EQ(host.uMgr().actions.size(), 3U);
    EXPECT_EQ(std::dynamic_pointer_cast<ChangeAction>(host.uMgr().actions[0])->oldContents.toString(),
              QStringLiteral("bc"));
    host.uMgr().Undo();
    host.uMgr().Undo();
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("abcdef"));
}

TEST(CanvasFieldDeleting, stepEndsInScriptModeAreSteppedOver)
{
    // Two steps: "ab" + its end, "cd" + its end.
    for (const auto& [qtKey, script] :
         {std::pair{Qt::Key_Backspace, false}, std::pair{Qt::Key_Delete, false},
          std::pair{Qt::Key_Backspace, true}, std::pair{Qt::Key_Delete, true}}) {
        TypingFieldHost host([script = script](CanvasField& f) {
            f.FullContentMode = true;
            f.ScriptFormat = script;
        });
        // The caret starts right beside the break at 3, on the side from which the key would
        // remove it.
        host.load(para("ab|cd|"), qtKey == Qt::Key_Backspace ? 4 : 3);
        for (int k = 1; k <= 6; ++k)
            RecordEdits(*host.field)[k].stepNumber = k <= 3 ? 1 : 2;
        const int caret = host.field->SelStart;
        ASSERT_EQ(host.field->Text(), para("ab|cd|"));
        // Without a step end at 3 the key would meet an ordinary paragraph break, and the checks
        // below would say nothing about steps.
        ASSERT_TRUE(host.field->isStepEnd(3));
        host.key(qtKey);
        EXPECT_EQ(host.field->Text(), para("ab|cd|"));
        EXPECT_EQ(host.field->SelStart, qtKey == Qt::Key_Backspace ? caret - 1 : caret + 1);
        EXPECT_TRUE(host.uMgr().actions.empty());
    }
}

struct SmartDeleteCase
{
    QString before;
    int start;
    int length;
    QString after;
    QString direction;
    bool addSpace;
};

TEST(CanvasFieldDeleting, smartRemovalOfACutSelection)
{
    // Cutting "three" from "one two three" would leave a trailing space, so the space before it
    // goes too; cutting "two" from "two three" takes the space after. In the last row the
    // selection is " cd", which already contains the space: nothing more is removed, and AddSpace
    // is set instead.
    const SmartDeleteCase cases[] = {
        {"one two three", 9, 5, "one two", "before", false},
        {"one two|x", 5, 3, "one|x", "before", false},
        {"two three", 1, 3, "three", "after", false},
        {"ab cdef", 3, 3, "abef", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.toStdString());
        TypingFieldHost host([](CanvasField& f) { f.SmartReplace = true; });
        host.load(para(c.before), 1);
        host.field->setSelection(c.start, c.length, false);
        host.field->editing().Cutting = true;
        host.field->editing().Delete();
        host.field->editing().Cutting = false;
        EXPECT_EQ(host.field->Text(), para(c.after));
        EXPECT_EQ(host.field->editing().space.has_value(), !c.direction.isEmpty());
        if (host.field->editing().space) {
            EXPECT_EQ(host.field->editing().RemoveDirection, c.direction);
        }
        EXPECT_EQ(host.field->editing().AddSpace, c.addSpace);
        EXPECT_EQ(host.field->propsBound(), host.field->Text().size());
    }
}
