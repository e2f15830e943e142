/*
 * Checks how the character panel finds speakers in a script: how it counts a name's speeches,
 * sorts the character list by that count, and adds the speakers the project lacks. Scenes are
 * turned into step rows whose text and style come from the editor's paragraph loader, and the
 * panel then reads those rows. Message boxes are answered by a runner installed in the set-up,
 * which keeps their text for comparison. The undo stack, the modified flag and the name dictionary
 * are shared state, so the tests that look at undo reset the stack once their rows are in place.
 */
#include "StepFieldsFixture.h"

#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ScreenplayParagraphs.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "undo/UndoStack.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Element numbers as the script's style uses them: C for a cue, P for a bracketed direction, D for
// dialogue and A for action.
constexpr int C = 3, P = 4, D = 5, A = 2;

// The two lists run in parallel: elements[i] is the element of paragraphs[i], so a scene gives
// both the same length.
struct Scene
{
    QStringList paragraphs;
    QList<int> elements;
};

class CharacterSpeeches : public StepFieldsFixture
{
protected:
    // The base set-up comes first because the window used here is its work. Emptying the list
    // leaves only the rows a test adds itself. The runner keeps a box's text before clicking
    // Button1, so no box waits for a person.
    void SetUp() override
    {
        StepFieldsFixture::SetUp();
        window->characterPanel().CharacterList->DeleteAllRows();
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            reports << box.ExplanationText->text();
            box.Button1->click();
        });
    }

    // The runner captured this fixture's pointer, so it is removed before the fixture goes; a
    // later box would otherwise call into a destroyed object.
    void TearDown() override
    {
        MsgWindow::setModalRunner({});
        StepFieldsFixture::TearDown();
    }

    // One step per scene, each script with the style string a styled load gives it.
    void makeScript(const QList<Scene>& scenes)
    {
        // The rows have to exist before the loop fills them: scene s is written to row s.
        makeSteps(static_cast<int>(scenes.size()));
        CanvasFieldGlobals::screenDPI = 72;
        for (int s = 0; s < scenes.size(); ++s) {
            CanvasFieldModel model;
            // Text and style are taken from the same loaded model, so the positions in the style
            // fit the text beside it.
            ScreenplayParagraphs::load(model, scenes[s].paragraphs, scenes[s].elements);
            list->setCell(s, StepRow::Script, model.Text());
            list->setCell(s, StepRow::ScriptStyle, model.getStyle());
        }
    }

    // The name fills the first two columns and the key the third. The dictionary entry leads from
    // that key back to the name, which is how a later test checks the rows.
    void addProjectRow(const QString& name, const QString& key)
    {
        window->characterPanel().CharacterList->AddRow({name, name, key});
        Methods::charDict.setValue(key, name);
    }

    // The default row suits a script of one scene, where the only step is row 0.
    int speeches(const QString& name, int row = 0)
    {
        return window->characterPanel().getSpeechCount(name, row);
    }

    // Names in row order, so comparing the list checks the sorting as well as who is in it.
    QStringList names() const
    {
        QStringList result;
        for (int r = 0; r < window->characterPanel().CharacterList->ListCount(); ++r)
            result << window->characterPanel().CharacterList->Cell(r, 0);
        return result;
    }

    QStringList reports;
};

// A bracketed tail is dropped from the cue with or without a blank before it, but "JOHNNY",
// "JOHN." and " JOHN" are other names to this count. Directions may stand between cue and
// dialogue, while action or another cue breaks the link: in JOHN, BOB, "Hello." the speech is
// Bob's. Two dialogue paragraphs after one cue are still one speech.
TEST_F(CharacterSpeeches, aSpeechIsACueNamingTheSpeakerAnsweredByDialogue)
{
    const QString line = QStringLiteral("Hello.");
    const struct
    {
        Scene scene;
        const char* name;
        int expected;
    } cases[] = {
        {{{QStringLiteral("JOHN"), line}, {C, D}}, "John", 1},
        {{{QStringLiteral("JOHN (V.O.)"), line}, {C, D}}, "John", 1},
        {{{QStringLiteral("JOHN(CONT'D)"), line}, {C, D}}, "John", 1},
        {{{QStringLiteral("JOHNNY"), line}, {C, D}}, "John", 0},
        {{{QStringLiteral("JOHN."), line}, {C, D}}, "John", 0},
        {{{QStringLiteral(" JOHN"), line}, {C, D}}, "John", 0},
        {{{QStringLiteral("JOHN"), QStringLiteral("(softly)"), QStringLiteral("(beat)"), line}, {C, P, P, D}},
         "John",
         1},
        {{{QStringLiteral("JOHN"), QStringLiteral("He waits."), line}, {C, A, D}}, "John", 0},
        {{{QStringLiteral("JOHN"), line, line}, {C, D, D}}, "John", 1},
        {{{QStringLiteral("JOHN"), QStringLiteral("BOB"), line}, {C, C, D}}, "John", 0},
        {{{QStringLiteral("JOHN"), QStringLiteral("BOB"), line}, {C, C, D}}, "Bob", 1},
        {{{line, QStringLiteral("JOHN")}, {A, C}}, "John", 0},
    };
    for (const auto& c : cases) {
        makeScript({c.scene});
        EXPECT_EQ(speeches(QLatin1String(c.name)), c.expected)
            << c.scene.paragraphs.join(QLatin1Char('/')).toStdString() << " " << c.name;
    }
}

// Anna speaks in steps 1 and 2, John once across the step break, and Bob's cue is followed by
// action, so counts of 2, 1 and 0 give Anna, john, Bob. The names must come back in their own
// spelling, with john still in small letters.
TEST_F(CharacterSpeeches, theSpeechSortCountsTheWholeScriptAndGivesTheNamesBack)
{
    // John's cue ends step 1 and his dialogue opens step 2: a speech the whole-script count sees.
    makeScript({{{QStringLiteral("ANNA"), QStringLiteral("Hi."), QStringLiteral(" JOHN ")}, {C, D, C}},
                {{QStringLiteral("Well."), QStringLiteral("ANNA (O.S.)"), QStringLiteral("Yes.")}, {D, C, D}},
                {{QStringLiteral("BOB"), QStringLiteral("He nods.")}, {C, A}},
                {{QStringLiteral("JOHN (V.O.)")}, {C}},
                {{QStringLiteral("Later.")}, {D}}});
    addProjectRow(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    addProjectRow(QStringLiteral("john"), QStringLiteral("JJJJJJJJJJ"));
    addProjectRow(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"));
    window->characterPanel().CharacterList->setListIndex(0);
    // Reset follows the adding of the rows, so the empty undo list checked below speaks for the
    // sort alone.
    window->uMgr->Reset();
    showQuietly(0);

    window->characterPanel().sortCharacters(QStringLiteral("SortSpeechCount"));
    // A cue with no carriage return after it takes the rest of its step: "JOHN (V.O.)" there is not John.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Anna"), QStringLiteral("john"), QStringLiteral("Bob")}));
    // Bob was selected in row 0 and stands in row 2 after the sort: the selection follows the
    // character, not the row number.
    EXPECT_EQ(window->characterPanel().CharacterList->ListIndex(), 2);
    EXPECT_EQ(window->TabsPanel->currentIndex(), 3);
    // A sort leaves no undo step and does not count as a change to the project.
    EXPECT_TRUE(window->uMgr->actions.empty());
    EXPECT_FALSE(Methods::ProjectModified);

    window->characterPanel().sortCharacters(QStringLiteral("SortAlphabetically"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("john")}));
}

TEST_F(CharacterSpeeches, theMainWindowsDeferredSortsOrderByTheirOwnKind)
{
    makeScript({{{QStringLiteral("BOB"), QStringLiteral("Hi."), QStringLiteral("ANNA"), QStringLiteral("Hm."),
                  QStringLiteral("BOB"), QStringLiteral("Bye.")},
                 {C, D, C, D, C, D}}});
    addProjectRow(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"));
    addProjectRow(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"));
    // Bob has two speeches and Anna one. Starting from Anna, Bob, each expected order is the
    // reverse of the one before it, so a sort that did nothing, or that kept the previous kind,
    // would show.
    const std::pair<const char*, QStringList> cases[] = {
        {"SortSpeechCount", {QStringLiteral("Bob"), QStringLiteral("Anna")}},
        {"SortAlphabetically", {QStringLiteral("Anna"), QStringLiteral("Bob")}},
        {"SortSpeechCount", {QStringLiteral("Bob"), QStringLiteral("Anna")}},
    };
    for (const auto& [action, order] : cases) {
        SCOPED_TRACE(action);
        window->deferredActions().GlitchAction = QLatin1String(action);
        // Called directly, so the deferred action runs now and not when the timer fires.
        window->GlitchTimer_Action();
        EXPECT_EQ(names(), order);
    }
}

// Only cues name speakers, so TED, an action paragraph, is left out, and so are the blank cue and
// "(V.O.)", which has no name before its bracket. The three spellings of John make one character.
// Mary-Jane has no dialogue after her cue and is added all the same, unlike in the speech count.
TEST_F(CharacterSpeeches, theScriptsSpeakersJoinTheProjectOnceAsOneChange)
{
    makeScript(
        {{{QStringLiteral("JOHN"), QStringLiteral("Hi."), QStringLiteral("(V.O.)"), QStringLiteral("Hm.")},
          {C, D, C, D}},
         {{QStringLiteral("  john  "), QStringLiteral("Yes."), QStringLiteral("MARY-JANE O'NEIL (O.S.)")},
          {C, D, C}},
         {{QStringLiteral("JOHN (V.O.)"), QStringLiteral("TED"), QStringLiteral("   ")}, {C, A, C}}});
    addProjectRow(QStringLiteral("ZED"), QStringLiteral("ZZZZZZZZZZ"));
    window->uMgr->Reset();
    window->characterPanel().addScriptCharacters();
    EXPECT_EQ(reports, QStringList{QStringLiteral("2 characters were added to the project.")});
    EXPECT_EQ(names(), (QStringList{QStringLiteral("John"), QStringLiteral("Mary-Jane O'Neil"),
                                    QStringLiteral("ZED")}));
    EXPECT_EQ(window->characterPanel().CharacterList->ListIndex(), 0);
    // Each row's key must lead to the row's own name in the dictionary, for the added characters
    // as for ZED.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(Methods::charDict.Lookup(window->characterPanel().CharacterList->Cell(r, 2), QString()),
                  names().at(r))
            << r;
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(window->TabsPanel->currentIndex(), 3);
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(window->uMgr->actions.size(), 1u);
    EXPECT_EQ(window->uMgr->actions.front()->menuText, QStringLiteral("Add Characters To Project"));

    // A second run finds nobody new; one undo takes the whole addition back, redo the same order.
    window->characterPanel().addScriptCharacters();
    EXPECT_EQ(reports.last(), QStringLiteral("No characters were added to the project."));
    EXPECT_EQ(window->uMgr->actions.size(), 1u);
    window->uMgr->Undo();
    EXPECT_EQ(names(), QStringList{QStringLiteral("ZED")});
    window->uMgr->Redo();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("John"), QStringLiteral("Mary-Jane O'Neil"),
                                    QStringLiteral("ZED")}));
}

// Projects saved when a name's tail after an apostrophe was capitalised keep that spelling, and the
// script's cue still finds it.
TEST_F(CharacterSpeeches, aNameInOtherCapitalsIsNoNewSpeaker)
{
    // The first cue matches the existing row when case is ignored, so that row keeps its "'S". The
    // second is new and becomes "Will's Date", with a small s after the apostrophe.
    makeScript({{{QStringLiteral("A GIRL'S VOICE"), QStringLiteral("Hi."), QStringLiteral("WILL'S DATE"),
                  QStringLiteral("Hello.")},
                 {C, D, C, D}}});
    addProjectRow(QStringLiteral("A Girl'S Voice"), QStringLiteral("GGGGGGGGGG"));
    window->characterPanel().addScriptCharacters();
    EXPECT_EQ(reports, QStringList{QStringLiteral("1 character was added to the project.")});
    EXPECT_EQ(names(), (QStringList{QStringLiteral("A Girl'S Voice"), QStringLiteral("Will's Date")}));
}

TEST_F(CharacterSpeeches, oneSpeakerIsReportedInTheSingular)
{
    // The set-up emptied the list, so Anna is the only one added and the message takes its
    // singular form.
    makeScript({{{QStringLiteral("ANNA"), QStringLiteral("Hi.")}, {C, D}}});
    window->characterPanel().addScriptCharacters();
    EXPECT_EQ(reports, QStringList{QStringLiteral("1 character was added to the project.")});
}

} // namespace
