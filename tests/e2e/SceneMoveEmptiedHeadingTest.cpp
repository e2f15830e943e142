#include "StepSession.h"

#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"

#include <iterator>

// A scene moved in the full script beside a heading whose words were cut, at the first step, a middle
// one or the last, leaves every paragraph as the same move does with the heading whole, that heading's
// line emptied; undo, redo and a save keep it.
namespace {

using ProjectView::Paragraph;
using ProjectView::paragraphs;

// The sample's steps each open with the heading of their one scene: step k is the scene list's row k - 1.
struct SceneMoveCase
{
    const char* name;
    int emptiedStep;
    int row;
    // The toolbar's "up" or "down", or for none the row dragged to the row `to`.
    const char* arrow;
    int to;
};

const SceneMoveCase sceneMoves[] = {
    {"step 1's scene down by the arrow", 1, 0, "down", 0},
    {"step 1's scene dragged to the end", 1, 0, nullptr, 4},
    {"a scene dragged above step 1's", 1, 2, nullptr, 0},
    {"a middle step's scene up by the arrow", 3, 2, "up", 0},
    {"a middle step's scene down by the arrow", 3, 2, "down", 0},
    {"a middle step's scene dragged to the top", 3, 2, nullptr, 0},
    {"a middle step's scene dragged to the end", 3, 2, nullptr, 4},
    {"the scene below a middle step's up by the arrow", 3, 3, "up", 0},
    {"the scene above a middle step's down by the arrow", 3, 1, "down", 0},
    {"the scene below a middle step's dragged to the top", 3, 3, nullptr, 0},
    {"the last step's scene up by the arrow", 5, 4, "up", 0},
    {"the last step's scene dragged to the top", 5, 4, nullptr, 0},
    {"the scene above the last step's down by the arrow", 5, 3, "down", 0},
    {"the first scene dragged below the last step's", 5, 0, nullptr, 4},
};

class SceneMoveSession : public StepSession
{
protected:
    void play() override
    {
        const SceneMoveCase& move = sceneMoves[stage() - 1];
        SCOPED_TRACE(move.name);
        expectMovedAsWithTheHeadingWhole(move);
    }

    // The paragraph of the step's heading, the step's own scene being the step-th of the sample's headings.
    static qsizetype headingOfStep(const QList<Paragraph>& script, int step)
    {
        int headings = 0;
        for (qsizetype at = 0; at < script.size(); ++at)
            if (script[at].element == ElementTable::SceneHeading && ++headings == step)
                return at;
        return -1;
    }

    void moveTheScene(const SceneMoveCase& move)
    {
        Listbox& scenes = *window().scriptPage().sceneListPanel().SceneList;
        clickRow(scenes, move.row);
        if (move.arrow)
            clickButton(*window().bottomToolbar, QLatin1String(move.arrow));
        else
            dragRow(scenes, move.row, move.to);
        settle();
    }

    void expectMovedAsWithTheHeadingWhole(const SceneMoveCase& move)
    {
        openSample(OutlinePages::script);
        chooseView(true);
        const QList<Paragraph> original = paragraphs(scriptField());
        const qsizetype headingAt = headingOfStep(original, move.emptiedStep);
        ASSERT_GE(headingAt, 0);
        const Paragraph heading = original.at(headingAt);

        moveTheScene(move);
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
        moveTheScene(move);
        EXPECT_EQ(paragraphs(scriptField()), expected);
        undo();
        settle();
        EXPECT_EQ(paragraphs(scriptField()), emptied);
        redo();
        settle();
        EXPECT_EQ(paragraphs(scriptField()), expected);
        expectSavedAndReopened(expected);
    }
};

} // namespace

// Each move in a fresh program, so that its save starts from the sample as it comes.
TEST(SceneMoveEmptiedHeading, aSceneMovedBesideAnEmptiedHeadingKeepsEveryParagraph)
{
    WriterSession::runStages<SceneMoveSession>(
        "SceneMoveEmptiedHeading.aSceneMovedBesideAnEmptiedHeadingKeepsEveryParagraph",
        int(std::size(sceneMoves)));
}
