/*
 * Clears a selection through two routes, the command and the key, in a field with smart spacing,
 * and compares the text left with the expected one. A single undo must then restore the selection
 * together with any space taken along. Both routes share one table, and each run gets its own
 * host, so no selection or undo entry carries over.
 */
#include "TypingFieldHost.h"

#include <gtest/gtest.h>

namespace {

struct CutSpacingCase
{
    const char* name;
    QString before;
    // Counted from 1: in "one two three" the middle word is 5 to 7, and the space at 8 goes with
    // it, while the one at 4 stays.
    int start;
    int length;
    QString after;
};

// A selection cleared by the Clear command or by Backspace, smart spacing on: a space next to the selection
// goes with it only where the words on either side stay apart.
const CutSpacingCase cutSpacingCases[] = {
    {"the middle word takes the space after it", "one two three", 5, 3, "one three"},
    {"the last word takes the space in front", "one two three", 9, 5, "one two"},
    {"a word just inside a bracket takes the space after it", "(two three)", 2, 3, "(three)"},
    {"a break between two spaces takes one of them", "one | two", 5, 1, "one two"},
    {"a break after a full stop leaves the space after it", "a hard.| hard. at", 8, 1, "a hard. hard. at"},
    {"a break after a semicolon leaves the space after it", "rain in;| Smith", 9, 1, "rain in; Smith"},
    {"a break before a bracket leaves the space in front", "a hard. |(beat)", 9, 1, "a hard. (beat)"},
    {"a word set tight after a full stop leaves the space after it", "U.S.A is", 5, 1, "U.S. is"},
};

} // namespace

TEST(CutSpacing, aClearedSelectionNeverRunsTwoWordsIntoOne)
{
    for (const bool byBackspace : {false, true}) {
        for (const auto& c : cutSpacingCases) {
            SCOPED_TRACE(std::string(byBackspace ? "Backspace: " : "Clear: ") + c.name);
            TypingFieldHost host([](CanvasField& f) { f.SmartReplace = true; });
            host.load(para(c.before), c.start, c.length);
            if (byBackspace)
                host.key(Qt::Key_Backspace);
            else
                host.field->editing().Clear();
            EXPECT_EQ(host.field->Text(), para(c.after));
            EXPECT_TRUE(host.consistent());
            host.uMgr().Undo();
            EXPECT_EQ(host.field->Text(), para(c.before));
        }
    }
}
