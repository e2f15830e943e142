/*
 * Follows a search through the list: its word, results, view, row markers and left margin, from
 * setting it to hiding or restoring it. The fixture builds ten steps in a list that was opened
 * with its scroll bar attached, and each test makes its own. setSearch, updateSearch, showResults
 * and hideResults are then compared by which parts of that state they change. Methods::smartView
 * is shared by the whole program, so the tests that depend on it set it before searching.
 */
#include "controls/ListCanvas.h"

#include "app/MethodsState.h"
#include "controls/StandInScriptStyle.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace {

const QChar T(9);

// A hierarchical list of ten steps with its scroll bar, opened as the main window's list is.
struct SearchFixture
{
    SearchFixture()
    {
        host.resize(316, 200);
        canvas = new ListCanvas(&host);
        canvas->Hierarchical = true;
        canvas->setGeometry(0, 0, 300, 200);
        bar = new ListScrollbar(&host);
        bar->setGeometry(300, 0, 16, 200);
        // Connected before Event_Open, so that a setControls signal sent while the list opens
        // already finds its handler.
        QObject::connect(canvas, &ListCanvas::setControls, [this] { canvas->myScrollbar = bar; });
        canvas->Event_Open();
        for (int i = 0; i < 10; ++i)
            canvas->addRow(QString::number(i + 1) + QStringLiteral(". Step") + T +
                               QStringLiteral("one two three") + T + QStringLiteral("script") + T +
                               QStringLiteral("notes") + T,
                           false);
    }

    int expandedCount() const
    {
        int count = 0;
        for (const rowProps& row : canvas->rows)
            count += row.parent && row.expanded ? 1 : 0;
        return count;
    }

    // Declared first and therefore initialised first: the script style is installed before the
    // constructor body creates the list.
    const StandInScriptStyle& style = installStandInScriptStyle();
    QWidget host;
    ListCanvas* canvas = nullptr;
    ListScrollbar* bar = nullptr;
};

} // namespace

TEST(ListCanvasSearch, aSearchWithJumpOpensSelectsAndMarksItsSteps)
{
    SearchFixture f;
    Methods::smartView = QStringLiteral("User");
    // Step 0 is opened beforehand, so the count of one expanded step below proves that the jump
    // closed it as well as opening step 3.
    f.canvas->expandRow(0, false);
    f.canvas->setSearch(QStringLiteral("two"), 3, {3, 5, 42}, 2, true, false, true);
    EXPECT_EQ(f.canvas->viewIndex, 2);
    EXPECT_EQ(f.expandedCount(), 1);
    EXPECT_TRUE(f.canvas->rows[size_t(f.canvas->getRowIndex(3))].expanded);
    EXPECT_EQ(f.canvas->ListIndex, f.canvas->getRowIndex(3));
    EXPECT_TRUE(f.canvas->showRowPics);
    EXPECT_EQ(f.canvas->leftPadding, 50);
    // The list has indices 0 to 9, so 42 matches no step. It stays in the results but gets no
    // marker.
    EXPECT_EQ(f.canvas->searchResults, std::vector<int>({3, 5, 42}));
    // Each redraw marks the found steps that the list has; their lines never carry a marker.
    for (size_t p = 0; p < f.canvas->rows.size(); ++p) {
        const rowProps& row = f.canvas->rows[p];
        EXPECT_EQ(row.rowPicture != nullptr, row.parent && (row.index == 3 || row.index == 5)) << p;
    }
}

TEST(ListCanvasSearch, aReferenceOutlinesNotesShowInOutlineView)
{
    SearchFixture f;
    Methods::smartView = QStringLiteral("Reference");
    f.canvas->setSearch(QStringLiteral("two"), 1, {1}, 2, false, false, false);
    // View 2 was asked for, yet the reference setting brings up view 0. Without the jump no step
    // is opened either.
    EXPECT_EQ(f.canvas->viewIndex, 0);
    EXPECT_EQ(f.expandedCount(), 0);
    // The setting outlives the fixture, so it is put back for tests that run later in the same
    // process.
    Methods::smartView = QStringLiteral("User");
}

TEST(ListCanvasSearch, hidingForgetsTheSearchAndKeepsTheView)
{
    SearchFixture f;
    Methods::smartView = QStringLiteral("User");
    f.canvas->setSearch(QStringLiteral("two"), 2, {2, 4}, 1, false, false, true);
    f.canvas->hideResults(true);
    EXPECT_FALSE(f.canvas->showRowPics);
    EXPECT_TRUE(f.canvas->searchWord.isEmpty());
    EXPECT_TRUE(f.canvas->searchResults.empty());
    EXPECT_EQ(f.canvas->leftPadding, f.canvas->defaultLM);
    EXPECT_EQ(f.canvas->viewIndex, 1);
    for (const rowProps& row : f.canvas->rows)
        EXPECT_EQ(row.rowPicture, nullptr);

    // An empty word leaves search mode too.
    f.canvas->updateSearch(QStringLiteral("two"), {1}, 1, false, false, false);
    f.canvas->setSearch(QString(), -1, {}, 1, false, false, false);
    EXPECT_FALSE(f.canvas->showRowPics);
    EXPECT_TRUE(f.canvas->searchResults.empty());
}

TEST(ListCanvasSearch, storedResultsComeBackWithoutANewSearch)
{
    SearchFixture f;
    f.canvas->updateSearch(QStringLiteral("two"), {1, 2}, 0, false, true, true);
    // Switching the markers off narrows the margin but keeps the results, unlike hideResults,
    // which empties them. That is why showResults can bring them back without being given a word.
    f.canvas->setRowPics(false);
    EXPECT_EQ(f.canvas->leftPadding, f.canvas->defaultLM);
    EXPECT_EQ(f.canvas->searchResults, std::vector<int>({1, 2}));
    f.canvas->showResults(true);
    EXPECT_TRUE(f.canvas->showRowPics);
    EXPECT_EQ(f.canvas->leftPadding, 50);
    EXPECT_TRUE(f.canvas->matchCase);

    // A stored search without a word clears word and results but leaves the markers' switch.
    f.canvas->updateSearch(QString(), {3}, 0, false, false, true);
    EXPECT_TRUE(f.canvas->showRowPics);
    EXPECT_EQ(f.canvas->leftPadding, 50);
    EXPECT_TRUE(f.canvas->searchResults.empty());
}
