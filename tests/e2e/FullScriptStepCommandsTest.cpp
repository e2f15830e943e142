#include "ProjectView.h"
#include "SampleProjectSession.h"

#include "app/MsgWindow.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// The step list's commands made while the script page shows the full script, and the two script views
// chosen around them: every step keeps its own script through the commands, undo all and redo all, and a
// save and reopen.

namespace {

using ProjectView::fullScriptSteps;
using ProjectView::stepScripts;

class StepCommandsSession : public SampleProjectSession
{
protected:
    void console(const QString& button)
    {
        clickButton(*window().bottomToolbar, button);
        settle();
    }

    // The first step added in a run brings the tip of the day.
    void addStep()
    {
        answerTipOfTheDay();
        console(QStringLiteral("add"));
    }

    // The caret at the end of the full script's step of that number, moved there by the arrows.
    void endOfStep(int step)
    {
        CanvasField& field = scriptField();
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int line = 0; line < 200 && field.getStepNumber(field.SelStart) <= step; ++line)
            press(Qt::Key_Down);
        press(Qt::Key_Home);
        press(Qt::Key_Left);
        ASSERT_EQ(field.getStepNumber(field.SelStart), step);
    }

    // Types a word at the end of the script shown; answers every step's script as the field then shows it.
    void typeAtTheEnd(const QString& word)
    {
        showPage(OutlinePages::script);
        clickToEnd(scriptField());
        type(word);
        settle();
    }

    // What the script page shows of the steps: every step's part of the full script, or the shown step.
    QStringList shownSteps(QStringList rows) const
    {
        if (scriptField().FullContentMode)
            return fullScriptSteps(scriptField());
        const int row = window().OutlineList->ListIndex();
        if (row >= 0 && row < rows.size())
            rows[row] = scriptField().Text();
        return rows;
    }

    // Every step's script as the step list holds it once the script page has handed its field back.
    QStringList storedSteps()
    {
        showPage(OutlinePages::outline);
        settle();
        return stepScripts(window());
    }

    // The full script's last step selected by the keys from its first line's start to the end of the text,
    // and cut with the menu.
    void cutLastStepWhole()
    {
        CanvasField& field = scriptField();
        const int lastStep = window().OutlineList->ListCount();
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int line = 0; line < 400 && field.getStepNumber(field.SelStart) < lastStep; ++line)
            press(Qt::Key_Down);
        press(Qt::Key_Home);
        press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
    }

    // Undoes everything, then redoes everything, with the menu; answers what the Edit menu named.
    QStringList undoAll()
    {
        QStringList named;
        for (int i = 0; i < 200 && itemEnabled(QStringLiteral("EditUndo")); ++i)
            named << undo();
        return named;
    }
    QStringList redoAll()
    {
        QStringList named;
        for (int i = 0; i < 200 && itemEnabled(QStringLiteral("EditRedo")); ++i)
            named << redo();
        return named;
    }

    // Find & Replace opened on the script page with the word and its replacement typed over what its fields
    // kept, searched from step 1 (or from the current step), and Find Next pressed.
    FindWindow& findNext(const QString& word, const QString& replacement, bool fromCurrentStep = false)
    {
        showPage(OutlinePages::script);
        EXPECT_TRUE(choose(QStringLiteral("EditFind")));
        FindWindow& find = FindWindow::instance();
        EXPECT_TRUE(waitUntil([&find] { return find.isActiveWindow(); })) << "Find & Replace never came up";
        for (const auto& [field, text] :
             {std::pair{find.FindField, word}, std::pair{find.ReplaceField, replacement}}) {
            click(*field);
            press(Qt::Key_End, Qt::ControlModifier);
            press(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
            type(text);
        }
        click(fromCurrentStep ? *find.StepRadioButton : *find.StartRadioButton);
        click(*find.FindButton);
        settle();
        return find;
    }

    // Tools > Spelling on the script page, checked from the start: every other word questioned is ignored
    // all until the word comes, which Replace All then changes everywhere to the replacement typed over the
    // suggestion. The window stays on the next word questioned, which the writer leaves by closing it.
    void changeAllBySpelling(const QString& word, const QString& replacement)
    {
        showPage(OutlinePages::script);
        SpellCheckWindow& spelling = openSpelling();
        ASSERT_TRUE(SpellCheckWindow::isOpen());
        if (spelling.StartButton->text() == QLatin1String("&Start"))
            pressInSpelling(*spelling.StartButton);
        for (int asked = 0; asked < 100 && spelling.misspelledStatic->text() != word; ++asked) {
            ASSERT_TRUE(spelling.IgnoreAllButton->isEnabled()) << "Spelling questioned nothing";
            pressInSpelling(*spelling.IgnoreAllButton);
        }
        ASSERT_EQ(spelling.misspelledStatic->text(), word);
        typeOver(*spelling.suggestionField, replacement);
        answerMessage(QStringLiteral("Replace All Complete."));
        pressInSpelling(*spelling.ReplaceAllButton);
        ASSERT_TRUE(modalsAnswered()) << "Replace All said nothing";
        spelling.close();
        settle();
    }

    // Each script with the whole word replaced, in lower case and in capitals, so that the result is the
    // same whether or not Whole Words is ticked.
    static QStringList withWordReplaced(QStringList scripts, const QString& found, const QString& replacement)
    {
        for (QString& script : scripts)
            for (const auto& [from, to] :
                 {std::pair{found, replacement}, std::pair{found.toUpper(), replacement.toUpper()}})
                script.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(from)), to);
        return scripts;
    }

    // Undo all gives the steps back as they were, redo all as the commands left them, and a save and
    // reopen keeps them so.
    void expectUndoneRedoneAndReopened(const QStringList& original, const QStringList& expected)
    {
        undoAll();
        EXPECT_EQ(storedSteps(), original);
        redoAll();
        EXPECT_EQ(storedSteps(), expected);
        expectSavedAndReopened(expected);
    }

    void expectSavedAndReopened(const QStringList& expected)
    {
        const QString path = QDir(documents()).filePath(QStringLiteral("Steps.slp"));
        saveAs(path);
        openFile(path);
        EXPECT_EQ(stepScripts(window()), expected);
    }
};

#define STEP_COMMANDS_SCENARIO(name) WRITER_SCENARIO_OF(StepCommandsSession, FullScriptStepCommands, name)

const QString typed = QStringLiteral(" ZQB");
const QString lighthouse = QStringLiteral("lighthouse");
const QString lamphouse = QStringLiteral("lamphouse");

} // namespace

// A step added, the full script chosen on the Script page, then the step deleted on the Outline page: the
// next words typed at the end land in the last step, and every other step keeps its script, through undo and
// a save.
STEP_COMMANDS_SCENARIO(aStepDeletedWhileTheFullScriptIsShownLeavesEveryOtherStepItsScript)
{
    openSample(OutlinePages::outline);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    const QStringList original = stepScripts(w);
    ASSERT_GE(original.size(), 3);
    addStep();
    ASSERT_EQ(w.OutlineList->ListCount(), original.size() + 1);
    showPage(OutlinePages::script);
    chooseView(true);
    showPage(OutlinePages::outline);
    clickRow(*w.OutlineList, 1);
    console(QStringLiteral("delete"));
    ASSERT_EQ(stepScripts(w), original);

    typeAtTheEnd(typed);
    QStringList expected = original;
    expected.last() = shownSteps(original).last();
    EXPECT_TRUE(expected.last().startsWith(original.last())) << expected.last().toStdString();
    EXPECT_EQ(shownSteps(original), expected);
    EXPECT_EQ(storedSteps(), expected);

    expectUndoneRedoneAndReopened(original, expected);
}

// Words typed in the first step, then the full script, then the first step deleted: undo all gives the
// project back, and redo all gives back the deletion with every later step's own script.
STEP_COMMANDS_SCENARIO(aDeletionMadeInTheFullScriptIsRedoneOverTheStepsItLeft)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    const QStringList original = stepScripts(w);
    typeAtTheEnd(typed);
    QStringList expected = shownSteps(original);
    chooseView(true);
    EXPECT_EQ(shownSteps(original), expected);
    showPage(OutlinePages::outline);
    clickRow(*w.OutlineList, 0);
    console(QStringLiteral("delete"));
    expected.removeFirst();
    EXPECT_EQ(stepScripts(w), expected);
    showPage(OutlinePages::script);
    settle();
    EXPECT_EQ(shownSteps(expected), expected);

    undoAll();
    EXPECT_EQ(storedSteps(), original);
    redoAll();
    showPage(OutlinePages::script);
    settle();
    EXPECT_EQ(shownSteps(expected), expected);
    EXPECT_EQ(storedSteps(), expected);
    expectSavedAndReopened(expected);
}

// Words typed in the full script, then step by step, then a step added: undo all and redo all move no
// text between steps.
STEP_COMMANDS_SCENARIO(aModeChangeUndoneAfterAStepWasAddedRebuildsFromTheSteps)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    const QStringList original = stepScripts(w);
    chooseView(true);
    endOfStep(1);
    type(typed);
    settle();
    QStringList expected = shownSteps(original);
    ASSERT_NE(expected, original);
    chooseView(false);
    EXPECT_EQ(shownSteps(stepScripts(w)), expected);
    clickRow(*w.OutlineList, 0);
    addStep();
    expected.insert(1, QString());
    EXPECT_EQ(shownSteps(stepScripts(w)), expected);

    undoAll();
    EXPECT_EQ(storedSteps(), original);
    redoAll();
    EXPECT_EQ(storedSteps(), expected);
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(storedSteps(), original);
    expectSavedAndReopened(original);
}

// Choosing the view that is shown changes nothing and records nothing.
STEP_COMMANDS_SCENARIO(choosingTheViewThatIsShownDoesNothing)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 2);
    const QStringList original = stepScripts(w);
    for (const bool fullScript : {false, true, true}) {
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        const bool shown = scriptField().FullContentMode;
        const QString undoBefore = itemText(QStringLiteral("EditUndo"));
        chooseView(fullScript);
        if (shown == fullScript) {
            EXPECT_EQ(itemText(QStringLiteral("EditUndo")), undoBefore);
        }
    }
    chooseView(false);
    undoAll();
    EXPECT_EQ(storedSteps(), original);
    redoAll();
    EXPECT_EQ(storedSteps(), original);
    expectSavedAndReopened(original);
}

// A step added in the full script and a word typed in it: undo all gives back every step exactly, with
// no paragraph left behind where the step was.
STEP_COMMANDS_SCENARIO(undoAllAfterAStepAddedInTheFullScriptLeavesNoParagraphBehind)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    const QStringList original = stepScripts(w);
    chooseView(true);
    showPage(OutlinePages::outline);
    clickRow(*w.OutlineList, 0);
    addStep();
    typeAtTheEnd(typed);
    const QStringList expected = storedSteps();
    ASSERT_EQ(expected.size(), original.size() + 1);

    expectUndoneRedoneAndReopened(original, expected);
}

// Replace All made in the full script, the find window closed, then the Outline page and a step added:
// the replacements reach the steps although the script field never lost the keyboard.
STEP_COMMANDS_SCENARIO(replacementsInTheFullScriptReachTheStepsWithoutAFocusChange)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    QStringList expected = withWordReplaced(stepScripts(w), lighthouse, lamphouse);
    ASSERT_NE(expected, stepScripts(w));
    chooseView(true);

    FindWindow& find = replaceAll(lighthouse, lamphouse);
    // Escape closes the window for good: it is watched through a guard, not the reference.
    const QPointer<FindWindow> open(&find);
    press(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&open] { return !open || !open->isVisible(); }));

    showPage(OutlinePages::outline);
    settle();
    EXPECT_EQ(stepScripts(w), expected);
    clickRow(*w.OutlineList, 0);
    addStep();
    expected.insert(1, QString());
    EXPECT_EQ(stepScripts(w), expected);
    expectSavedAndReopened(expected);
}

// A word typed in the first step, the full script, another step clicked on the Outline page, then Find &
// Replace from step 1: Find Next selects the word and Replace replaces it.
STEP_COMMANDS_SCENARIO(replaceAfterAnotherStepWasClickedReplacesWhatFindNextFound)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    const QStringList original = stepScripts(w);
    ASSERT_GE(original.size(), 3);
    typeAtTheEnd(typed);
    QStringList expected = shownSteps(original);
    chooseView(true);
    showPage(OutlinePages::outline);
    clickRow(*w.OutlineList, 2);
    showPage(OutlinePages::script);

    FindWindow& find = findNext(typed.trimmed(), QStringLiteral("ZQC"));
    EXPECT_EQ(scriptField().SelText, typed.trimmed());
    answerMessage(QStringLiteral("Search Complete."));
    click(*find.ReplaceButton);
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "Replace said nothing";
    find.close();
    settle();
    expected.first().replace(typed, QStringLiteral(" ZQC"));
    EXPECT_EQ(storedSteps(), expected);

    expectUndoneRedoneAndReopened(original, expected);
}

// Step by step chosen with the caret in another step than the selected one: the caret's step is shown,
// and the words typed in it then reach that step when another is clicked.
STEP_COMMANDS_SCENARIO(wordsTypedAfterStepByStepMovedToTheCaretsStepReachThatStep)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    const QStringList original = stepScripts(w);
    ASSERT_GE(original.size(), 3);
    chooseView(true);
    CanvasField& field = scriptField();
    press(Qt::Key_Home, Qt::ControlModifier);
    for (int line = 0; line < 200 && field.getStepNumber(field.SelStart) < 3; ++line)
        press(Qt::Key_Down);
    ASSERT_EQ(field.getStepNumber(field.SelStart), 3);
    chooseView(false);
    ASSERT_EQ(w.OutlineList->ListIndex(), 2);
    ASSERT_EQ(field.Text(), original.at(2));

    typeAtTheEnd(typed);
    clickRow(*w.OutlineList, 0);
    QStringList expected = original;
    expected[2] += typed;
    EXPECT_EQ(storedSteps(), expected);
    expectSavedAndReopened(expected);
}

// Two steps added around the choice of the full script, then a word changed everywhere by Spelling: undo
// all and redo all give every step back exactly, with no paragraph left behind after a step's last line.
STEP_COMMANDS_SCENARIO(spellingsChangeAllAfterStepsAddedAroundTheFullScriptIsUndoneAndRedoneExactly)
{
    openSample(OutlinePages::outline);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    const QStringList original = stepScripts(w);
    addStep();
    showPage(OutlinePages::script);
    chooseView(true);
    showPage(OutlinePages::outline);
    clickRow(*w.OutlineList, 1);
    console(QStringLiteral("add"));
    const QString misspelt = QStringLiteral("40s");
    const QString changed = QStringLiteral("Forties");
    QStringList expected = original;
    expected.insert(1, QString());
    expected.insert(2, QString());
    for (QString& script : expected)
        script.replace(misspelt, changed);
    ASSERT_NE(expected.join(QString()), original.join(QString()));

    changeAllBySpelling(misspelt, changed);
    EXPECT_EQ(shownSteps(stepScripts(w)), expected);
    EXPECT_EQ(storedSteps(), expected);
    expectUndoneRedoneAndReopened(original, expected);
}

// Letters deleted at the end of a middle step of the full script, then step by step and a step added before
// it: undo all and redo all give every step back, the deletion acting where it was made.
STEP_COMMANDS_SCENARIO(aDeletionInAMiddleStepIsUndoneAndRedoneAfterAStepAddedBeforeIt)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    clickRow(*w.OutlineList, 0);
    const QStringList original = stepScripts(w);
    ASSERT_GE(original.size(), 4);
    chooseView(true);
    click(scriptField(), QPoint(scriptField().width() / 2, 10));
    endOfStep(3);
    for (int letter = 0; letter < 3; ++letter)
        press(Qt::Key_Backspace);
    settle();
    QStringList expected = original;
    expected[2].chop(3);
    EXPECT_EQ(shownSteps(original), expected);
    chooseView(false);
    clickRow(*w.OutlineList, 0);
    addStep();
    expected.insert(1, QString());
    EXPECT_EQ(shownSteps(stepScripts(w)), expected);

    expectUndoneRedoneAndReopened(original, expected);
}

// Replace All in the full script with the keyboard in the scene list, then the Outline page: the field
// never had the keyboard to lose, and leaving the Script page hands the replacements to the steps all the
// same.
STEP_COMMANDS_SCENARIO(replacementsReachTheStepsWhenThePageIsLeftWithTheKeyboardElsewhere)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    chooseView(true);
    Listbox& scenes = *w.scriptPage().sceneListPanel().SceneList;
    ASSERT_GT(scenes.ListCount(), 0);
    clickRow(scenes, 0);
    settle();
    ASSERT_FALSE(scriptField().hasFocus());
    const QStringList expected = withWordReplaced(stepScripts(w), lighthouse, lamphouse);
    ASSERT_NE(expected, stepScripts(w));

    replaceAll(lighthouse, lamphouse).close();
    settle();
    ASSERT_FALSE(scriptField().hasFocus());

    showPage(OutlinePages::outline);
    settle();
    EXPECT_EQ(stepScripts(w), expected);
}

// Find & Replace in the full script, searched from the start, over a word twice in one step and again in a
// later one: Find, Find Next past the first, then Replace, which replaces the second and goes on to the
// later step, never back to the first. After each the scene list highlights the scene of the selection.
STEP_COMMANDS_SCENARIO(theSceneListFollowsFindNextAndReplaceIntoAnotherStep)
{
    openSample(OutlinePages::script);
    chooseView(true);
    const CanvasField& field = scriptField();
    const Listbox& scenes = *window().scriptPage().sceneListPanel().SceneList;
    // The scene of a position: the last row that starts at or before it.
    const auto sceneOf = [&scenes](int position) {
        int row = 0;
        while (row + 1 < scenes.ListCount() && scenes.Cell(row + 1, 4).toInt() <= position)
            ++row;
        return row;
    };
    const auto expectSelectedScene = [&](const char* after) {
        SCOPED_TRACE(after);
        ASSERT_TRUE(field.TextSelected);
        EXPECT_EQ(field.SelText.toLower(), lighthouse);
        EXPECT_EQ(scenes.ListIndex(), sceneOf(field.SelStart));
        EXPECT_EQ(scenes.Cell(scenes.ListIndex(), 3).toInt(), field.getStepNumber(field.SelStart));
    };

    FindWindow& find = findNext(lighthouse, QStringLiteral("lamp"));
    expectSelectedScene("Find");
    const int firstStep = field.getStepNumber(field.SelStart);
    click(*find.FindButton);
    settle();
    expectSelectedScene("Find Next");
    click(*find.ReplaceButton);
    settle();
    expectSelectedScene("Replace");
    EXPECT_GT(field.getStepNumber(field.SelStart), firstStep)
        << "Replace went back to the occurrence passed by";
    EXPECT_TRUE(field.Text().contains(QStringLiteral("lighthouse keeper")));
    EXPECT_TRUE(field.Text().contains(QStringLiteral("The lamp has been dark")));
}

// The last step cut whole in the full script, the caret left in the emptied step, then Find & Replace from
// the current step for a word of the steps above it: the search starts at the caret's step, not at the
// scene above it that the scene list shows, and finds nothing. From the first step it finds the word's
// first place.
STEP_COMMANDS_SCENARIO(searchFromTheCurrentStepStartsAtTheCaretsStepAfterAWholeStepCut)
{
    openSample(OutlinePages::script);
    chooseView(true);
    CanvasField& field = scriptField();
    const int lastStep = window().OutlineList->ListCount();
    cutLastStepWhole();
    ASSERT_EQ(field.getStepNumber(field.SelStart), lastStep);
    const qsizetype first = field.Text().toLower().indexOf(lighthouse);
    ASSERT_GE(first, 0);

    answerModal(
        QStringLiteral("the report that the word could not be found"),
        [](QWidget& modal) {
            const auto* box = qobject_cast<MsgWindow*>(&modal);
            return box && box->ExplanationText->text().contains(QStringLiteral("could not be found"));
        },
        [](QWidget& modal) { QTest::mouseClick(static_cast<MsgWindow&>(modal).Button1, Qt::LeftButton); });
    FindWindow& find = findNext(lighthouse, lamphouse, true);
    EXPECT_TRUE(modalsAnswered()) << "Find went back to a step above the caret's";
    EXPECT_FALSE(field.TextSelected) << "found at " << field.SelStart;
    find.close();
    settle();

    click(field, QPoint(field.width() / 2, 10));
    press(Qt::Key_Home, Qt::ControlModifier);
    findNext(lighthouse, lamphouse, true).close();
    settle();
    EXPECT_TRUE(field.TextSelected);
    EXPECT_EQ(field.SelStart, int(first) + 1);
}

// The last step, a heading and action closed by a transition, cut whole in the full script from its start
// to the end of the text: the step is left empty, with no paragraph of the transition's after it, and undo
// gives it back.
STEP_COMMANDS_SCENARIO(theLastStepCutWholeToTheEndOfTheTextIsLeftEmpty)
{
    openSample(OutlinePages::script);
    OutlineWindow& w = window();
    const QStringList original = stepScripts(w);
    chooseView(true);
    cutLastStepWhole();
    QStringList expected = original;
    expected.last().clear();
    EXPECT_EQ(shownSteps(original), expected);
    EXPECT_EQ(storedSteps(), expected);

    showPage(OutlinePages::script);
    EXPECT_EQ(undo(), QStringLiteral("Undo Cut"));
    EXPECT_EQ(storedSteps(), original);
}
