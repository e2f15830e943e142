/*
 * Checks how brackets around Parenthetical paragraphs are added, taken off and protected from
 * keys, comparing text, elements, styles, caret and undo. In the scripts "|" stands for a
 * paragraph break; positions count from 1, and a paragraph's element is stored on the break in
 * front of it, or on the first record if there is none. Script sets text, elements, caret and an
 * optional selection length, then a test calls the element methods, the guard, or sends keys. Undo
 * checks need copies of the records taken before the edit, which the helper then compares after
 * one Undo and one Redo.
 */
#include "ScriptFieldHost.h"

#include "editor/RecordEdits.h"
#include "support/StandInFieldWindow.h"
#include "support/StoredFormat.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <optional>

using namespace ElementTable;

namespace {

// Needs at least one recorded action, as back() on an empty list is undefined. The result is null
// if the last action is of another kind, so callers assert it before use.
std::shared_ptr<ChangeAction> lastChange(ScriptFieldHost& host)
{
    return std::dynamic_pointer_cast<ChangeAction>(host.uMgr().actions.back());
}

// The edit must be the latest action. A single Undo has to bring back both text and records, which
// proves that the edit was recorded as one step; the field is left in the redone state.
void expectUndoRestores(ScriptFieldHost& host, const QString& text, const QList<charProps>& records,
                        const QString& changedText, const QList<charProps>& changedRecords)
{
    host.uMgr().Undo();
    EXPECT_EQ(host.text(), text);
    EXPECT_TRUE(sameRecords(recordCopies(*host.field), records));
    host.uMgr().Redo();
    EXPECT_EQ(host.text(), changedText);
    EXPECT_TRUE(sameRecords(recordCopies(*host.field), changedRecords));
}

} // namespace

TEST(CanvasFieldParentheticals, addingWrapsTheParagraphAndUndoesAsOne)
{
    // A letter, a break, four letters, a break and a letter; the caret before the second of the four.
    ScriptFieldHost host;
    host.script(QStringLiteral("X|abcd|Y"), {Action, Dialogue, Action}, 4);
    // Copies, not references: the edit changes the field's own records.
    const QList<charProps> before = recordCopies(*host.field);
    host.field->formatting().elements().addParenthetical(2, 7);
    EXPECT_EQ(host.text(), QStringLiteral("X|(abcd)|Y"));
    // The "(" comes in at 3, before the caret, and pushes it from 4 to 5.
    EXPECT_EQ(host.field->SelStart, 5);
    EXPECT_FALSE(host.field->TextSelected);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(2)).element, Parenthetical);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(2)).LM, QStringLiteral("0.00"));
    // The next paragraph's break moved from 7 to 9 and keeps its element; the change must not
    // spill over to it.
    EXPECT_EQ(storedFormat(host.field->wholeRecord(9)).element, Action);
    const auto action = lastChange(host);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->menuText, QStringLiteral("Element Change"));
    EXPECT_EQ(action->oldContents.toString(), para(QStringLiteral("|abcd")));
    EXPECT_EQ(action->newContents.toString(), para(QStringLiteral("|(abcd)")));
    EXPECT_EQ(action->pos, 2);
    // newStartPos holds the caret from before the change and oldStartPos the one after it, here 4
    // and 5. The removal test shows the same order with 5 and 4.
    EXPECT_EQ(action->newStartPos, 4);
    EXPECT_EQ(action->oldStartPos, 5);
    // One record for each character including the break: "|abcd" has 5, "|(abcd)" has 7.
    EXPECT_EQ(action->oldStyle.size(), 5);
    EXPECT_EQ(action->newStyle.size(), 7);
    // The break carrying the element lies inside the recorded range, so its format travels with
    // the styles and needs no entry of its own.
    EXPECT_TRUE(action->paragraphFormats.isEmpty());
    expectUndoRestores(host, QStringLiteral("X|abcd|Y"), before, QStringLiteral("X|(abcd)|Y"),
                       recordCopies(*host.field));
    EXPECT_EQ(host.field->SelStart, 5);
}

TEST(CanvasFieldParentheticals, addingCompletesWhatIsMissing)
{
    struct Case
    {
        QString text;
        int caret;
        QString after;
        int caretAfter;
    };
    // A bracket already there is kept and not doubled. The caret moves by one where "(" is
    // inserted before it, as in "A|beat)" from 5 to 6, and stays where just ")" is added. An empty
    // paragraph ends with the caret between the brackets, and the last case has no break in front
    // at all.
    const Case cases[] = {
        {"A|(beat", 5, "A|(beat)", 5},
        {"A|beat)", 5, "A|(beat)", 6},
        {"A|", 3, "A|()", 4},
        {"beat", 2, "(beat)", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ScriptFieldHost host;
        host.script(c.text, {Action, Dialogue}, c.caret);
        const int startBreak = host.field->getLastBreak(c.caret - 1);
        host.field->formatting().elements().addParenthetical(startBreak,
                                                             host.field->getNextBreak(startBreak));
        EXPECT_EQ(host.text(), c.after);
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
        EXPECT_EQ(host.elements().last(), Parenthetical);
    }
}

TEST(CanvasFieldParentheticals, trimmedBlanksGoAndEachLetterKeepsItsOwnStyle)
{
    ScriptFieldHost host;
    host.script(QStringLiteral("X|  abcd  |Y"), {Action, Dialogue, Action}, 6);
    // "b" is at 6 and "d" at 8. Two leading blanks go and one bracket comes in, so each moves down
    // by one, to 5 and 7, and its style has to move with it.
    RecordEdits(*host.field)[6].bold = RecordEdits(*host.field)[6].hasStyle = true;   // "b"
    RecordEdits(*host.field)[8].italic = RecordEdits(*host.field)[8].hasStyle = true; // "d"
    // Taken by value before the edit, because this break ends up at 9.
    const charProps nextBreak = host.field->wholeRecord(11);
    host.field->formatting().elements().addParenthetical(2, 11);
    EXPECT_EQ(host.text(), QStringLiteral("X|(abcd)|Y"));
    const auto& p = host.field->wholeRecords();
    EXPECT_FALSE(p[4].bold);  // a
    EXPECT_TRUE(p[5].bold);   // b
    EXPECT_FALSE(p[6].bold);  // c
    EXPECT_TRUE(p[7].italic); // d
    // The new ")" must not inherit the italic of the "d" next to it.
    EXPECT_FALSE(p[8].bold || p[8].italic);
    EXPECT_EQ(storedFormat(p[9]).element, storedFormat(nextBreak).element);
    EXPECT_EQ(storedFormat(p[9]).alignment, storedFormat(nextBreak).alignment);

    // Taking them off keeps each letter's own style too, whatever blanks go with them.
    host.script(QStringLiteral("X| (ab)|Y"), {Action, Parenthetical, Action}, 1);
    // The blank is at 3 and "(" at 4, so "a" is at 5. With both gone it lands at 3, still bold,
    // and "b" at 4 stays plain.
    RecordEdits(*host.field)[5].bold = RecordEdits(*host.field)[5].hasStyle = true; // "a"
    host.field->formatting().elements().removeParenthetical(Dialogue, 2, 8);
    EXPECT_EQ(host.text(), QStringLiteral("X|ab|Y"));
    EXPECT_TRUE(host.field->characterFields(3).bold);
    EXPECT_FALSE(host.field->characterFields(4).bold);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(2)).element, Dialogue);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(5)).element, Action);
}

TEST(CanvasFieldParentheticals, threeSelectedParagraphsTakeOnePair)
{
    ScriptFieldHost host;
    // The selection covers 4 to 9, from the "b" to the "e", so it touches all three paragraphs
    // without covering the outer two. Whole paragraphs are changed all the same, with "(" before
    // the first and ")" after the last.
    host.script(QStringLiteral("X|ab|cd|ef|Y"), {Action, Dialogue, Dialogue, Dialogue, Action}, 4, 6);
    const QList<charProps> before = recordCopies(*host.field);
    host.field->setElement(Parenthetical);
    EXPECT_EQ(host.text(), QStringLiteral("X|(ab|cd|ef)|Y"));
    EXPECT_EQ(host.elements(), (QList<int>{Action, Parenthetical, Parenthetical, Parenthetical, Action}));
    EXPECT_FALSE(host.field->TextSelected);
    EXPECT_EQ(host.undoCount(), 1);
    expectUndoRestores(host, QStringLiteral("X|ab|cd|ef|Y"), before, QStringLiteral("X|(ab|cd|ef)|Y"),
                       recordCopies(*host.field));

    // Positions 3 to 12 run from "(" to ")", over all three paragraphs.
    host.field->setSelection(3, 10, false);
    host.field->setElement(Dialogue);
    EXPECT_EQ(host.text(), QStringLiteral("X|ab|cd|ef|Y"));
    EXPECT_EQ(host.elements(), (QList<int>{Action, Dialogue, Dialogue, Dialogue, Action}));
}

TEST(CanvasFieldParentheticals, aWholeParentheticalAtAnEndOfTheBlockLosesBothBrackets)
{
    struct Case
    {
        const char* name;
        QString text;
        QList<int> elements;
        int start, length;
        QString after;
    };
    // A length of 12 from 3 covers both paragraphs after the "A", and 7 covers "(ab|cd)". In each
    // case the brackets go in pairs, wherever in the block the Parenthetical stands.
    const Case cases[] = {
        {"opening the block", "A|(beat)|Hello", {Action, Parenthetical, Dialogue}, 3, 12, "A|beat|Hello"},
        {"closing the block", "A|Hello|(beat)", {Action, Dialogue, Parenthetical}, 3, 12, "A|Hello|beat"},
        {"one pair around the block", "A|(ab|cd)", {Action, Parenthetical, Parenthetical}, 3, 7, "A|ab|cd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        host.script(c.text, c.elements, c.start, c.length);
        const QList<charProps> before = recordCopies(*host.field);
        // The bounds passed are those of the first selected paragraph. The selection carries the
        // change to the second, as the closing case shows, where the brackets are there.
        host.field->formatting().elements().removeParenthetical(Dialogue, 2, host.field->getNextBreak(2));
        EXPECT_EQ(host.text(), c.after);
        EXPECT_EQ(host.elements(), (QList<int>{Action, Dialogue, Dialogue}));
        expectUndoRestores(host, c.text, before, c.after, recordCopies(*host.field));
    }
    // Chosen from the element menu over the Parenthetical and the speech after it.
    ScriptFieldHost host;
    host.script(QStringLiteral("A|(beat)|Hello"), {Action, Parenthetical, Dialogue}, 3, 12);
    host.field->setElement(Dialogue);
    EXPECT_EQ(host.text(), QStringLiteral("A|beat|Hello"));
    EXPECT_EQ(host.field->SelStart, 3);
}

TEST(CanvasFieldParentheticals, removingTakesTheOuterPairOff)
{
    // A letter, a break, "(", four letters, ")", a break and a letter; the caret before the second letter.
    ScriptFieldHost host;
    host.script(QStringLiteral("X|(abcd)|Y"), {Action, Parenthetical, Action}, 5);
    // Underlining the bracket that is about to go makes it visible where its style ends up.
    RecordEdits(*host.field)[3].underline = RecordEdits(*host.field)[3].hasStyle = true; // "("
    const QList<charProps> before = recordCopies(*host.field);
    host.field->formatting().elements().removeParenthetical(Dialogue, 2, 9);
    EXPECT_EQ(host.text(), QStringLiteral("X|abcd|Y"));
    EXPECT_EQ(host.field->SelStart, 4);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(2)).element, Dialogue);
    EXPECT_TRUE(host.field->characterFields(2).underline); // the break takes the former "("'s style
    const auto action = lastChange(host);
    ASSERT_TRUE(action);
    EXPECT_EQ(action->oldContents.toString(), para(QStringLiteral("|(abcd)")));
    EXPECT_EQ(action->newContents.toString(), para(QStringLiteral("|abcd")));
    EXPECT_EQ(action->pos, 2);
    EXPECT_EQ(action->newStartPos, 5);
    EXPECT_EQ(action->oldStartPos, 4);
    EXPECT_EQ(action->oldStyle.size(), 7);
    EXPECT_EQ(action->newStyle.size(), 5);
    expectUndoRestores(host, QStringLiteral("X|(abcd)|Y"), before, QStringLiteral("X|abcd|Y"),
                       recordCopies(*host.field));

    struct Case
    {
        QString text;
        int caret;
        QString after;
        int caretAfter;
    };
    // The caret drops by one for each removed bracket in front of it: at 3 it stays, while from 9
    // both brackets lie before it and it ends at 7.
    const Case cases[] = {
        {"A|(beat)", 3, "A|beat", 3},       // before "(": before the first kept letter
        {"A|(beat)", 9, "A|beat", 7},       // after ")": after the last kept letter
        {"A|()", 4, "A|", 3},               // an empty pair: just the break
        {"A|(a (b) c)", 5, "A|a (b) c", 4}, // inner parentheses stay
        {"()", 2, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        host.script(c.text, {Action, Parenthetical}, c.caret);
        const int startBreak = c.caret == 1 ? 1 : host.field->getLastBreak(c.caret - 1);
        host.field->formatting().elements().removeParenthetical(Dialogue, startBreak,
                                                                host.field->getNextBreak(startBreak));
        EXPECT_EQ(host.text(), c.after);
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
        // Taking "()" off leaves no text and so no paragraph head to look up, but record 1 still
        // carries the element.
        const int head = c.after.isEmpty() ? 1 : host.paragraphHeads().last();
        EXPECT_EQ(storedFormat(host.field->wholeRecord(head)).element, Dialogue);
    }
}

TEST(CanvasFieldParentheticals, aStepOpeningParentheticalKeepsItsMarker)
{
    // Optional so that it can be ended midway: what the element change posts is checked, and reset
    // then closes the recording before undo and redo run.
    std::optional<PostedActions> posted(std::in_place);
    ScriptFieldHost host([](CanvasField& f) { f.FullContentMode = true; });
    // Step 1 is "Hi" with its end marker at 3; step 2 is "beat" with its marker at 8.
    host.script(QStringLiteral("Hi|beat|"), {Dialogue, Dialogue, General}, 5);
    // The break at 3 counts to step 1 although it carries the element of the paragraph in step 2.
    // Adding the bracket must keep that split: the break stays in step 1 and the new "(" at 4
    // joins step 2.
    for (int p = 1; p <= host.field->propsBound(); ++p)
        RecordEdits(*host.field)[p].stepNumber = p <= 3 ? 1 : 2;
    const QList<charProps> before = recordCopies(*host.field);
    const QSignalSpy told(host.field, &CanvasField::ParagraphsChange);
    host.field->setElement(Parenthetical);
    EXPECT_EQ(host.text(), QStringLiteral("Hi|(beat)|"));
    EXPECT_EQ(host.field->characterFields(3).stepNumber, 1);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(3)).element, Parenthetical);
    EXPECT_EQ(host.field->characterFields(4).stepNumber, 2);
    const auto action = lastChange(host);
    // Here the element's break belongs to the step before, so its format change is recorded as a
    // separate entry. The size is asserted in the same line because first() needs an entry.
    ASSERT_TRUE(action && action->paragraphFormats.size() == 1);
    EXPECT_EQ(CharFormats::at(action->paragraphFormats.first().before).element, Dialogue);
    EXPECT_EQ(CharFormats::at(action->paragraphFormats.first().after).element, Parenthetical);
    EXPECT_FALSE(told.isEmpty()) << "the scene list's owner told of the changed paragraphs";
    EXPECT_TRUE(posted->names.isEmpty());
    posted.reset();
    expectUndoRestores(host, QStringLiteral("Hi|beat|"), before, QStringLiteral("Hi|(beat)|"),
                       recordCopies(*host.field));
}

// The guard answers true when the key is to be dropped and false when editing may go on with the
// selection it leaves behind. It may move the caret or adjust the selection, but text and records
// stay as they are.
TEST(CanvasFieldParentheticals, theGuardKeepsThePairWhole)
{
    struct Case
    {
        const char* name;
        QString text;
        int caret;
        int selection;
        ushort key;
        bool answer;
        int start;  // afterwards
        int length; // afterwards
    };
    constexpr ushort backspace = 8;
    constexpr ushort del = 127;
    // "A|(softly)|B": "(" at 3, ")" at 10, the breaks at 2 and 11.
    const QString text = QStringLiteral("A|(softly)|B");
    // Backspace after ")" is refused and the caret steps inside, from 11 to 10. A selection that
    // holds one bracket of the pair shrinks to leave it out: 3 with length 3 becomes 4 with length
    // 2. One that holds the whole pair grows by the break in front, 3 with 8 to 2 with 9, so the
    // paragraph goes as a unit; an empty pair is selected the same way. A lone "(" has no pair to
    // keep.
    const Case cases[] = {
        {"backspace after (", text, 4, 0, backspace, true, 4, 0},
        {"delete before (", text, 3, 0, del, true, 3, 0},
        {"backspace after )", text, 11, 0, backspace, true, 10, 0},
        {"delete before )", text, 10, 0, del, true, 10, 0},
        {"inside", text, 6, 0, backspace, false, 6, 0},
        {"empty pair", "A|()|B", 4, 0, del, false, 2, 3},
        {"lone opening", "A|(|B", 4, 0, backspace, false, 4, 0},
        {"closing selected", text, 10, 1, 'x', true, 10, 0},
        {"whole pair selected", text, 3, 8, del, false, 2, 9},
        {"word inside", text, 4, 6, del, false, 4, 6},
        {"opening dropped", text, 3, 3, 'x', false, 4, 2},
        {"closing dropped", text, 8, 3, 'x', false, 8, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        host.script(c.text, {Action, Parenthetical, Action}, c.caret, c.selection);
        const QList<charProps> records = recordCopies(*host.field);
        EXPECT_EQ(host.field->editing().checkParenthetical(QString(QChar(c.key))), c.answer);
        EXPECT_EQ(host.field->SelStart, c.start);
        EXPECT_EQ(host.field->SelLength, c.length);
        EXPECT_EQ(host.field->TextSelected, c.length > 0);
        EXPECT_EQ(host.text(), c.text);
        EXPECT_TRUE(sameRecords(recordCopies(*host.field), records));
    }
    ScriptFieldHost readOnly([](CanvasField& f) { f.ReadOnly = true; });
    readOnly.script(text, {Action, Parenthetical, Action}, 4);
    // In a read-only field the guard neither claims the key nor moves the caret.
    EXPECT_FALSE(readOnly.field->editing().checkParenthetical(QString(QChar(backspace))));
    EXPECT_EQ(readOnly.field->SelStart, 4);
}

TEST(CanvasFieldParentheticals, keysThroughTheFieldKeepThePair)
{
    struct Case
    {
        const char* name;
        QString text;
        QList<int> elements;
        int caret;
        int selection;
        int qtKey;
        QString after;
        QList<int> elementsAfter;
    };
    const QList<int> actions = {Action, Parenthetical, Action};
    const QList<int> twoActions = {Action, Action};
    const QList<int> cue = {Character, Parenthetical, Dialogue};
    const QList<int> cueAfter = {Character, Dialogue};
    const QList<int> speech = {Dialogue, Parenthetical, Dialogue};
    const QList<int> dialogues = {Dialogue, Dialogue, Dialogue};
    // For the letter over "()" the guard widens the selection to include the break at 2. The "x"
    // replaces all three characters and so joins the paragraph before, giving "Ax|B".
    const Case cases[] = {
        {"Backspace after (", "A|(softly)|B", actions, 4, 0, Qt::Key_Backspace, "A|(softly)|B", actions},
        // The paragraph goes with the break in front of it; its neighbours stay apart.
        {"Backspace in an empty pair", "A|()|B", actions, 4, 0, Qt::Key_Backspace, "A|B", twoActions},
        {"Delete in an empty pair", "JOHN|()|Hi", cue, 6, 0, Qt::Key_Delete, "JOHN|Hi", cueAfter},
        {"a letter over a selected pair", "A|()|B", actions, 3, 2, Qt::Key_X, "Ax|B", twoActions},
        // Return and Tab over a selected "()" make that paragraph an empty Dialogue one.
        {"Tab over a selected pair", "Hi|()|Go", speech, 4, 2, Qt::Key_Tab, "Hi||Go", dialogues},
        {"Return over a selected pair", "Hi|()|Go", speech, 4, 2, Qt::Key_Return, "Hi||Go", dialogues},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        host.script(c.text, c.elements, c.caret, c.selection);
        // Just the letter needs text; the other keys go by their key code, with an empty string.
        host.key(c.qtKey, Qt::NoModifier, c.qtKey == Qt::Key_X ? QStringLiteral("x") : QString());
        EXPECT_EQ(host.text(), c.after);
        EXPECT_EQ(host.elements(), c.elementsAfter);
    }
}

TEST(CanvasFieldParentheticals, selectionsOverSeveralLines)
{
    // A Parenthetical long enough to wrap; "(" at 3 after the break at 2.
    const QString text =
        QStringLiteral("A|(one two three four five six seven eight nine ten eleven twelve)|B");
    // indexOf counts from 0 and the field from 1.
    const int closing = static_cast<int>(text.indexOf(QLatin1Char(')'))) + 1;
    ScriptFieldHost host;
    host.script(text, {Action, Parenthetical, Action}, 1);
    // Without a wrap the selections below would stay on one line and test nothing new.
    ASSERT_GT(host.field->getLine(closing), host.field->getLine(3)) << "the paragraph wraps";

    // From inside the pair to its closing parenthesis: the parenthesis stays out of the selection.
    host.field->setSelection(5, closing - 4, false);
    EXPECT_FALSE(host.field->editing().checkParenthetical(QString()));
    EXPECT_EQ(host.field->SelStart, 5);
    EXPECT_EQ(host.field->SelLength, closing - 5);

    // From the opening parenthesis over several lines: the break in front joins the selection.
    const int length = closing - 8;
    // The end lies six characters short of ")". Within one line the guard would drop the "(" from
    // such a selection; over several lines it keeps it and adds the break, so the start goes from
    // 3 to 2.
    host.field->setSelection(3, length, false);
    EXPECT_FALSE(host.field->editing().checkParenthetical(QString()));
    EXPECT_EQ(host.field->SelStart, 2);
    EXPECT_EQ(host.field->SelLength, length + 1);
}

TEST(CanvasFieldParentheticals, aTypedOpeningBracketRightAfterThePairsOwnIsThatOne)
{
    struct Case
    {
        const char* name;
        QString text;
        QList<int> elements;
        int caret;
        bool opened; // Ctrl+4 makes the paragraph a Parenthetical first
        QString after;
    };
    // Ctrl+4 turns the empty paragraph into "()" with the caret between, so a "(" typed there adds
    // nothing. After other text, or in a Dialogue paragraph, it is inserted like any character.
    const Case cases[] = {
        {"in the pair Ctrl+4 opened", "A|", {Action, Dialogue}, 3, true, "A|(beat)"},
        {"inside the text", "A|(a)", {Action, Parenthetical}, 5, false, "A|(a(beat)"},
        {"in another element", "A|(", {Action, Dialogue}, 4, false, "A|((beat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        host.script(c.text, c.elements, c.caret);
        if (c.opened)
            host.key(Qt::Key_4, Qt::ControlModifier, QStringLiteral("4"));
        host.key(Qt::Key_ParenLeft, Qt::ShiftModifier, QStringLiteral("("));
        host.type(QStringLiteral("beat"));
        EXPECT_EQ(host.text(), c.after);
    }
}

TEST(CanvasFieldParentheticals, aTypedClosingBracketBeforeThePairsOwnIsThatOne)
{
    struct Case
    {
        const char* name;
        QString text;
        QList<int> elements;
        int caret;
        bool opened; // Ctrl+4 makes the paragraph a Parenthetical first
        QString after;
        int caretAfter;
    };
    // After "beat" the caret in the opened pair stands before ")", at 8, and typing ")" steps over
    // it to 9 without adding one. The Dialogue case also ends at 9 but has one bracket more, so it
    // takes the text to tell them apart. In the second case a blank follows the caret and not the
    // bracket, so ")" is inserted.
    const Case cases[] = {
        {"in the pair Ctrl+4 opened", "A|", {Action, Dialogue}, 3, true, "A|(beat)", 9},
        {"inside the text", "A|(a b)", {Action, Parenthetical}, 5, false, "A|(abeat) b)", 10},
        {"in another element", "A|()", {Action, Dialogue}, 4, false, "A|(beat))", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        host.script(c.text, c.elements, c.caret);
        if (c.opened)
            host.key(Qt::Key_4, Qt::ControlModifier, QStringLiteral("4"));
        host.type(QStringLiteral("beat"));
        host.key(Qt::Key_ParenRight, Qt::ShiftModifier, QStringLiteral(")"));
        EXPECT_EQ(host.text(), c.after);
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
    }
}
