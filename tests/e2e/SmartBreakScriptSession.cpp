/*
 * Brings the script page to a known state and checks that the layout left by typed edits equals a
 * second one built from the same field. The fixture is filled first, then a view is shown, and the
 * check can follow each key. Its gtest fatal assertions return only from the helper they stand in,
 * so a caller has to test for them to stop as well.
 */
#include "SmartBreakScriptSession.h"

#include "OutlineFixture.h"
#include "support/LaidOutAnew.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/ScriptPage.h"
#include "undo/UndoableListbox.h"

#include <algorithm>

using namespace LaidOutAnewCheck;

RecordMarks recordMarksOf(const CanvasFieldModel& field)
{
    RecordMarks marks;
    // Positions count from 1, and the smaller bound keeps the loop within both the text and the
    // properties.
    const int last = std::min(field.textLength(), field.propsBound());
    for (int p = 1; p <= last; ++p) {
        const CharacterFields& record = field.characterFields(p);
        marks.lines.push_back(record.linenum);
        marks.lineStarts.push_back(record.lineStart);
        if (record.forceBreak)
            marks.forced << p;
    }
    for (int line = 2; line < field.PageAtLine.size(); ++line) {
        const int page = field.PageAtLine[line];
        // Only a line that opens a new page goes on, and one starting past the last record has no
        // record to read.
        if (page == field.PageAtLine[line - 1] || field.nLines[line] > last)
            continue;
        const PageMark id = field.characterFields(field.nLines[line]).ID();
        // Two unset marks would compare equal, so an unset one is ruled out first.
        if (id != noPageMark && id == field.PageStartID.value(page))
            marks.identifiedPages << page;
    }
    return marks;
}

std::string marksApart(const RecordMarks& typed, const RecordMarks& other)
{
    if (typed.forced != other.forced) {
        // Running to the longer list finds a missing entry too: {120, 300} against {120} reports
        // 300 against -1, which is no position.
        for (qsizetype k = 0; k < std::max(typed.forced.size(), other.forced.size()); ++k)
            if (typed.forced.value(k, -1) != other.forced.value(k, -1))
                return "forced breaks part at " + std::to_string(typed.forced.value(k, -1)) + " against " +
                       std::to_string(other.forced.value(k, -1));
    }
    if (typed.identifiedPages != other.identifiedPages)
        return "the pages holding their identity on their first record differ";
    // Reached by elimination, so it holds only for marks already found unequal.
    return "the records' lines or line starts differ";
}

CanvasField& SmartBreakScriptSession::script() const
{
    return *window().scriptPage().ScriptField;
}

void SmartBreakScriptSession::fillTheFixture()
{
    OutlineFixture::fill(window(), OutlineFixture::makeOutline(ScriptFixture::script(30), 4));
    settle();
}

void SmartBreakScriptSession::showView(bool fullScript)
{
    ASSERT_TRUE(
        choose(fullScript ? QStringLiteral("ScriptViewFullScript") : QStringLiteral("ScriptViewStepByStep")));
    settle();
    showPage(OutlinePages::outline);
    clickRow(*window().OutlineList, 3);
    showPage(OutlinePages::script);
    settle();
    ASSERT_EQ(script().FullContentMode, fullScript);
    ASSERT_TRUE(script().SmartBreaks);
    ASSERT_GE(script().Pages, 10) << "a key's pass pages a tail of several pages";
}

void SmartBreakScriptSession::expectLaidOutAsAnew(const std::string& after)
{
    CanvasField& field = script();
    // Both layouts are read after the wait, since a pending wrap could still change the field's
    // lines.
    ASSERT_TRUE(waitUntil([&field] { return field.updateWrapPos == 0; })) << "the deferred wrap never ran";
    const LaidOutAnew anew(field);
    const Layout typed = layoutOf(field);
    const Layout fresh = layoutOf(anew);
    ASSERT_TRUE(typed == fresh) << after << ": " << firstDifference(field, typed, fresh);
    const RecordMarks typedMarks = recordMarksOf(field);
    const RecordMarks freshMarks = recordMarksOf(anew);
    ASSERT_TRUE(typedMarks == freshMarks)
        << after << ", laid out anew: " << marksApart(typedMarks, freshMarks);
}
