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

// What an element given to a selection leaves: the paragraphs and the caret's paragraph.
struct Landing
{
    QList<Paragraph> paragraphs;
    int caretParagraph = 0;
    bool operator==(const Landing&) const = default;
};

void PrintTo(const Landing& landing, std::ostream* out)
{
    *out << ::testing::PrintToString(landing.paragraphs) << ", the caret in paragraph "
         << landing.caretParagraph;
}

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

    // The place's first line emptied by the keys and given General; answers its index in paragraphs().
    int emptyTheFirstLine(const FirstLinePlace& place)
    {
        toFirstLine(place);
        const int index = paragraphAtCaret();
        selectTheParagraphsWords();
        press(Qt::Key_Delete);
        settle();
        chooseInTheBox(General);
        return index;
    }

    // Undo gives back the project as it was before the last command, the records' formats included, and
    // redo the project it left.
    void expectProjectUndoneAndRedone(const QStringList& before, const QStringList& after)
    {
        undo();
        settle();
        EXPECT_EQ(ProjectView::content(window()), before);
        redo();
        settle();
        EXPECT_EQ(ProjectView::content(window()), after);
    }

    // The place's first line emptied and given General, then selected with the Action paragraph below it by
    // Shift+Down and Shift+Right up to that one's break and given each element in turn, the caret taken
    // back to the line by Up and Home for the next; undo and redo of the last checked, the full script
    // shown anew from the steps, and everything undone. Answers the paragraphs that stand in place of the
    // two, the lower one's words written "W", and the caret's paragraph counted from the emptied line.
    Landing givenToTheSelection(const FirstLinePlace& place, const QList<int>& elements)
    {
        const int index = emptyTheFirstLine(place);
        const QList<Paragraph> emptied = paragraphs(scriptField());
        EXPECT_EQ(emptied.value(index + 1).element, Action) << "the sample's step opens otherwise";
        const QString words = emptied.value(index + 1).text;
        QStringList before;
        for (const int element : elements) {
            while (paragraphAtCaret() > index)
                press(Qt::Key_Up);
            press(Qt::Key_Home);
            before = ProjectView::content(window());
            press(Qt::Key_Down, Qt::ShiftModifier);
            selectTheParagraphsWords();
            chooseInTheBox(element);
        }
        const QList<Paragraph> given = paragraphs(scriptField());
        const int caretParagraph = paragraphAtCaret() - index;
        expectProjectUndoneAndRedone(before, ProjectView::content(window()));
        if (place.fullScript)
            EXPECT_EQ(fullScriptFromTheSteps(), given) << "the steps keep another script";
        undoAll();
        Landing landed{given.mid(index, given.size() - emptied.size() + 2), caretParagraph};
        for (Paragraph& paragraph : landed.paragraphs)
            paragraph.text.replace(words, QStringLiteral("W"));
        return landed;
    }

    // The place's first line emptied and given General, and the words of the first Dialogue
    // paragraph below it dragged into it; undo and redo checked and everything undone. Answers the
    // paragraphs that stand above the one that followed the emptied line, the dragged words written "D".
    // Where the speech was, the text's end may follow it or another paragraph: that place is not compared.
    QList<Paragraph> speechDraggedIn(const FirstLinePlace& place)
    {
        const int index = emptyTheFirstLine(place);
        CanvasField& field = scriptField();
        const int emptiedLine = field.SelStart;
        const QList<Paragraph> emptied = paragraphs(field);
        qsizetype speech = index + 1;
        while (speech < emptied.size() && emptied[speech].element != Dialogue)
            ++speech;
        EXPECT_LT(speech, emptied.size()) << "no speech follows";
        if (speech >= emptied.size())
            return {};
        const QString words = emptied[speech].text;
        const int start = static_cast<int>(field.Text().indexOf(words, emptiedLine - 1)) + 1;
        dragText(field, start, static_cast<int>(words.size()), emptiedLine);
        const QList<Paragraph> dragged = paragraphs(field);
        expectUndoneAndRedone(emptied, dragged);
        undoAll();
        const qsizetype grown = dragged.size() - emptied.size();
        EXPECT_EQ(dragged.mid(speech + 1 + grown), emptied.mid(speech + 1)) << "a later paragraph changed";
        // What lands in the emptied line's place stands above the paragraph that followed it.
        const QString below = emptied.value(index + 1).text;
        qsizetype end = index;
        while (end < dragged.size() && dragged[end].text != below)
            ++end;
        QList<Paragraph> landed = dragged.mid(index, end - index);
        for (Paragraph& paragraph : landed)
            paragraph.text.replace(words, QStringLiteral("D"));
        return landed;
    }
};

#define EMPTIED_LINE_ELEMENT_SCENARIO(name)                                                                  \
    WRITER_SCENARIO_OF(EmptiedLineElementSession, EmptiedLineElement, name)

// Each element given to the selection goes to both paragraphs alike at every place; a Parenthetical's
// brackets go around the lower one's words, the emptied line staying empty, and come off again with the
// next element.
EMPTIED_LINE_ELEMENT_SCENARIO(aSelectionFromTheEmptiedLineTakesTheElementAlikeAtEveryStep)
{
    const QList<int> givings[] = {
        {Action}, {Character}, {Dialogue}, {Parenthetical}, {Parenthetical, Action}};
    openSample(OutlinePages::outline);
    for (const QList<int>& elements : givings) {
        SCOPED_TRACE(::testing::PrintToString(elements));
        QList<Landing> seen;
        for (const FirstLinePlace& place : firstLinePlaces) {
            SCOPED_TRACE(place.name);
            seen.append(givenToTheSelection(place, elements));
            if (::testing::Test::HasFatalFailure())
                return;
        }
        for (qsizetype k = 1; k < seen.size(); ++k)
            EXPECT_EQ(seen[k], seen.first())
                << firstLinePlaces[k].name << ", against " << firstLinePlaces[0].name;
        const int last = elements.last();
        const QString lower = last == Parenthetical ? QStringLiteral("(W)") : QStringLiteral("W");
        EXPECT_EQ(seen.first().paragraphs, (QList<Paragraph>{{last, QString()}, {last, lower}}));
    }
}

// A speech's words dragged into the emptied line land alike at every place.
EMPTIED_LINE_ELEMENT_SCENARIO(aSpeechDraggedIntoTheEmptiedLineLandsAlikeAtEveryStep)
{
    openSample(OutlinePages::outline);
    QList<QList<Paragraph>> seen;
    for (const FirstLinePlace& place : firstLinePlaces) {
        SCOPED_TRACE(place.name);
        seen.append(speechDraggedIn(place));
        if (::testing::Test::HasFatalFailure())
            return;
    }
    for (qsizetype k = 1; k < seen.size(); ++k)
        EXPECT_EQ(seen[k], seen.first())
            << firstLinePlaces[k].name << ", against " << firstLinePlaces[0].name;
}

} // namespace
