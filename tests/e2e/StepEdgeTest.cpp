#include "StepSession.h"

#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

#include <QDir>

// What a cut leaves at the edge of a step: the paragraph it empties keeps its element, and the steps
// around it keep their letters and their boundary, through both views, undo and redo, and a save.
namespace {

using ProjectView::Paragraph;
using ProjectView::paragraphs;

class StepEdgeSession : public StepSession
{
protected:
    void cutTheHeadingThatOpensTheStep(int step, const QString& stepHeading);
    void pasteAndAddStepUndoneAfterTheHeadingsCut(int undoPage);
    void expectHeadingKeptThroughTheUndoOfItsPaste(int undoPage);

    // The full script as the writer reads it: each step's part and each paragraph with its element.
    struct FullScript
    {
        QStringList steps;
        QList<Paragraph> paragraphs;
    };
    FullScript fullScript() const
    {
        return {ProjectView::fullScriptSteps(scriptField()), paragraphs(scriptField())};
    }

    // The cut just made in the full script, then undone and redone; the steps the cut leaves are read from
    // the step list on the outline page as well.
    void expectCutUndoneAndRedone(const FullScript& before, const FullScript& after)
    {
        expectCut(after);
        undo();
        settle();
        EXPECT_EQ(ProjectView::fullScriptSteps(scriptField()), before.steps);
        EXPECT_EQ(paragraphs(scriptField()), before.paragraphs);
        redo();
        settle();
        expectCut(after);
    }
    void expectCut(const FullScript& after)
    {
        EXPECT_EQ(ProjectView::fullScriptSteps(scriptField()), after.steps);
        EXPECT_EQ(paragraphs(scriptField()), after.paragraphs);
        showPage(OutlinePages::outline);
        settle();
        EXPECT_EQ(ProjectView::stepScripts(window()), after.steps);
        showPage(OutlinePages::script);
    }
};

#define STEP_EDGE_SCENARIO(name) WRITER_SCENARIO_OF(StepEdgeSession, StepEdge, name)

const QString heading = QStringLiteral("INT. FERRY - CARGO HOLD - DAY");

// The paragraphs with a heading of the sample emptied, or replaced.
QList<Paragraph> withHeading(QList<Paragraph> script, const QString& stepHeading, const QString& text)
{
    for (Paragraph& paragraph : script)
        if (paragraph.text == stepHeading)
            paragraph.text = text;
    return script;
}

// The keys that select the whole text of a step of the full script, pressed from the step's start.
struct WholeStepSelection
{
    const char* name;
    QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
};

const WholeStepSelection wholeStepSelections[] = {
    {"Shift+End", {{Qt::Key_End, Qt::ShiftModifier}}},
    {"End, Shift+Home", {{Qt::Key_End, {}}, {Qt::Key_Home, Qt::ShiftModifier}}},
    {"Shift+Down, with the break that closes it", {{Qt::Key_Down, Qt::ShiftModifier}}},
    {"from the end of the step before",
     {{Qt::Key_Left, {}}, {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_End, Qt::ShiftModifier}}},
};

// The paragraphs with one given another text.
QList<Paragraph> withText(QList<Paragraph> script, int at, const QString& text)
{
    script[at].text = text;
    return script;
}

} // namespace

void StepEdgeSession::cutTheHeadingThatOpensTheStep(int step, const QString& stepHeading)
{
    openSample(OutlinePages::script);
    chooseView(true);
    const QList<Paragraph> original = paragraphs(scriptField());
    ASSERT_TRUE(original.contains(Paragraph{1, stepHeading}));
    toStartOfStep(step);
    cutToEndOfLine();
    const QList<Paragraph> expected = withHeading(original, stepHeading, QString());
    EXPECT_EQ(paragraphs(scriptField()), expected);
    EXPECT_EQ(fullScriptFromTheSteps(), expected);
    showPage(OutlinePages::outline);
    showPage(OutlinePages::script);
    settle();
    EXPECT_EQ(paragraphs(scriptField()), expected);

    // Undo all ends step by step; the first redo shows the full script again, the heading in it.
    undoAll();
    redo();
    settle();
    ASSERT_TRUE(scriptField().FullContentMode);
    EXPECT_EQ(paragraphs(scriptField()), original);
    redoAll();
    EXPECT_EQ(paragraphs(scriptField()), expected);
    EXPECT_EQ(fullScriptFromTheSteps(), expected);
    expectSavedAndReopened(expected);

    // Words typed into the emptied paragraph make a heading again.
    toStartOfStep(step);
    type(QStringLiteral("ZQB"));
    settle();
    EXPECT_EQ(paragraphs(scriptField()), withHeading(original, stepHeading, QStringLiteral("ZQB")));
}

// Step 2's heading cut step by step and pasted back, then a step added on the outline page, and both
// undone where the writer stands; the caret is left at the step's start.
void StepEdgeSession::pasteAndAddStepUndoneAfterTheHeadingsCut(int undoPage)
{
    openSample(OutlinePages::outline);
    clickStep(1);
    caretToTop();
    cutToEndOfLine();
    ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
    settle();
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, 1);
    answerTipOfTheDay();
    clickButton(*window().bottomToolbar, QStringLiteral("add"));
    settle();
    showPage(undoPage);
    for (int undo = 0; undo < 2; ++undo)
        press(Qt::Key_Z, Qt::ControlModifier);
    settle();
    clickStep(1);
    caretToTop();
}

// The heading that opens a step cut in the full script: the emptied paragraph stays a Scene Heading when
// the steps are shown again and after a page switch, undo gives the heading back as one, redo and a save
// keep the empty one, and words typed into it are a heading. The first step has no step's end before it
// to hold the empty paragraph.
STEP_EDGE_SCENARIO(aStepsFirstParagraphCutInTheFullScriptKeepsItsElement)
{
    cutTheHeadingThatOpensTheStep(2, heading);
}

STEP_EDGE_SCENARIO(theFirstStepsFirstParagraphCutInTheFullScriptKeepsItsElement)
{
    cutTheHeadingThatOpensTheStep(1, QStringLiteral("EXT. HARBOUR - DAWN"));
}

// The same heading cut step by step, another step shown and the step again, then a word typed into the
// emptied paragraph: it is a Scene Heading all along.
STEP_EDGE_SCENARIO(aStepsFirstParagraphCutStepByStepKeepsItsElementForTheWordsTypedInIt)
{
    openSample(OutlinePages::outline);
    clickStep(1);
    CanvasField& field = scriptField();
    caretToTop();
    cutToEndOfLine();
    ASSERT_TRUE(field.Text().startsWith(QChar(13)));
    clickStep(0);
    clickStep(1);
    caretToTop();
    type(QStringLiteral("ZQB"));
    settle();

    chooseView(true);
    ASSERT_TRUE(paragraphs(field).contains(Paragraph{1, QStringLiteral("ZQB")}))
        << "the typed word is not a Scene Heading";
    const QList<Paragraph> expected = paragraphs(field);
    EXPECT_EQ(fullScriptFromTheSteps(), expected);
    expectSavedAndReopened(expected);
}

// A word cut from the end of a step's one line in the full script, the step's words pasted from another
// step: the cut takes the word and its smart space from that step alone, and undo and redo give back
// exactly the steps before and after it.
STEP_EDGE_SCENARIO(aWordCutAtTheEndOfAStepInTheFullScriptLeavesEveryBoundary)
{
    openSample(OutlinePages::outline);
    clickStep(3);
    CanvasField& field = scriptField();
    caretToTop();
    press(Qt::Key_End);
    for (int letter = 0; letter < 6; ++letter)
        press(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(field.SelText, QStringLiteral(" NIGHT"));
    ASSERT_TRUE(choose(QStringLiteral("EditCopy")));
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, 0);
    answerTipOfTheDay();
    clickButton(*window().bottomToolbar, QStringLiteral("add"));
    settle();
    clickButton(*window().bottomToolbar, QStringLiteral("up"));
    settle();
    showPage(OutlinePages::script);
    click(field, QPoint(field.width() / 2, 10));
    for (int paste = 0; paste < 2; ++paste)
        ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
    settle();
    ASSERT_EQ(field.Text(), QStringLiteral("NIGHT NIGHT"));
    chooseView(true);
    const FullScript before = fullScript();
    caretToTop();
    press(Qt::Key_End);
    press(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_TRUE(choose(QStringLiteral("EditCut")));
    settle();
    FullScript after = before;
    after.steps.first() = QStringLiteral("NIGHT");
    after.paragraphs.first().text = QStringLiteral("NIGHT");
    expectCutUndoneAndRedone(before, after);
}

// A step whose script is one cue, cut whole in the full script however the writer selects it, the next
// step opening with its heading or with a paragraph emptied before: the step is left empty, every other
// step keeps its script and every paragraph its element, and undo and redo give back exactly the states
// before and after the cut, as a save keeps the last.
STEP_EDGE_SCENARIO(aOneParagraphStepCutWholeInTheFullScriptLeavesEveryOtherStep)
{
    const QString cue = QStringLiteral("ANNA zqb");
    addThirdStepOpeningWithTheCue(cue);
    CanvasField& field = scriptField();
    settle();
    chooseView(true);
    const int step = 3;
    ASSERT_EQ(ProjectView::fullScriptSteps(field).value(step - 1), cue);

    QList<Paragraph> expected;
    for (const bool nextOpensEmptied : {false, true}) {
        if (nextOpensEmptied) {
            toStartOfStep(step + 1);
            cutToEndOfLine();
        }
        const FullScript before = fullScript();
        FullScript after = before;
        after.steps[step - 1].clear();
        after.paragraphs[before.paragraphs.indexOf(Paragraph{3, cue})].text.clear();
        expected = after.paragraphs;
        for (const WholeStepSelection& selection : wholeStepSelections) {
            SCOPED_TRACE(testing::Message()
                         << selection.name << (nextOpensEmptied ? ", the next step opening emptied" : ""));
            toStartOfStep(step);
            for (const auto& [key, modifiers] : selection.keys)
                press(key, modifiers);
            ASSERT_TRUE(choose(QStringLiteral("EditCut")));
            settle();
            expectCutUndoneAndRedone(before, after);
            undo();
            settle();
        }
    }
    // The emptied step has no script left to keep its cue's element in: a save keeps the rest.
    redo();
    settle();
    expected.removeAt(expected.indexOf(Paragraph{3, QString()}));
    const QString path = QDir(documents()).filePath(QStringLiteral("Edge.slp"));
    saveAs(path);
    openFile(path);
    showPage(OutlinePages::script);
    settle();
    ASSERT_TRUE(field.FullContentMode);
    QList<Paragraph> reopened = paragraphs(field);
    ASSERT_EQ(reopened.size(), expected.size() + 1);
    EXPECT_EQ(reopened.takeAt(expected.indexOf(Paragraph{1, QString()})).text, QString());
    EXPECT_EQ(reopened, expected);
}

// A step that opens with a cue, the cue cut in the full script: shown step by step, the empty line is
// painted, and takes the caret, where the cue stood, not at the indent of the speech below it.
STEP_EDGE_SCENARIO(anEmptiedFirstParagraphIsLaidOutInItsOwnElementStepByStep)
{
    addThirdStepOpeningWithTheCue(QStringLiteral("ANNA"));
    CanvasField& field = scriptField();
    press(Qt::Key_Return);
    type(QStringLiteral("Hello there."));
    settle();
    const auto paintedX = [&](int line) { return field.renderer().xOffset.value(line).section(u':', 0, 0); };
    const QString cueX = paintedX(1);
    ASSERT_NE(cueX, paintedX(2)) << "the cue and the speech share an indent";

    chooseView(true);
    toStartOfStep(3);
    cutToEndOfLine();
    chooseView(false);
    clickStep(2);
    ASSERT_EQ(field.Text(), QStringLiteral("\rHello there."));
    ASSERT_EQ(paragraphs(field).first(), (Paragraph{3, QString()}));
    EXPECT_EQ(paintedX(1), cueX);
    caretToTop();
    EXPECT_EQ(QString::number(field.viewport().XPos), cueX);
}

// A heading cut step by step, pasted back and a step added, the step and the paste undone on either page:
// the emptied paragraph is a Scene Heading, and words typed into it are a heading.
void StepEdgeSession::expectHeadingKeptThroughTheUndoOfItsPaste(int undoPage)
{
    pasteAndAddStepUndoneAfterTheHeadingsCut(undoPage);
    CanvasField& field = scriptField();
    const QList<Paragraph> emptied = paragraphs(field);
    ASSERT_EQ(emptied.value(0), (Paragraph{1, QString()})) << "the emptied heading is no Scene Heading";
    type(QStringLiteral("ZQB"));
    settle();
    EXPECT_EQ(paragraphs(field), withText(emptied, 0, QStringLiteral("ZQB")));
}

STEP_EDGE_SCENARIO(aHeadingPastedBackKeepsItsElementThroughTheUndoOfThePasteOnTheOutlinePage)
{
    expectHeadingKeptThroughTheUndoOfItsPaste(OutlinePages::outline);
}

STEP_EDGE_SCENARIO(aHeadingPastedBackKeepsItsElementThroughTheUndoOfThePasteOnTheScriptPage)
{
    expectHeadingKeptThroughTheUndoOfItsPaste(OutlinePages::script);
}
