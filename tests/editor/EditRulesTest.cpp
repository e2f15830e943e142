/*
 * Loads short scripts into a field, edits across paragraph and step borders, and checks the text,
 * the caret, the elements and steps on the records, and the undo entry. Edits arrive as keys, as
 * insertions or as direct calls to the guards. A guard that answers true leaves the edit to its
 * caller; one that answers false has refused the edit, carried it out itself or prepared a wider
 * one. Most undo checks take a snapshot after loading and compare it with the field after undoing,
 * so loading has to finish, undo list included, before the snapshot is taken.
 */
#include "../app/FakeMainWindow.h"
#include "TypingFieldHost.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/RecordEdits.h"
#include "platform/FlagGuard.h"
#include "support/StoredFormat.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <utility>
#include <vector>

namespace {

// Element numbers as the records store them. The number 6 also appears below, written out, for a
// Transition paragraph.
constexpr int Scene = 1, Action = 2, Character = 3, Parenthetical = 4, Dialogue = 5;

// The text leaves out the closing break, which loadScript adds, so an empty text stands for a
// paragraph that is a break alone.
struct Paragraph
{
    int element;
    QString text;
    int step = 1;
};

// A script field holding the paragraphs, each ended by a break; a paragraph's element sits on the break
// before it (position 1 for the first), and each character belongs to its paragraph's step.
void loadScript(TypingFieldHost& host, const std::vector<Paragraph>& paragraphs, int caret = 1,
                int length = 0)
{
    // The list must not be empty, because the first paragraph's element is read from its front.
    QString text;
    for (const auto& p : paragraphs)
        text += p.text + QChar(13);
    host.load(text, caret, length);
    CanvasField& f = *host.field;
    int position = 1;
    RecordEdits(f).paragraphRecord(1).setElement(paragraphs.front().element);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        // The position of the paragraph's own break: 13 letters starting at 1 put it at 14, and
        // the next paragraph starts at 15. The break gets this paragraph's step but the next
        // paragraph's element.
        const int end = position + static_cast<int>(paragraphs[i].text.size());
        for (int k = position; k <= end; ++k)
            RecordEdits(f)[k].stepNumber = paragraphs[i].step;
        // The last break has no paragraph after it, so its element is left as loaded.
        if (i + 1 < paragraphs.size())
            RecordEdits(f).paragraphRecord(end).setElement(paragraphs[i + 1].element);
        position = end + 1;
    }
    // Wraps again now that the records carry their elements, and only then places the caret or
    // selection.
    f.wrapText(QString(), false, 0);
    if (length > 0)
        f.setSelection(caret, length, false);
    else
        f.updateCharPos(caret, false);
    // Drops what loading may have recorded, so that a test can count entries, or expect none, for
    // its own edit alone.
    host.uMgr().Reset();
}

// Full content mode is switched on by the tests whose scripts hold more than one step; the others
// run without it.
TypingFieldHost scriptHost(bool fullScript = false)
{
    return TypingFieldHost([fullScript](CanvasField& f) {
        f.ScriptFormat = true;
        f.FullContentMode = fullScript;
    });
}

// Every step keeps exactly one end marker: the break that closes its last paragraph.
std::vector<int> stepEnds(const CanvasField& f)
{
    // Steps are listed in text order, so a lost marker shows as a missing number and a doubled one
    // as a repeated number: {1, 3} means that the end of step 2 is gone.
    std::vector<int> ends;
    for (int k = 1; k <= f.propsBound(); ++k)
        if (f.isStepEnd(k))
            ends.push_back(f.characterFields(k).stepNumber);
    return ends;
}

// What an undo has to bring back: the text, and the element and step of the records. Margins and
// alignment are not held here, so tests that care about them read the record itself.
struct RecordSnapshot
{
    QString text;
    std::vector<std::pair<int, int>> formats; // element and step of every record

    static RecordSnapshot of(const CanvasField& f)
    {
        RecordSnapshot s{f.Text(), {}};
        // The element is read only from breaks, where the element of the following paragraph sits;
        // other characters get -1, so whatever their records hold does not count as a difference.
        for (int k = 1; k <= f.propsBound(); ++k)
            s.formats.emplace_back(f.characterFields(k).isLineBreak ? storedFormat(f.wholeRecord(k)).element
                                                                    : -1,
                                   f.characterFields(k).stepNumber);
        return s;
    }
    bool operator==(const RecordSnapshot&) const = default;
};

const std::vector<Paragraph> speech = {
    {Action, QStringLiteral("Rain falls on")}, // 1..13, break 14
    {Character, QStringLiteral("JOHN")},       // 15..18, break 19
    {Dialogue, QStringLiteral("Hello there")}, // 20..30, break 31
};

} // namespace

TEST(EditRulesEntry, characterIntoDialogueIsTakenOverByBothGuards)
{
    // From JOHN's "HN" into the speech: the text after the seam stays Dialogue in plain margins.
    for (const bool typing : {true, false}) {
        SCOPED_TRACE(typing ? "typing" : "deleting");
        auto host = scriptHost();
        // Selects 17 to 22: "HN", the break at 19 and "Hel". The edit would join a Character line
        // to a Dialogue line, so the guard has to keep a break between them.
        loadScript(host, speech, 17, 6);
        const auto before = RecordSnapshot::of(*host.field);
        host.key(typing ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier,
                 typing ? QStringLiteral("x") : QString());
        CanvasField& f = *host.field;
        const QString seam = typing ? QStringLiteral("JOx") : QStringLiteral("JO");
        EXPECT_EQ(f.Text(), para("Rain falls on|" + seam + "|lo there|"));
        // The break in front of the speech holds its element: 15 + 3 = 18 after typing "x", 15 + 2
        // = 17 after deleting.
        const int breakAt = 15 + static_cast<int>(seam.size());
        EXPECT_EQ(storedFormat(f.wholeRecord(breakAt)).element, Dialogue);
        if (!typing) {
            EXPECT_EQ(storedFormat(f.wholeRecord(breakAt)).LM, QStringLiteral("0.00"));
        }
        EXPECT_EQ(f.SelStart, typing ? 18 : 17);
        EXPECT_TRUE(host.consistent());
        ASSERT_NE(host.currentEntry(), nullptr);
        EXPECT_EQ(host.currentEntry()->menuText,
                  typing ? QStringLiteral("Typing") : QStringLiteral("Delete"));
        // One undo must be enough, although the edit also put a break back.
        host.uMgr().Undo();
        EXPECT_EQ(RecordSnapshot::of(f), before);
    }
}

// Calls the guards directly, without a key, so that a true answer can be seen to leave the text
// alone. The only change any of these calls makes is to widen one selection by a break.
TEST(EditRulesEntry, ordinaryEditsPassUntouched)
{
    auto host = scriptHost();
    loadScript(host, speech, 2, 3);
    std::shared_ptr<ChangeAction> none;
    CanvasField& f = *host.field;
    // Inside one Action paragraph both guards let the caller edit, and change nothing.
    EXPECT_TRUE(f.editing().typeAllowed(QStringLiteral("x"), none));
    EXPECT_TRUE(f.editing().deleteAllowed(QString(), QString()));
    EXPECT_EQ(f.SelLength, 3);
    // Delete and Backspace never enter the text through the typing guard.
    EXPECT_TRUE(f.editing().typeAllowed(QString(QChar(127)), none));
    EXPECT_TRUE(f.editing().typeAllowed(QString(QChar(8)), none));
    // A deletion reaching the text's end is the caller's.
    f.setSelection(20, 12, false);
    // The selection runs from 20 to 31, and 31 is the closing break of the whole text.
    EXPECT_TRUE(f.editing().deleteAllowed(QString(), QString()));
    EXPECT_EQ(f.SelLength, 12);
    // Typing over a whole paragraph grows over its break; the paragraph after has the same element, so no
    // takeover. Over the paragraph's last letters alone it leaves the break, which would join "two" to "o".
    loadScript(host, {{Action, QStringLiteral("one")}, {Action, QStringLiteral("two")}}, 1, 3);
    EXPECT_TRUE(f.editing().typeAllowed(QStringLiteral("x"), none));
    // Grown from 3 to 4: "one" is 1 to 3 and its break is at 4.
    EXPECT_EQ(f.SelLength, 4);
    loadScript(host, {{Action, QStringLiteral("one")}, {Action, QStringLiteral("two")}}, 2, 2);
    EXPECT_TRUE(f.editing().typeAllowed(QStringLiteral("x"), none));
    EXPECT_EQ(f.SelLength, 2);
    EXPECT_TRUE(f.editing().deleteAllowed(QString(), QString()));
    EXPECT_EQ(f.SelLength, 2);
    EXPECT_EQ(f.Text(), para("one|two|"));
}

TEST(EditRulesEntry, overtypeAndNavigationKeys)
{
    auto host = scriptHost(true);
    // JOHN is 1 to 4 with its break at 5, "Hi" 6 and 7 with its break at 8, "Yes" 9 to 11 with its
    // break at 12. Step 1 ends at 12, since "Next" belongs to step 2.
    loadScript(host, {{Character, QStringLiteral("JOHN")},
                      {Dialogue, QStringLiteral("Hi")},
                      {Dialogue, QStringLiteral("Yes")},
                      {Action, QStringLiteral("Next"), 2}});
    CanvasField& f = *host.field;
    // Places the caret in front of the character that would be overtyped; at 5, 8 and 12 that is a
    // break, so overtyping would join two paragraphs.
    const auto at = [&](int caret) {
        f.updateCharPos(caret, false);
        return &f;
    };
    EXPECT_FALSE(at(5)->editing().overtypeAllowed(QStringLiteral("a"))) << "Character into Dialogue";
    EXPECT_TRUE(at(8)->editing().overtypeAllowed(QStringLiteral("a"))) << "Dialogue into Dialogue";
    EXPECT_TRUE(at(5)->editing().overtypeAllowed(QStringLiteral(" ")))
        << "a space overtypes nothing worth guarding";
    EXPECT_FALSE(at(12)->editing().overtypeAllowed(QStringLiteral("a"))) << "a step end";
    // Codes 28 and 127 put no character in the break's place, so even a step end does not hold
    // them back.
    EXPECT_TRUE(at(12)->editing().overtypeAllowed(QString(QChar(28))));
    EXPECT_TRUE(at(12)->editing().overtypeAllowed(QString(QChar(127))));
    EXPECT_TRUE(f.editing().navigationKey(QString(QChar(28))));
    EXPECT_FALSE(f.editing().navigationKey(QStringLiteral("a")));
    EXPECT_FALSE(f.editing().navigationKey(QString(QChar(13))));
    // Only a string of one character can be a navigation key; the same code twice is not one.
    EXPECT_FALSE(f.editing().navigationKey(QStringLiteral("\x1c\x1c")));
}

TEST(EditRulesWithoutSelection, protectedBreaksAndEmptyParagraphs)
{
    struct Case
    {
        // Shown in the failure trace, but also read by the loop: a name containing "goes" turns on
        // the element check at its end. Keep that word in mind when renaming a case.
        const char* name;
        std::vector<Paragraph> script;
        bool fullScript;
        int caret;
        int qtKey;
        QString after;
        int caretAfter;
    };
    // A break that must stay turns the key into a caret move: in "ab|cd|" with a step end at 3,
    // Backspace goes from 4 to 3 and Delete from 3 to 4, and the text is unchanged. An empty
    // paragraph between others is removed whole, from either side. In both of those cases the
    // caret ends at 3, in front of the break that is left.
    const Case cases[] = {
        {"Backspace after a step end",
         {{Action, "ab"}, {Action, "cd", 2}},
         true,
         4,
         Qt::Key_Backspace,
         "ab|cd|",
         3},
        {"Delete before a step end",
         {{Action, "ab"}, {Action, "cd", 2}},
         true,
         3,
         Qt::Key_Delete,
         "ab|cd|",
         4},
        {"Backspace at Dialogue after a named cue",
         {{Action, "ab"}, {Character, "JOHN"}, {Dialogue, "Hi"}},
         false,
         9,
         Qt::Key_Backspace,
         "ab|JOHN|Hi|",
         8},
        {"Backspace after a first paragraph with no break before it",
         {{Character, "JOHN"}, {Dialogue, "Hi"}},
         false,
         6,
         Qt::Key_Backspace,
         "JOHNHi|",
         5},
        {"Delete before a Scene Heading",
         {{Action, "ab"}, {Scene, "INT"}},
         false,
         3,
         Qt::Key_Delete,
         "ab|INT|",
         4},
        {"an empty Character paragraph before Action goes",
         {{Action, "ab"}, {Character, ""}, {Action, "cd"}},
         false,
         5,
         Qt::Key_Backspace,
         "ab|cd|",
         3},
        {"an empty Transition paragraph between Actions goes",
         {{Action, "ab"}, {6, ""}, {Action, "cd"}},
         false,
         4,
         Qt::Key_Delete,
         "ab|cd|",
         3},
        {"same elements join", {{Action, "ab"}, {Action, "cd"}}, false, 4, Qt::Key_Backspace, "abcd|", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = scriptHost(c.fullScript);
        loadScript(host, c.script, c.caret);
        host.key(c.qtKey);
        EXPECT_EQ(host.field->Text(), para(c.after));
        EXPECT_EQ(host.field->SelStart, c.caretAfter);
        if (QString(c.name).contains(QStringLiteral("goes"))) {
            // Position 3 is the break in front of "cd". Had the empty paragraph's element stayed
            // on it, "cd" would have turned into a Character or Transition line.
            EXPECT_EQ(storedFormat(host.field->wholeRecord(3)).element, Action)
                << "the neighbour keeps its element";
        }
    }
}

TEST(EditRulesWithoutSelection, anEmptyFirstParagraphOfAStepGoesWithItsMarkerKept)
{
    auto host = scriptHost(true);
    // a1 b2, break 3 ending step 1, break 4 as the empty Character paragraph, c5 d6, break 7
    // ending step 2. The caret stands in front of "c".
    loadScript(host, {{Action, "ab"}, {Character, "", 2}, {Action, "cd", 2}}, 5);
    CanvasField& f = *host.field;
    // Here false means neither refused nor done: the guard selects both breaks, 3 and 4, and
    // raises callDeleteAllowed to ask for a deletion of that wider selection.
    EXPECT_FALSE(f.editing().deleteAllowed(QString(QChar(8)), QString()));
    EXPECT_TRUE(f.editing().callDeleteAllowed);
    EXPECT_EQ(f.SelStart, 3);
    EXPECT_EQ(f.SelText, para("||"));

    // Loaded afresh, because the direct call above left the two breaks selected. The key then runs
    // the whole path, which also lowers the flag again.
    loadScript(host, {{Action, "ab"}, {Character, "", 2}, {Action, "cd", 2}}, 5);
    host.key(Qt::Key_Backspace);
    EXPECT_FALSE(f.editing().callDeleteAllowed);
    EXPECT_EQ(f.Text(), para("ab|cd|"));
    EXPECT_EQ(storedFormat(f.wholeRecord(3)).element, Action);
    // Two breaks were selected but one remains, and it still ends step 1; without it step 1 would
    // run into step 2.
    EXPECT_EQ(stepEnds(f), (std::vector<int>{1, 2}));
}

TEST(EditRulesReplacement, parenthesesAndBreaksAroundTheSelection)
{
    // JOHN, then "(quietly)" and "(softly)" as Parentheticals, then Dialogue "Go".
    const std::vector<Paragraph> script = {
        {Character, "JOHN"}, {Parenthetical, "(quietly)"}, {Parenthetical, "(softly)"}, {Dialogue, "Go"}};
    // J1..N4 br5 (6 q7..y13 )14 br15 (16 s17..y22 )23 br24 G25 o26 br27
    struct Case
    {
        const char* name;
        int start;
        int length;
        bool typing;
        QString after;
        int caret;
    };
    // The parentheses of a paragraph that survives must stay paired. Selecting 16 to 24 covers
    // "(softly)" and its break, and typing "x" gives "(x)" with the caret at 18, between the
    // letter and the ")". Selecting 3 to 7 takes "HN", the break, "(" and "q"; the break and the
    // "(" come back, so "(uietly)" remains whole. Deleting 5 to 15 puts the caret at 7, just
    // inside the next parenthetical.
    const Case cases[] = {
        // Mid-parenthetical to mid-parenthetical in one step is the caller's ordinary edit.
        {"typing into the next parenthetical", 10, 8, true, "JOHN|(quixoftly)|Go|", 11},
        {"deleting into the next parenthetical", 10, 8, false, "JOHN|(quioftly)|Go|", 10},
        {"typing over a whole parenthetical with the break before", 5, 11, true, "JOHNx|(softly)|Go|", 6},
        {"deleting a whole parenthetical with the break before", 5, 11, false, "JOHN|(softly)|Go|", 7},
        // The key's parenthesis check first widens this one to the break in front: the case above.
        {"deleting a whole parenthetical from its bracket", 6, 10, false, "JOHN|(softly)|Go|", 7},
        {"typing over a whole parenthetical", 16, 9, true, "JOHN|(quietly)|(x)|Go|", 18},
        {"typing from a parenthetical's '(' into Dialogue", 16, 10, true, "JOHN|(quietly)|(x)|o|", 18},
        {"typing from Character into a parenthetical", 3, 5, true, "JOx|(uietly)|(softly)|Go|", 4},
        {"deleting from Character into a parenthetical", 3, 5, false, "JO|(uietly)|(softly)|Go|", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = scriptHost();
        loadScript(host, script, c.start, c.length);
        if (c.typing)
            host.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        else
            host.key(Qt::Key_Delete);
        EXPECT_EQ(host.field->Text(), para(c.after));
        EXPECT_EQ(host.field->SelStart, c.caret);
        EXPECT_TRUE(host.consistent());
    }
}

TEST(EditRulesCue, aCutSpeechRepeatsItsSpeaker)
{
    // The selection, 10 to 21, runs from the "s" of "falls" through the whole cue to the "He" of
    // the speech. With retainFormat on, the cue is written again in front of what is left of the
    // speech; with it off, only the break is kept.
    const struct
    {
        bool retain;
        bool typing;
        QString after;
    } cases[] = {
        {true, true, "Rain fallx|JOHN|llo there|"},
        {true, false, "Rain fall|JOHN|llo there|"},
        {false, true, "Rain fallx|llo there|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after.toStdString());
        PreferenceSwitch retain(QStringLiteral("retainFormat"), c.retain);
        auto host = scriptHost();
        loadScript(host, speech, 10, 12);
        // Break 14 holds the format of the cue paragraph. The unusual alignment and margin show
        // that the repeated cue copies this record instead of taking defaults for its element.
        RecordEdits(*host.field).paragraphRecord(14).setAlignment(1);
        RecordEdits(*host.field).paragraphRecord(14).setLM(QStringLiteral("3.50"));
        const auto before = RecordSnapshot::of(*host.field);
        host.key(c.typing ? Qt::Key_X : Qt::Key_Backspace, Qt::NoModifier,
                 c.typing ? QStringLiteral("x") : QString());
        CanvasField& f = *host.field;
        EXPECT_EQ(f.Text(), para(c.after));
        // "Rain fallx" has ten letters, so the break before the cue is at 11; without the "x" it
        // is at 10. JOHN takes four more places, which puts the break before the speech five
        // further on.
        const int cueBreak = c.typing ? 11 : 10;
        if (c.retain) {
            EXPECT_EQ(storedFormat(f.wholeRecord(cueBreak)).element, Character);
            EXPECT_EQ(storedFormat(f.wholeRecord(cueBreak)).alignment, 1);
            EXPECT_EQ(storedFormat(f.wholeRecord(cueBreak)).LM, QStringLiteral("3.50"));
            EXPECT_EQ(storedFormat(f.wholeRecord(cueBreak + 5)).element, Dialogue);
        } else {
            EXPECT_EQ(storedFormat(f.wholeRecord(cueBreak)).element, Dialogue);
        }
        host.uMgr().Undo();
        EXPECT_EQ(RecordSnapshot::of(f), before);
    }
}

TEST(EditRulesSteps, aDeletionAcrossStepsKeepsEveryMarker)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    auto fake = std::make_unique<FakeMainWindow>();
    // Ownership passes to the application object on the next line, so this plain pointer is kept
    // for the checks. It must not be used after the host is set to null at the end of the test.
    FakeMainWindow* mainWindow = fake.get();
    App::instance().setMainWindowHost(std::move(fake));
    auto host = scriptHost(true);
    const std::vector<Paragraph> script = {
        {Scene, "INT. A", 1},    // 1..6, br 7
        {Action, "Two two", 2},  // 8..14, br 15
        {Character, "JOHN", 3},  // 16..19, br 20
        {Dialogue, "Hi all", 3}, // 21..26, br 27
        {Action, "End", 4},      // 28..30, br 31
    };
    // Selects 10 to 22, from the second "o" of "Two two" to the "i" of "Hi". This takes in the end
    // of step 2 at 15 and the whole cue, while the end of step 3 at 27 lies outside.
    loadScript(host, script, 10, 13);
    const auto before = RecordSnapshot::of(*host.field);
    // Created after loading, so that only signals sent by the edit are counted.
    const QSignalSpy told(host.field, &CanvasField::ParagraphsChange);
    host.key(Qt::Key_Backspace);
    CanvasField& f = *host.field;
    EXPECT_EQ(f.Text(), para("INT. A|Tw|JOHN| all|End|"));
    // The end of step 2 has moved from 15 to 10. That one break closes step 2 and also opens the
    // repeated cue, so it carries step 2 and the element Character.
    EXPECT_EQ(stepEnds(f), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(storedFormat(f.wholeRecord(10)).element, Character)
        << "the re-inserted marker opens the repeated cue";
    EXPECT_EQ(storedFormat(f.wholeRecord(15)).element, Dialogue);
    EXPECT_EQ(f.characterFields(15).stepNumber, 3);
    // Markers saved during the edit must be gone afterwards, or a later edit could put them back
    // in the wrong place.
    EXPECT_FALSE(f.scenes().steps().hasStepEndMarkers());
    EXPECT_TRUE(host.consistent());
    EXPECT_FALSE(told.isEmpty()) << "the scene list's owner told of the changed paragraphs";
    EXPECT_TRUE(mainWindow->actions.isEmpty());

    host.uMgr().Undo();
    EXPECT_EQ(RecordSnapshot::of(f), before);

    // The same selection again, now replaced by a letter, since typing goes through the other
    // guard.
    loadScript(host, script, 10, 13);
    host.type(QStringLiteral("x"));
    EXPECT_EQ(stepEnds(f), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(mainWindow->actions.isEmpty());
    App::instance().setMainWindowHost(nullptr);
}

TEST(EditRulesSteps, aPasteFillsTheCallersRecordAndUndoesExactly)
{
    auto host = scriptHost(true);
    const std::vector<Paragraph> script = {{Action, "ab", 1}, {Character, "JOHN", 2}, {Dialogue, "Hi", 2}};
    // Selects 2 to 6: "b", the end of step 1 at 3 and "JOH".
    loadScript(host, script, 2, 5);
    const auto before = RecordSnapshot::of(*host.field);
    host.field->Insert(QStringLiteral("zz"), QString(), false);
    CanvasField& f = *host.field;
    EXPECT_EQ(stepEnds(f), (std::vector<int>{1, 2}));
    const auto entry = host.currentEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->menuText, QStringLiteral("Insert"));
    // Putting the marker back belongs to the insertion's own entry; as a second entry it would
    // need a second undo.
    EXPECT_EQ(host.uMgr().actions.size(), 1);
    EXPECT_FALSE(f.scenes().steps().hasStepEndMarkers()) << "the insertion forgets saved markers at its end";
    host.uMgr().Undo();
    EXPECT_EQ(RecordSnapshot::of(f), before);
}

TEST(EditRulesProperty, randomEditsKeepStepsAndUndoExactly)
{
    // A fixed seed makes the rounds repeat exactly, so a failing round number can be run again.
    QRandomGenerator random(1604);
    for (const bool retain : {true, false}) {
        PreferenceSwitch retainFormat(QStringLiteral("retainFormat"), retain);
        auto host = scriptHost(true);
        const std::vector<Paragraph> script = {
            {Scene, "INT. HALL", 1},     {Action, "She waits.", 1},   {Character, "ANN", 2},
            {Parenthetical, "(low)", 2}, {Dialogue, "Who is it?", 2}, {Action, "Knock.", 3},
            {Character, "BOB", 4},       {Dialogue, "Me.", 4},        {Action, "Door opens.", 5},
        };
        loadScript(host, script);
        const auto original = RecordSnapshot::of(*host.field);
        CanvasField& f = *host.field;
        int edits = 0;
        for (int round = 0; round < 40; ++round) {
            const int length = f.textLength();
            // Start and span never reach the closing break. With 80 characters the start is 1 to
            // 78, and from 78 the span is 1 or 2, so it ends at 79 at the latest. That is why the
            // text must still end in a break after every round.
            const int start = 1 + static_cast<int>(random.bounded(std::max(length - 2, 1)));
            const int span = 1 + static_cast<int>(random.bounded(std::min(12, length - start)));
            f.setSelection(start, span, false);
            const int before = host.uMgr().index;
            if (random.bounded(2) == 0)
                host.key(Qt::Key_Backspace);
            else
                host.type(QStringLiteral("q"));
            // Counts the growth of the undo list rather than the rounds, because a round need not
            // add an entry.
            edits += host.uMgr().index - before;
            SCOPED_TRACE(round);
            ASSERT_EQ(f.propsBound(), f.textLength());
            ASSERT_TRUE(f.Text().endsWith(QChar(13)));
            std::vector<int> steps = stepEnds(f);
            // Five steps must survive any mix of edits, even when a step has lost all its letters
            // and is only a break.
            ASSERT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5}));
        }
        // An index below 0 means that nothing is left to undo.
        while (host.uMgr().index >= 0)
            host.uMgr().Undo();
        EXPECT_EQ(RecordSnapshot::of(f), original);
        // Guards against an empty success: with nothing recorded, the comparison above would show
        // nothing about undo.
        EXPECT_GT(edits, 0);
    }
}

TEST(EditRulesFailure, aFailedReplacementPutsEverythingBack)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    auto host = scriptHost(true);
    const std::vector<Paragraph> script = {
        {Action, "Two two", 1}, {Character, "JOHN", 2}, {Dialogue, "Hi all", 2}, {Action, "End", 3}};
    // Selects 3 to 14, from the "o" of the first "Two" to the "H" of the speech, across the end of
    // step 1 at 8. The replacement therefore has a marker and a cue to restore when it fails.
    loadScript(host, script, 3, 12);
    CanvasField& f = *host.field;
    const auto before = RecordSnapshot::of(f);
    // An owner that fails when it hears of the inserted text.
    QObject::connect(&f, &CanvasField::TextChange, &f,
                     [] { throw RuntimeException(QStringLiteral("owner")); });
    try {
        f.Insert(QStringLiteral("x"), QString(), false);
        // Reached only if the insertion returns normally, which would mean that the owner's
        // exception was swallowed.
        ADD_FAILURE() << "the failure passes on";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message.contains(QStringLiteral("CanvasField.typeAllowed")));
    }
    EXPECT_EQ(RecordSnapshot::of(f), before);
    // Both flags must be down again after the exception; left up, they would affect the edits that
    // follow.
    EXPECT_FALSE(f.editPass().dataChange);
    EXPECT_FALSE(f.editPass().noRenderAction);
    EXPECT_EQ(host.currentEntry(), nullptr) << "nothing is recorded";
    EXPECT_FALSE(f.scenes().steps().hasStepEndMarkers()) << "no saved marker outlives the insertion";
}

TEST(EditRulesReplacement, anInsertionOverANarrowedSelectionUndoesExactly)
{
    auto host = scriptHost();
    // J1..N4 br5 (6 q7..y13 )14 br15 G16 o17 br18: from the "(" into the Dialogue keeps the "(".
    loadScript(host, {{Character, "JOHN"}, {Parenthetical, "(quietly)"}, {Dialogue, "Go"}}, 6, 11);
    CanvasField& f = *host.field;
    const auto before = RecordSnapshot::of(f);
    f.Insert(QStringLiteral("zz"), QString(), false);
    EXPECT_EQ(f.Text(), para("JOHN|(zz)|o|"));
    EXPECT_EQ(storedFormat(f.wholeRecord(10)).element, Dialogue);
    const auto entry = host.currentEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->menuText, QStringLiteral("Insert"));
    // The entry describes the narrowed selection, not the one the test made: it starts at 7,
    // behind the kept "(", and its old text is 7 to 16. The new text includes the ")" and the
    // break that were put back, so undo replaces exactly what changed.
    EXPECT_EQ(entry->pos, 7);
    EXPECT_EQ(entry->oldContents.toString(), para("quietly)|G"));
    EXPECT_EQ(entry->newContents.toString(), para("zz)|"));
    host.uMgr().Undo();
    EXPECT_EQ(RecordSnapshot::of(f), before);
}

TEST(EditRulesSteps, aDeletionTakesInTheEmptyStepBeforeIt)
{
    auto host = scriptHost(true);
    // a1 b2 br3 | br4 (an empty step) | c5 d6 br7 | e8 f9 br10: "cd" and its step end, selected.
    loadScript(host, {{Action, "ab", 1}, {Action, "", 2}, {Action, "cd", 3}, {Action, "ef", 4}}, 5, 3);
    CanvasField& f = *host.field;
    // False, because the guard has already carried out the deletion; the text is checked without
    // any further call.
    EXPECT_FALSE(f.editing().deleteAllowed(QString(), QString()));
    // "cd" is gone but its break stays, so steps 2 and 3 are now one break each, at 4 and 5, and
    // step 4 ends at 8.
    EXPECT_EQ(f.Text(), para("ab|||ef|"));
    EXPECT_EQ(stepEnds(f), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(host.consistent());
}

TEST(EditRulesEntry, aClearedSelectionKeepsItsCallersMenuText)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), true);
    // Pairs an action name with the menu text expected for it. The first three names are kept as
    // they are, and a name the field does not know falls back to "Delete".
    for (const auto& [action, menu] :
         {std::pair{"Cut", "Cut"}, std::pair{"Clear", "Clear"},
          std::pair{"Delete Scene Card", "Delete Scene Card"}, std::pair{"Whatever", "Delete"}}) {
        SCOPED_TRACE(action);
        auto host = scriptHost();
        loadScript(host, speech, 17, 6);
        host.field->ClearSelection(QString::fromLatin1(action));
        EXPECT_EQ(host.field->Text(), para("Rain falls on|JO|lo there|"));
        ASSERT_NE(host.currentEntry(), nullptr);
        EXPECT_EQ(host.currentEntry()->menuText, QString::fromLatin1(menu));
        EXPECT_EQ(host.uMgr().actions.size(), 1);
    }
}

TEST(EditRulesReplacement, aPasteRecordsTheSmartSpacesItGot)
{
    auto host = TypingFieldHost([](CanvasField& f) {
        f.ScriptFormat = true;
        f.SmartReplace = true;
    });
    // a1 b2 " "3 c4 d5 br6 J7 O8 H9 N10 br11 H12 i13 br14: "d" to "H" of the speech, after a letter.
    loadScript(host, {{Action, "ab cd"}, {Character, "JOHN"}, {Dialogue, "Hi"}}, 5, 8);
    CanvasField& f = *host.field;
    const auto before = RecordSnapshot::of(f);
    // A paste hands in its own record and records it itself.
    auto record = std::make_shared<ChangeAction>(&f, f.SelStart, f.SelText, QStringLiteral("zz"));
    record->menuText = QStringLiteral("Paste");
    std::shared_ptr<ChangeAction> handedIn = record;
    {
        const FlagGuard pasting(f.pasting, true);
        const FlagGuard breakLeft(CanvasFieldGlobals::breakLeft, true);
        // The guard does the replacement itself and answers false. Since it was handed a record,
        // it fills that one and leaves recording to the caller, so the undo list is still empty
        // below.
        EXPECT_FALSE(f.editing().typeAllowed(QStringLiteral("zz"), handedIn));
    }
    EXPECT_EQ(handedIn, record) << "the record is filled, never replaced";
    EXPECT_EQ(host.currentEntry(), nullptr);
    EXPECT_EQ(f.Text(), para("ab c zz|JOHN|i|"));
    // The space in front of "zz" was added by smart spacing because the text before it ends in
    // "c". It has to be in the record, or undo would leave it behind.
    EXPECT_EQ(record->newContents.toString(), para(" zz|JOHN|"));
    // One style entry for each of the nine new characters: a space, "zz", a break, "JOHN" and a
    // break.
    EXPECT_EQ(record->newStyle.size(), 9);
    host.uMgr().Record(record, QString());
    EXPECT_EQ(host.currentEntry()->menuText, QStringLiteral("Paste"));
    host.uMgr().Undo();
    EXPECT_EQ(RecordSnapshot::of(f), before);
}
