#include "SmartBreakScriptSession.h"

#include "editor/CanvasField.h"

#include <QList>

#include <string>

namespace {

// A letter, a Return and a Backspace at the end of a page's last line or its first can move every later
// page break, and the keys' passes walk the pages after it.
class PageFootKeysSession : public SmartBreakScriptSession
{
protected:
    void play() override;

private:
    // From the line the caret is on, as the writer goes down the script from one page's edge to the next.
    void caretToLineEnd(int line);
    // A letter, a Backspace, a Return and a Backspace at the end of a line, each key checked.
    void keysAt(int line);
    // The last line of each page and the first line of the page after it.
    QList<int> pageEdgeLines() const;
};

void PageFootKeysSession::caretToLineEnd(int line)
{
    CanvasField& field = script();
    for (int k = 0; field.currentline != line && k < 5'000; ++k)
        press(field.currentline < line ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(field.currentline, line);
    press(Qt::Key_End);
}

void PageFootKeysSession::keysAt(int line)
{
    SCOPED_TRACE("at the end of line " + std::to_string(line));
    ASSERT_NO_FATAL_FAILURE(caretToLineEnd(line));
    type(QStringLiteral("x"));
    ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("a letter"));
    press(Qt::Key_Backspace);
    ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("a Backspace over the letter"));
    press(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("a Return"));
    press(Qt::Key_Backspace);
    ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("a Backspace over the Return"));
}

QList<int> PageFootKeysSession::pageEdgeLines() const
{
    const CanvasField& field = script();
    QList<int> lines;
    for (int line = 2; line < field.lines; ++line) {
        if (field.PageAtLine[line] > field.PageAtLine[line - 1])
            lines << line - 1 << line;
    }
    return lines;
}

// The writer's keys at the last line and the first line of every page, in the full script and in the last
// step on its own: after every key the lines, pages and marks are those the same text gets laid out anew.
void PageFootKeysSession::play()
{
    fillTheFixture();
    for (const bool fullScript : {true, false}) {
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        ASSERT_NO_FATAL_FAILURE(showView(fullScript));
        ASSERT_NO_FATAL_FAILURE(expectLaidOutAsAnew("the view's own layout"));
        // Each set of keys leaves the text as it was, so the lines found first still edge pages.
        for (const int line : pageEdgeLines())
            ASSERT_NO_FATAL_FAILURE(keysAt(line));
    }
}

} // namespace

TEST(PageFootKeys, lettersReturnsAndBackspacesAtPageEdgesLayOutAsAnew)
{
    WriterSession::run<PageFootKeysSession>(
        "PageFootKeys.lettersReturnsAndBackspacesAtPageEdgesLayOutAsAnew");
}
