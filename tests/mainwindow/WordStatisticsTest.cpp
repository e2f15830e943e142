/*
 * Counts words and characters, first for single texts, then for a whole window. The collected
 * figures cover the current step, the selection and the whole outline, with title and content
 * added together. The current step is counted from its fields, so typing that has not reached the
 * list is included.
 */
#include "StepFieldsFixture.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/WordStatistics.h"

namespace {

using WordStatisticsTest = StepFieldsFixture;

TEST(WordStatisticsText, wordsAndCharactersWithoutSpaces)
{
    struct Case
    {
        const char* text;
        int words;
        int characters;
    };
    // A full stop or hyphen inside a text parts words and an apostrophe does not. Spaces are not
    // counted but the paragraph break is: 4 + 5 + 1 + 2 + 5 = 17.
    const Case cases[] = {
        {"INT. HOUSE\rHe runs.", 4, 17},
        {"   ", 0, 0},
        {"", 0, 0},
        {"don't", 1, 5},
        {"well-known", 2, 10},
        {"3.5", 2, 3},
        {"\xF0\x9D\x90\x80", 1, 1}, // a letter beyond the basic plane is one character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WordStatisticsCount::countText(QString::fromUtf8(c.text)),
                  (WordCounts{c.words, c.characters}));
    }
}

TEST_F(WordStatisticsTest, titleAndContentCountApartAndTheCurrentStepIsNumberedFromOne)
{
    makeSteps(5, 2);
    list->setCell(2, 1, QStringLiteral("The End"));
    list->setCell(2, 3, QStringLiteral("Fade out."));
    list->setCell(2, 6, QString());
    // The cells were changed directly, so the fields have to be loaded again before counting.
    window->setFieldsData(true, true);
    const WordStatistics stats = WordStatisticsCount::collect(*window);
    EXPECT_EQ(stats.stepNumber, 3);
    // "The End" has 2 words and 6 characters, "Fade out." 2 and 8.
    EXPECT_EQ(stats.stepOutline, (WordCounts{4, 14}));
    EXPECT_EQ(stats.stepScript, (WordCounts{0, 0}));
    EXPECT_EQ(stats.stepNotes, (WordCounts{2, 6}));
    // Four other steps of "Title n" and "Content n": four words and fourteen characters each.
    EXPECT_EQ(stats.outline, (WordCounts{4 + 4 * 4, 14 + 4 * 14}));
    EXPECT_EQ(stats.script, (WordCounts{4 * 2, 4 * 7}));
    EXPECT_EQ(stats.notes, (WordCounts{5 * 2, 5 * 6}));
}

TEST_F(WordStatisticsTest, noStepNoSelectionAndAnEmptyOutlineGiveZero)
{
    makeSteps(2, 0);
    {
        const FlagGuard building(Methods::ProcessingData, true);
        list->setListIndex(-1);
    }
    ASSERT_EQ(list->ListIndex(), -1);
    // The working field is shared by the whole program; cleared, it leaves no selection to count.
    CanvasFieldGlobals::WorkingCanvasField = nullptr;
    WordStatistics stats = WordStatisticsCount::collect(*window);
    EXPECT_EQ(stats.stepNumber, 0);
    EXPECT_EQ(stats.stepOutline, WordCounts{});
    EXPECT_EQ(stats.selection, WordCounts{});
    // The totals do not depend on a current step: two notes of 2 words and 6 characters.
    EXPECT_EQ(stats.notes, (WordCounts{4, 12}));

    list->DeleteAllRows();
    stats = WordStatisticsCount::collect(*window);
    EXPECT_EQ(stats.outline, WordCounts{});
    EXPECT_EQ(stats.notes, WordCounts{});
}
TEST_F(WordStatisticsTest, typingNotYetStoredAndTheFocusedSelectionAreCounted)
{
    makeSteps(1, 0);
    window->show();
    // Key focus needs an active window, and the selection is counted for the working field, which
    // is checked below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    CanvasField* title = window->stepFields().TitleField;
    title->setFocus();
    title->caret().SelectAll();
    QTest::keyClicks(title, QStringLiteral("Brand new words"));
    title->caret().SelectAll();
    ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField, title);
    const WordStatistics stats = WordStatisticsCount::collect(*window);
    EXPECT_EQ(stats.selection, (WordCounts{3, 13}));
    // The typed title gives 3 words and 13 characters; the untouched "Content 1" adds 2 and 8.
    EXPECT_EQ(stats.stepOutline, (WordCounts{3 + 2, 13 + 8}));
}

} // namespace
