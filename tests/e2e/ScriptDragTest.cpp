#include "ProjectView.h"
#include "WriterSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QCoreApplication>
#include <QMouseEvent>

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

    // Where the writer aims to put the caret before the character at a position: the caret is walked
    // there from the script's start with the keyboard and the point is read from where it is drawn, a
    // pixel into the character's left half, in the middle of its line.
    QPoint pointBefore(int position)
    {
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int k = 1; k < position; ++k)
            press(Qt::Key_Right);
        CanvasField& f = script();
        EXPECT_EQ(f.SelStart, position) << "the arrow keys put the caret there";
        const QString band = f.renderer().yOffset.value(f.currentline);
        const int top = band.section(QLatin1Char(':'), 1, 1).toInt();
        const int bottom = band.section(QLatin1Char(':'), 2, 2).toInt();
        return {f.viewport().XPos - f.viewport().XPageOffset + 1, (top + bottom) / 2};
    }

    // The characters from start selected with Shift and the arrow keys, pressed on inside the selection,
    // dragged to the point before the drop position and let go there.
    void dragText(int start, int length, int drop)
    {
        const QPoint target = pointBefore(drop);
        const QPoint from = pointBefore(start + 1);
        press(Qt::Key_Left);
        for (int k = 0; k < length; ++k)
            press(Qt::Key_Right, Qt::ShiftModifier);
        CanvasField& f = script();
        ASSERT_EQ(f.SelLength, length);
        pause(60);
        mouse(QEvent::MouseButtonPress, from);
        pause(10);
        mouse(QEvent::MouseMove, (from + target) / 2);
        pause(10);
        mouse(QEvent::MouseMove, target);
        pause(10);
        mouse(QEvent::MouseButtonRelease, target);
        settle();
    }

    // "ANN|(soft" of the second step dragged to the drop position: it leaves its ")" behind, with its cue
    // back in front of it and the remark reopened, as the same drag does step by step. The steps are the
    // same once the script is back step by step, and undo and redo give them back exactly.
    void dragTheSecondSpeech(int drop, const QStringList& steps)
    {
        writeSpeechesInTheFullScript();
        dragText(21, 9, drop);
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

private:
    void mouse(QEvent::Type type, QPoint at)
    {
        CanvasField& f = script();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, f.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &event);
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
        dragText(6, 13, drop);
        EXPECT_EQ(script().Text(), before);
        EXPECT_FALSE(script().TextSelected);
        EXPECT_NE(itemText(QStringLiteral("EditUndo")), QStringLiteral("Undo Drag Text"));
    }
}
