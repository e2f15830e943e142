/*
 * Checks whole-word and case matching on single strings, then runs full searches over a three-row
 * outline and reads back the hits, the shown page and the message boxes. Results travel through
 * static Methods fields and the window, not through return values, so the fixture rebuilds the
 * list before each test and resets the search after it. A modal runner records the titles of
 * message boxes, so no test waits for a click.
 */
#include "../ShellFixture.h"

#include "app/MsgWindow.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

TEST(SmartSearchWords, wholeWordsAndCase)
{
    // A full stop, brackets and an underscore end a word, a tab does not: "art_x" matches
    // whole-word "art" while "art\tx" fails. With whole off, "start" matches by its last three
    // letters.
    const struct
    {
        const char* text;
        const char* word;
        bool whole, matchCase, found;
    } cases[] = {
        {"art", "art", true, false, true},     {"the art.", "art", true, false, true},
        {"(art)", "art", true, false, true},   {"start", "art", true, false, false},
        {"artist", "art", true, false, false}, {"art\tx", "art", true, false, false},
        {"art_x", "art", true, false, true},   {"start", "art", false, false, true},
        {"Bob", "bob", true, false, true},     {"Bob", "bob", true, true, false},
        {"ÉCOLE", "école", true, false, true}, {"ar", "art", false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SmartSearch::containsWord(QString::fromUtf8(c.text), QString::fromUtf8(c.word), c.whole,
                                            c.matchCase),
                  c.found)
            << c.text << " / " << c.word;
}

namespace {

class SmartSearchWindow : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        MsgWindow::setModalRunner([this](MsgWindow& box) { boxes << box.windowTitle(); });
        UndoableListbox& list = *window->OutlineList;
        // Held until SetUp returns, so filling the rows and selecting the first one both run with
        // ProcessingData set.
        const FlagGuard building(Methods::ProcessingData, true);
        list.DeleteAllRows();
        const char* titles[] = {"Opening", "The art show", "Gallery"};
        const char* contents[] = {"An artist arrives.", "Crowds.", "Her art, at last."};
        for (int i = 0; i < 3; ++i) {
            QStringList cells(12);
            cells[0] = QString::number(i + 1) + QLatin1Char('.');
            cells[1] = QString::fromUtf8(titles[i]);
            cells[3] = QString::fromUtf8(contents[i]);
            list.AddRow(cells);
        }
        list.setListIndex(0);
    }
    void TearDown() override
    {
        MsgWindow::setModalRunner({});
        SmartSearch::resetSmartSearch(*window);
        ShellFixture::TearDown();
    }
    QStringList boxes;
};

} // namespace

TEST_F(SmartSearchWindow, hitsAreListedOnceAndShownOnThePowerViewPage)
{
    SmartSearch::smartSearch(*window, "art", true, false, "Outline", true, "Menu");
    // Row 0 holds "artist", which is no whole-word match; row 1 matches in its title and row 2 in
    // its content.
    EXPECT_EQ(Methods::smartResults, QList<std::int32_t>({1, 2}));
    EXPECT_TRUE(Methods::showSmartSearch);
    EXPECT_EQ(Methods::lastSmartValue, "art");
    EXPECT_EQ(window->TabsPanel->currentIndex(), 7);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(SmartSearchWindow, refusalsAndMissesAreTold)
{
    Methods::refAvailable = false;
    // An empty word, a search with the fifth argument false while refAvailable is false, and a
    // miss raise one box each, in this order.
    SmartSearch::smartSearch(*window, "", true, false, "Outline", true, "FindWindow");
    SmartSearch::smartSearch(*window, "art", true, false, "Outline", false, "Menu");
    SmartSearch::smartSearch(*window, "sculpture", true, false, "Notes", true, "Menu");
    EXPECT_EQ(boxes,
              QStringList({"Can't SmartSearch.", "No Reference Files Available.", "SmartSearch Complete."}));
    EXPECT_FALSE(Methods::showSmartSearch);
    EXPECT_TRUE(Methods::lastSmartValue.isEmpty());
    boxes.clear();
    SmartSearch::smartSearch(*window, "sculpture", true, false, "Outline", true, "setFieldsData");
    EXPECT_TRUE(boxes.isEmpty()) << "a refill never asks";
}
