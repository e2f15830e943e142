#include "OutlineFixture.h"
#include "StepSession.h"

#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/EventYield.h"
#include "undo/UndoableListbox.h"

#include <QDir>

// Steps cut from a script at paragraph counts rather than at its scenes, so that most open inside a speech:
// with a cue, with the speech's dialogue, with a heading. A step cut whole, moved or given another element
// at its first paragraph keeps every other step as it was, and undo gives back exactly what was there.
namespace {

using namespace ElementTable;
using ProjectView::Paragraph;
using ProjectView::paragraphs;

class SpeechStepsSession : public StepSession
{
protected:
    // Six steps of a two-page script, opened from a file as the writer opens a project: step 1 opens with
    // the heading "INT. ROOM 1 - NIGHT", step 2 with dialogue, step 3 with the cue "ANNA" and a
    // parenthetical, step 4 with a heading, step 5 with dialogue, step 6 with a cue.
    void openSpeechSteps()
    {
        EventYield::setEnabled(true);
        OutlineFixture::fill(window(), OutlineFixture::makeOutline(ScriptFixture::script(2), 6));
        settle();
        const QString path = QDir(documents()).filePath(QStringLiteral("Speech.slp"));
        saveAs(path);
        openFile(path);
        showPage(OutlinePages::script);
        settle();
    }

    // In the full script, the step's text with the marker that closes it, selected by Shift+Down from the
    // step's start down to the next step's start; the last step's to the end of the text.
    void selectWholeStep(int step)
    {
        CanvasField& field = scriptField();
        toStartOfStep(step);
        if (step == window().OutlineList->ListCount()) {
            press(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
            return;
        }
        for (int k = 0; k < 300 && field.getStepNumber(field.SelStart + field.SelLength) <= step; ++k)
            press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Home, Qt::ShiftModifier);
        ASSERT_EQ(field.getStepNumber(field.SelStart + field.SelLength), step + 1);
    }

    void cutWholeStep(int step)
    {
        selectWholeStep(step);
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
    }

    void deleteStep(int row)
    {
        showPage(OutlinePages::outline);
        clickRow(*window().OutlineList, row);
        clickButton(*window().bottomToolbar, QStringLiteral("delete"));
        settle();
    }
};

#define SPEECH_STEPS_SCENARIO(name) WRITER_SCENARIO_OF(SpeechStepsSession, SpeechSteps, name)

} // namespace

// A step cut whole in the full script, a step added on the outline page, both undone: the step comes back
// with its first paragraph's element, a cue or dialogue, not the Scene Heading its emptied place showed.
SPEECH_STEPS_SCENARIO(aStepCutWholeComesBackWithItsOpeningElementAfterAStepAddedAndBothUndone)
{
    openSpeechSteps();
    chooseView(true);
    const QList<Paragraph> original = paragraphs(scriptField());
    answerTipOfTheDay();
    for (const int step : {3, 2}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        cutWholeStep(step);
        showPage(OutlinePages::outline);
        clickButton(*window().bottomToolbar, QStringLiteral("add"));
        settle();
        EXPECT_EQ(undo(), QStringLiteral("Undo Add Step"));
        EXPECT_EQ(undo(), QStringLiteral("Undo Cut"));
        settle();
        showPage(OutlinePages::script);
        settle();
        EXPECT_EQ(paragraphs(scriptField()), original);
        EXPECT_EQ(fullScriptFromTheSteps(), original);
    }
    expectSavedAndReopened(original);
}

// Steps 4 and 6 deleted, then step 3 and the last step cut whole in the full script: both are left empty and
// the steps before keep their scripts, no cue of the last step put into another; undo gives the last step
// back.
SPEECH_STEPS_SCENARIO(theLastStepCutWholeLeavesEveryOtherStepItsScript)
{
    openSpeechSteps();
    deleteStep(3);
    deleteStep(4);
    const QStringList before = ProjectView::stepScripts(window());
    ASSERT_EQ(before.size(), 4);
    showPage(OutlinePages::script);
    chooseView(true);
    cutWholeStep(3);
    const QList<Paragraph> lastStepWhole = paragraphs(scriptField());
    cutWholeStep(4);
    showPage(OutlinePages::outline);
    settle();
    EXPECT_EQ(ProjectView::stepScripts(window()), (QStringList{before[0], before[1], QString(), QString()}));
    showPage(OutlinePages::script);
    undo();
    settle();
    EXPECT_EQ(paragraphs(scriptField()), lastStepWhole);
}

// Step 1's heading given the Parenthetical element step by step, then the step moved down: the full script
// shows it a Parenthetical, shown anew from the steps too.
SPEECH_STEPS_SCENARIO(anElementChosenForTheFirstStepsHeadingMovesWithTheStep)
{
    openSpeechSteps();
    clickStep(0);
    caretToTop();
    chooseElement(Parenthetical);
    const QList<Paragraph> chosen = paragraphs(scriptField());
    ASSERT_EQ(chosen.first(), (Paragraph{Parenthetical, QStringLiteral("(INT. ROOM 1 - NIGHT)")}));
    showPage(OutlinePages::outline);
    clickButton(*window().bottomToolbar, QStringLiteral("down"));
    settle();
    showPage(OutlinePages::script);
    chooseView(true);
    const QList<Paragraph> full = paragraphs(scriptField());
    EXPECT_TRUE(full.contains(chosen.first()));
    EXPECT_FALSE(full.contains(Paragraph{SceneHeading, chosen.first().text}));
    EXPECT_EQ(fullScriptFromTheSteps(), full);
}
