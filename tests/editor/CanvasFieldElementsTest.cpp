/*
 * Drives a CanvasField through ScriptFieldHost and checks how paragraphs change element: by
 * Return, Tab and digit keys, by the chooser window and by setElement. A test loads text in which
 * | stands for a paragraph break, with the paragraphs' elements and a caret counted from 1, then
 * acts and compares text, elements, records, caret and undo entries. A paragraph after the first
 * keeps its format in the record of the break before it, so many checks read the record at a
 * break. Later tests also cover the ruler, the speaker lookup and the page layout.
 */
#include "ScriptFieldHost.h"

#include "editor/ACListbox.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/RecordEdits.h"
#include "editor/Ruler.h"
#include "support/StandInFieldWindow.h"
#include "support/StoredFormat.h"
#include "undo/ElementAction.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ElementTable;

namespace {

// The elements code is handed a key as the text it types, so Return is character 13 and Tab
// character 9.
const QString returnKey(QChar(13));
const QString tabKey(QChar(9));

// The Return elements the host sets: General 0, Scene Heading 2, Action 2, Character 5, Parenthetical 5,
// Dialogue 2, Transition 1, Shot 2.
constexpr int returnOf[] = {0, 2, 2, 5, 5, 2, 1, 2};
// Indexed by element number, like returnOf. It holds for a paragraph with text; an empty one
// follows the cycles in tabCyclesAnEmptyParagraph, where General goes to Action instead of staying
// General.
constexpr int tabOf[] = {General,  Action,        Character,    Parenthetical,
                         Dialogue, Parenthetical, SceneHeading, Action};

} // namespace

// Runs each element through five key and caret pairs. A key either splits the paragraph at the
// caret or opens a new one after it, and one Undo must bring back the old state in both cases.
TEST(CanvasFieldElements, returnTabAndNumbersOnEveryElement)
{
    struct Case
    {
        const char* key;
        int caret; // in "ABCD"
    };
    // In "ABCD" caret 1 stands before A, 3 between B and C, and 5 after D, so Return is tried at
    // the start, in the middle and at the end.
    const Case keys[] = {{"Return", 1}, {"Return", 3}, {"Return", 5}, {"Tab", 3}, {"3", 3}};
    for (int element = 0; element < elementCount; ++element) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(displayName(element).toStdString()) + " " + k.key + " at " +
                         std::to_string(k.caret));
            ScriptFieldHost host;
            host.script(QStringLiteral("ABCD"), {element}, k.caret);
            // The first part keeps its own margin.
            RecordEdits(*host.field).paragraphRecord(1).setLM(QStringLiteral("1.00"));
            const bool isReturn = QLatin1String(k.key) == QLatin1String("Return");
            const QString key = isReturn                                       ? returnKey
                                : QLatin1String(k.key) == QLatin1String("Tab") ? tabKey
                                                                               : QStringLiteral("3");
            // Called directly with the key's text, so the result does not depend on how the field
            // dispatches key presses.
            host.field->formatting().elements().changeElement(key);

            // Return at the start splits whatever the element, in the middle only for elements
            // that splitsOnReturn names, and at the end never. Tab and the digit do not split,
            // even with the caret inside the text.
            const bool split = isReturn && (k.caret == 1 || (k.caret == 3 && splitsOnReturn(element)));
            int expected = element;
            // A split keeps the element on both sides. Otherwise the key picks it: the digit 3 is
            // the element number of Character, whatever the paragraph was before.
            if (!split)
                expected = isReturn ? returnOf[element] : key == tabKey ? tabOf[element] : Character;
            // Brackets come with a newly opened Parenthetical. Splitting an existing one adds
            // none, although the new part is a Parenthetical too.
            const bool parentheses = expected == Parenthetical && !split;
            QString text = QStringLiteral("ABCD|");
            // The break goes in at the caret: caret 1 gives "|ABCD" and caret 3 gives "AB|CD".
            // Without a split the new paragraph follows the whole text, as in "ABCD|".
            if (split)
                text = k.caret == 1 ? QStringLiteral("|ABCD") : QStringLiteral("AB|CD");
            if (parentheses)
                text += QStringLiteral("()");
            EXPECT_EQ(host.text(), text);
            // indexOf counts from 0 and records from 1, so the break in "AB|CD" is found at 2 and
            // its record is 3.
            const int newBreak = static_cast<int>(text.indexOf(QLatin1Char('|'))) + 1;
            const CharFormats::Entry& made = storedFormat(host.field->wholeRecord(newBreak));
            EXPECT_EQ(made.element, expected);
            EXPECT_EQ(made.alignment, host.field->getAlignment(expected));
            EXPECT_EQ(made.spacebefore, host.field->getSpaceBefore(expected));
            // The new paragraph must not inherit the 1.00 margin set on the old one. A stored 0.00
            // leaves the element's own indent to apply, as the SelLM checks on an empty field
            // further down show.
            EXPECT_EQ(made.LM, QStringLiteral("0.00"));
            EXPECT_EQ(made.RM, QStringLiteral("0.00"));
            // With the break at 1, record 1 is the new break itself, which the checks above have
            // already covered. For a later break, record 1 still belongs to the old paragraph and
            // must keep its margin.
            if (newBreak > 1) {
                EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).LM, QStringLiteral("1.00"));
            }
            // A split is undone as typing, while opening a paragraph of a chosen element counts as
            // an element change.
            EXPECT_EQ(host.undoText(), split ? QStringLiteral("Typing") : QStringLiteral("Element Change"));
            // The caret lands just after the break, or between the brackets when there are any: in
            // "ABCD|()" the break is 5, the brackets are 6 and 7, and the caret is 7.
            EXPECT_EQ(host.field->SelStart, parentheses ? newBreak + 2 : newBreak + 1);
            EXPECT_TRUE(host.consistent());

            // One step has to take back the break, the brackets and the new format together, and
            // leave the paragraph's own margin of 1.00 in place.
            host.uMgr().Undo();
            EXPECT_EQ(host.text(), QStringLiteral("ABCD"));
            EXPECT_EQ(host.elements(), QList<int>{element});
            EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).LM, QStringLiteral("1.00"));
        }
    }
}

TEST(CanvasFieldElements, tabAfterDialogueOpensAParentheticalWithTheCaretBetween)
{
    ScriptFieldHost host;
    // "JOHN|Hello" has 10 characters, so caret 11 is the end of the Dialogue.
    host.script(QStringLiteral("JOHN|Hello"), {Character, Dialogue}, 11);
    host.key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    EXPECT_EQ(host.text(), QStringLiteral("JOHN|Hello|()"));
    // The second break is 11 and the brackets are 12 and 13, so caret 13 stands between them.
    EXPECT_EQ(host.field->SelStart, 13);
    EXPECT_EQ(host.elements(), (QList<int>{Character, Dialogue, Parenthetical}));
    // The entry is stored under a base type. The cast yields null for another kind of entry, and
    // the ASSERT stops the test before that null is dereferenced.
    const auto action = std::dynamic_pointer_cast<ElementAction>(host.uMgr().actions.back());
    ASSERT_TRUE(action);
    EXPECT_EQ(action->newPos, 13);
    // One style for each inserted character: the break and the two brackets.
    EXPECT_EQ(action->newStyle.size(), 3);
    // Redo must restore the caret between the brackets as well as the text; newPos in the entry
    // holds the same 13.
    host.uMgr().Undo();
    host.uMgr().Redo();
    EXPECT_EQ(host.text(), QStringLiteral("JOHN|Hello|()"));
    EXPECT_EQ(host.field->SelStart, 13);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(11)).element, Parenthetical);
}

// Return on an empty paragraph adds no further break, and with the chooser switched off it leaves
// no undo entry either.
TEST(CanvasFieldElements, anEmptyParagraphInsertsNothing)
{
    ScriptFieldHost host;
    // The break is 5, so caret 6 is in the empty Dialogue paragraph that follows it.
    host.script(QStringLiteral("JOHN|"), {Character, Dialogue}, 6);
    host.key(Qt::Key_Return, Qt::NoModifier, returnKey);
    EXPECT_EQ(host.text(), QStringLiteral("JOHN|"));
    EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
    EXPECT_EQ(host.undoCount(), 0);

    // A read-only field ignores the change even when the elements object is called directly, so
    // the guard does not rest on key handling alone.
    ScriptFieldHost readOnly([](CanvasField& f) { f.ReadOnly = true; });
    readOnly.script(QStringLiteral("JOHN"), {Character}, 5);
    readOnly.field->formatting().elements().changeElement(returnKey);
    EXPECT_EQ(readOnly.text(), QStringLiteral("JOHN"));
}

// The first Return on an empty paragraph opens the chooser instead of adding a break; the second
// applies the selected row.
TEST(CanvasFieldElements, theChooserOffersTheElementsAndAppliesASecondReturn)
{
    ScriptFieldHost host([](CanvasField& f) { f.showACWindow = true; });
    host.script(QStringLiteral("JOHN|"), {Character, Dialogue}, 6);
    host.window.activateWindow();
    // The focus check below needs an active window, and activation is asynchronous, so the test
    // waits for it and stops if it does not come.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    host.field->setFocus();
    host.field->updateStyle();
    host.key(Qt::Key_Return, Qt::NoModifier, returnKey);
    ASSERT_TRUE(CanvasFieldGlobals::ACOpen);
    AutoCompleteWindow* chooser = CanvasFieldGlobals::AutoCompleteWin;
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isVisible());
    QStringList rows;
    for (int r = 0; r < chooser->list->count(); ++r)
        rows << chooser->list->item(r)->text();
    EXPECT_EQ(rows, (QStringList{"[G] General", "[S] Scene Heading", "[A] Action", "[C] Character",
                                 "[P] Parenthetical", "[D] Dialogue", "[T] Transition", "[H] Shot"}));
    // Rows stand in element order, so a row number is also an element number. The chooser starts
    // on the paragraph's present element.
    EXPECT_EQ(chooser->list->currentRow(), Dialogue);
    // The field keeps the keyboard focus while the chooser is open, so the Down and Return below
    // are sent to the field and still steer the list.
    EXPECT_EQ(QApplication::focusWidget(), host.field);

    host.key(Qt::Key_Down);
    EXPECT_EQ(chooser->list->currentRow(), Transition);
    // Attached after the Down key, so the count covers what applying the choice emits and nothing
    // from moving through the list.
    QSignalSpy selChanges(host.field, &CanvasField::SelChange);
    host.key(Qt::Key_Return, Qt::NoModifier, returnKey);
    EXPECT_EQ(host.elements(), (QList<int>{Character, Transition}));
    EXPECT_GE(selChanges.count(), 1);
    EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
    // The chooser closes on a later turn of the event loop.
    const QPointer<AutoCompleteWindow> closing(chooser);
    // A QPointer turns null when its object is destroyed, so this waits for the deletion itself.
    // ACOpen is false before that, and the raw chooser pointer must not be used from here on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
    EXPECT_EQ(host.text(), QStringLiteral("JOHN|"));
    EXPECT_EQ(host.undoText(), QStringLiteral("Element Change"));
}

// A script with no text opens the chooser on Return even though showACWindow is off, unlike the
// empty paragraph after a name in anEmptyParagraphInsertsNothing.
TEST(CanvasFieldElements, anEmptyScriptOpensTheChooserAndAClickChooses)
{
    ScriptFieldHost host; // showACWindow off
    host.script(QString(), {}, 1);
    host.field->formatting().elements().changeElement(returnKey);
    ASSERT_TRUE(CanvasFieldGlobals::ACOpen);
    AutoCompleteWindow* chooser = CanvasFieldGlobals::AutoCompleteWin;
    // Stands in for the click by handing the chosen element straight to the window.
    chooser->complete(Action);
    EXPECT_FALSE(CanvasFieldGlobals::ACOpen);
    EXPECT_EQ(host.field->SelElement, Action);
    // An empty script still has a record 1, which keeps the element for the text to come.
    EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).element, Action);
}

TEST(CanvasFieldElements, tabCyclesAnEmptyParagraph)
{
    // Each list holds the element expected after each press in turn. Action takes four presses to
    // come round to itself; General and Shot are followed for a single press.
    const std::pair<int, QList<int>> cycles[] = {
        {Action, {Character, Transition, SceneHeading, Action}},
        {Dialogue, {Parenthetical, Dialogue}},
        {General, {Action}},
        {Shot, {Action}},
    };
    for (const auto& [start, walk] : cycles) {
        SCOPED_TRACE(start);
        ScriptFieldHost host;
        // The break is 6, so caret 7 is in the empty second paragraph, whose element is the one
        // under test.
        host.script(QStringLiteral("Hello|"), {Action, start}, 7);
        for (int next : walk) {
            host.key(Qt::Key_Tab, Qt::NoModifier, tabKey);
            EXPECT_EQ(host.elements().last(), next);
        }
        // The presses change the paragraph in place. The Dialogue walk passes through
        // Parenthetical, so the brackets added on the way must be gone again after the last press.
        EXPECT_EQ(host.text(), QStringLiteral("Hello|"));
    }
}

TEST(CanvasFieldElements, tabWithTextOpensTheNextElementAfterTheParagraph)
{
    const std::pair<int, QString> cases[] = {
        {Transition, QStringLiteral("CUT TO:|")},
        {SceneHeading, QStringLiteral("INT. HOUSE|")},
        {General, QStringLiteral("Note|")},
    };
    CanvasFieldGlobals::ACSlug = false;
    for (const auto& [element, text] : cases) {
        SCOPED_TRACE(element);
        ScriptFieldHost host;
        // The expected text minus its final break is loaded, with the caret at 2. The new
        // paragraph must open after the whole text and not at the caret.
        host.script(text.left(text.size() - 1), {element}, 2);
        host.key(Qt::Key_Tab, Qt::NoModifier, tabKey);
        EXPECT_EQ(host.text(), text);
        EXPECT_EQ(host.elements(), (QList<int>{element, tabOf[element]}));
    }
    // An empty pair becomes an empty Dialogue paragraph in place, with or without a selection.
    ScriptFieldHost pair;
    // The brackets are 4 and 5, so caret 5 stands between them.
    pair.script(QStringLiteral("Hi|()"), {Dialogue, Parenthetical}, 5);
    pair.key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    EXPECT_EQ(pair.text(), QStringLiteral("Hi|"));
    EXPECT_EQ(pair.elements(), (QList<int>{Dialogue, Dialogue}));
    // The same pair, now selected whole: start 4 and length 2 cover both brackets.
    pair.script(QStringLiteral("Hi|()"), {Dialogue, Parenthetical}, 4, 2);
    pair.field->formatting().elements().tabElement();
    EXPECT_EQ(pair.text(), QStringLiteral("Hi|"));
    EXPECT_EQ(pair.elements(), (QList<int>{Dialogue, Dialogue}));
}

// A caret or selection changes whole paragraphs, however little of them it covers. A call that
// changes nothing must leave no undo entry.
TEST(CanvasFieldElements, setElementWritesTheBreaksOfEveryTouchedParagraphAsOneEntry)
{
    struct Case
    {
        const char* name;
        QList<int> before;
        int start;
        int length;
        int element;
        QList<int> after;
        // Whether the call should leave an undo entry; false where the touched paragraphs already
        // have the element.
        bool recorded;
    };
    // "One|Two|Three": paragraphs at 1-3, 5-7, 9-13.
    const Case cases[] = {
        {"caret", {Action, Action, Action}, 6, 0, Character, {Action, Character, Action}, true},
        {"two paragraphs", {Action, Action, Action}, 1, 6, Character, {Character, Character, Action}, true},
        {"begins mid-paragraph", {Action, Action, Action}, 2, 5, Shot, {Shot, Shot, Action}, true},
        {"ends with a break", {Action, Action, Action}, 5, 4, Shot, {Action, Shot, Action}, true},
        {"same element", {Action, Dialogue, Action}, 6, 0, Dialogue, {Action, Dialogue, Action}, false},
        {"mixed, last already",
         {Action, Dialogue, Action},
         2,
         4,
         Dialogue,
         {Dialogue, Dialogue, Action},
         true},
        {"all already", {Dialogue, Dialogue, Action}, 2, 4, Dialogue, {Dialogue, Dialogue, Action}, false},
        {"negative is General", {Action, Action, Action}, 6, 0, -3, {Action, General, Action}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        host.script(QStringLiteral("One|Two|Three"), c.before, c.start, c.length);
        // Copies of the whole records, so that Undo is held to restoring the full formats and not
        // just the element numbers.
        const QList<charProps> before = recordCopies(*host.field);
        host.field->setElement(c.element);
        EXPECT_EQ(host.elements(), c.after);
        EXPECT_EQ(host.undoCount(), c.recorded ? 1 : 0);
        EXPECT_EQ(host.text(), QStringLiteral("One|Two|Three"));
        // The element change leaves the caret or selection where it was, even when the selection
        // starts or ends inside a paragraph.
        EXPECT_EQ(host.field->SelStart, c.start);
        EXPECT_EQ(host.field->SelLength, c.length);
        if (c.recorded) {
            EXPECT_EQ(host.undoText(), QStringLiteral("Element Change"));
            host.uMgr().Undo();
            EXPECT_TRUE(sameRecords(recordCopies(*host.field), before));
            host.uMgr().Redo();
            EXPECT_EQ(host.elements(), c.after);
        }
    }
}

// Leaving Parenthetical strips the brackets from the text and entering it adds them, by setElement
// alone and without a key.
TEST(CanvasFieldElements, setElementHandsParenthesesOnAndOff)
{
    ScriptFieldHost host;
    host.script(QStringLiteral("Hi|(beat)"), {Dialogue, Parenthetical}, 6);
    host.field->setElement(Dialogue);
    EXPECT_EQ(host.text(), QStringLiteral("Hi|beat"));
    EXPECT_EQ(host.elements(), (QList<int>{Dialogue, Dialogue}));

    // The Parenthetical opening the block loses both its brackets, though the block ends in "o".
    host.script(QStringLiteral("(beat)|Hello"), {Parenthetical, Dialogue}, 2, 9);
    // The selection covers 2 to 10, from the b to the first l of Hello, so the opening bracket at
    // 1 lies outside it and must still go.
    host.field->setElement(Dialogue);
    EXPECT_EQ(host.text(), QStringLiteral("beat|Hello"));
    EXPECT_EQ(host.elements(), (QList<int>{Dialogue, Dialogue}));

    host.script(QStringLiteral("Hi|beat"), {Dialogue, Dialogue}, 5);
    host.field->setElement(Parenthetical);
    EXPECT_EQ(host.text(), QStringLiteral("Hi|(beat)"));
    EXPECT_EQ(host.elements(), (QList<int>{Dialogue, Parenthetical}));
    // The brackets and the element change share one entry, so a single Undo takes back both.
    EXPECT_EQ(host.undoCount(), 1);
}

// A Return that starts a paragraph of other margins shows the ruler a ruler drawn from nothing at the new
// paragraph's markers shows.
TEST(CanvasFieldElements, aReturnShowsTheNewParagraphsRuler)
{
    ScriptFieldHost host;
    host.script(QStringLiteral("JOHN"), {Character}, 5);
    const auto boundRuler = [&host](Ruler& ruler) {
        ruler.setGeometry(0, 0, 640, Ruler::designedHeight);
        host.field->viewport().rulerLink().setRuler(&ruler);
        ruler.Event_Open();
    };
    // Created on the heap with the window as parent, which deletes it. The second ruler below is a
    // local, destroyed before the host and its window.
    auto* ruler = new Ruler(&host.window);
    boundRuler(*ruler);
    host.field->viewport().rulerLink().updateRuler(1);
    // Kept so that the test can prove the markers moved.
    const int characterLeft = ruler->LeftPos;
    host.key(Qt::Key_Return, Qt::NoModifier, returnKey);
    ASSERT_EQ(host.elements(), (QList<int>{Character, Dialogue}));
    // Were both left margins equal, a ruler that was never redrawn would pass the image comparison
    // below, so the test stops here in that case.
    ASSERT_NE(ruler->LeftPos, characterLeft);

    Ruler drawnAnew(&host.window);
    boundRuler(drawnAnew);
    // The second ruler gets the first one's markers and is then drawn in full, so a difference in
    // the images can only come from how the first was redrawn.
    drawnAnew.LeftPos = ruler->LeftPos;
    drawnAnew.RightPos = ruler->RightPos;
    drawnAnew.renderRuler();
    EXPECT_EQ(ruler->shownImage(), drawnAnew.shownImage());
}

// With no text to format, the element goes to record 1 and to the Sel values that describe what is
// typed next.
TEST(CanvasFieldElements, anEmptyFieldTakesTheElementsTypingFormat)
{
    ScriptFieldHost host;
    host.script(QString(), {}, 1);
    auto* ruler = new Ruler(&host.window);
    host.field->viewport().rulerLink().setRuler(ruler);
    ruler->Event_Open();
    host.field->setElement(Transition);
    // The margin is text in inches, and the ruler counts 72 pixels to the inch, cut to a whole
    // number: 2.50 gives 180.
    EXPECT_EQ(ruler->LeftPos, int(host.field->getElementLM(Transition).toDouble() * 72))
        << "the ruler shows the new element's indent";
    EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).element, Transition);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).alignment, host.field->getAlignment(Transition));
    EXPECT_EQ(host.field->SelElement, Transition);
    EXPECT_EQ(host.field->SelLM, host.field->getElementLM(Transition));
    EXPECT_EQ(host.field->SelRM, host.field->getElementRM(Transition));
    // Rules out the case where the margin checks above agree merely because the element has no
    // indent.
    EXPECT_NE(host.field->SelLM, QStringLiteral("0.00"));

    host.field->setElement(Parenthetical);
    EXPECT_EQ(host.text(), QStringLiteral("()"));
    // The field now holds just the two brackets, and caret 2 is between them.
    EXPECT_EQ(host.field->SelStart, 2);
    EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).element, Parenthetical);
}

// In FullContentMode an element change has to mark the steps it touches and announce the changed
// paragraphs by signal, without posting an action.
TEST(CanvasFieldElements, scriptModeMarksStepsEditedAndTellsOfTheChangedParagraphs)
{
    const PostedActions posted;
    ScriptFieldHost host([](CanvasField& f) { f.FullContentMode = true; });
    // Start 1 and length 9 reach the first letter of Three, so the selection touches three
    // paragraphs and leaves the empty last one alone.
    host.script(QStringLiteral("One|Two|Three|"), {Action, Action, Action, General}, 1, 9);
    // Puts "One|" in step 1 and the rest in step 2, so the selection crosses a step boundary. The
    // records are counted from 1 up to and including propsBound.
    for (int p = 1; p <= host.field->propsBound(); ++p)
        RecordEdits(*host.field)[p].stepNumber = p <= 4 ? 1 : 2;
    // Cleared, and the spy attached, after the setup, so that what is found below comes from
    // setElement.
    host.field->stepsEdited.Clear();
    const QSignalSpy told(host.field, &CanvasField::ParagraphsChange);
    host.field->setElement(Character);
    EXPECT_FALSE(told.isEmpty()) << "the scene list's owner told of the changed paragraphs";
    EXPECT_TRUE(posted.names.isEmpty());
    EXPECT_TRUE(host.field->stepsEdited.HasKey(QStringLiteral("1")));
    EXPECT_TRUE(host.field->stepsEdited.HasKey(QStringLiteral("2")));
}

// From a line of speech the lookup goes back over Dialogue and Parenthetical paragraphs to the
// Character above them. Any other element found first means there is no speaker.
TEST(CanvasFieldElements, theSpeakerOfALine)
{
    ScriptFieldHost host;
    host.script(QStringLiteral("JOHN|(softly)|Hi.|(beat)|Bye.|Later."),
                {Character, Parenthetical, Dialogue, Parenthetical, Dialogue, Action}, 1);
    RecordEdits(*host.field).paragraphRecord(1).setLM(QStringLiteral("3.50"));
    // Passed in to be filled: the name's stored margin is written into it, while the bold set here
    // has to survive.
    charProps format;
    format.bold = true;
    // Position 27 is in "Bye.", which covers 26 to 29; two parentheticals and another speech lie
    // between it and the name.
    EXPECT_EQ(host.field->formatting().elements().getCharacterName(27, format, 0), QStringLiteral("JOHN"));
    EXPECT_EQ(storedFormat(format).LM, QStringLiteral("3.50"));
    EXPECT_TRUE(format.bold);
    // Inside the name itself only the part up to the position comes back, so 3 gives JOH. With a
    // third argument of 4, position 1 gives the whole of JOHN.
    EXPECT_EQ(host.field->formatting().elements().getCharacterName(3, format, 0), QStringLiteral("JOH"));
    EXPECT_EQ(host.field->formatting().elements().getCharacterName(1, format, 4), QStringLiteral("JOHN"));
    charProps untouched;
    // Position 32 is in "Later.", an Action, so the name is empty and the format passed in stays
    // as it was.
    EXPECT_EQ(host.field->formatting().elements().getCharacterName(32, untouched, 0), QString());
    EXPECT_EQ(storedFormat(untouched).LM, QString());

    // The break is 10 and position 12 is in Hello. The paragraph above this Dialogue is an Action,
    // so there is no name to return.
    host.script(QStringLiteral("Walks in.|Hello"), {Action, Dialogue}, 1);
    EXPECT_EQ(host.field->formatting().elements().getCharacterName(12, untouched, 0), QString());
}

TEST(CanvasFieldElements, aWriterStartsASpeechWithKeysAndUndoesItStepByStep)
{
    ScriptFieldHost host;
    host.script(QString(), {}, 1);
    host.key(Qt::Key_Tab, Qt::NoModifier, tabKey); // Scene Heading -> Action
    host.key(Qt::Key_Tab, Qt::NoModifier, tabKey); // Action -> Character
    EXPECT_EQ(storedFormat(host.field->wholeRecord(1)).element, Character);
    host.type(QStringLiteral("JOHN"));
    host.key(Qt::Key_Return, Qt::NoModifier, returnKey);
    EXPECT_EQ(host.text(), QStringLiteral("JOHN|"));
    EXPECT_EQ(host.elements(), (QList<int>{Character, Dialogue}));
    EXPECT_EQ(host.field->viewport().getLM(5), 180); // Dialogue's 2.50 inches at 72 pixels per inch
    // The Dialogue paragraph is still empty, so Tab changes it in place and adds brackets 6 and 7
    // but no second break.
    host.key(Qt::Key_Tab, Qt::NoModifier, tabKey);
    EXPECT_EQ(host.text(), QStringLiteral("JOHN|()"));
    EXPECT_EQ(host.field->SelStart, 7);
    EXPECT_EQ(host.elements(), (QList<int>{Character, Parenthetical}));
    EXPECT_TRUE(host.consistent());

    // Collected newest first: the Tab to Parenthetical, the Return, the four letters as a single
    // Typing entry, then the two opening Tabs.
    QStringList undone;
    while (host.uMgr().HasUndo()) {
        undone << host.undoText();
        host.uMgr().Undo();
    }
    EXPECT_EQ(undone, (QStringList{"Element Change", "Element Change", "Typing", "Element Change",
                                   "Element Change"}));
    EXPECT_EQ(host.text(), QString());
}

// Tab on an empty speech of a long script hands parentheses on and off in that paragraph alone: the pass
// takes the rest of the old layout whole, and it is the layout a pass over the whole script gives.
TEST(CanvasFieldElements, tabInALongScriptLaysOutAsTheWholeScriptWould)
{
    ScriptFieldHost host([](CanvasField& f) { f.PrintWrap = true; });
    QStringList paragraphs;
    QList<int> elements;
    for (int k = 0; k < 120; ++k) {
        paragraphs << QStringLiteral("They wait in the hall while the rain keeps falling outside, and wait.")
                   << QStringLiteral("ANNA") << QStringLiteral("Every word counts, and she knows it well.");
        elements << Action << Character << Dialogue;
    }
    // Index 10 puts the empty Dialogue between an Action and a Character. The element goes in at
    // the same index, as the two lists must stay in step.
    paragraphs.insert(10, QString());
    elements.insert(10, Dialogue);
    // The ten paragraphs before it joined have some length n. The break after them is n + 1, so
    // the empty paragraph is at n + 2.
    const int caret = static_cast<int>(paragraphs.mid(0, 10).join(QLatin1Char('|')).size()) + 2;
    host.script(paragraphs.join(QLatin1Char('|')), elements, caret);
    // The script has to run over several pages, or there would be no later pages for the pass to
    // keep.
    ASSERT_GT(host.field->Pages, 3);
    for (const int expected : {Parenthetical, Dialogue}) {
        const PageMark lastPageStart = host.field->PageStartID.last();
        host.key(Qt::Key_Tab, Qt::NoModifier, tabKey);
        ASSERT_EQ(host.elements().at(10), expected);
        EXPECT_EQ(host.field->PageStartID.last(), lastPageStart) << "the tail was taken whole";
        // Held as values, so the full pass below cannot change them before they are compared.
        const QList<int> starts = host.field->nLines;
        const QList<int> pages = host.field->PageAtLine;
        // Pages is cleared and the whole text wrapped again to get the layout to compare with. The
        // second round of the loop starts from that result.
        host.field->Pages = 0;
        host.field->wrapText(QString(), false, host.field->textLength());
        EXPECT_EQ(host.field->nLines, starts);
        EXPECT_EQ(host.field->PageAtLine, pages);
    }
}
