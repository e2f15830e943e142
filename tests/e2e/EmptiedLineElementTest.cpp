#include "FirstLineSession.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QCoreApplication>

// A step's first line emptied by the keys and selected with the paragraph below it takes an element from
// the element box alike at step 1 and at a later step, step by step and in the full script.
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

    // The place's first line emptied by the keys and given General, selected with the Action paragraph
    // below it by Shift+Down and Shift+Right up to that one's break, and given the element; undo and redo
    // checked and everything undone. Answers the paragraphs that stand in place of the two, the lower
    // one's words written "W".
    QList<Paragraph> givenToTheSelection(const FirstLinePlace& place, int element)
    {
        toFirstLine(place);
        const int index = paragraphAtCaret();
        selectTheParagraphsWords();
        press(Qt::Key_Delete);
        settle();
        chooseInTheBox(General);
        const QList<Paragraph> emptied = paragraphs(scriptField());
        EXPECT_EQ(emptied.value(index + 1).element, Action) << "the sample's step opens otherwise";
        const QString words = emptied.value(index + 1).text;
        press(Qt::Key_Down, Qt::ShiftModifier);
        selectTheParagraphsWords();
        chooseInTheBox(element);
        const QList<Paragraph> given = paragraphs(scriptField());
        expectUndoneAndRedone(emptied, given);
        undoAll();
        QList<Paragraph> landed = given.mid(index, given.size() - emptied.size() + 2);
        for (Paragraph& paragraph : landed)
            paragraph.text.replace(words, QStringLiteral("W"));
        return landed;
    }
};

#define EMPTIED_LINE_ELEMENT_SCENARIO(name)                                                                  \
    WRITER_SCENARIO_OF(EmptiedLineElementSession, EmptiedLineElement, name)

// Each element given to the selection lands alike at every place; Action, the lower paragraph's own, goes
// to both paragraphs.
EMPTIED_LINE_ELEMENT_SCENARIO(aSelectionFromTheEmptiedLineTakesTheElementAlikeAtEveryStep)
{
    const int elements[] = {Action, Character, Dialogue};
    openSample(OutlinePages::outline);
    for (const int element : elements) {
        SCOPED_TRACE(element);
        QList<QList<Paragraph>> seen;
        for (const FirstLinePlace& place : firstLinePlaces) {
            SCOPED_TRACE(place.name);
            seen.append(givenToTheSelection(place, element));
            if (::testing::Test::HasFatalFailure())
                return;
        }
        for (qsizetype k = 1; k < seen.size(); ++k)
            EXPECT_EQ(seen[k], seen.first())
                << firstLinePlaces[k].name << ", against " << firstLinePlaces[0].name;
        if (element == Action)
            EXPECT_EQ(seen.first(), (QList<Paragraph>{{Action, QString()}, {Action, QStringLiteral("W")}}));
    }
}

} // namespace
