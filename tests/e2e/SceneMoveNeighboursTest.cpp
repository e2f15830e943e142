#include "StepSession.h"

#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"

#include <algorithm>
#include <iterator>

// A scene moved in the full script by the scene list, beside a heading whose words were cut at the first
// step, a middle one or the last, or across the end of a step, keeps every word and element it moves
// past; undo, redo and a save keep what the move left.
namespace {

using ProjectView::Paragraph;
using ProjectView::paragraphs;

// The scene list's row moved by the toolbar's "up" or "down", or with no arrow dragged to the row `to`.
struct SceneGesture
{
    int row;
    const char* arrow;
    int to;
};

class SceneMoveSession : public StepSession
{
protected:
    void moveTheScene(const SceneGesture& gesture)
    {
        Listbox& scenes = *window().scriptPage().sceneListPanel().SceneList;
        clickRow(scenes, gesture.row);
        if (gesture.arrow)
            clickButton(*window().bottomToolbar, QLatin1String(gesture.arrow));
        else
            dragRow(scenes, gesture.row, gesture.to);
        settle();
    }
};

// The sample's steps each open with the heading of their one scene: step k is the scene list's row k - 1.
struct EmptiedHeadingCase
{
    const char* name;
    int emptiedStep;
    SceneGesture gesture;
};

const EmptiedHeadingCase emptiedHeadingMoves[] = {
    {"step 1's scene down by the arrow", 1, {0, "down", 0}},
    {"step 1's scene dragged to the end", 1, {0, nullptr, 4}},
    {"a scene dragged above step 1's", 1, {2, nullptr, 0}},
    {"a middle step's scene up by the arrow", 3, {2, "up", 0}},
    {"a middle step's scene down by the arrow", 3, {2, "down", 0}},
    {"a middle step's scene dragged to the top", 3, {2, nullptr, 0}},
    {"a middle step's scene dragged to the end", 3, {2, nullptr, 4}},
    {"the scene below a middle step's up by the arrow", 3, {3, "up", 0}},
    {"the scene above a middle step's down by the arrow", 3, {1, "down", 0}},
    {"the scene below a middle step's dragged to the top", 3, {3, nullptr, 0}},
    {"the last step's scene up by the arrow", 5, {4, "up", 0}},
    {"the last step's scene dragged to the top", 5, {4, nullptr, 0}},
    {"the scene above the last step's down by the arrow", 5, {3, "down", 0}},
    {"the first scene dragged below the last step's", 5, {0, nullptr, 4}},
};

class EmptiedHeadingSession : public SceneMoveSession
{
protected:
    void play() override
    {
        const EmptiedHeadingCase& move = emptiedHeadingMoves[stage() - 1];
        SCOPED_TRACE(move.name);
        expectMovedAsWithTheHeadingWhole(move);
    }

    // The paragraph of the step's heading, the step-th of the sample's headings.
    static qsizetype headingOfStep(const QList<Paragraph>& script, int step)
    {
        int headings = 0;
        for (qsizetype at = 0; at < script.size(); ++at)
            if (script[at].element == ElementTable::SceneHeading && ++headings == step)
                return at;
        return -1;
    }

    // The move made first with the step's heading whole and undone, then with its words cut: the second
    // leaves every paragraph as the first did, the heading's line emptied.
    void expectMovedAsWithTheHeadingWhole(const EmptiedHeadingCase& move)
    {
        openSample(OutlinePages::script);
        chooseView(true);
        const QList<Paragraph> original = paragraphs(scriptField());
        const qsizetype headingAt = headingOfStep(original, move.emptiedStep);
        ASSERT_GE(headingAt, 0);
        const Paragraph heading = original.at(headingAt);

        moveTheScene(move.gesture);
        QList<Paragraph> expected = paragraphs(scriptField());
        ASSERT_NE(expected, original);
        const qsizetype moved = expected.indexOf(heading);
        ASSERT_GE(moved, 0);
        expected[moved].text.clear();
        undo();
        settle();
        ASSERT_EQ(paragraphs(scriptField()), original);

        toStartOfStep(move.emptiedStep);
        cutToEndOfLine();
        QList<Paragraph> emptied = original;
        emptied[headingAt].text.clear();
        ASSERT_EQ(paragraphs(scriptField()), emptied);
        moveTheScene(move.gesture);
        EXPECT_EQ(paragraphs(scriptField()), expected);
        expectUndoneAndRedone(emptied, expected);
        expectSavedAndReopened(expected);
    }
};

// Step 2's scene, which runs on through step 3 once that step opens with an action, moved by its row.
struct SpanningSceneCase
{
    const char* name;
    SceneGesture gesture;
    // The step the scene lands in, above that step's own script or below it.
    int landingStep;
    bool landsAtTheEnd;
};

const SpanningSceneCase spanningSceneMoves[] = {
    {"up to the top by the arrow", {1, "up", 0}, 1, false},
    {"dragged to the end", {1, nullptr, 4}, 5, true},
};

class SpanningSceneSession : public SceneMoveSession
{
protected:
    void play() override
    {
        const SpanningSceneCase& move = spanningSceneMoves[stage() - 1];
        SCOPED_TRACE(move.name);
        expectEveryWordMoved(move);
    }

    QList<Paragraph> wordedParagraphs()
    {
        QList<Paragraph> worded = paragraphs(scriptField());
        worded.removeIf([](const Paragraph& paragraph) { return paragraph.text.isEmpty(); });
        return worded;
    }

    static QString firstLine(const QString& script) { return script.left(script.indexOf(u'\r')); }

    // The scene takes both steps' words, each paragraph in its element, into the step it lands in, and the
    // two steps it leaves keep their markers alone, as empty steps; a save keeps it so.
    void expectEveryWordMoved(const SpanningSceneCase& move)
    {
        openSample(OutlinePages::script);
        chooseView(true);
        toStartOfStep(3);
        chooseElement(ElementTable::Action);
        const QStringList steps = ProjectView::fullScriptSteps(scriptField());
        ASSERT_EQ(steps.size(), 5);
        const QString scene = steps[1] + u'\r' + steps[2];
        const QString& landing = steps[move.landingStep - 1];
        QStringList expectedSteps = steps;
        expectedSteps[move.landingStep - 1] =
            move.landsAtTheEnd ? landing + u'\r' + scene : scene + u'\r' + landing;
        expectedSteps[1].clear();
        expectedSteps[2].clear();
        QList<Paragraph> expected = wordedParagraphs();
        const auto first =
            expected.begin() + expected.indexOf({ElementTable::SceneHeading, firstLine(steps[1])});
        const auto next =
            expected.begin() + expected.indexOf({ElementTable::SceneHeading, firstLine(steps[3])});
        if (move.landsAtTheEnd)
            std::rotate(first, next, expected.end());
        else
            std::rotate(expected.begin(), first, next);

        moveTheScene(move.gesture);
        EXPECT_EQ(ProjectView::fullScriptSteps(scriptField()), expectedSteps);
        EXPECT_EQ(wordedParagraphs(), expected);
        saveAndReopenInTheFullScript(QStringLiteral("Spanning.slp"));
        EXPECT_EQ(ProjectView::fullScriptSteps(scriptField()), expectedSteps);
        EXPECT_EQ(wordedParagraphs(), expected);
    }
};

} // namespace

// Each move in a fresh program, so that its save starts from the sample as it comes.
TEST(SceneMoveNeighbours, aSceneMovedBesideAnEmptiedHeadingKeepsEveryParagraph)
{
    WriterSession::runStages<EmptiedHeadingSession>(
        "SceneMoveNeighbours.aSceneMovedBesideAnEmptiedHeadingKeepsEveryParagraph",
        int(std::size(emptiedHeadingMoves)));
}

TEST(SceneMoveNeighbours, aSceneSpanningTwoStepsTakesEveryWordOfBoth)
{
    WriterSession::runStages<SpanningSceneSession>(
        "SceneMoveNeighbours.aSceneSpanningTwoStepsTakesEveryWordOfBoth", int(std::size(spanningSceneMoves)));
}
