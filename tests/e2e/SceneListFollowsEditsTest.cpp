#include "SampleProjectSession.h"

#include "controls/KillerToolBar.h"
#include "dialogs/find/FindWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SceneScan.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QCoreApplication>

#include <functional>

// Whatever edit the writer makes in the full script, once the window has caught up its scene list shows the
// rows a scan of the whole script finds, the caret's row selected: typing, Return, the element box, cut,
// paste, undo and redo, a parenthetical, a cue completed, Replace All, a drag of text across a step's end
// and a scene moved by the list, at a later step; and, step by step, once the full script is shown again.
namespace {

using namespace ElementTable;

class SceneListFollowsSession : public SampleProjectSession
{
protected:
    bool keepsCompletionInline() const override { return false; }

    struct Gesture
    {
        const char* what;
        std::function<void()> make;
    };

    Listbox& sceneList() const { return *window().scriptPage().sceneListPanel().SceneList; }

    // A row as the list shows it: number, heading, step and start.
    static QStringList cells(const SceneScan::Row& row)
    {
        return {row.scene > 0 ? QString::number(row.scene) : QString(), row.heading,
                QString::number(row.step), QString::number(row.start)};
    }

    QList<QStringList> shownRows() const
    {
        QList<QStringList> shown;
        const Listbox& list = sceneList();
        for (int row = 0; row < list.ListCount(); ++row)
            shown << QStringList{list.Cell(row, 1), list.Cell(row, 2), list.Cell(row, 3), list.Cell(row, 4)};
        return shown;
    }

    void expectRowsOfAWholeScan()
    {
        const CanvasField& field = scriptField();
        const Listbox* const steps = window().OutlineList;
        const QList<SceneScan::Row> scanned = SceneScan::scan(
            field, field.ScriptFormat, [steps](int step) { return steps->Cell(step - 1, 1); });
        QList<QStringList> expected;
        for (const SceneScan::Row& row : scanned)
            expected << cells(row);
        EXPECT_EQ(shownRows(), expected) << "the scene list's rows";
        EXPECT_EQ(sceneList().ListIndex(), SceneScan::rowAtCaret(scanned, field.SelStart))
            << "the caret's row";
    }

    void playAndCheck(const std::vector<Gesture>& gestures)
    {
        for (const Gesture& gesture : gestures) {
            SCOPED_TRACE(gesture.what);
            gesture.make();
            settle();
            expectRowsOfAWholeScan();
        }
    }

    // The element box hands the keyboard back to the script once the offscreen platform has run its events.
    void chooseAndComeBack(int element)
    {
        chooseElement(element);
        QCoreApplication::processEvents();
        activate(window());
    }

    // Down from the step's start to its first paragraph of the element.
    void toParagraphOf(int step, int element)
    {
        toStartOfStep(step);
        CanvasField& field = scriptField();
        for (int line = 0; line < 50 && field.paragraphElementAt(field.SelStart) != element; ++line)
            press(Qt::Key_Down);
        press(Qt::Key_End);
        ASSERT_EQ(field.paragraphElementAt(field.SelStart), element);
    }

    void cutTheLine()
    {
        press(Qt::Key_Home);
        press(Qt::Key_End, Qt::ShiftModifier);
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
    }

    // The scene of the step moved one row up by the toolbar under the list.
    void moveStepsSceneUp(int step)
    {
        Listbox& list = sceneList();
        for (int row = 0; row < list.ListCount(); ++row) {
            if (list.Cell(row, 3).toInt() == step) {
                clickRow(list, row);
                clickButton(*window().bottomToolbar, QStringLiteral("up"));
                return;
            }
        }
        FAIL() << "no row of step " << step;
    }
};

} // namespace

WRITER_SCENARIO_OF(SceneListFollowsSession, SceneListFollowsEdits, inTheFullScriptAtALaterStep)
{
    openSample(OutlinePages::script);
    chooseView(true);
    const std::vector<Gesture> gestures{
        {"a letter typed at the end of step 3's heading",
         [this] {
             toStartOfStep(3);
             press(Qt::Key_End);
             type(QStringLiteral("X"));
         }},
        {"Return, a heading chosen in the element box and typed",
         [this] {
             press(Qt::Key_Return);
             chooseAndComeBack(SceneHeading);
             type(QStringLiteral("INT. SHED - DAY"));
         }},
        {"that heading's line cut", [this] { cutTheLine(); }},
        {"pasted back", [this] { ASSERT_TRUE(choose(QStringLiteral("EditPaste"))); }},
        {"the paste undone", [this] { ASSERT_TRUE(choose(QStringLiteral("EditUndo"))); }},
        {"and redone", [this] { ASSERT_TRUE(choose(QStringLiteral("EditRedo"))); }},
        {"step 3's speech made a parenthetical",
         [this] {
             toParagraphOf(3, Dialogue);
             chooseAndComeBack(Parenthetical);
         }},
        {"a new cue and its speech typed after it",
         [this] {
             press(Qt::Key_End);
             press(Qt::Key_Return);
             chooseAndComeBack(Character);
             type(QStringLiteral("ZQUINN"));
             press(Qt::Key_Return);
             type(QStringLiteral("Go."));
             press(Qt::Key_Return);
         }},
        {"that cue completed on the next line",
         [this] {
             chooseAndComeBack(Character);
             type(QStringLiteral("ZQU"));
             settle();
             ASSERT_TRUE(CanvasFieldGlobals::ACOpen) << "the cue offered no names";
             press(Qt::Key_Return);
             ASSERT_EQ(scriptField().Text().count(QStringLiteral("\rZQUINN\r")), 2);
         }},
        {"step 3's transition made a heading",
         [this] {
             toParagraphOf(3, Transition);
             chooseAndComeBack(SceneHeading);
             ASSERT_EQ(scriptField().paragraphElementAt(scriptField().SelStart), SceneHeading);
         }},
        {"Replace All of a heading's word",
         [this] { replaceAll(QStringLiteral("LIGHTHOUSE"), QStringLiteral("TOWER")).close(); }},
        {"step 3's last line dragged into step 4",
         [this] {
             CanvasField& field = scriptField();
             const int from = static_cast<int>(field.Text().indexOf(QStringLiteral("CUT TO:"))) + 1;
             const int to = static_cast<int>(field.Text().indexOf(QStringLiteral("Dust on"))) + 1;
             ASSERT_GT(from, 0);
             ASSERT_GT(to, from);
             dragText(field, from, 7, to);
             ASSERT_GT(field.Text().indexOf(QStringLiteral("CUT TO:")),
                       field.Text().indexOf(QStringLiteral("LAMP")));
         }},
        {"step 4's scene moved up by the list", [this] { moveStepsSceneUp(4); }},
    };
    playAndCheck(gestures);
}

// Step by step the list keeps the full script's rows, not the shown step's; once the full script is shown
// again, it lists what the steps now hold.
WRITER_SCENARIO_OF(SceneListFollowsSession, SceneListFollowsEdits, stepByStepOnceTheFullScriptIsShown)
{
    openSample(OutlinePages::script);
    chooseView(true);
    const QList<QStringList> fullScriptRows = shownRows();
    chooseView(false);
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, 2);
    showPage(OutlinePages::script);
    settle();
    caretToTop();
    press(Qt::Key_End);
    press(Qt::Key_Return);
    chooseAndComeBack(SceneHeading);
    type(QStringLiteral("EXT. DOCK - NIGHT"));
    settle();
    EXPECT_EQ(shownRows(), fullScriptRows) << "the step's own text listed as the script";
    chooseView(true);
    playAndCheck({{"the full script shown", [] {}}, {"the new heading's line cut", [this] {
                                                         toParagraphOf(3, Action);
                                                         press(Qt::Key_Up);
                                                         cutTheLine();
                                                     }}});
}
