#include "OutlineFixture.h"
#include "WriterSession.h"
#include "support/LaidOutAnew.h"
#include "support/LayoutChecks.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/ScriptPage.h"
#include "undo/UndoableListbox.h"

#include <QList>

#include <string>

using namespace LaidOutAnewCheck;

namespace {

// The fixture's thirty-page script in four steps, some fifty pages on the program's own margins, paged with
// the smart breaks a first start has: a cue, a heading or a speech that would end a page moves overleaf
// with what it keeps with, so a line added or taken away at a page's foot can move every later page break.
class SmartBreakKeysSession : public WriterSession
{
protected:
    void play() override;

private:
    CanvasField& script() const { return *window().scriptPage().ScriptField; }

    void showView(bool fullScript, int stepRow);
    void caretToParagraphEnd(int position);
    // A Return and a Backspace at a paragraph's end, each key checked.
    void keysAt(int position);
    void expectLaidOutAsAnew(const std::string& after);
    // The paragraph ends on the last line of a page, from the field's middle on.
    QList<int> pageEndBreaks() const;
};

void SmartBreakKeysSession::showView(bool fullScript, int stepRow)
{
    ASSERT_TRUE(
        choose(fullScript ? QStringLiteral("ScriptViewFullScript") : QStringLiteral("ScriptViewStepByStep")));
    settle();
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, stepRow);
    showPage(OutlinePages::script);
    settle();
    ASSERT_EQ(script().FullContentMode, fullScript);
    ASSERT_TRUE(script().SmartBreaks);
    ASSERT_GE(script().Pages, 6) << "the keys' pass pages a tail of several pages";
}

void SmartBreakKeysSession::caretToParagraphEnd(int position)
{
    CanvasField& field = script();
    const int line = field.getLine(position);
    const bool fromTheTop = line < field.lines / 2;
    press(fromTheTop ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
    for (int k = 0; field.currentline != line && k < 5'000; ++k)
        press(fromTheTop ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(field.currentline, line);
    press(Qt::Key_End);
    ASSERT_EQ(field.SelStart, position);
}

void SmartBreakKeysSession::keysAt(int position)
{
    SCOPED_TRACE("the paragraph ending at " + std::to_string(position));
    ASSERT_NO_FATAL_FAILURE(caretToParagraphEnd(position));
    press(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("a Return"));
    press(Qt::Key_Backspace);
    ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("a Backspace over the Return"));
}

// Checked once the pause's deferred wrap has run, as the writer sees the pages after it.
void SmartBreakKeysSession::expectLaidOutAsAnew(const std::string& after)
{
    CanvasField& field = script();
    ASSERT_TRUE(waitUntil([&field] { return field.updateWrapPos == 0; })) << "the deferred wrap never ran";
    const Layout typed = layoutOf(field);
    const Layout anew = layoutOf(LaidOutAnew(field));
    ASSERT_TRUE(typed == anew) << after << ": " << firstDifference(field, typed, anew);
}

QList<int> SmartBreakKeysSession::pageEndBreaks() const
{
    const CanvasField& field = script();
    QList<int> ends;
    for (int line = field.lines / 2; line + 1 < field.lines; ++line) {
        const int end = field.nLines[line + 1] - 1;
        if (field.PageAtLine[line + 1] > field.PageAtLine[line] && field.Text().at(end - 1) == paragraphBreak)
            ends << end;
    }
    return ends;
}

// The writer's Return and Backspace at the foot of every page of the script's last half, in the full
// script and in the last step on its own: after every key the lines and pages are those the same text
// gets laid out anew.
void SmartBreakKeysSession::play()
{
    OutlineFixture::fill(window(), OutlineFixture::makeOutline(ScriptFixture::script(30), 4));
    settle();
    for (const bool fullScript : {true, false}) {
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        ASSERT_NO_FATAL_FAILURE(showView(fullScript, 3));
        ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("the view's own layout"));
        const QList<int> ends = pageEndBreaks();
        ASSERT_FALSE(ends.isEmpty()) << "no page ends with a paragraph";
        // Each pair of keys leaves the text as it was, so the ends found first still end pages.
        for (const int end : ends)
            ASSERT_NO_FATAL_FAILURE(keysAt(end));
    }
}

} // namespace

TEST(SmartBreakKeys, returnAndBackspaceAtPageFeetPageAsAnew)
{
    WriterSession::run<SmartBreakKeysSession>("SmartBreakKeys.returnAndBackspaceAtPageFeetPageAsAnew");
}
