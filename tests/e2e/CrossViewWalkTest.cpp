#include "CrossViewScenes.h"

#include "support/WalkSeeds.h"

#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

#include <random>

// A seeded walk across the pages and the two views of the script over the sample project: words typed into
// the selected step's script, into any step of the full script and into the selected step's title, words at a
// step's first line cut, copied and pasted through the Edit menu in either view, a step's first line cut,
// typed again and given another element by Tab, Return or the element box, a selection across two steps taken
// from the full script to Step By Step, a whole step cut with its closing break and pasted at another's
// start, the end of a speech's line cut from inside a word and pasted after a Return there, a Return at the
// end of a speech's first line and the last word before it cut, a word overtyped in an emptied first line, a
// scene moved up or down by the scene list and the console's arrows, the cards page shown and left, both
// Script View items, Find & Replace's Replace All and Find then Replace, Spelling's Replace and Replace All,
// Add, Delete (of the last step or of the step holding the caret) and Move Step on the outline page, Copy and
// Paste Step there or step by step on the script page, Add or Paste Step with the full script shown and
// undone from it, the way back to the script page, Save, Save then File > Open of the same file, and runs of
// one to four Undo or Redo; each checked against a model of every step's title, summary, script and the
// element of each of its paragraphs, an emptied first one's included, as the step's row would take it and as
// the field reads it (a run of Undo or Redo against the model kept under the undo index it reaches); then
// everything undone and redone, saved, opened again and seen in each view. Each seed runs in each view of the
// script, in a process of its own over a fresh copy of the sample project.
namespace {

using namespace OutlinePages;

// The words the walk types: capitals of one width, so that none holds another, no element changes their
// case and the dictionary knows none of them.
QString token(int n)
{
    QString word = QStringLiteral("ZQ");
    for (int k = 0; k < 3; ++k, n /= 26)
        word += QChar(u'A' + n % 26);
    return word;
}

enum class Kind
{
    Type,
    ChooseView,
    ReplaceAll,
    FindThenReplace,
    SpellingReplaceAll,
    SpellingReplace,
    AddStep,
    DeleteStep,
    MoveStep,
    CopyStep,
    PasteStep,
    StepCommandThenUndo,
    ClickStep,
    SwitchPage,
    Save,
    CutWords,
    CopyWords,
    PasteWords,
    RetypeFirstLine,
    SelectAcrossSteps,
    CutWholeStep,
    PasteAfterReturnInSpeech,
    TypeTitle,
    Reopen,
    UndoRun,
    RedoRun,
    MoveScene,
    CutLastWordAfterReturnInSpeech,
    OvertypeInEmptiedLine,
    ShowCards,
};

// The kinds the walks draw from, weighted as a writer works: typing most, the rarer commands less.
const Kind walkedKinds[] = {Kind::Type,
                            Kind::Type,
                            Kind::ChooseView,
                            Kind::ReplaceAll,
                            Kind::FindThenReplace,
                            Kind::SpellingReplaceAll,
                            Kind::SpellingReplace,
                            Kind::AddStep,
                            Kind::DeleteStep,
                            Kind::MoveStep,
                            Kind::CopyStep,
                            Kind::PasteStep,
                            Kind::StepCommandThenUndo,
                            Kind::ClickStep,
                            Kind::SwitchPage,
                            Kind::Save,
                            Kind::CutWords,
                            Kind::CopyWords,
                            Kind::PasteWords,
                            Kind::RetypeFirstLine,
                            Kind::RetypeFirstLine,
                            Kind::SelectAcrossSteps,
                            Kind::CutWholeStep,
                            Kind::PasteAfterReturnInSpeech,
                            Kind::TypeTitle,
                            Kind::Reopen,
                            Kind::UndoRun,
                            Kind::RedoRun};

// The kinds that come between those, one in every eight actions or so, from a generator of their own: each
// seed still plays the kinds it drew from the list above in the order it drew them.
const Kind betweenKinds[] = {Kind::MoveScene, Kind::CutLastWordAfterReturnInSpeech,
                             Kind::OvertypeInEmptiedLine, Kind::ShowCards};

// The ways a first line typed again gets another element.
const CrossViewEdits::Retyping retypings[] = {CrossViewEdits::Retyping::TabInTheEmptyLine,
                                              CrossViewEdits::Retyping::ElementBoxBeforeTyping,
                                              CrossViewEdits::Retyping::ElementBoxAfterTyping,
                                              CrossViewEdits::Retyping::ReturnAfterTyping};

// One gesture of the writer: `step` picks the step typed into, whose first words are cut, copied, pasted,
// typed again or overtyped, whose speech is split, the step cut whole in the full script, or the step
// clicked; `word` the typed word a replacement finds (among the words the steps hold), how many times Undo
// or Redo is pressed, how a first line typed again gets its element, the step a whole step is pasted into,
// the speech's line split or the scene list's row moved; `either` the view (the full script when set), the
// way a step or a scene moves (up when set), the step deleted (the last one when set, else the one holding
// the caret), the words cut or copied (the whole first line when set, else its first word) or the step
// command undone (Paste Step when set, else Add Step).
struct Action
{
    Kind kind;
    int step = 0;
    int word = 0;
    bool either = false;
};

class CrossViewWalk : public CrossViewScenes
{
public:
    // The seeds the walks run, each a stage in Step By Step and one in Full Script; the suite runs whole
    // walks so that a new fault shows at once. 3020 cuts a step that opens with a parenthetical whole
    // after an empty step, which the cut takes in; 3378 cuts so a step that opens with a parenthetical and
    // ends in a speech, whose speaker's cue then opens the next step, which goes on with a parenthetical;
    // 3503 cuts a step that opens with a parenthetical whole before another that opens with one; 5 and 3378
    // also cut the last word before a speech's new break, and 4010 moves a scene beside a later step's
    // emptied heading.
    static QList<unsigned> seeds() { return walkSeeds({5, 8, 21, 3020, 3378, 3503, 4010}); }
    static int stages() { return 2 * int(seeds().size()); }

protected:
    // With a window manager, the desktop gives the main window back its focus the moment a floating window
    // closes; without, the window stays inactive until the writer's next click or key.
    void playSeed(bool windowManager)
    {
        mWindowManager = windowManager;
        walk(seeds().value((stage() - 1) / 2), stage() % 2 == 0, 30);
    }

private:
    // The typed words the steps hold now.
    QStringList typedWords() const
    {
        QStringList words;
        for (int n = 0; n < mTyped; ++n)
            if (mModel.holds(token(n)))
                words << token(n);
        return words;
    }

    QString replace(Kind kind, int picked)
    {
        const QStringList words = typedWords();
        if (words.isEmpty())
            return {};
        const QString found = words.at(picked % words.size());
        const QString replacement = token(mTyped++);
        switch (kind) {
        case Kind::SpellingReplaceAll:
        case Kind::SpellingReplace: {
            const bool all = kind == Kind::SpellingReplaceAll;
            replaceBySpelling(found, replacement, all);
            return QStringLiteral("Spelling's %1 %2 by %3")
                .arg(all ? QStringLiteral("Replace All") : QStringLiteral("Replace"), found, replacement);
        }
        default: {
            const bool all = kind == Kind::ReplaceAll;
            findAndReplace(found, replacement, all);
            return QStringLiteral("%1 %2 by %3")
                .arg(all ? QStringLiteral("Replace All") : QStringLiteral("Find then Replace"), found,
                     replacement);
        }
        }
    }

    QString chooseView(bool fullScript)
    {
        toView(fullScript);
        return fullScript ? QStringLiteral("Full Script") : QStringLiteral("Step By Step");
    }

    QString retype(int step, int how)
    {
        const QString word = token(mTyped++);
        const QString more = token(mTyped++);
        const int ways = int(std::size(retypings));
        return retypeFirstLine(step, retypings[how % ways], how / ways, word, more);
    }

    QString edit(const Action& action, int step)
    {
        switch (action.kind) {
        case Kind::Type:
            return typeWord(token(mTyped++), step);
        case Kind::CutWords:
            return editWordsAtStepStart(WordEdit::Cut, step, action.either);
        case Kind::CopyWords:
            return editWordsAtStepStart(WordEdit::Copy, step, action.either);
        case Kind::PasteWords:
            return editWordsAtStepStart(WordEdit::Paste, step, action.either);
        case Kind::RetypeFirstLine:
            return retype(step, action.word);
        case Kind::SelectAcrossSteps:
            return selectAcrossSteps(step, action.word % 3);
        case Kind::CutWholeStep:
            return cutWholeStep(step, action.word);
        case Kind::PasteAfterReturnInSpeech:
            return pasteAfterReturnInSpeech(step, action.word);
        case Kind::CutLastWordAfterReturnInSpeech:
            return cutLastWordAfterReturnInSpeech(step, action.word);
        case Kind::OvertypeInEmptiedLine:
            return overtypeInEmptiedLine(step, token(mTyped++));
        default:
            return typeTitle(token(mTyped++));
        }
    }

    // What each action did, as a reproduction reads it; nothing when it found nothing to act on.
    QString perform(const Action& action)
    {
        const int step = action.step % int(mModel.steps.size());
        switch (action.kind) {
        case Kind::ChooseView:
            return chooseView(action.either);
        case Kind::ReplaceAll:
        case Kind::FindThenReplace:
        case Kind::SpellingReplaceAll:
        case Kind::SpellingReplace:
            return replace(action.kind, action.word);
        case Kind::AddStep:
            return addStep();
        case Kind::MoveStep:
            return moveStep(action.either);
        case Kind::CopyStep:
            return copyStep();
        case Kind::PasteStep:
            return pasteStep();
        case Kind::StepCommandThenUndo:
            return stepCommandThenUndo(action.either);
        case Kind::Save:
            choose(QStringLiteral("FileSave"));
            settle();
            return QStringLiteral("Save");
        case Kind::DeleteStep:
            return deleteStep(action.either);
        case Kind::ClickStep:
            toPage(outline);
            clickRow(*window().OutlineList, step);
            return QStringLiteral("click step %1").arg(step + 1);
        case Kind::SwitchPage: {
            const int page = mModel.page == outline ? script : outline;
            toPage(page);
            return page == outline ? QStringLiteral("Outline page") : QStringLiteral("Script page");
        }
        case Kind::Reopen:
            return reopenHere();
        case Kind::MoveScene:
            return moveScene(action.word, action.either);
        case Kind::ShowCards:
            return showCards();
        case Kind::UndoRun:
        case Kind::RedoRun:
            return undoRun(1 + action.word % 4, action.kind == Kind::UndoRun);
        default:
            return edit(action, step);
        }
    }

    // Plays the actions over the sample project saved under a name of its own, in the view it starts in,
    // checking every step after each; then undoes and redoes everything and opens the saved project again.
    void playActions(const QString& name, bool fullScript, const QList<Action>& actions)
    {
        mName = name;
        openSample(outline);
        mProject = documents() + QStringLiteral("/walk.slp");
        saveAs(mProject);
        mModel.steps = storedSteps();
        mBefore = mModel;
        keepModel();
        if (fullScript) {
            mDone << chooseView(true);
            keepModel();
        }
        for (qsizetype k = 0; k < actions.size() && !::testing::Test::HasFailure(); ++k) {
            SCOPED_TRACE(QStringLiteral("%1, action %2 (kind %3) after: %4")
                             .arg(mName)
                             .arg(k + 1)
                             .arg(int(actions.at(k).kind))
                             .arg(mDone.join(QStringLiteral(", ")))
                             .toStdString());
            if (const QString done = perform(actions.at(k)); !done.isEmpty())
                mDone << done;
            expectModel(mModel, {});
            keepModel();
        }
        if (::testing::Test::HasFailure())
            return;
        undoAndRedoAll();
        if (!::testing::Test::HasFailure())
            reopen();
    }

    void walk(unsigned seed, bool fullScript, int count)
    {
        std::mt19937 random(seed);
        std::mt19937 between(~seed);
        const auto draw = [](std::mt19937& from, int n) {
            return static_cast<int>(from() % static_cast<unsigned>(n));
        };
        const auto pick = [&](int n) { return draw(random, n); };
        const auto pickBetween = [&](int n) { return draw(between, n); };
        QList<Action> actions;
        for (int k = 0; k < count; ++k) {
            actions << Action{walkedKinds[pick(int(std::size(walkedKinds)))], pick(1000), pick(1000),
                              pick(2) == 1};
            if (pickBetween(8) == 0)
                actions << Action{betweenKinds[pickBetween(int(std::size(betweenKinds)))], pickBetween(1000),
                                  pickBetween(1000), pickBetween(2) == 1};
        }
        playActions(QStringLiteral("seed %1 from %2 (STORYLOOM_WALK_SEEDS=1 STORYLOOM_WALK_FIRST_SEED=%1 "
                                   "replays it)")
                        .arg(seed)
                        .arg(fullScript ? QStringLiteral("Full Script") : QStringLiteral("Step By Step")),
                    fullScript, actions);
    }

    int mTyped = 0;
};

} // namespace

// Each walk a test of its own, its seeds its stages.
#define CROSS_VIEW_WALK(name, windowManager)                                                                 \
    class CrossViewWalk_##name##_Session : public CrossViewWalk                                              \
    {                                                                                                        \
    protected:                                                                                               \
        void play() override { playSeed(windowManager); }                                                    \
    };                                                                                                       \
    TEST(CrossViewWalk, name)                                                                                \
    {                                                                                                        \
        WriterSession::runStages<CrossViewWalk_##name##_Session>("CrossViewWalk." #name,                     \
                                                                 CrossViewWalk::stages());                   \
    }

CROSS_VIEW_WALK(withTheFocusAWindowManagerGivesBack, true)
CROSS_VIEW_WALK(withoutAWindowManager, false)
