/*
 * Checks the copy of the title page field that TitlePageText::snapshot hands over: the text, a
 * list of records with a blank one at index 0, and a count that leaves out that blank. One test
 * fills the field with distinctive values to see which are carried over and which are reset; the
 * other gives an empty field and outputs that already hold something.
 */
#include "output/TitlePageText.h"

#include "editor/CanvasFieldModel.h"
#include "editor/RecordEdits.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

TEST(TitlePageText, theSnapshotTakesFreshFormatsAndABlankFirstRecord)
{
    CanvasFieldModel field;
    charProps fieldTemplate;
    fieldTemplate.bold = true;
    fieldTemplate.setElement(3);
    fieldTemplate.textcolor = 0xff0000;
    RecordEdits(field).assign({});
    // The field's own record 0 is bold with element 3, so a snapshot that copied it would differ
    // from the blank record expected at index 0.
    RecordEdits(field).append(fieldTemplate);
    charProps edited;
    edited.italic = true;
    edited.setLM(QStringLiteral("0.00"));
    edited.setRM(QStringLiteral("1.25"));
    edited.setLinespacing(1.0f);
    edited.setSpacebefore(2);
    edited.linenum = 7;
    // These and the line number, ID, word length and step number are set to values that stand out,
    // because the copy must come back without them.
    edited.lineStart = edited.forceBreak = edited.misSpelled = true;
    edited.setID(9);
    edited.wordLength = 4;
    edited.stepNumber = 9;
    RecordEdits(field).append(edited);
    RecordEdits(field).append(edited);
    field.setTextValue(QStringLiteral("Ab"));

    QString titleData;
    QList<charProps> TPProps;
    // No valid count is -1, so the 2 expected below has to come from the call.
    int TPCount = -1;
    TitlePageText::snapshot(field, titleData, TPProps, TPCount);
    EXPECT_EQ(titleData, QStringLiteral("Ab"));
    ASSERT_EQ(TPCount, 2);
    ASSERT_EQ(TPProps.size(), 3);
    EXPECT_FALSE(TPProps.at(0).bold) << "element 0 is blank, not the field's template";
    EXPECT_EQ(storedFormat(TPProps.at(0)).element, 0);
    // Index 2 is the record of "b", as character k counted from 1 has record k.
    const charProps& copy = TPProps.at(2);
    EXPECT_TRUE(copy.italic);
    EXPECT_EQ(storedFormat(copy).LM, QStringLiteral("0.00"));
    EXPECT_EQ(storedFormat(copy).RM, QStringLiteral("1.25"));
    EXPECT_EQ(storedFormat(copy).linespacing, 1.0f);
    EXPECT_EQ(storedFormat(copy).spacebefore, 2);
    EXPECT_EQ(copy.linenum, 0);
    EXPECT_FALSE(copy.lineStart || copy.forceBreak || copy.misSpelled);
    EXPECT_EQ(copy.ID(), noPageMark);
    EXPECT_EQ(copy.wordLength, 0);
    EXPECT_EQ(copy.stepNumber, 0);

    TPProps[1].bold = true;
    EXPECT_FALSE(field.characterFields(1).bold) << "the field's records are only read";
}

// The outputs start with old text, five records and a count of 4, which shows that a snapshot
// replaces what they held and does not add to it.
TEST(TitlePageText, anEmptyFieldGivesOnlyTheBlankRecord)
{
    CanvasFieldModel field;
    RecordEdits(field).assign({});
    RecordEdits(field).append(charProps{});
    QString titleData = QStringLiteral("old");
    QList<charProps> TPProps(5);
    int TPCount = 4;
    TitlePageText::snapshot(field, titleData, TPProps, TPCount);
    EXPECT_TRUE(titleData.isEmpty());
    EXPECT_EQ(TPProps.size(), 1);
    EXPECT_EQ(TPCount, 0);
}
