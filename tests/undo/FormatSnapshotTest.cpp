#include "undo/FormatSnapshot.h"

#include <gtest/gtest.h>

TEST(FormatSnapshot, keepsTheFourteenFieldsOfEveryRecord)
{
    FormatSnapshot snapshot;
    charProps first;
    first.bold = first.underline = first.isLineBreak = true;
    first.textcolor = 0x123456;
    first.alignment = 2;
    first.element = 7;
    first.spacebefore = 3;
    first.linespacing = 1.5F;
    first.LM = "1.25";
    first.RM = "0.50";
    first.stepNumber = 300;
    first.ID = "not kept";
    charProps second;
    second.italic = second.strikeout = second.hasStyle = true;
    second.LM = "0.50";
    second.RM = "1.25";
    snapshot.append(first);
    snapshot.append(second);
    ASSERT_EQ(snapshot.size(), 2);
    const charProps a = snapshot.at(0);
    EXPECT_TRUE(a.bold && a.underline && a.isLineBreak);
    EXPECT_FALSE(a.italic || a.strikeout || a.hasStyle);
    EXPECT_EQ(a.textcolor, 0x123456u);
    EXPECT_EQ(a.alignment, 2);
    EXPECT_EQ(a.element, 7);
    EXPECT_EQ(a.spacebefore, 3);
    EXPECT_EQ(a.linespacing, 1.5F);
    EXPECT_EQ(a.LM, "1.25");
    EXPECT_EQ(a.RM, "0.50");
    EXPECT_EQ(a.stepNumber, 300);
    EXPECT_TRUE(a.ID.isEmpty());
    const charProps b = snapshot.at(1);
    EXPECT_TRUE(b.italic && b.strikeout && b.hasStyle);
    EXPECT_FALSE(b.bold || b.isLineBreak);
    EXPECT_EQ(b.LM, "0.50");
    EXPECT_EQ(b.RM, "1.25");
}
