#include "NumberedScenesSession.h"
#include "ProjectView.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"

#include <functional>

// The scene list numbers its rows as the script numbers its headings, whether the numbers are shown beside
// the script or not: the n-th Scene Heading paragraph of the full script is scene n, and a row that stands
// for a step's start numbers only a heading.
namespace {

class SceneListNumbersSession : public NumberedScenesSession
{
protected:
    struct Gesture
    {
        const char* what;
        std::function<void()> make;
    };

    void openInTheFullScript()
    {
        openSample(OutlinePages::script);
        chooseView(true);
        settle();
    }

    // The full script's Scene Heading paragraphs in text order, each under its count.
    QList<Scene> countedScenes() const
    {
        QList<ProjectView::Paragraph> shown = ProjectView::paragraphs(scriptField());
        // The last step's end marker opens no paragraph of the script.
        shown.removeLast();
        QList<Scene> scenes;
        for (const ProjectView::Paragraph& p : shown)
            if (p.element == ElementTable::SceneHeading)
                scenes.append({QString::number(scenes.size() + 1), p.text.toUpper()});
        return scenes;
    }

    QList<Scene> numberedRows() const
    {
        QList<Scene> rows = listedScenes();
        rows.removeIf([](const Scene& row) { return row.value(0).isEmpty(); });
        return rows;
    }

    // The rows as counted with the numbers hidden, then with them shown in the left margin, where the
    // script numbers its headings alike; hidden again after.
    void expectNumberedAsCounted()
    {
        const QList<Scene> counted = countedScenes();
        EXPECT_EQ(numberedRows(), counted) << "in the scene list, the numbers hidden";
        ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft")));
        settle();
        EXPECT_EQ(numberedRows(), counted) << "in the scene list, the numbers shown";
        EXPECT_EQ(drawnScenes(), counted) << "beside the script";
        ASSERT_TRUE(choose(QStringLiteral("SceneNumberingLeft")));
        settle();
    }

    // In the full script, the step's script selected by the keys from its first line to the next step's
    // and cut: the step is left its empty line.
    void cutStepWhole(int step)
    {
        toStartOfStep(step);
        CanvasField& field = scriptField();
        for (int line = 0; line < 200 && field.getStepNumber(field.SelStart + field.SelLength) <= step;
             ++line)
            press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Home, Qt::ShiftModifier);
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
        ASSERT_EQ(field.getStepNumber(field.SelStart), step);
    }

    void playAndCount(const std::vector<Gesture>& gestures)
    {
        for (const Gesture& gesture : gestures) {
            SCOPED_TRACE(gesture.what);
            gesture.make();
            expectNumberedAsCounted();
        }
    }
};

} // namespace

// A step cut whole leaves an empty line in the heading format of the marker before it; made an Action
// line it heads no scene, though the step after it opens with a heading: the rows after it are numbered
// one lower, in step 2 and in a later step alike.
WRITER_SCENARIO_OF(SceneListNumbersSession, SceneListNumbers, aStepsEmptyLineIsNumberedOnlyAsAHeading)
{
    openInTheFullScript();
    const std::vector<Gesture> gestures{
        {"as opened", [] {}},
        {"step 2 cut whole", [this] { cutStepWhole(2); }},
        {"its empty line made Action", [this] { chooseElement(ElementTable::Action); }},
        {"step 4 cut whole, its empty line made Action",
         [this] {
             cutStepWhole(4);
             chooseElement(ElementTable::Action);
         }},
        {"step 2's empty line a heading again",
         [this] {
             toStartOfStep(2);
             chooseElement(ElementTable::SceneHeading);
         }},
    };
    playAndCount(gestures);
}
