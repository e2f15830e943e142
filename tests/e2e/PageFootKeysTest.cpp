#include "OutlineFixture.h"
#include "WriterSession.h"
#include "support/LaidOutAnew.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/ScriptPage.h"
#include "undo/UndoableListbox.h"

#include <QList>

#include <algorithm>
#include <string>

using namespace LaidOutAnewCheck;

namespace {

// Where the records of a layout carry its marks: the forced page breaks the smart breaks placed, and the
// page starts, each with the identity its page holds.
struct Marks
{
    QList<int> forcedBreaks;
    QList<int> pageStarts;
};

Marks marksOf(const CanvasFieldModel& field)
{
    Marks marks;
    for (int p = 1; p <= field.propsBound(); ++p) {
        const CharacterFields& record = field.characterFields(p);
        if (record.forceBreak)
            marks.forcedBreaks << p;
        if (record.ID() != noPageMark)
            marks.pageStarts << p;
    }
    return marks;
}

// Every mark of one layout is a mark of the other. The keys' passes may leave a forced break or a page
// identity on a record that no longer ends or starts a page, where a whole wrap leaves none.
bool marksWithin(const Marks& marks, const Marks& of)
{
    const auto within = [](const QList<int>& positions, const QList<int>& ofPositions) {
        return std::all_of(positions.cbegin(), positions.cend(),
                           [&ofPositions](int p) { return ofPositions.contains(p); });
    };
    return within(marks.forcedBreaks, of.forcedBreaks) && within(marks.pageStarts, of.pageStarts);
}

// The page starts' records hold the identities the page list gives their pages.
bool pageStartsHoldTheirPagesIdentities(const CanvasFieldModel& field)
{
    for (int line = 2; line < field.PageAtLine.size(); ++line) {
        const int page = field.PageAtLine[line];
        if (page > field.PageAtLine[line - 1] &&
            field.characterFields(field.nLines[line]).ID() != field.PageStartID.value(page))
            return false;
    }
    return true;
}

// The fixture's thirty-page script in four steps, some fifty pages with the smart breaks a first start
// has: a letter, a Return and a Backspace at the end of a page's last line or its first can move every
// later page break, and the keys' passes walk the pages after it.
class PageFootKeysSession : public WriterSession
{
protected:
    void play() override;

private:
    CanvasField& script() const { return *window().scriptPage().ScriptField; }

    void showView(bool fullScript, int stepRow);
    // From the line the caret is on, as the writer goes down the script from one page's edge to the next.
    void caretToLineEnd(int line);
    // A letter, a Backspace, a Return and a Backspace at the end of a line, each key checked.
    void keysAt(int line);
    void expectLaidOutAsAnew(const std::string& after);
    // The last line of each page and the first line of the page after it.
    QList<int> pageEdgeLines() const;
};

void PageFootKeysSession::showView(bool fullScript, int stepRow)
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
    ASSERT_GE(script().Pages, 6) << "the keys' passes walk a tail of several pages";
}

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

// Checked once the pause's deferred wrap has run, as the writer sees the pages after it.
void PageFootKeysSession::expectLaidOutAsAnew(const std::string& after)
{
    CanvasField& field = script();
    ASSERT_TRUE(waitUntil([&field] { return field.updateWrapPos == 0; })) << "the deferred wrap never ran";
    const LaidOutAnew laidOutAnew(field);
    const Layout typed = layoutOf(field);
    const Layout anew = layoutOf(laidOutAnew);
    ASSERT_TRUE(typed == anew) << after << ": " << firstDifference(field, typed, anew);
    EXPECT_TRUE(marksWithin(marksOf(laidOutAnew), marksOf(field)))
        << after << ": a whole wrap's forced break or page start unmarked";
    EXPECT_TRUE(pageStartsHoldTheirPagesIdentities(field)) << after;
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
    OutlineFixture::fill(window(), OutlineFixture::makeOutline(ScriptFixture::script(30), 4));
    settle();
    for (const bool fullScript : {true, false}) {
        SCOPED_TRACE(fullScript ? "full script" : "step by step");
        ASSERT_NO_FATAL_FAILURE(showView(fullScript, 3));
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
