#include "SceneListShownSession.h"

#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

// A pause writes into the scene list only the rows and cells an edit changed, and stores the start of
// every row below it without a redraw: the list must then hold, in every cell, hidden ones too, what the
// same rows filled afresh hold, and the screen must show what the list draws anew. Scenes added above and
// taken away below the caret's scenes, numbers shown and hidden, later scenes renumbered by a cut, in the
// full script at a later step and once the full script is shown again after step by step.

WRITER_SCENARIO_OF(SceneListShownSession, SceneListShownRows, asFilledAfreshAfterEachPause)
{
    openSample(OutlinePages::script);
    chooseView(true);
    const std::vector<Gesture> fullScript{
        {"as opened", [] {}},
        {"a letter at the end of step 3's first line",
         [this] {
             toStartOfStep(3);
             press(Qt::Key_End);
             type(QStringLiteral("X"));
         }},
        {"a scene added in step 2, above step 3's",
         [this] { addHeadingAfterStepsFirstLine(2, QStringLiteral("INT. SHED - DAY")); }},
        {"the numbers shown", [this] { ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft"))); }},
        {"step 3's heading cut, the later scenes renumbered", [this] { cutStepsFirstLine(3); }},
        {"the cut undone", [this] { ASSERT_TRUE(choose(QStringLiteral("EditUndo"))); }},
        {"a letter in step 2's new heading, the numbers shown",
         [this] {
             toStartOfStep(2);
             press(Qt::Key_Down);
             press(Qt::Key_End);
             type(QStringLiteral("S"));
         }},
        {"the numbers hidden", [this] { ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft"))); }},
    };
    playAndCheck(fullScript);

    chooseView(false);
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, 1);
    showPage(OutlinePages::script);
    settle();
    caretToTop();
    press(Qt::Key_End);
    press(Qt::Key_Return);
    chooseAndComeBack(ElementTable::SceneHeading);
    type(QStringLiteral("EXT. DOCK - NIGHT"));
    playAndCheck(
        {{"step by step, a scene added to step 2, then the full script shown", [this] { chooseView(true); }},
         {"step 4's first line cut", [this] { cutStepsFirstLine(4); }}});
}
