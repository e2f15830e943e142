/*
 * Checks that Undo and Redo give back text, records, selection and layout for the kinds of entry a
 * script field records. Most tests load a script into a ScriptFieldHost, make a change through the
 * field or its keys, copy the state and compare it after replaying the window's undo stack. Others
 * look at what a replay does besides: signals, posted updates, calls to the main window, stored
 * preferences and the flags that must be down afterwards. Entries that do not fit their text and a
 * save that throws are covered too, and the last test replays long histories of random edits made
 * from fixed seeds.
 */
#include "EditorTestSupport.h"
#include "FullScriptFixture.h"
#include "RecordingMainWindowServices.h"
#include "ScriptFieldHost.h"

#include "app/FakeMainWindow.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "editor/RecordEdits.h"
#include "platform/FlagGuard.h"
#include "platform/RuntimeException.h"
#include "support/StandInFieldWindow.h"
#include "undo/DragAction.h"
#include "undo/FormatElementsAction.h"
#include "undo/StyleAction.h"
#include "undo/UndoStack.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ElementTable;
using namespace FullScriptFixture;

namespace {

// What a replay must give back: the text, every record's kept fields, the selection and the caret.
struct FieldState
{
    QString text;
    QList<charProps> records;
    int selStart = 0;
    int selLength = 0;
    bool selected = false;
};

FieldState stateOf(const CanvasField& f)
{
    // The length counts only while something is selected, so a value left in SelLength by an
    // earlier selection does not make two states differ.
    return {f.Text(), recordCopies(f), f.SelStart, f.TextSelected ? f.SelLength : 0, f.TextSelected};
}

void expectSame(const FieldState& a, const FieldState& b)
{
    EXPECT_EQ(a.text, b.text);
    EXPECT_TRUE(sameRecords(a.records, b.records));
    EXPECT_EQ(a.selStart, b.selStart);
    EXPECT_EQ(a.selLength, b.selLength);
    EXPECT_EQ(a.selected, b.selected);
}

void expectFlagsDown(const CanvasField& f)
{
    // Called after replays, failed ones included. The last flag belongs to no single field, so one
    // left up would outlive the host and reach later tests.
    EXPECT_FALSE(f.undo().undoCall);
    EXPECT_FALSE(f.spelling().updateSpell);
    EXPECT_FALSE(f.editPass().dataChange);
    EXPECT_FALSE(f.updatingElements);
    EXPECT_FALSE(Methods::updatingScenes);
}

// A character-style command as the style commands record it: the run's formats before and after.
void makeBold(CanvasField& f, int pos, int count, const QString& menuText = QStringLiteral("Bold"))
{
    QList<charProps> before, after;
    for (int k = 0; k < count; ++k) {
        // The copy has to be taken before the two edits below, or the entry would hold the bold
        // format on both sides and Undo would change nothing.
        before << f.wholeRecord(pos + k);
        RecordEdits(f)[pos + k].bold = true;
        RecordEdits(f)[pos + k].hasStyle = true;
        after << f.wholeRecord(pos + k);
    }
    // The entry is fired once the records are already changed: it describes a finished change and
    // does not carry it out.
    f.FireModifiedEvent(std::make_shared<StyleAction>(&f, pos, before, after), menuText);
}

// One scene per step: "INT. A|Act a", "INT. B|Act b", "INT. C|Act c"; scenes start at 1, 14 and 27.
void threeScenes(CanvasField& f)
{
    // The 7 is the break after the six characters of the heading. A step has 12 characters (6 + 1
    // + 5) and one break joins it to the next, which puts the scene starts 13 apart.
    const QString style = record(1, 1) + record(7, 2);
    loadSteps(
        f, {{para("INT. A|Act a"), style}, {para("INT. B|Act b"), style}, {para("INT. C|Act c"), style}}, 1);
}

} // namespace

TEST(UndoReplay, everyRecordClassTogglesInPlaceAndComesBackTheSame)
{
    struct Case
    {
        const char* name;
        const char* recordClass;
        const char* menuText;
        // Must leave at least one entry in the history, with the one to be replayed on top.
        std::function<void(ScriptFieldHost&)> change;
    };
    const Case cases[] = {
        {"typing left open", "ChangeAction", "Typing",
         [](ScriptFieldHost& h) {
             // No EndCurrentAction follows, so Undo meets a run that is still open.
             h.script(QStringLiteral("Hello"), {Action}, 6);
             h.type(QStringLiteral(" you"));
         }},
        {"typing over a selection", "ChangeAction", "Typing",
         [](ScriptFieldHost& h) {
             // Selects "there", five characters from 7, so the entry has both an old and a new
             // text.
             h.script(QStringLiteral("Hello there"), {Action}, 7, 5);
             h.type(QStringLiteral("X"));
             h.field->EndCurrentAction();
         }},
        {"backspaces over a paragraph end", "ChangeAction", "Delete",
         [](ScriptFieldHost& h) {
             // The caret stands before the h at 5. Three Backspaces take t at 4, the break at 3
             // and i at 2, leaving "Hhere", so Undo has to rebuild the second paragraph with its
             // own element.
             h.script(QStringLiteral("Hi|there"), {Action, Dialogue}, 5);
             for (int k = 0; k < 3; ++k)
                 h.key(Qt::Key_Backspace);
         }},
        {"scene move", "DragAction", "Move Scene",
         [](ScriptFieldHost& h) {
             threeScenes(*h.field);
             // Drops whatever loading the steps recorded, so the move is the only entry.
             h.uMgr().Reset();
             h.field->moveScene(27, 1, 1);
         }},
        {"bold", "StyleAction", "Bold",
         [](ScriptFieldHost& h) {
             // Positions 2 to 5 are "i", the break and "th", so the styled run crosses from one
             // paragraph into the next.
             h.script(QStringLiteral("Hi|there"), {Action, Dialogue}, 2, 4);
             makeBold(*h.field, 2, 4);
         }},
        {"element on two paragraphs", "FormatAction", "Element Change",
         [](ScriptFieldHost& h) {
             // Positions 2 to 6 touch the first two paragraphs and leave "now" outside the change.
             h.script(QStringLiteral("Hi|there|now"), {Action, Action, Action}, 2, 5);
             h.field->setElement(Dialogue);
         }},
        {"element opened by Return", "ElementAction", "Element Change",
         [](ScriptFieldHost& h) {
             h.script(QStringLiteral("BOB"), {Character}, 4);
             // Passes the Return straight to the element code, without a key event, so the entry
             // on top is the element change and not typing.
             h.field->formatting().elements().changeElement(QString(QChar(13)));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        CanvasField& f = *host.field;
        c.change(host);
        UndoStack& stack = host.uMgr();
        // Stops here if the change recorded nothing, because the index is used to read the list
        // below.
        ASSERT_GE(stack.index, 0);
        EXPECT_EQ(stack.actions[stack.index]->ClassName(), QLatin1String(c.recordClass));
        const FieldState after = stateOf(f);
        const int index = stack.index;
        const auto size = stack.actions.size();

        stack.Undo();
        expectFlagsDown(f);
        // Kept for the second Undo, which must arrive at exactly this state, selection and caret
        // included.
        const FieldState firstUndo = stateOf(f);
        EXPECT_EQ(stack.index, index - 1);
        // A replay moves the index and leaves the list's length alone. With one entry the index
        // goes from 0 to -1 while the size stays 1, and the entry in that slot still has its menu
        // text.
        EXPECT_EQ(stack.actions.size(), size);
        EXPECT_EQ(stack.actions[index]->menuText, QLatin1String(c.menuText));

        stack.Redo();
        expectFlagsDown(f);
        // Only the text and the records are compared with the state after the change; where Redo
        // leaves the caret and selection is not checked here.
        EXPECT_EQ(f.Text(), after.text);
        EXPECT_TRUE(sameRecords(recordCopies(f), after.records));
        EXPECT_EQ(stack.index, index);
        EXPECT_EQ(stack.actions.size(), size);
        EXPECT_EQ(stack.actions[index]->menuText, QLatin1String(c.menuText));

        stack.Undo();
        expectSame(stateOf(f), firstUndo);
        EXPECT_TRUE(host.consistent());
    }
}

TEST(UndoReplay, undoPutsTheTextAndFormatsOfBeforeTheChangeBack)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script(QStringLiteral("Hi|there"), {Action, Dialogue}, 5);
    // Makes the t after the break italic without recording an entry. It is the first character
    // deleted below, so Undo has to restore a style as well as the letter.
    RecordEdits(f)[4].italic = RecordEdits(f)[4].hasStyle = true;
    const FieldState before = stateOf(f);
    // The first Backspace takes t at 4, the second the break at 3, which joins the two paragraphs.
    host.key(Qt::Key_Backspace);
    host.key(Qt::Key_Backspace);
    EXPECT_EQ(host.text(), QStringLiteral("Hihere"));
    host.uMgr().Undo();
    EXPECT_EQ(f.Text(), before.text);
    EXPECT_TRUE(sameRecords(recordCopies(f), before.records));
    // Without a selection the caret goes back where the deletion left it.
    EXPECT_FALSE(f.TextSelected);

    // A deleted selection comes back selected.
    host.script(QStringLiteral("Hello there"), {Action}, 7, 5);
    host.key(Qt::Key_Delete);
    host.uMgr().Undo();
    EXPECT_TRUE(f.TextSelected);
    EXPECT_EQ(f.SelStart, 7);
    EXPECT_EQ(f.SelText, QStringLiteral("there"));
}

// The owner counts on TextChange to mark the project modified and the views of the text stale.
TEST(UndoReplay, replayedTypingAndDeletingRaiseTextChange)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script(QStringLiteral("Hi"), {Action}, 3);
    host.type(QStringLiteral("lo"));
    host.key(Qt::Key_Backspace);
    // Connected after the typing, so only signals raised by replays are counted.
    QSignalSpy changes(&f, &CanvasField::TextChange);
    // The history holds the typed "lo" and the deleted "o". Two undos and two redos go through
    // both entries and end at "Hil" again.
    for (const bool undo : {true, true, false, false}) {
        changes.clear();
        undo ? host.uMgr().Undo() : host.uMgr().Redo();
        EXPECT_EQ(changes.count(), 1) << (undo ? "undo" : "redo") << " gave " << host.text().toStdString();
    }
    EXPECT_EQ(host.text(), QStringLiteral("Hil"));
}

// Deleting the first character moves its paragraph format onto the character after it; Redo must do so
// again, and Undo must give that character back its own fields.
TEST(UndoReplay, deletingTheFirstCharacterRedoesItsMovedUpParagraphFormat)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script(QStringLiteral("Hey|there"), {Dialogue, Action}, 1);
    const QList<charProps> before = recordCopies(f);
    for (const int deletions : {1, 2}) {
        SCOPED_TRACE(deletions);
        for (int k = 0; k < deletions; ++k)
            host.key(Qt::Key_Delete);
        ASSERT_EQ(host.text(), QStringLiteral("Hey|there").mid(deletions));
        const QList<charProps> deleted = recordCopies(f);
        // Makes sure the case is worth replaying: with one deletion, the e that is now first must
        // differ from the e as it was inside the paragraph. If they were equal, the checks after
        // Redo could pass without any format being moved.
        ASSERT_FALSE(sameRecords({deleted.first()}, {before.at(deletions)})) << "the format handed on";
        host.uMgr().Undo();
        EXPECT_EQ(host.text(), QStringLiteral("Hey|there"));
        EXPECT_TRUE(sameRecords(recordCopies(f), before));
        host.uMgr().Redo();
        EXPECT_EQ(host.text(), QStringLiteral("Hey|there").mid(deletions));
        EXPECT_TRUE(sameRecords(recordCopies(f), deleted));
        // Brings back the full text, and the caret goes to 1, so the pass with two deletions
        // starts from the H like the first one.
        host.uMgr().Undo();
        f.updateCharPos(1, false);
    }
}

TEST(UndoReplay, boldTypingComesBackBoldOnRedo)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script(QStringLiteral("Hello"), {Action}, 6);
    // Nothing is selected, so this sets the style for the characters typed next.
    f.SelBold = true;
    host.type(QStringLiteral(" you"));
    // Position 7 is the y: "Hello" fills 1 to 5 and the space stands at 6.
    ASSERT_TRUE(f.characterFields(7).bold);
    // An entry that keeps no format per typed character takes them from the text it takes out.
    host.currentEntry()->newStyle.clear();
    // Taken before Undo removes the characters, as their records are gone from the field after
    // that.
    const QList<charProps> typed = recordCopies(f);
    host.uMgr().Undo();
    EXPECT_EQ(host.text(), QStringLiteral("Hello"));
    host.uMgr().Redo();
    EXPECT_EQ(host.text(), QStringLiteral("Hello you"));
    EXPECT_TRUE(sameRecords(recordCopies(f), typed));
}

TEST(UndoReplay, theTailPostsByMenuTextAndMode)
{
    struct Case
    {
        const char* name;
        bool fullScript;
        std::function<void(ScriptFieldHost&)> change;
        QStringList posted;
    };
    const auto typeInFirstScene = [](ScriptFieldHost& h) {
        // Position 3 lies inside the heading "INT. A", so the edit falls in the first of the three
        // scenes.
        h.field->updateCharPos(3, false);
        h.type(QStringLiteral("x"));
    };
    const Case cases[] = {
        {"typing in the full script", true, typeInFirstScene, {}},
        {"a deleted scene card",
         true,
         [](ScriptFieldHost& h) {
             h.field->updateCharPos(3, false);
             h.key(Qt::Key_Delete);
             // Renames the entry just recorded by the key. The deletion itself is an ordinary one;
             // only the menu text makes its replay post the card update.
             h.uMgr().actions.back()->menuText = QStringLiteral("Delete Scene Card");
         },
         {"UpdateSceneListCards"}},
        {"a scene card moved",
         true,
         [](ScriptFieldHost& h) { h.field->moveScene(27, 1, 8); },
         {"UpdateSceneListCards"}},
        {"a scene moved on the script page",
         true,
         [](ScriptFieldHost& h) { h.field->moveScene(27, 1, 1); },
         {}},
        {"step view", false, typeInFirstScene, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host;
        threeScenes(*host.field);
        // Set after the steps are loaded and before the change, so both the change and its Undo
        // run in the mode under test.
        host.field->FullContentMode = c.fullScript;
        host.uMgr().Reset();
        PostedActions posted;
        c.change(host);
        // The change may post updates of its own; clearing them leaves the names posted by the
        // Undo.
        posted.names.clear();
        host.uMgr().Undo();
        EXPECT_EQ(posted.names, c.posted);
    }
}

TEST(UndoReplay, onlyTheMainWindowStoresItsFieldsAndAnOpenSpellCheckResumes)
{
    for (const bool mainWindow : {true, false}) {
        SCOPED_TRACE(mainWindow ? "main window" : "dialog");
        ScriptFieldHost host;
        // Takes the main window's place in the second run, so the host's window counts as a dialog
        // there.
        QWidget other;
        const RecordedMainWindow<RecordingMainWindowServices> services(
            mainWindow ? static_cast<QWidget*>(&host.window) : &other);
        // A spell check counts as open in both runs, which is why "resume" is expected either way
        // and only "SaveData" depends on the window.
        const FlagGuard spelling(Methods::SpellOpen, true);
        host.script(QStringLiteral("Hello"), {Action}, 6);
        host.type(QStringLiteral("!"));
        QSignalSpy replayed(host.field, &CanvasField::UndoAction);
        QSignalSpy selection(host.field, &CanvasField::SelChange);
        host.uMgr().Undo();
        // The order matters too: the fields are stored before the spell check resumes.
        EXPECT_EQ(services->calls, mainWindow ? QStringList({"SaveData", "resume"}) : QStringList{"resume"});
        EXPECT_EQ(replayed.count(), 1);
        EXPECT_GE(selection.count(), 1);
    }
}

TEST(UndoReplay, aFailingReplayLeavesEveryFlagDown)
{
    struct FailingSave : RecordingMainWindowServices
    {
        using RecordingMainWindowServices::RecordingMainWindowServices;
        // A replay in the main window calls this, so throwing here breaks off the Undo partway
        // through.
        void SaveData() override { throw RuntimeException::io(QStringLiteral("disk full")); }
    };
    ScriptFieldHost host;
    // Without the host's window as main window SaveData would not be called, and the Undo would
    // not fail.
    const RecordedMainWindow<FailingSave> services(&host.window);
    host.script(QStringLiteral("Hello"), {Action}, 6);
    host.type(QStringLiteral("!"));
    try {
        host.uMgr().Undo();
        FAIL() << "the failure must reach the caller";
    } catch (const RuntimeException& failure) {
        // On its way out the exception's message gains a part that starts with a carriage return
        // and names CanvasField.Undo.
        EXPECT_TRUE(failure.Message.contains(QStringLiteral("\rCanvasField.Undo")))
            << failure.Message.toStdString();
    }
    // The flags have to come down on the way out of a throw as well, or the field would go on
    // behaving as if in a replay.
    expectFlagsDown(*host.field);
}

// A switch between the views is replayed by the window, which builds the other view from the steps as
// they stand; the field leaves its own text alone and keeps the switch's way back.
TEST(UndoReplay, modeChangesAreReplayedByTheWindowFromTheSteps)
{
    for (const auto& [page, name] :
         QList<std::pair<int, QString>>{{1, "Script Mode Change"}, {8, "Scene Mode Change"}}) {
        SCOPED_TRACE(name.toStdString());
        ScriptFieldHost host;
        CanvasField& f = *host.field;
        const RecordedMainWindow<RecordingMainWindowServices> services;
        loadSteps(f, {{"ab", record(1, 2)}, {"cd", record(1, 2)}}, 5);
        f.FullContentMode = false;
        // The page decides the entry's name: 1 gives the script mode change and 8 the scene mode
        // change.
        f.restoreStepMode(QStringLiteral("cd"), record(1, 2), 2, page);
        ASSERT_EQ(host.undoText(), name);

        // The same call is expected for Undo and Redo, so after both the list holds it twice.
        const QString call = QStringLiteral("replayScriptModeChange ") + QString::number(page);
        host.uMgr().Undo();
        EXPECT_EQ(f.Text(), QStringLiteral("cd"));
        EXPECT_EQ(services->calls, QStringList{call});
        host.uMgr().Redo();
        EXPECT_EQ(f.Text(), QStringLiteral("cd"));
        EXPECT_EQ(services->calls, QStringList({call, call}));
        EXPECT_EQ(host.undoText(), name);
    }
}

TEST(UndoReplay, aDragRecordOutOfStepWithItsTextIsRefusedBothWays)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script(QStringLiteral("Hello"), {Action}, 1);
    auto drag = std::make_shared<DragAction>(&f, 1, 1, QStringLiteral("Other text"), f.Text());
    drag->oldstyle.append(charProps()); // entry 0 only: no record for the ten characters
    f.FireModifiedEvent(drag, QStringLiteral("Drag Text"));
    const FieldState before = stateOf(f);
    host.uMgr().Undo();
    expectSame(stateOf(f), before);
    // Still the very same object: a refused replay does not put a reverse entry in its place.
    EXPECT_EQ(host.uMgr().actions.back(), drag);
    host.uMgr().Redo();
    expectSame(stateOf(f), before);
    expectFlagsDown(f);
}

// The Undo of a scene move, whether or not the move changed the text's length, leaves the text and every
// record as before the move: the kept fields, a new record's spelling marks and the same layout.
TEST(UndoReplay, anUndoneSceneMoveLeavesEveryRecordAsBeforeTheMove)
{
    // Moves up and down, between neighbours and across the whole script, each on a fresh host.
    const std::pair<int, int> moves[] = {{27, 1}, {1, 27}, {14, 1}, {1, 14}, {27, 14}};
    for (const auto& [scene, target] : moves) {
        SCOPED_TRACE(testing::Message() << scene << " to " << target);
        ScriptFieldHost host;
        CanvasField& f = *host.field;
        threeScenes(f);
        host.uMgr().Reset();
        const FieldState before = stateOf(f);
        QList<charProps> laidOut;
        // Starts at record 0 so that laidOut[p] belongs to record p, which also makes its size
        // propsBound() + 1.
        for (int p = 0; p <= f.propsBound(); ++p)
            laidOut << f.wholeRecord(p);
        const int lines = f.lines;
        const int pages = f.Pages;

        f.moveScene(scene, target, 1);
        ASSERT_EQ(host.undoText(), QStringLiteral("Move Scene"));
        for (int p = 1; p <= f.propsBound(); ++p) {
            // Marks every record after the move. If the Undo kept the moved records instead of
            // making new ones, the marks would still be there in the checks below.
            RecordEdits(f)[p].misSpelled = true;
            RecordEdits(f)[p].wordLength = 4;
            RecordEdits(f)[p].setID(9);
        }
        host.uMgr().Undo();

        EXPECT_EQ(f.Text(), before.text);
        EXPECT_TRUE(sameRecords(recordCopies(f), before.records));
        ASSERT_EQ(f.propsBound(), laidOut.size() - 1);
        for (int p = 1; p <= f.propsBound(); ++p) {
            SCOPED_TRACE(p);
            const charProps& r = f.wholeRecord(p);
            // Layout fields are compared one by one with the copies from before the move, while
            // the spelling marks must have the values of a new record.
            EXPECT_EQ(r.linenum, laidOut[p].linenum);
            EXPECT_EQ(r.lineStart, laidOut[p].lineStart);
            EXPECT_EQ(r.forceBreak, laidOut[p].forceBreak);
            EXPECT_FALSE(r.misSpelled);
            EXPECT_EQ(r.wordLength, 0);
            EXPECT_EQ(r.ID(), noPageMark);
        }
        EXPECT_EQ(f.lines, lines);
        EXPECT_EQ(f.Pages, pages);
    }
}

TEST(UndoReplay, recordsBeyondTheTextChangeNothing)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script(QStringLiteral("Hello"), {Action}, 1);
    // The entry claims that "abc" stands at 4, but "Hello" has only two characters from there on.
    // Taking out three would run past the end, so Undo must leave the field as it is.
    f.FireModifiedEvent(std::make_shared<ChangeAction>(&f, 4, QStringLiteral("x"), QStringLiteral("abc")),
                        QStringLiteral("Paste"));
    const FieldState before = stateOf(f);
    host.uMgr().Undo();
    expectSame(stateOf(f), before);
}

TEST(UndoReplay, fireModifiedEventNamesTheEntryOutsideAReplayOnly)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script(QStringLiteral("Hello there"), {Action}, 1, 5);
    host.type(QStringLiteral("X")); // an open typing entry that the style entry closes
    makeBold(f, 1, 1);
    EXPECT_EQ(host.undoText(), QStringLiteral("Bold"));
    // The typing entry and the bold one.
    EXPECT_EQ(host.undoCount(), 2);
    // An empty menu text is recorded as given, and does not fall back to the name of the entry
    // before it.
    makeBold(f, 2, 2, QString());
    EXPECT_EQ(host.undoText(), QString());
    host.uMgr().Undo(); // the reverse is recorded with no text and keeps the entry's
    host.uMgr().Undo();
    // Entry 0 is the typing, 1 the bold style and 2 the unnamed one, so the second Undo is the one
    // that replays entry 1.
    EXPECT_EQ(host.uMgr().actions[1]->menuText, QStringLiteral("Bold"));
    EXPECT_EQ(f.ClassName(), QStringLiteral("UndoableCanvasField"));
}

namespace {

// One element's packed format as the element-format records keep it.
QString packed(int alignment, int spacing, int before, int returnTo, int shortcut, const QString& left,
               const QString& right)
{
    // The five numbers are joined without separators, then the two margins follow: all zeros with
    // margins "0.00" give "000000.000.00". A shortcut of 12 takes two digits and makes the string
    // one longer.
    return QString::number(alignment) + QString::number(spacing) + QString::number(before) +
           QString::number(returnTo) + QString::number(shortcut) + left + right;
}

// The 56 element preferences, put back after the test.
struct SavedElementPreferences
{
    SavedElementPreferences()
    {
        // Every value is read as a string, numbers included, so one list and one PutString loop
        // are enough to put them all back.
        for (int e = 0; e < elementCount; ++e)
            for (const char* suffix : {"Alignment", "LS", "SB", "Return", "SK", "LM", "RM"})
                saved.append({keyName(e) + QLatin1String(suffix),
                              prefs.GetString(keyName(e) + QLatin1String(suffix))});
    }
    ~SavedElementPreferences()
    {
        for (const auto& [name, value] : saved)
            prefs.PutString(name, value);
    }
    PrefContainer& prefs = App::instance().prefs();
    QList<std::pair<QString, QString>> saved;
};

} // namespace

TEST(UndoReplay, elementFormatsComeBackInTheTableThePreferencesTheFileAndTheRows)
{
    // Declared first and so destroyed last: the preferences are put back once the host and the
    // fake window are gone.
    SavedElementPreferences saved;
    InstalledFakeMainWindow fake;
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    host.script(QStringLiteral("Hello there"), {Action}, 3, 4);
    Listbox& steps = *fake->outline;
    // The style string goes into the eighth cell, column 7, which the checks below read.
    for (const char* style : {"now0", "now1", "now2"})
        steps.AddRow({"", "", "", "", "", "", "", QLatin1String(style)});
    steps.setListIndex(1);

    // Two rows kept against three in the list, and a fourth the list does not have.
    auto record = std::make_shared<FormatElementsAction>(&f, 3, 4, QStringList{"old0", "old1"},
                                                         QStringList{"now0", "now1"});
    for (int e = 0; e < elementCount; ++e) {
        // A two-digit shortcut tests that unpacking does not rely on fixed places for what follows
        // it.
        const int shortcut = e == Character ? 12 : e;
        // A margin fills four characters, so "1.5" is padded with a space. The space must be gone
        // when the value is read back.
        const QString left = e == Dialogue ? QStringLiteral("1.5 ") : QStringLiteral("1.50");
        // The remainders keep each of the first four numbers to one digit and make them vary
        // between elements, so values swapped between elements or fields show up.
        record->oldSummary(e) = packed(e % 4, e % 3, (e + 1) % 3, (e + 2) % 8, shortcut, left, "2.00");
        // All zeros, unlike the old values, so that the Redo further down has something visible to
        // change.
        record->newSummary(e) = packed(0, 0, 0, 0, 0, "0.00", "0.00");
    }
    host.uMgr().Record(record, QStringLiteral("Format Elements"));

    host.uMgr().Undo();
    // The entry keeps two rows, so rows 0 and 1 go back to their old styles and row 2 keeps
    // "now2".
    EXPECT_EQ(steps.Cell(0, 7), QStringLiteral("old0"));
    EXPECT_EQ(steps.Cell(1, 7), QStringLiteral("old1"));
    EXPECT_EQ(steps.Cell(2, 7), QStringLiteral("now2"));
    PrefContainer& prefs = App::instance().prefs();
    for (int e = 0; e < elementCount; ++e) {
        SCOPED_TRACE(keyName(e).toStdString());
        const QString key = keyName(e);
        const QList<std::pair<const char*, int>> numbers = {{"Alignment", e % 4},
                                                            {"LS", e % 3},
                                                            {"SB", (e + 1) % 3},
                                                            {"Return", (e + 2) % 8},
                                                            {"SK", e == Character ? 12 : e}};
        // Each number is looked up in the field's own table and in the preferences, which must
        // agree after the replay.
        for (const auto& [suffix, value] : numbers) {
            EXPECT_EQ(f.elementDict.Value(key + QLatin1String(suffix)).toInt(), value) << suffix;
            EXPECT_EQ(prefs.GetInteger(key + QLatin1String(suffix)), value) << suffix;
        }
        const QString left = e == Dialogue ? QStringLiteral("1.5") : QStringLiteral("1.50");
        EXPECT_EQ(f.elementDict.Value(key + QLatin1String("LM")).toString(), left);
        EXPECT_EQ(f.elementDict.Value(key + QLatin1String("RM")).toString(), QStringLiteral("2.00"));
        EXPECT_EQ(prefs.GetString(key + QLatin1String("LM")), left);
        EXPECT_EQ(prefs.GetString(key + QLatin1String("RM")), QStringLiteral("2.00"));
    }
    // Read after the Undo, to see that the values reached the file and not only the preferences in
    // memory.
    QFile file(Methods::PreferenceFile.AbsolutePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    EXPECT_TRUE(written.contains("CharacterSK = 12\n"));
    EXPECT_TRUE(written.contains("CharacterLM = 1.50\n"));
    // The selected step's script is reloaded with its style string, its text kept.
    EXPECT_EQ(f.Text(), QStringLiteral("Hello there"));
    EXPECT_EQ(f.SelStart, 3);
    EXPECT_EQ(f.SelText, QStringLiteral("llo "));
    EXPECT_EQ(host.undoText(), QString()); // everything undone
    EXPECT_EQ(host.uMgr().actions.back()->menuText, QStringLiteral("Format Elements"));

    host.uMgr().Redo();
    EXPECT_EQ(steps.Cell(0, 7), QStringLiteral("now0"));
    // The Undo had set this to 12; the new summary holds 0.
    EXPECT_EQ(f.elementDict.Value(QStringLiteral("CharacterSK")).toInt(), 0);
    EXPECT_EQ(prefs.GetString(QStringLiteral("DialogueLM")), QStringLiteral("0.00"));
    EXPECT_EQ(host.undoText(), QStringLiteral("Format Elements"));
    expectFlagsDown(f);
}

namespace {

// Every record that carries a paragraph's format stands on a break or on the first character.
bool breaksOnlyAtReturns(const CanvasField& f)
{
    // Texts of fewer than two characters pass without a look at any record.
    for (int p = 2; p <= f.textLength(); ++p)
        if (f.characterFields(p).isLineBreak && f.charAt(p) != QChar(13))
            return false;
    return true;
}

// One random edit of the kinds the editor records, at a random place of the text.
void randomEdit(ScriptFieldHost& host, QRandomGenerator& random)
{
    CanvasField& f = *host.field;
    // bounded(n) yields 0 to n - 1, so this is a position from 1 to the text's length, and 1 for
    // an empty text.
    const auto at = [&] { return 1 + static_cast<int>(random.bounded(std::max(f.textLength(), 1))); };
    // As a click puts it: no selection left behind.
    const auto place = [&](int position) {
        if (f.TextSelected)
            f.DeselectText();
        f.SelLength = 0;
        f.updateCharPos(position, false);
    };
    switch (random.bounded(5)) {
    case 0:
        place(at());
        host.type(QStringLiteral("abc").left(1 + static_cast<int>(random.bounded(3))));
        break;
    case 1:
        // Away from the text's start: a deletion there gives the character that moves up the
        // paragraph format of its element, which the record does not keep.
        place(std::max(at(), 5));
        // One to three keys, each either a Backspace or a Delete. Three Backspaces from position 5
        // take 4, 3 and 2, so the first character stays.
        for (int k = static_cast<int>(random.bounded(1, 4)); k > 0; --k)
            host.key(random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete);
        break;
    case 2:
        place(at());
        f.formatting().elements().changeElement(QString(QChar(13)));
        break;
    case 3: {
        const int start = at();
        place(start);
        // bounded needs a range above zero, so on the last character the element is set with just
        // a caret. Elsewhere the selection is at least one character long and ends before the
        // text's last one.
        if (start < f.textLength())
            f.setSelection(start, 1 + static_cast<int>(random.bounded(f.textLength() - start)), false);
        // Draws 1, 2 or 3, which become elements 1, 3 and 5.
        f.setElement(static_cast<int>(random.bounded(1, 4)) * 2 - 1); // Scene Heading, Character or Dialogue
        break;
    }
    default: {
        const int start = at();
        // Cuts the run off at the text's end: at 37 of 38 characters only two are made bold. An
        // empty text is skipped, since start is 1 and the length 0.
        if (start <= f.textLength())
            makeBold(f, start, std::min(3, f.textLength() - start + 1));
        break;
    }
    }
    // Closes a run of typing or deleting, so that the next edit cannot join this one's entry.
    f.EndCurrentAction();
}

} // namespace

TEST(UndoReplay, randomEditsOfAFullScriptUndoAndRedoExactly)
{
    // Fixed seeds give the same edits on every run, so a failure can be repeated from the seed in
    // its trace.
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        ScriptFieldHost host;
        CanvasField& f = *host.field;
        threeScenes(f);
        host.uMgr().Reset();
        PostedActions posted;
        // Taken after the history is reset, so this is the state that undoing every entry has to
        // reach.
        const QString initialText = f.Text();
        const QList<charProps> initialRecords = recordCopies(f);
        // A scene move of the script as loaded, then random edits of the text it leaves.
        f.moveScene(27, 14, 1);
        QRandomGenerator random(seed);
        for (int edit = 0; edit < 25; ++edit) {
            randomEdit(host, random);
            // Checked after each edit, so a misplaced break is reported with the edit that caused
            // it and not at the end of the run.
            ASSERT_TRUE(breaksOnlyAtReturns(f)) << "edit " << edit;
        }
        const QString finalText = f.Text();
        const QList<charProps> finalRecords = recordCopies(f);

        while (host.uMgr().HasUndo()) {
            host.uMgr().Undo();
            // Steps in between are held to the same rule, as a record could stray during one
            // replay and be put right by a later one.
            ASSERT_TRUE(breaksOnlyAtReturns(f));
        }
        EXPECT_EQ(f.Text(), initialText);
        EXPECT_TRUE(sameRecords(recordCopies(f), initialRecords));
        while (host.uMgr().HasRedo()) {
            host.uMgr().Redo();
            ASSERT_TRUE(breaksOnlyAtReturns(f));
        }
        // Every entry has now been replayed both ways, so an error in either direction would show
        // in the text or the records.
        EXPECT_EQ(f.Text(), finalText);
        EXPECT_TRUE(sameRecords(recordCopies(f), finalRecords));
        expectFlagsDown(f);
    }
}
