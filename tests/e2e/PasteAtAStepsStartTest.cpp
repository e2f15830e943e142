#include "FirstLineSession.h"

#include "editor/ElementTable.h"
#include "mainwindow/OutlinePages.h"

// A paragraph copied with its format and pasted at the very start of a step's first line, which drops the
// break the copy opens with: at step 1 and at a later step, step by step and in the full script, undo and
// redo give back the whole project as it stood before and after the paste.
namespace {

using namespace ElementTable;

class PasteAtAStepsStartSession : public FirstLineSession
{
protected:
    // Pasted at the start of the place's first line, as written or emptied by Delete, then undone and
    // redone: the project after each against the project before and after the paste.
    void pasteUndoneAndRedone(const FirstLinePlace& place, bool emptied)
    {
        toFirstLine(place);
        if (emptied) {
            selectTheParagraphsWords();
            press(Qt::Key_Delete);
            settle();
        }
        const QStringList before = storedContent();
        toFirstLine(place);
        ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
        settle();
        const QStringList pasted = storedContent();
        ASSERT_NE(pasted, before) << "the paste changed nothing";
        undo();
        settle();
        const QStringList undone = ProjectView::content(window());
        EXPECT_EQ(undone, before) << "after Undo:" << linesThatDiffer(before, undone);
        redo();
        settle();
        const QStringList redone = ProjectView::content(window());
        EXPECT_EQ(redone, pasted) << "after Redo:" << linesThatDiffer(pasted, redone);
        undoAll();
    }
};

#define PASTE_AT_A_STEPS_START_SCENARIO(name)                                                                \
    WRITER_SCENARIO_OF(PasteAtAStepsStartSession, PasteAtAStepsStart, name)

// A cue alone, and a speech, which brings its cue along.
PASTE_AT_A_STEPS_START_SCENARIO(undoAndRedoGiveBackTheProjectAtEveryStep)
{
    openSample(OutlinePages::outline);
    for (const int copied : {Character, Dialogue}) {
        SCOPED_TRACE(testing::Message() << "copied element " << copied);
        toFirstLine(firstLinePlaces[0]);
        copyTheFirst(copied);
        for (const FirstLinePlace& place : firstLinePlaces) {
            for (const bool emptied : {false, true}) {
                SCOPED_TRACE(testing::Message() << place.name << (emptied ? ", the line emptied" : ""));
                pasteUndoneAndRedone(place, emptied);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
}

} // namespace
