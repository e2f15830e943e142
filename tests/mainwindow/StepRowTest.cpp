/*
 * Turns a step's characters into the text of one cell and back. A record holds name, four answers,
 * key and a selected flag. The key decides in both directions: a record whose key the dictionary
 * lacks is left out, and the name comes from the dictionary, not from the record. Reading must
 * also cope with empty and damaged cells.
 */
#include "mainwindow/StepRow.h"

#include <gtest/gtest.h>

namespace {

// R closes every record, the last one included, and F stands between fields. The expected cells
// are built from these, so the first test pins down their exact characters.
const QString R = StepRow::recordSeparator();
const QString F = StepRow::fieldSeparator();

Dictionary<QString> twoCharacters()
{
    Dictionary<QString> names;
    names.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Anna"));
    names.setValue(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Bob"));
    return names;
}

StepRow::StepCharacter character(const QString& name, const QString& key, bool selected,
                                 const QString& firstAnswer = QString())
{
    StepRow::StepCharacter row;
    row.name = name;
    // Only the first answer can be given; the other three stay empty.
    row.answers[0] = firstAnswer;
    row.key = key;
    row.selected = selected;
    return row;
}

} // namespace

TEST(StepRow, separatorsHoldANul)
{
    EXPECT_EQ(R, QStringLiteral("|") + QChar(0) + QStringLiteral("|"));
    EXPECT_EQ(F, QStringLiteral("^") + QChar(0) + QStringLiteral("^"));
    EXPECT_EQ(StepRow::newLevels(), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
}

TEST(StepRow, writtenRecordsTakeTheDictionaryNamesAndDropUnknownKeys)
{
    // The first row has an outdated name, the second an unknown key, and the third is in order.
    const QString cell = StepRow::writeCharacters(
        {character(QStringLiteral("Old name"), QStringLiteral("AAAAAAAAAA"), true, QStringLiteral("wants")),
         character(QStringLiteral("Gone"), QStringLiteral("ZZZZZZZZZZ"), false),
         character(QStringLiteral("Bob"), QStringLiteral("BBBBBBBBBB"), false)},
        twoCharacters());
    // Four separators follow "wants": three empty answers lie between it and the key.
    EXPECT_EQ(cell, QStringLiteral("Anna") + F + QStringLiteral("wants") + F + F + F + F +
                        QStringLiteral("AAAAAAAAAA") + F + QStringLiteral("1") + R + QStringLiteral("Bob") +
                        F + F + F + F + F + QStringLiteral("BBBBBBBBBB") + F + QStringLiteral("0") + R);
    EXPECT_TRUE(StepRow::writeCharacters({}, twoCharacters()).isEmpty());
}

// A NUL typed into an answer would cut the record in two when it is read back.
TEST(StepRow, aNulInsideAnAnswerIsDroppedAndTheRecordReadsBackWhole)
{
    // The answer contains a complete field separator and a complete record separator. Dropping the
    // two NULs leaves "a^^b||c", in which the carets and bars are ordinary text.
    const QString answer =
        QStringLiteral("a^") + QChar(0) + QStringLiteral("^b|") + QChar(0) + QStringLiteral("|c");
    const QString cell = StepRow::writeCharacters(
        {character(QStringLiteral("Anna"), QStringLiteral("AAAAAAAAAA"), true, answer)}, twoCharacters());
    const auto rows = StepRow::readCharacters(cell, twoCharacters());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].answers[0], QStringLiteral("a^^b||c"));
    EXPECT_EQ(rows[0].key, QStringLiteral("AAAAAAAAAA"));
    EXPECT_TRUE(rows[0].selected);
}

TEST(StepRow, readingSkipsUnknownKeysAndTakesCurrentNames)
{
    const QString cell = QStringLiteral("Annie") + F + QStringLiteral("1") + F + QStringLiteral("2") + F +
                         QStringLiteral("3") + F + QStringLiteral("4") + F + QStringLiteral("AAAAAAAAAA") +
                         F + QStringLiteral("0") + R + QStringLiteral("X") + F + F + F + F + F +
                         QStringLiteral("QQQQQQQQQQ") + F + QStringLiteral("1") + R + QStringLiteral("Bob") +
                         F + F + F + F + F + QStringLiteral("BBBBBBBBBB") + F + QStringLiteral("1") + R;
    const auto rows = StepRow::readCharacters(cell, twoCharacters());
    // The unknown record in the middle leaves no gap, so Bob is row 1, not 2. The assertion comes
    // first because the rows are indexed below.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].name, QStringLiteral("Anna"));
    EXPECT_EQ(rows[0].answers[3], QStringLiteral("4"));
    EXPECT_FALSE(rows[0].selected);
    EXPECT_EQ(rows[1].name, QStringLiteral("Bob"));
    EXPECT_TRUE(rows[1].selected);
    EXPECT_TRUE(StepRow::readCharacters(QString(), twoCharacters()).isEmpty());
    // Text without separators gives no row at all, rather than one with a name and nothing else.
    EXPECT_TRUE(StepRow::readCharacters(QStringLiteral("damaged"), twoCharacters()).isEmpty());
}
