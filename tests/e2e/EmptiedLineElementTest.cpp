#include "FirstLineSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QCoreApplication>

// A step's first line emptied by the keys and selected with the paragraph below it takes an element from
// the element box as any two paragraphs do, at step 1 and at a later step, step by step and in the full
// script.
namespace {

using namespace ElementTable;
using ProjectView::Paragraph;
using ProjectView::paragraphs;

class EmptiedLineElementSession : public FirstLineSession
{
protected:
    void chooseInTheBox(int element)
    {
        chooseElement(element);
        // The offscreen platform hands the activation to the closed list once its own events run; on a
        // desktop the window stays in front.
        QCoreApplication::processEvents();
        activate(window());
    }
};

#define EMPTIED_LINE_ELEMENT_SCENARIO(name)                                                                  \
    WRITER_SCENARIO_OF(EmptiedLineElementSession, EmptiedLineElement, name)

// The emptied line given another element than the paragraph below it, then both selected by Shift+Down
// and Shift+Right up to the lower one's break and given the lower one's element: the two paragraphs have
// it, and undo and redo give back each state.
EMPTIED_LINE_ELEMENT_SCENARIO(aSelectionFromTheEmptiedLineGivesEveryParagraphTheElement)
{
    openSample(OutlinePages::outline);
    for (const FirstLinePlace& place : firstLinePlaces) {
        SCOPED_TRACE(place.name);
        toFirstLine(place);
        const int index = paragraphAtCaret();
        selectTheParagraphsWords();
        press(Qt::Key_Delete);
        settle();
        const int lower = paragraphs(scriptField()).value(index + 1).element;
        chooseInTheBox(lower == General ? Action : General);
        const QList<Paragraph> emptied = paragraphs(scriptField());
        ASSERT_NE(emptied.value(index).element, lower);
        press(Qt::Key_Down, Qt::ShiftModifier);
        selectTheParagraphsWords();
        chooseInTheBox(lower);
        QList<Paragraph> expected = emptied;
        expected[index].element = lower;
        EXPECT_EQ(paragraphs(scriptField()), expected);
        expectUndoneAndRedone(emptied, expected);
        undoAll();
    }
}

} // namespace
