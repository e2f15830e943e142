/*
 * Checks selecting, caret placement, paging and random editing on a CanvasField held by a
 * TypingFieldHost. A test loads a text with a starting caret, acts through the field, its caret()
 * or the host's simulated keys, and reads the public state back; host.consistent() stands in for
 * the checks that the field's parts still agree. Where pixels matter, the tests overwrite the
 * renderer's width tables and line records after loading, so the expected x is plain arithmetic
 * instead of depending on a font. Text positions and character records count from 1, and a caret
 * may stand one past the last character.
 */
#include "EditorTestSupport.h"
#include "TypingFieldHost.h"

#include "app/MethodsScript.h"
#include "editor/RecordEdits.h"
#include "editor/VerticalScrollbar.h"

#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Every character 10 pixels wide on screen, so that caret positions are plain arithmetic.
void evenWidths(CanvasField& field)
{
    // The tables are indexed by character code, and fill also sets their size: 257 entries, codes
    // 0 to 256. All four styles get the same width, so bold or italic text does not shift the
    // sums.
    for (QList<double>* table : {&field.renderer().regWidths, &field.renderer().boldWidths,
                                 &field.renderer().italicWidths, &field.renderer().biuWidths})
        table->fill(10, 257);
}

// One press that extends an old selection. The press position is where the host loads the caret;
// the direction tells which end of the old selection was being dragged, and so which end stays
// fixed.
struct MouseCase
{
    int caseNumber;
    int pressed;
    int oldStart;
    int oldLength;
    QString direction;
    QString directionAfter;
    int start;
    int length;
};

} // namespace

TEST(CanvasFieldSelection, mouseSelectTakesTheFixedEndOfTheOldSelection)
{
    // Case 2: the old selection runs from 8 to 12 and was dragged to the right, so 8 is fixed and
    // a press at 3 selects 3 to 8, length 5. Case 3 has no direction: the far end, 12, is fixed
    // and the length is 9. In case 7 the press falls inside the old range 4 to 7 and shrinks it to
    // 5 to 7.
    const MouseCase cases[] = {
        {1, 3, 8, 0, "", "RightToLeft", 3, 5},
        {2, 3, 8, 4, "LeftToRight", "RightToLeft", 3, 5},
        {3, 3, 8, 4, "", "RightToLeft", 3, 9},
        {4, 9, 4, 0, "", "LeftToRight", 4, 5},
        {5, 9, 4, 2, "", "LeftToRight", 4, 5},
        {6, 12, 4, 3, "RightToLeft", "LeftToRight", 6, 6},
        {7, 5, 4, 3, "RightToLeft", "RightToLeft", 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caseNumber);
        TypingFieldHost host;
        host.load(QStringLiteral("abcdefghijklmnop"), c.pressed);
        host.field->caret().dragSelected = c.direction;
        EXPECT_FALSE(host.field->caret().MouseSelect(c.oldStart, c.oldLength));
        EXPECT_EQ(host.field->caret().dragSelected, c.directionAfter);
        EXPECT_EQ(host.field->SelStart, c.start);
        EXPECT_EQ(host.field->SelLength, c.length);
        // SelStart counts from 1 and mid from 0, hence the 1 taken off.
        EXPECT_EQ(host.field->SelText, host.field->Text().mid(c.start - 1, c.length));
    }
    TypingFieldHost host;
    host.load(QStringLiteral("abcdef"), 3);
    host.field->caret().dragSelected = QStringLiteral("LeftToRight");
    // The fixed end of a drag to the right is its start, 3, and the press is at 3 too. Nothing
    // lies between them, so the call returns true, selects nothing and leaves the direction alone.
    EXPECT_TRUE(host.field->caret().MouseSelect(3, 2));
    EXPECT_FALSE(host.field->TextSelected);
    EXPECT_EQ(host.field->caret().dragSelected, QStringLiteral("LeftToRight"));
}

TEST(CanvasFieldSelection, setSelectionIgnoresEmptyRangesAndClosesTheOpenEntry)
{
    TypingFieldHost host;
    host.load(QStringLiteral("abcdef"), 7);
    // Typing opens an undo entry that later letters could join. The ignored empty range must leave
    // it open, while a real selection must close it.
    host.type(QStringLiteral("g"));
    host.field->setSelection(2, 0, true);
    EXPECT_FALSE(host.field->TextSelected);
    EXPECT_NE(host.field->undo().typingAction, nullptr);

    host.field->setSelection(2, 3, false);
    EXPECT_TRUE(host.field->TextSelected);
    EXPECT_EQ(host.field->SelText, QStringLiteral("bcd"));
    EXPECT_EQ(host.field->undo().typingAction, nullptr);
    // A range past the end is kept inside the text.
    host.field->setSelection(5, 50, false);
    // The text is "abcdefg" by now, so from position 5 only three characters are left of the 50
    // asked for.
    EXPECT_EQ(host.field->SelText, QStringLiteral("efg"));
}

TEST(CanvasFieldSelection, deselectKeepsTheCaretAndSelectAllTakesTheWholeText)
{
    TypingFieldHost host;
    host.load(para("one|two"), 1);
    host.field->setSelection(2, 3, true);
    // Taken before the deselect, to show that the caret stays on its line as well as at its
    // position.
    const int line = host.field->currentline;
    host.field->DeselectText();
    EXPECT_FALSE(host.field->TextSelected);
    EXPECT_EQ(host.field->SelLength, 0);
    EXPECT_TRUE(host.field->SelText.isEmpty());
    EXPECT_EQ(host.field->SelStart, 2);
    EXPECT_EQ(host.field->currentline, line);

    host.field->caret().SelectAll();
    EXPECT_TRUE(host.field->TextSelected);
    EXPECT_EQ(host.field->SelStart, 1);
    EXPECT_EQ(host.field->SelText, para("one|two"));
    EXPECT_EQ(host.field->endline, host.field->lines);

    TypingFieldHost empty;
    empty.load(QString(), 1);
    // An empty text has nothing to select, so TextSelected must stay false rather than mark a
    // selection of length 0.
    empty.field->caret().SelectAll();
    EXPECT_EQ(empty.field->SelLength, 0);
    EXPECT_FALSE(empty.field->TextSelected);
}

// The expected x leaves the margin out; the test adds it. For the centred line, 50 pixels of text
// in 400 start at 175, and a caret at 3 has two characters before it: 175 + 20 = 195.
struct CaretCase
{
    const char* name;
    int alignment;
    int startX; // where the renderer started the line, from the left margin
    int caret;
    int expectedX;
};

TEST(CanvasFieldCaret, caretXFollowsTheLinesAlignment)
{
    // "ab cd" on one line of a field 400 wide; every character is 10 pixels.
    const CaretCase cases[] = {
        {"left, start", 0, 0, 1, 0},
        {"left, after two", 0, 0, 3, 20},
        {"centred line", 1, 175, 3, 195},
        {"right line", 2, 350, 6, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.Padding = 0; });
        host.load(QStringLiteral("ab cd"), 1);
        evenWidths(*host.field);
        RecordEdits(*host.field).paragraphRecord(1).setAlignment(c.alignment);
        // The renderer's record of the line: its start x in the field and its alignment.
        const int margin = host.field->viewport().getLM(1);
        // Written by hand as "start x:alignment", with the same alignment as the paragraph record.
        // The start x includes the left margin.
        host.field->renderer().xOffset.insert(1, QStringLiteral("%1:%2").arg(margin + c.startX).arg(c.alignment));
        host.field->updateCharPos(c.caret, false);
        EXPECT_EQ(host.field->viewport().XPos, c.expectedX + margin);
        // The length of the whole line, whichever column the caret stands in.
        EXPECT_EQ(host.field->caret().lenOnCurrentline, 5);
    }
}

TEST(CanvasFieldCaret, justifiedLinesStretchTheirSpaces)
{
    // Two wrapped lines; the first is justified with spaces 25 pixels wide.
    TypingFieldHost host;
    host.load(QStringLiteral("ab cd"), 1);
    evenWidths(*host.field);
    host.field->renderer().textOnline.insert(1, QStringLiteral("ab cd"));
    host.field->renderer().textOnline.insert(2, QString());
    host.field->lines = 2;
    // For alignment 3 the first number is the width of a space, not a start x as it is for the
    // other alignments.
    host.field->renderer().xOffset.insert(1, QStringLiteral("25:3"));
    host.field->currentline = 1;
    host.field->charPos = 5;
    host.field->caret().setCaret();
    // Column 5 has four characters before it: a, b, the stretched space and c, 55 pixels in all.
    // With plain spaces it would be 40.
    EXPECT_EQ(host.field->viewport().XPos, host.field->viewport().getLM(1) + 10 + 10 + 25 + 10);
}

TEST(CanvasFieldCaret, emptyFieldCaretFollowsTheParagraphAlignment)
{
    // With no characters to measure, the x comes from the alignment alone: the left margin for 0,
    // the right indent for 2.
    for (const int alignment : {0, 2}) {
        TypingFieldHost host;
        host.load(QString(), 1);
        RecordEdits(*host.field).paragraphRecord(1).setAlignment(alignment);
        host.field->caret().setCaret();
        EXPECT_EQ(host.field->viewport().XPos,
                  alignment == 0 ? host.field->viewport().getLM(1)
                                 : host.field->viewport().getWidth() - host.field->viewport().getRM(1));
    }
}

TEST(CanvasFieldCaret, updateCharPosClampsAndKeepsTheInvariant)
{
    TypingFieldHost host;
    host.load(para("one|two"), 1);
    // The text has 7 characters, so the caret may stand at 1 to 8. Positions 4 and 5 lie on either
    // side of the break, where a mistake in choosing the line would show; -4 and 99 must be pulled
    // to the ends.
    for (const int position : {-4, 1, 4, 5, 8, 99}) {
        host.field->updateCharPos(position, false);
        EXPECT_EQ(host.field->SelStart, std::clamp(position, 1, 8));
        EXPECT_TRUE(host.consistent());
    }
}

TEST(CanvasFieldCaret, updateCharPosEndsTheSelectionSoTheNextInsertReplacesNothing)
{
    TypingFieldHost host;
    host.load(QStringLiteral("abcdefgh"), 2, 3);
    // The move has to drop the three selected characters from the selection. If it kept them, the
    // insert below would replace them instead of only adding the X between e and f.
    host.field->updateCharPos(6, false);
    EXPECT_FALSE(host.field->TextSelected);
    EXPECT_EQ(host.field->SelLength, 0);
    host.field->Insert(QStringLiteral("X"), QStringLiteral("Insert"), false);
    EXPECT_EQ(host.field->Text(), QStringLiteral("abcdeXfgh"));
    host.uMgr().Undo();
    EXPECT_EQ(host.field->Text(), QStringLiteral("abcdefgh"));
    EXPECT_TRUE(host.consistent());
}

TEST(CanvasFieldPages, pageKeysWithoutAScrollBar)
{
    TypingFieldHost host;
    host.load(para("one|two|three"), 6);
    host.key(Qt::Key_PageDown);
    // With no bar to scroll, the page keys go to the ends of the text. It has 13 characters, so
    // the end is 14.
    EXPECT_EQ(host.field->SelStart, 14);
    host.key(Qt::Key_PageUp);
    EXPECT_EQ(host.field->SelStart, 1);
    EXPECT_TRUE(host.field->spelling().updateSpell);
}

TEST(CanvasFieldPages, pageDownInScriptModeAtTheEndLeavesTheCaret)
{
    TypingFieldHost host([](CanvasField& f) { f.FullContentMode = true; });
    host.load(para("one|two|"), 2);
    host.field->caret().PageDown();
    // Outside script mode the same key would go to the end of the text, as the test above shows.
    EXPECT_EQ(host.field->SelStart, 2);
}

TEST(CanvasFieldPages, pagesWithAScrollBar)
{
    TypingFieldHost host([](CanvasField& f) { f.Padding = 0; });
    auto* bar = new VerticalScrollbar(&host.window);
    // The link is needed in both directions: the bar gets its field here, and the viewport its bar
    // on the next line.
    bar->myCanvas = host.field;
    host.field->viewport().setVerticalScrollbar(bar);
    QStringList paragraphs;
    for (int k = 1; k <= 200; ++k)
        paragraphs << QStringLiteral("line %1").arg(k);
    host.load(paragraphs.join(QChar(13)), 1);
    host.field->viewport().scrollCheck(0);
    // With a smaller page, a screen down could hardly be told from a step of one line.
    ASSERT_GT(host.field->lastline, 2);
    // The new top is the line below the last one shown whole: the last line shown, or the one below it.
    const int last = host.field->lastline;
    host.field->caret().PageDown();
    const int top = host.field->firstline;
    EXPECT_TRUE(top == last || top == last + 1) << top << " after a screen ending at " << last;
    EXPECT_EQ(host.field->currentline, host.field->firstline);
    EXPECT_EQ(host.field->charPos, 1);
    EXPECT_TRUE(host.consistent());
    // Lines of one height: a screen up comes back to the screen before.
    host.field->caret().PageDown();
    host.field->caret().PageUp();
    EXPECT_EQ(host.field->firstline, top);
    EXPECT_EQ(host.field->currentline, host.field->firstline);
    EXPECT_TRUE(host.consistent());
    host.field->caret().PageUp();
    EXPECT_EQ(host.field->firstline, 1);
}

TEST(CanvasFieldEditingProperty, randomEditsKeepRecordsParallelAndUndoToTheOriginal)
{
    // A fixed seed makes each run play the same edits, so the round and step printed by a failure
    // can be found again.
    QRandomGenerator random(20261217);
    for (int round = 0; round < 20; ++round) {
        TypingFieldHost host;
        const QString original = para("one two|three four|five");
        host.load(original, 1);
        for (int step = 0; step < 30; ++step) {
            // Read afresh at each step, since the edits change it and the ranges drawn below
            // depend on it.
            const int length = static_cast<int>(host.field->Text().size());
            switch (random.bounded(5)) {
            case 0:
                host.type(QString(QChar('a' + random.bounded(26))));
                break;
            case 1:
                host.type(QStringLiteral("\r"));
                break;
            case 2:
                host.key(random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
                break;
            case 3:
                host.field->DeselectText();
                // Draws 1 to length + 1, so the place after the last character is included.
                host.field->updateCharPos(random.bounded(length + 1) + 1, false);
                break;
            default:
                if (length > 1) {
                    const int start = random.bounded(length) + 1;
                    // The range is never empty and never runs past the end: with 10 characters and
                    // a start of 8 it is 1 to 3 long. The selection stays for the next step, which
                    // may type over it or delete it.
                    host.field->setSelection(start, random.bounded(length - start + 1) + 1, false);
                }
                break;
            }
            // Checked after each step and fatal, so the failure names the edit that broke the
            // records and not a later one.
            ASSERT_TRUE(host.consistent()) << round << ":" << step;
        }
        while (host.uMgr().HasUndo())
            host.uMgr().Undo();
        EXPECT_EQ(host.field->Text(), original) << round;
        // The character records must shrink and grow back with the text; equal text alone would
        // not show records left over.
        EXPECT_EQ(host.field->propsBound(), original.size());
    }
}

TEST(CanvasFieldCaret, aCaretMoveLoadsTheTypingStyleAndTellsTheOwner)
{
    TypingFieldHost host;
    host.load(QStringLiteral("abcd"), 1);
    RecordEdits(*host.field)[2].bold = true;
    RecordEdits(*host.field)[2].hasStyle = true;
    // Attached after loading, so only the signals from the moves below are counted.
    QSignalSpy selChanges(host.field, &CanvasField::SelChange);
    // The caret lands between b and c and takes its typing style from the character before it, the
    // bold b.
    host.field->updateCharPos(3, false);
    EXPECT_EQ(selChanges.count(), 1);
    EXPECT_TRUE(host.field->SelBold);

    // While a key is handled the change is held back and raised once, by the key's redraw.
    host.type(QStringLiteral("x"));
    EXPECT_EQ(selChanges.count(), 2);
    EXPECT_FALSE(host.field->editPass().selChangeUpdate);
    // The x went in at position 3 and carries the bold that the caret move had loaded.
    EXPECT_TRUE(host.field->characterFields(3).bold);
}

TEST(CanvasFieldCaret, capitalsAndTheRightIndentBoundTheCaret)
{
    struct Case
    {
        const char* name;
        int element;
        int lowerWidth;
        int expectedOffset; // from the left indent; -1: at the right indent
    };
    const Case cases[] = {
        {"action measures the letters as typed", 2, 5, 10},
        {"a scene heading measures capitals", 1, 5, 24},
        {"a character that does not fit stops at the right indent", 2, 400, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
        host.load(QStringLiteral("aaaa"), 1);
        for (QList<double>* table : {&host.field->renderer().regWidths, &host.field->renderer().boldWidths,
                                     &host.field->renderer().italicWidths, &host.field->renderer().biuWidths}) {
            // Only the small a gets its own width; the capital keeps 12. Two letters before the
            // caret make 5 + 5 = 10 as typed, but 12 + 12 = 24 when measured as capitals, so the
            // result tells which was used.
            table->fill(12, 257);
            (*table)['a'] = c.lowerWidth;
        }
        RecordEdits(*host.field).paragraphRecord(1).setElement(c.element);
        host.field->renderer().xOffset.insert(1, QStringLiteral("%1:0").arg(host.field->viewport().getLM(1)));
        host.field->updateCharPos(3, false);
        // A letter 400 wide would put the caret outside the text area, so it must stop where the
        // right indent begins.
        const int expected = c.expectedOffset < 0
                                 ? host.field->viewport().getWidth() - host.field->viewport().getRM(1)
                                 : host.field->viewport().getLM(1) + c.expectedOffset;
        EXPECT_EQ(host.field->viewport().XPos, expected);
    }
}

TEST(CanvasFieldKeys, typingBeforeAStepEndHoldsTheSceneList)
{
    TypingFieldHost host([](CanvasField& f) { f.FullContentMode = true; });
    host.load(para("ab|cd|"), 3);
    // Characters 1 to 3, "ab" and its break, belong to step 1 and the rest to step 2. The caret at
    // 3 therefore stands right before the last character of step 1.
    for (int k = 1; k <= 6; ++k)
        RecordEdits(*host.field)[k].stepNumber = k <= 3 ? 1 : 2;
    Methods::noSceneChange = false;
    host.type(QStringLiteral("x"));
    EXPECT_EQ(host.field->Text(), para("abx|cd|"));
    EXPECT_TRUE(Methods::noSceneChange);
    // The flag outlives this test, so it is put back for the tests that follow. The checks above
    // are EXPECTs, which do not leave the function on failure, so this line is still reached.
    Methods::noSceneChange = false;
}
