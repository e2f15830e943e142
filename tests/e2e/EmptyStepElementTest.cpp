#include "CrossViewEdits.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QCoreApplication>

#include <iterator>

// An element given to an empty line at a step's start, by Tab or by the element box, in the full script:
// the line of a step cut whole, or the line a Return opened above a step's first one. The change stays in
// that step's line, whatever step it is: the next step's first paragraph keeps its element, words typed
// into the line take the element it shows, and the steps handed back to Step By Step, undo all, redo all
// and a save keep what the writer left.
namespace {

using namespace OutlinePages;
using namespace ElementTable;

enum class Opening
{
    // The step cut whole, which leaves it empty.
    StepCutWhole,
    // Return at the start of the step's first line, a heading, then the caret back up to the empty line.
    ReturnAtTheStart,
};

struct EmptyLineCase
{
    const char* name;
    Opening opening;
    int step;
    bool byTab;
    // The element the empty line shows once the gesture is done.
    int shown;
};

// The sample's steps open with a heading, which the empty line of a step cut whole shows too: step 1's
// line in the format of its marker, which formats step 2's heading, a later step's in the format of the
// marker before it.
const EmptyLineCase cases[] = {
    {"step 1 cut whole, Tab", Opening::StepCutWhole, 0, true, tabOnEmpty(SceneHeading)},
    {"step 1 cut whole, the element box", Opening::StepCutWhole, 0, false, Transition},
    {"step 3 cut whole, Tab", Opening::StepCutWhole, 2, true, tabOnEmpty(SceneHeading)},
    {"step 3 cut whole, the element box", Opening::StepCutWhole, 2, false, Transition},
    {"Return at step 1's start, Tab", Opening::ReturnAtTheStart, 0, true, tabOnEmpty(SceneHeading)},
    {"Return at step 3's start, Tab", Opening::ReturnAtTheStart, 2, true, tabOnEmpty(SceneHeading)},
    {"Return at step 3's start, the element box", Opening::ReturnAtTheStart, 2, false, Transition},
};

class EmptyLineSession : public CrossViewEdits
{
public:
    static int stages() { return int(std::size(cases)); }

protected:
    void play() override
    {
        const EmptyLineCase& played = cases[stage() - 1];
        mName = QString::fromLatin1(played.name);
        startInTheFullScript();
        open(played);
        if (!::testing::Test::HasFailure())
            giveTheElement(played);
        if (!::testing::Test::HasFailure())
            typeAndHandBack(played);
        if (!::testing::Test::HasFailure())
            undoAndRedoAll();
        if (!::testing::Test::HasFailure())
            reopen();
    }

private:
    void startInTheFullScript()
    {
        openSample(outline);
        mProject = documents() + QStringLiteral("/empty-line.slp");
        saveAs(mProject);
        mModel.steps = storedSteps();
        mBefore = mModel;
        keepModel();
        toView(true);
    }

    void open(const EmptyLineCase& played)
    {
        if (played.opening == Opening::StepCutWhole) {
            mDone << cutWholeStep(played.step, played.step);
        } else {
            ASSERT_TRUE(caretToStartOfStep(played.step));
            press(Qt::Key_Return);
            settle();
            mModel.insertParagraph(played.step, 0, QString(), SceneHeading);
            mDone << QStringLiteral("Return at the start of step %1").arg(played.step + 1);
        }
        keepModel();
        expectModel(mModel, {});
    }

    // The caret to the empty line as the writer puts it there: down to the step's start, then End.
    void giveTheElement(const EmptyLineCase& played)
    {
        ASSERT_TRUE(caretToStartOfStep(played.step));
        press(Qt::Key_End);
        CanvasField& field = scriptField();
        ASSERT_EQ(field.paragraphElementAt(field.SelStart), SceneHeading);
        if (played.byTab) {
            press(Qt::Key_Tab);
            settle();
        } else {
            chooseInTheElementBox(played.shown);
        }
        mDone << (played.byTab ? QStringLiteral("Tab") : QStringLiteral("the element box"));
        if (played.opening == Opening::ReturnAtTheStart)
            mModel.changeElement(played.step, 0, played.shown);
        keepModel();
        expectModel(mModel, {});
        EXPECT_EQ(field.paragraphElementAt(field.SelStart), played.shown) << "the empty line's element";
        EXPECT_EQ(window().ElementMenu->currentIndex(), played.shown) << "the element box";
    }

    // The element box opened by a click, the row reached by the keys and taken by Return. The offscreen
    // platform hands the activation to the closed list once its own events run; on a desktop the window
    // stays in front.
    void chooseInTheElementBox(int element)
    {
        QComboBox& box = *window().ElementMenu;
        click(box);
        press(Qt::Key_Home);
        for (int row = 0; row < element; ++row)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
        settle();
        QCoreApplication::processEvents();
        activate(window());
    }

    // Words typed into the step's empty line, or, below a Return, at the end of another step, which takes
    // the caret away from the line; then the script handed back to Step By Step.
    void typeAndHandBack(const EmptyLineCase& played)
    {
        const QString word = QStringLiteral("ZQEMP");
        if (played.opening == Opening::StepCutWhole) {
            type(word);
            mModel.steps[played.step].script = word;
            mModel.steps[played.step].elements = {played.shown};
            mDone << QStringLiteral("type %1").arg(word);
        } else {
            toView(true);
            mDone << QStringLiteral("Full Script") << typeWord(word, played.step == 0 ? 1 : 0);
        }
        keepModel();
        expectModel(mModel, {});
        toView(false);
        mDone << QStringLiteral("Step By Step");
        expectModel(mModel, {});
        toPage(outline);
        clickRow(*window().OutlineList, played.step);
        toPage(script);
        keepModel();
        expectModel(mModel, QStringLiteral(", the step shown"));
    }
};

} // namespace

TEST(EmptyLineElement, staysInTheLineItIsGiven)
{
    WriterSession::runStages<EmptyLineSession>("EmptyLineElement.staysInTheLineItIsGiven",
                                               EmptyLineSession::stages());
}
