#include "editor/ParagraphEdits.h"

#include <gtest/gtest.h>

// Two changes folded into one report, each in the positions of its own moment: the report's range covers
// both, its end in the positions after the second, and the delta is theirs together.
TEST(ParagraphEdits, changesFoldIntoOneRangeInTheLatestPositions)
{
    struct Change
    {
        qsizetype from, formerEnd, end;
    };
    struct Case
    {
        const char* name;
        Change first, second;
        qsizetype reportFirst, reportEnd, delta;
    };
    const Case cases[] = {
        {"the second far below the first", {10, 10, 12}, {50, 53, 50}, 10, 50, -1},
        {"the second far above the first", {50, 50, 52}, {10, 11, 14}, 10, 55, 5},
        {"the second inside the first", {10, 10, 20}, {12, 15, 13}, 10, 18, 8},
        {"the second over the first's end", {10, 12, 15}, {14, 20, 14}, 10, 14, -3},
        {"the second taking the first away", {10, 10, 15}, {8, 16, 8}, 8, 8, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParagraphEdits edits;
        edits.notePositions(c.first.from, c.first.formerEnd, c.first.end);
        edits.notePositions(c.second.from, c.second.formerEnd, c.second.end);
        EXPECT_EQ(edits.firstPosition(), c.reportFirst);
        EXPECT_EQ(edits.endPosition(), c.reportEnd);
        EXPECT_EQ(edits.positionDelta(), c.delta);
    }
}

TEST(ParagraphEdits, paragraphsRemovedAndInsertedFoldLikePositions)
{
    ParagraphEdits edits;
    edits.noteParagraphs(4, 1, 3);
    edits.noteParagraphs(20, 2, 1);
    EXPECT_EQ(edits.firstParagraph(), 4);
    // The 13 paragraphs between the two, then at 7 to 19, count among both.
    EXPECT_EQ(edits.removedParagraphs(), 1 + 13 + 2);
    EXPECT_EQ(edits.insertedParagraphs(), 3 + 13 + 1);
}
