#include "ProjectView.h"
#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// Step 1 "BOB" and "(quietly angry)", step 2 "ANN" and "(soft)", as the full script joins them:
// "BOB|(quietly angry)|ANN|(soft)|", the "(" of the first remark at 5, "ANN" at 21, the last ")" at 30.
const QStringList speeches = {QStringLiteral("BOB\r(quietly angry)"), QStringLiteral("ANN\r(soft)")};

} // namespace

class ScriptDragSession : public WriterSession
{
protected:
    CanvasField& script() const { return *window().scriptPage().ScriptField; }

    // Each speech typed into a step of its own on the script page, a cue and a remark by their element
    // keys, then the full script shown.
    void writeSpeechesInTheFullScript()
    {
        showPage(OutlinePages::script);
        for (int step = 0; step < speeches.size(); ++step) {
            if (step == 1)
                answerTipOfTheDay();
            if (step > 0)
                hold(Qt::Key_K, Qt::ControlModifier);
            const QStringList lines = speeches.at(step).split(QLatin1Char('\r'));
            press(Qt::Key_3, Qt::ControlModifier);
            type(lines.at(0));
            press(Qt::Key_Return);
            press(Qt::Key_4, Qt::ControlModifier);
            type(lines.at(1));
        }
        ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
        settle();
        ASSERT_TRUE(script().FullContentMode);
        ASSERT_EQ(ProjectView::fullScriptSteps(script()), speeches);
    }

    // "ANN|(soft" of the second step dragged to the drop position: it leaves its ")" behind, with its cue
    // back in front of it and the remark reopened, as the same drag does step by step. The steps are the
    // same once the script is back step by step, and undo and redo give them back exactly.
    void dragTheSecondSpeech(int drop, const QStringList& steps)
    {
        writeSpeechesInTheFullScript();
        dragText(script(), 21, 9, drop);
        EXPECT_EQ(ProjectView::fullScriptSteps(script()), steps);
        EXPECT_TRUE(script().Text().endsWith(QChar(13))) << "the last step keeps its closing break";
        EXPECT_EQ(undo(), QStringLiteral("Undo Drag Text"));
        EXPECT_EQ(ProjectView::fullScriptSteps(script()), speeches);
        EXPECT_EQ(redo(), QStringLiteral("Redo Drag Text"));
        EXPECT_EQ(ProjectView::fullScriptSteps(script()), steps);
        ASSERT_TRUE(choose(QStringLiteral("ScriptViewStepByStep")));
        settle();
        EXPECT_EQ(ProjectView::stepScripts(window()), steps);
    }
};

// The end of one speech dragged into the remark of another step, or to the very end of the script: every
// step keeps its closing break and every letter.
WRITER_SCENARIO_OF(ScriptDragSession, ScriptDrag, aSpeechUpToTheLastBracketDroppedIntoAnotherStep)
{
    dragTheSecondSpeech(12,
                        {QStringLiteral("BOB\r(quietl)\rANN\r(soft)\r(y angry)"), QStringLiteral("ANN\r()")});
}

WRITER_SCENARIO_OF(ScriptDragSession, ScriptDrag, aSpeechUpToTheLastBracketDroppedAtTheEnd)
{
    dragTheSecondSpeech(31, {speeches.at(0), QStringLiteral("ANN\r()\rANN\r(soft)")});
}

// A remark's words dropped next to their own "(" would land where they stand: the drop is refused
// without a word, and nothing is recorded.
WRITER_SCENARIO_OF(ScriptDragSession, ScriptDrag, aRemarkDroppedBesideItsOwnBracketStaysQuietly)
{
    writeSpeechesInTheFullScript();
    const QString before = script().Text();
    for (const int drop : {5, 6}) {
        SCOPED_TRACE(drop);
        dragText(script(), 6, 13, drop);
        EXPECT_EQ(script().Text(), before);
        EXPECT_FALSE(script().TextSelected);
        EXPECT_NE(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo Drag Text"));
    }
}
