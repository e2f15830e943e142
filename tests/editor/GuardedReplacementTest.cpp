/*
 * Checks which text takes the place of a selection that touches parentheticals, so that brackets
 * and paragraph breaks still fit around it, or that the edit goes back to the caller. Each row
 * gives a selection and what lies at its ends; check loads it, fills a GuardedReplacement by hand,
 * calls prepare and compares the replacement, its seam break and the caret. One test types an x
 * over the selections, the other deletes them.
 */
#include "TypingFieldHost.h"

#include "editor/GuardedReplacement.h"

#include <gtest/gtest.h>

namespace {

constexpr int P = 4; // Parenthetical
constexpr int D = 5; // Dialogue

// a1 b2 (3 c4 d5 )6 br7 (8 e9 f10 )11 br12 g13 h14 br15
const char* const brackets = "ab(cd)|(ef)|gh|";
// br1 (2 a3 b4 )5 br6 c7 d8 br9
const char* const leadingBreak = "|(ab)|cd|";
// (1 a2 b3 br4 (5 d6 )7 br8
const char* const openBefore = "(ab|(d)|";
// (1 a2 b3 br4 c5 d6 br7
const char* const unclosed = "(ab|cd|";

// Selections by where they lie: inside parentheticals, from another element into one, out of one, or
// neither.
struct Row
{
    const char* row;
    const char* text;
    // Counted from 1, as in the maps above the texts: 7 with length 6 in brackets runs from the
    // break at 7 through the break at 12.
    int start;
    int length;
    // Told by the row and not read from the text, so one selection can stand for several cases:
    // the break at 7 in brackets gives "x|" from Dialogue into a parenthetical, but "x)|" inside
    // parentheticals across steps.
    int startElement;
    int endElement;
    // This alone can decide a case: typing over 4 and 5 in brackets gives "x)|(" when set and goes
    // back to the caller when not.
    bool spansSteps;
    const char* replacement; // "|" for a break; nullptr when the edit goes back to the caller
    // Counted back from the replacement's end: 1 for "x)|", 2 for "x|(". It is 0 when no break
    // follows the edit, as in "|(x)", whose break comes first.
    int breakOffset;
    int caret;
};

void check(const Row& r, bool typing)
{
    SCOPED_TRACE(r.row);
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    host.load(para(QString::fromLatin1(r.text)), r.start, r.length);
    CanvasField& f = *host.field;
    // Declared before edit, which takes its address, so that it outlives it.
    std::shared_ptr<ChangeAction> none;
    GuardedReplacement edit(f, typing, typing ? QStringLiteral("x") : QString(), QString(), &none);
    edit.startElement = r.startElement;
    edit.endElement = r.endElement;
    edit.spansSteps = r.spansSteps;
    // The caret a plain edit would leave, which prepare moves past brackets it adds: for "(x)|"
    // put in at 8 it goes from 9 to 10.
    edit.caretTarget = f.SelStart + (typing ? 1 : 0);
    const bool prepared = edit.prepare();
    // A row handed back ends here, so its zeros for break and caret are not compared.
    if (!r.replacement) {
        EXPECT_FALSE(prepared);
        return;
    }
    ASSERT_TRUE(prepared);
    EXPECT_EQ(edit.replacement(), para(QString::fromLatin1(r.replacement)));
    EXPECT_EQ(edit.seamBreak(), r.breakOffset);
    EXPECT_EQ(edit.caretTarget, r.caret);
}

} // namespace

TEST(GuardedReplacement, typingRows)
{
    // What the selection leaves standing decides the brackets. From 8 the '(' goes too, so "(x)|"
    // brings both back; from 9 it stays, and "x)|" only closes it.
    const Row rows[] = {
        {"inside: a whole parenthetical with the break before", brackets, 7, 6, P, P, false, "x|", 1, 8},
        {"inside: a whole parenthetical from its '('", brackets, 8, 5, P, P, false, "(x)|", 1, 10},
        {"inside: through a ')' and its break", brackets, 9, 4, P, P, false, "x)|", 1, 10},
        {"inside: a lone break at the start", leadingBreak, 1, 1, P, P, false, "(x)|", 1, 3},
        {"inside: from a break at the start", leadingBreak, 1, 3, P, P, false, "|(x)", 0, 4},
        {"inside: from a break to the end", brackets, 12, 4, P, P, false, "|(x)", 0, 15},
        {"inside: to the end", brackets, 13, 3, P, P, false, "(x)", 0, 15},
        {"inside: across steps", brackets, 4, 2, P, P, true, "x)|(", 2, 5},
        {"inside: across steps before a '('", brackets, 7, 1, P, P, true, "x)|", 1, 8},
        {"inside: before a '('", openBefore, 2, 3, P, P, false, "x)|", 1, 3},
        {"inside: over a break that no ')' closes", unclosed, 2, 3, P, P, false, "x)|(", 2, 6},
        {"inside: mid-paragraph to mid-paragraph in one step", brackets, 4, 2, P, P, false, nullptr, 0, 0},
        {"into: from a break before a '('", brackets, 7, 1, D, P, false, "x|", 1, 8},
        {"into: before a ')'", brackets, 4, 2, D, P, false, "x|(", 2, 7},
        {"into: before text", brackets, 1, 1, D, P, false, "x|(", 2, 2},
        {"into: to the end", brackets, 13, 3, D, P, false, nullptr, 0, 0},
        {"into: before a '('", brackets, 2, 1, D, P, false, "x|", 1, 3},
        {"into: before a break", brackets, 5, 2, D, P, false, "x", 0, 6},
        {"out of: keeping an unclosed '('", brackets, 8, 3, P, D, false, "x)|", 1, 10},
        {"out of: from the break before a parenthetical", brackets, 7, 5, P, D, false, "|(x)|", 1, 10},
        {"out of: a whole parenthetical", brackets, 8, 4, P, D, false, "(x)|", 1, 10},
        {"neither", brackets, 1, 2, D, D, false, "x|", 1, 2},
    };
    for (const Row& r : rows)
        check(r, true);
}

TEST(GuardedReplacement, deletingRows)
{
    // With nothing typed, a parenthetical taken from its '(' leaves a bare break and no empty
    // pair. If the '(' at 8 stays, ")|" closes it and the caret at 9 stands between the two.
    // Deleting the break at 7 from Dialogue puts it back and moves the caret to 9, behind the next
    // '('.
    const Row rows[] = {
        {"inside: a whole parenthetical with the break before", brackets, 7, 6, P, P, false, "|", 1, 7},
        {"inside: a whole parenthetical from its '('", brackets, 8, 5, P, P, false, "|", 1, 8},
        {"inside: through a ')' and its break", brackets, 9, 4, P, P, false, ")|", 1, 9},
        {"inside: from a break at the start", leadingBreak, 1, 3, P, P, false, "|(", 2, 3},
        {"inside: across steps", brackets, 4, 2, P, P, true, ")|(", 2, 4},
        {"inside: across steps before a '('", brackets, 7, 1, P, P, true, ")|", 1, 7},
        {"inside: before a '('", openBefore, 2, 3, P, P, false, ")|", 1, 2},
        {"inside: over a break that no ')' closes", unclosed, 2, 3, P, P, false, ")|(", 2, 5},
        {"into: from a break before a '('", brackets, 7, 1, D, P, false, "|", 1, 9},
        {"into: from a ')'", brackets, 6, 2, D, P, false, "|(", 2, 9},
        {"into: before text", brackets, 4, 2, D, P, false, "|(", 2, 4},
        {"into: before a '('", brackets, 2, 1, D, P, false, "|", 1, 2},
        {"out of: keeping an unclosed '('", brackets, 8, 3, P, D, false, ")|", 1, 9},
        {"out of: from the break before a parenthetical", brackets, 7, 5, P, D, false, "|", 1, 7},
        {"out of: after a ')'", brackets, 7, 1, P, D, false, "|", 1, 7},
        {"neither", brackets, 1, 2, D, D, false, "|", 1, 1},
    };
    for (const Row& r : rows)
        check(r, false);
}
