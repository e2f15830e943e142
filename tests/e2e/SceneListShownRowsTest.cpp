#include "SampleProjectSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <functional>

// A pause writes into the scene list only the rows and cells an edit changed, and stores the start of
// every row below it without a redraw: the list must then hold, in every cell, hidden ones too, what the
// same rows filled afresh hold, and the screen must show what the list draws anew. Scenes added above and
// taken away below the caret's scenes, numbers shown and hidden, later scenes renumbered by a cut, in the
// full script at a later step and once the full script is shown again after step by step.
namespace {

using namespace ElementTable;

class SceneListShownSession : public SampleProjectSession
{
protected:
    struct Gesture
    {
        const char* what;
        std::function<void()> make;
    };

    SceneListPanel& panel() const { return window().scriptPage().sceneListPanel(); }
    Listbox& sceneList() const { return *panel().SceneList; }

    QList<QStringList> cells() const
    {
        QList<QStringList> rows;
        const Listbox& list = sceneList();
        for (int row = 0; row < list.ListCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < list.ColumnCount(); ++column)
                cells << list.Cell(row, column);
            rows << cells;
        }
        return rows;
    }

    // The list's rows as the screen shows them now, before anything draws them again.
    QImage shownRows() const
    {
        QWidget& rows = *sceneList().viewport();
        const QPoint at = rows.mapTo(&window(), QPoint());
        return QGuiApplication::primaryScreen()
            ->grabWindow(window().winId(), at.x(), at.y(), rows.width(), rows.height())
            .toImage();
    }

    // The window once its deferred work is done and the repaints that work posted have run.
    void settleAndPaint()
    {
        settle();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    void expectAsFilledAfresh()
    {
        settleAndPaint();
        const QList<QStringList> kept = cells();
        const QImage shown = shownRows();
        sceneList().viewport()->repaint();
        EXPECT_EQ(shown, shownRows()) << "the rows on the screen, against the rows drawn anew";
        // A list whose rows are not those the panel wrote last is filled afresh.
        sceneList().DeleteAllRows();
        panel().requestRebuild();
        settleAndPaint();
        EXPECT_EQ(kept, cells()) << "the rows, against the rows filled afresh";
        EXPECT_EQ(shown, shownRows()) << "the rows on the screen, against the rows filled afresh";
    }

    void playAndCheck(const std::vector<Gesture>& gestures)
    {
        for (const Gesture& gesture : gestures) {
            SCOPED_TRACE(gesture.what);
            gesture.make();
            expectAsFilledAfresh();
        }
    }

    // The element box hands the keyboard back to the script once the offscreen platform has run its events.
    void chooseAndComeBack(int element)
    {
        chooseElement(element);
        QCoreApplication::processEvents();
        activate(window());
    }

    void addHeadingAfterStepsFirstLine(int step, const QString& heading)
    {
        toStartOfStep(step);
        press(Qt::Key_End);
        press(Qt::Key_Return);
        chooseAndComeBack(SceneHeading);
        type(heading);
    }

    void cutStepsFirstLine(int step)
    {
        toStartOfStep(step);
        press(Qt::Key_End, Qt::ShiftModifier);
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
    }
};

} // namespace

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
    chooseAndComeBack(SceneHeading);
    type(QStringLiteral("EXT. DOCK - NIGHT"));
    playAndCheck(
        {{"step by step, a scene added to step 2, then the full script shown", [this] { chooseView(true); }},
         {"step 4's first line cut", [this] { cutStepsFirstLine(4); }}});
}
