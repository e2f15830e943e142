#include "FirstLineSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <algorithm>
#include <functional>

// A step's first line emptied by the writer's gestures, and given an element of its own once empty: at
// step 1 and at a later step, step by step and in the full script, undo gives back the project as it stood
// before, redo as it stood after, and a project saved so reads back as it was written.
namespace {

using namespace ElementTable;
using ProjectView::paragraphs;

class EmptiedFirstLineSession : public FirstLineSession
{
protected:
    struct Gesture
    {
        const char* name;
        // What makes the line empty before the gesture under test, or nothing.
        std::function<void()> prepare;
        std::function<void()> act;
    };

    int firstLineLength() const
    {
        return static_cast<int>(paragraphs(scriptField())[paragraphAtCaret()].text.size());
    }

    void pressTimes(Qt::Key key, int times)
    {
        for (int k = 0; k < times; ++k)
            press(key);
        settle();
    }

    void emptyByDelete()
    {
        selectTheParagraphsWords();
        press(Qt::Key_Delete);
        settle();
    }

    // The caret's line given an element it does not have.
    void giveAnotherElement()
    {
        const int element = paragraphs(scriptField())[paragraphAtCaret()].element;
        chooseElement(element == Action ? Transition : Action);
    }

    // The step rows' cells, their stored scripts and styles among them.
    static QStringList stepCells(QStringList content)
    {
        content.removeIf(
            [](const QString& line) { return !line.startsWith(u"step ") || !line.contains(u" cell "); });
        return content;
    }

    // Undo taken until the project is `expected` again, at most `bound` times; how many it took.
    int undoBackTo(const QStringList& expected, int bound)
    {
        int taken = 0;
        while (taken < bound && ProjectView::content(window()) != expected &&
               itemEnabled(QStringLiteral("EditUndo"))) {
            undo();
            settle();
            ++taken;
        }
        const QStringList undone = ProjectView::content(window());
        EXPECT_TRUE(undone == expected) << "after " << taken << " Undo:" << linesThatDiffer(expected, undone);
        return taken;
    }

    // The gesture at the place's first line, then undone and redone, then what prepared it undone too.
    void gestureUndoneAndRedone(const FirstLinePlace& place, const Gesture& gesture)
    {
        toFirstLine(place);
        const QStringList before = storedContent();
        if (gesture.prepare) {
            toFirstLine(place);
            gesture.prepare();
        }
        const QStringList prepared = storedContent();
        toFirstLine(place);
        const int keys = std::max(firstLineLength(), 1);
        gesture.act();
        const QStringList done = storedContent();
        ASSERT_NE(done, prepared) << "the gesture changed nothing";
        const int undone = undoBackTo(prepared, keys + 1);
        for (int k = 0; k < undone; ++k)
            redo();
        settle();
        const QStringList redone = ProjectView::content(window());
        EXPECT_TRUE(redone == done) << "after Redo:" << linesThatDiffer(done, redone);
        undoBackTo(prepared, keys + 1);
        undoBackTo(before, keys + 1);
    }
};

#define EMPTIED_FIRST_LINE_SCENARIO(name) WRITER_SCENARIO_OF(EmptiedFirstLineSession, EmptiedFirstLine, name)

EMPTIED_FIRST_LINE_SCENARIO(undoAndRedoGiveBackTheProjectAtEveryStep)
{
    const Gesture gestures[] = {
        {"its words selected and deleted", {}, [this] { emptyByDelete(); }},
        {"its words selected and taken by Backspace",
         {},
         [this] {
             selectTheParagraphsWords();
             press(Qt::Key_Backspace);
         }},
        {"its words deleted key by key", {}, [this] { pressTimes(Qt::Key_Delete, firstLineLength()); }},
        {"its words taken by Backspace key by key from its end",
         {},
         [this] {
             const int length = firstLineLength();
             pressTimes(Qt::Key_Right, length);
             pressTimes(Qt::Key_Backspace, length);
         }},
        {"its words cut",
         {},
         [this] {
             selectTheParagraphsWords();
             ASSERT_TRUE(choose(QStringLiteral("EditCut")));
         }},
        {"the whole text selected and deleted",
         {},
         [this] {
             ASSERT_TRUE(choose(QStringLiteral("EditSelectAll")));
             press(Qt::Key_Delete);
         }},
        {"a Return at its start", {}, [this] { press(Qt::Key_Return); }},
        {"emptied, then given another element", [this] { emptyByDelete(); },
         [this] { giveAnotherElement(); }},
        {"a Return at its start, the empty line then given another element",
         [this] { press(Qt::Key_Return); }, [this] { giveAnotherElement(); }},
    };
    openSample(OutlinePages::outline);
    for (const FirstLinePlace& place : firstLinePlaces) {
        for (const Gesture& gesture : gestures) {
            SCOPED_TRACE(testing::Message() << place.name << ", " << gesture.name);
            gestureUndoneAndRedone(place, gesture);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

// Each place's first line left empty in an element of its own, the way each gesture leaves it: the saved
// project opens with every step's script and every paragraph as they were written.
EMPTIED_FIRST_LINE_SCENARIO(keptEmptyInItsOwnElementWhenSavedSo)
{
    // The full script's places are the same lines as those step by step, already empty: a Return puts a new
    // empty line in front of each.
    const std::function<void()> empties[] = {
        [this] {
            selectTheParagraphsWords();
            ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        },
        [this] { pressTimes(Qt::Key_Delete, firstLineLength()); },
        [this] { press(Qt::Key_Return); },
        [this] { press(Qt::Key_Return); },
    };
    openSample(OutlinePages::outline);
    for (std::size_t k = 0; k < std::size(firstLinePlaces); ++k) {
        SCOPED_TRACE(firstLinePlaces[k].name);
        toFirstLine(firstLinePlaces[k]);
        empties[k]();
        toFirstLine(firstLinePlaces[k]);
        giveAnotherElement();
    }
    const QStringList stored = stepCells(storedContent());
    const QList<ProjectView::Paragraph> written = fullScriptFromTheSteps();
    saveAndReopenInTheFullScript(QStringLiteral("Emptied.slp"));
    const QStringList reopened = stepCells(ProjectView::content(window()));
    EXPECT_TRUE(reopened == stored) << "reopened:" << linesThatDiffer(stored, reopened);
    EXPECT_EQ(paragraphs(scriptField()), written);
}

} // namespace
