#include "FirstLineSession.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QCoreApplication>

#include <functional>

// A step's first line emptied by a cut takes a paste and a completed cue as any emptied line does: the
// words pasted back make the step whole again, a speech pasted there and a name completed there give the
// paragraphs the same gesture gives in the emptied line below it, at step 1 and at a later step, step by
// step and in the full script.
namespace {

using namespace ElementTable;
using ProjectView::Paragraph;
using ProjectView::paragraphs;

class EmptiedLineSession : public FirstLineSession
{
protected:
    // The names a cue may take come in a list of their own.
    bool keepsCompletionInline() const override { return false; }

    // The gesture in the emptied first line of each place, given the element first, its edits undone after:
    // the paragraphs that took the line's place, the same at every place.
    QList<Paragraph> atEveryPlace(int element, const std::function<void(const FirstLinePlace&)>& gesture)
    {
        QList<QList<Paragraph>> seen;
        for (const FirstLinePlace& place : firstLinePlaces) {
            SCOPED_TRACE(place.name);
            toFirstLine(place);
            seen.append(inTheEmptiedLine(element, [&] { gesture(place); }));
            undoAll();
            if (::testing::Test::HasFatalFailure())
                return {};
        }
        for (qsizetype k = 1; k < seen.size(); ++k)
            EXPECT_EQ(seen[k], seen.first())
                << firstLinePlaces[k].name << ", against " << firstLinePlaces[0].name;
        return seen.first();
    }

    // The paragraphs that stand where paragraph index stood, the others expected as they were.
    static QList<Paragraph> inPlaceOf(const QList<Paragraph>& before, qsizetype index,
                                      const QList<Paragraph>& after)
    {
        const qsizetype added = after.size() - (before.size() - 1);
        EXPECT_GE(added, 0);
        if (added < 0)
            return after;
        EXPECT_EQ(after.mid(0, index), before.mid(0, index)) << "a paragraph above changed";
        EXPECT_EQ(after.mid(index + added), before.mid(index + 1)) << "a paragraph below changed";
        return after.mid(index, added);
    }

    // The gesture in the line the caret stands in, emptied by Delete (the clipboard keeps what it holds)
    // and given the element: the paragraphs that took the emptied line's place.
    QList<Paragraph> inTheEmptiedLine(int element, const std::function<void()>& gesture)
    {
        const int index = paragraphAtCaret();
        const QList<Paragraph> before = paragraphs(scriptField());
        selectTheParagraphsWords();
        press(Qt::Key_Delete);
        settle();
        chooseElement(element);
        // The offscreen platform hands the activation to the closed list once its own events run; on a
        // desktop the window stays in front.
        QCoreApplication::processEvents();
        activate(window());
        // A Parenthetical line shows its pair of brackets.
        const QString shown = element == Parenthetical ? QStringLiteral("()") : QString();
        EXPECT_EQ(paragraphs(scriptField()).value(index), (Paragraph{element, shown})) << "the emptied line";
        gesture();
        settle();
        return inPlaceOf(before, index, paragraphs(scriptField()));
    }
};

#define EMPTIED_LINE_SCENARIO(name) WRITER_SCENARIO_OF(EmptiedLineSession, EmptiedLineClipboard, name)

// The line's words cut and pasted back where they were: the step is whole again, and undo and redo give
// back each state.
EMPTIED_LINE_SCENARIO(aFirstLineCutAndPastedBackIsWhole)
{
    openSample(OutlinePages::outline);
    for (const FirstLinePlace& place : firstLinePlaces) {
        SCOPED_TRACE(place.name);
        toFirstLine(place);
        const QList<Paragraph> original = paragraphs(scriptField());
        selectTheParagraphsWords();
        ASSERT_TRUE(choose(QStringLiteral("EditCut")));
        settle();
        const QList<Paragraph> emptied = paragraphs(scriptField());
        ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
        settle();
        EXPECT_EQ(paragraphs(scriptField()), original);
        expectUndoneAndRedone(emptied, original);
        undoAll();
    }
}

struct PastedCase
{
    const char* name;
    // The element of the copied paragraph, and the one the emptied line is given.
    int copied;
    int line;
};

const PastedCase pastedCases[] = {
    {"a speech into an Action line", Dialogue, Action},
    {"a speech into a Parenthetical", Dialogue, Parenthetical},
    {"an Action line into a heading", Action, SceneHeading},
};

// A paragraph copied from step 1 and pasted into the emptied first line of each place: a copied speech
// fills an Action line with its cue and words.
EMPTIED_LINE_SCENARIO(aParagraphPastedIntoTheEmptiedFirstLineLandsAlikeAtEveryStep)
{
    openSample(OutlinePages::outline);
    for (const PastedCase& pasted : pastedCases) {
        SCOPED_TRACE(pasted.name);
        toFirstLine(firstLinePlaces[0]);
        const Paragraph copied = copyTheFirst(pasted.copied);
        const QList<Paragraph> landed = atEveryPlace(
            pasted.line, [this](const FirstLinePlace&) { ASSERT_TRUE(choose(QStringLiteral("EditPaste"))); });
        if (pasted.line == Action && pasted.copied == Dialogue) {
            EXPECT_EQ(landed.value(1), copied);
        }
    }
}

// A name learnt from a cue typed at the script's end, typed in part into the emptied line made a cue and
// taken from the list by Return: the cue holds the whole name and a Dialogue line opens below it.
EMPTIED_LINE_SCENARIO(aCueCompletedInTheEmptiedFirstLineTakesTheName)
{
    const Paragraph cue{Character, QStringLiteral("ZQUINN")};
    openSample(OutlinePages::outline);
    toFirstLine(firstLinePlaces[0]);
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_Return);
    chooseElement(Character);
    QCoreApplication::processEvents();
    activate(window());
    type(cue.text);
    press(Qt::Key_Return);
    settle();
    undoAll();
    const QList<Paragraph> completed = atEveryPlace(Character, [&](const FirstLinePlace&) {
        type(cue.text.left(3));
        settle();
        ASSERT_TRUE(CanvasFieldGlobals::ACOpen) << "the cue offered no names";
        press(Qt::Key_Return);
    });
    EXPECT_EQ(completed, (QList<Paragraph>{cue, {Dialogue, QString()}}));
}

} // namespace
