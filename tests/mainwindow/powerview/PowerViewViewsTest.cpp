/*
 * Stores the expanded steps, selection and view of a step list under a view's name and restores
 * them after the list is refilled. The stored state lives in Methods, outside the list, with one
 * list of expanded rows each for User and Reference and a single lastViewIndex. A test stores,
 * calls fill to rebuild the rows, then restores and compares.
 */
#include "mainwindow/powerview/PowerViewViews.h"
#include "app/MethodsState.h"
#include "controls/ListCanvas.h"

#include <gtest/gtest.h>

namespace {

// A step list of ten steps, opened as the PowerView page's is.
struct ViewFixture : ::testing::Test
{
    ViewFixture()
    {
        host.resize(316, 200);
        canvas = new ListCanvas(&host);
        canvas->Hierarchical = true;
        canvas->setGeometry(0, 0, 300, 200);
        bar = new ListScrollbar(&host);
        // Connected before Event_Open, so that the scrollbar is handed over if the signal comes
        // while the canvas opens.
        QObject::connect(canvas, &ListCanvas::setControls, [this] { canvas->myScrollbar = bar; });
        canvas->Event_Open();
        fill();
        // This state outlasts a fixture, so each test starts by clearing what an earlier one
        // stored.
        Methods::resetPV("User");
        Methods::resetPV("Reference");
        Methods::lastViewIndex = 0;
        Methods::smartResults.clear();
    }
    void fill()
    {
        canvas->reset(false);
        for (int i = 0; i < 10; ++i)
            canvas->addRow(QString::number(i + 1) + ". Step\toutline\tscript\tnotes\t", false);
    }
    std::vector<int> expanded() const
    {
        std::vector<int> indexes;
        for (const rowProps& row : canvas->rows)
            if (row.parent && row.expanded)
                indexes.push_back(row.index);
        return indexes;
    }
    QWidget host;
    ListCanvas* canvas = nullptr;
    ListScrollbar* bar = nullptr;
};

} // namespace

TEST_F(ViewFixture, thereAndBackKeepsExpandedStepsSelectionAndView)
{
    canvas->expandRow(2, false);
    canvas->expandRow(6, false);
    canvas->ListIndex = 3;
    canvas->setView(2, false);
    Methods::storeExpanded(*canvas, "User");
    EXPECT_EQ(Methods::userExpanded, QList<std::int32_t>({2, 6}));
    EXPECT_EQ(Methods::lastViewIndex, 2);

    fill();
    // The Reference restore shows view 0 but must leave the stored index at 2, because the User
    // restore below still has to bring view 2 back.
    Methods::restoreExpanded(*canvas, "Reference", true);
    EXPECT_EQ(canvas->viewIndex, 0) << "a reference outline has no notes";
    EXPECT_TRUE(expanded().empty());

    fill();
    Methods::restoreExpanded(*canvas, "User", true);
    EXPECT_EQ(expanded(), std::vector<int>({2, 6}));
    EXPECT_EQ(canvas->ListIndex, 3);
    EXPECT_EQ(canvas->viewIndex, 2);
}

TEST_F(ViewFixture, aStaleUserPageExpandsNothingButKeepsItsPlace)
{
    canvas->expandRow(4, false);
    canvas->ListIndex = 4;
    Methods::storeExpanded(*canvas, "User");
    fill();
    // The false marks the stored rows as out of date: row 4 stays collapsed but is selected again.
    Methods::restoreExpanded(*canvas, "User", false);
    EXPECT_TRUE(expanded().empty());
    EXPECT_EQ(canvas->ListIndex, 4);
}

TEST_F(ViewFixture, forgettingAViewKeepsTheLastViewIndex)
{
    canvas->expandRow(1, false);
    canvas->setView(1, false);
    Methods::storeExpanded(*canvas, "Reference");
    EXPECT_EQ(Methods::refExpanded, QList<std::int32_t>({1}));
    // Stored under User as well, so that resetPV has an entry to clear.
    Methods::storeExpanded(*canvas, "User");
    Methods::resetPV("User");
    EXPECT_TRUE(Methods::userExpanded.isEmpty());
    EXPECT_EQ(Methods::lastViewIndex, 1);
    fill();
    Methods::restoreExpanded(*canvas, "Other", true);
    EXPECT_TRUE(expanded().empty()) << "only User and Reference expand";
}
