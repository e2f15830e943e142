#include "SceneListShownSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <algorithm>

// A pause splices into the scene list the rows the edit changed, so the rows at the list's ends, rows
// taken away whole and put back, and rows moved by the list itself are where a splice can go wrong: after
// each gesture the list holds what the same rows filled afresh hold and the rows of a whole scan, and the
// screen shows what the list draws anew.
namespace {

class SceneListSpliceSession : public SceneListShownSession
{
protected:
    void addHeadingAtTheEnd(const QString& heading)
    {
        click(scriptField());
        press(Qt::Key_End, Qt::ControlModifier);
        press(Qt::Key_Return);
        chooseAndComeBack(ElementTable::SceneHeading);
        type(heading);
    }

    // The scene the caret is in selected by the keys, from its start to the next scene's or the script's
    // end, and cut.
    void cutTheCaretsScene()
    {
        CanvasField& field = scriptField();
        const std::vector<int>& starts = panel().sceneStarts;
        const auto next = std::upper_bound(starts.begin(), starts.end(), field.SelStart);
        if (next == starts.end()) {
            press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            const int end = *next;
            for (int line = 0; line < 200 && field.SelStart + field.SelLength < end; ++line)
                press(Qt::Key_Down, Qt::ShiftModifier);
            press(Qt::Key_Home, Qt::ShiftModifier);
            ASSERT_EQ(field.SelStart + field.SelLength, end)
                << "the selection ends where the next scene starts";
        }
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
    }

    void cutStepsScene(int step)
    {
        toStartOfStep(step);
        cutTheCaretsScene();
    }

    void dragScene(int from, int to)
    {
        clickRow(sceneList(), from);
        dragRow(sceneList(), from, to);
    }

    void undo() { ASSERT_TRUE(choose(QStringLiteral("EditUndo"))); }
    void redo() { ASSERT_TRUE(choose(QStringLiteral("EditRedo"))); }
    void toggleNumbers() { ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft"))); }
};

} // namespace

WRITER_SCENARIO_OF(SceneListSpliceSession, SceneListSplice, rowsAtTheEndsCutWholeAndMovedAsFilledAfresh)
{
    openSample(OutlinePages::script);
    chooseView(true);
    playAndCheck({
        {"as opened", [] {}},
        {"a letter at the start of the first heading",
         [this] {
             caretToTop();
             type(QStringLiteral("X"));
         }},
        {"a heading typed above the first",
         [this] {
             caretToTop();
             press(Qt::Key_Return);
             press(Qt::Key_Up);
             chooseAndComeBack(ElementTable::SceneHeading);
             type(QStringLiteral("INT. TOP - DAY"));
         }},
        {"the numbers shown", [this] { toggleNumbers(); }},
        {"a heading typed in the last step",
         [this] { addHeadingAfterStepsFirstLine(5, QStringLiteral("EXT. PIER - DAWN")); }},
        {"a heading typed at the script's end",
         [this] { addHeadingAtTheEnd(QStringLiteral("EXT. END - NIGHT")); }},
        {"a letter in the last heading", [this] { type(QStringLiteral("S")); }},
        {"the last scene cut whole", [this] { cutTheCaretsScene(); }},
        {"step 1's first scene cut whole", [this] { cutStepsScene(1); }},
        {"the cut undone", [this] { undo(); }},
        {"the cut redone", [this] { redo(); }},
        {"step 3's scene cut whole", [this] { cutStepsScene(3); }},
        {"the cut undone", [this] { undo(); }},
        {"the cut redone", [this] { redo(); }},
        {"the numbers hidden", [this] { toggleNumbers(); }},
        {"the second scene dragged to the end", [this] { dragScene(1, sceneList().ListCount() - 1); }},
        {"the drag undone", [this] { undo(); }},
        {"the scene typed in the last step dragged to the top",
         [this] { dragScene(sceneList().ListCount() - 2, 0); }},
    });

    chooseView(false);
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, 0);
    showPage(OutlinePages::script);
    settle();
    caretToTop();
    type(QStringLiteral("INT. FIRST - DAY"));
    press(Qt::Key_Return);
    chooseAndComeBack(ElementTable::SceneHeading);
    playAndCheck({
        {"step by step, a heading typed at step 1's top, then the full script shown",
         [this] { chooseView(true); }},
        {"step 2's scene cut whole", [this] { cutStepsScene(2); }},
        {"the cut undone", [this] { undo(); }},
    });
}
