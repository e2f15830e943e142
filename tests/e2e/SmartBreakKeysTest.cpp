#include "SmartBreakScriptSession.h"
#include "support/LayoutChecks.h"

#include "editor/CanvasField.h"

#include <QList>

#include <string>

namespace {

// A line added or taken away at a page's foot can move every later page break.
class SmartBreakKeysSession : public SmartBreakScriptSession
{
protected:
    void play() override;

private:
    void caretToParagraphEnd(int position);
    // A Return and a Backspace at a paragraph's end, each key checked.
    void keysAt(int position);
    // The paragraph ends on the last line of a page, from the field's middle on.
    QList<int> pageEndBreaks() const;
};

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
    fillTheFixture();
    for (const bool fullScript : {true, false}) {
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        ASSERT_NO_FATAL_FAILURE(showView(fullScript));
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
