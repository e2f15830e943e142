/*
 * Tests the menu behind a bevel button, where checkable rows move a check mark and action rows do
 * not. Rows are chosen either by triggering the menu's QAction, which reports through a posted
 * event, or by calling chooseRow directly. After a choice, SelectedMenu holds the row picked,
 * while CheckedMenu and MenuValue tell where the mark is.
 */
#include "controls/CustomBevelButton.h"

#include <QCoreApplication>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// The ZeruDezeri options button.
void fillOptions(CustomBevelButton& button)
{
    // The second text is the alternate caption and the last argument is 1 for a checkable row.
    // Separators count as rows, so "User View" is row 3 and "Hide Step Marker" row 6.
    button.addMenu("Isolate", "", 0);
    button.addMenu("Show All", "", 0);
    button.addMenu("-", "", 0);
    button.addMenu("User View", "", 1);
    button.addMenu("Reference View", "", 1);
    button.addMenu("-", "", 0);
    button.addMenu("Hide Step Marker", "Show Step Marker", 0);
    button.setMenuValue(3);
    button.CheckedMenu = 3;
}

// Reads the marks from the menu's own actions, so a second mark left behind would show up as well.
QList<int> checkedRows(CustomBevelButton& button)
{
    QList<int> rows;
    const QList<QAction*> actions = button.menu()->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (actions.at(i)->isChecked())
            rows << i;
    return rows;
}

} // namespace

TEST(CustomBevelButton, checkableAndActionRows)
{
    struct Case
    {
        int chosen;
        int checkedMenu;
        QList<int> checkMarks;
    };
    const Case cases[] = {
        {4, 4, {4}}, // a checkable row takes the mark
        {0, 3, {3}}, // an action row leaves it where it was
        {6, 3, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        CustomBevelButton button;
        fillOptions(button);
        int actions = 0;
        QObject::connect(&button, &CustomBevelButton::Action, [&] { ++actions; });
        button.menu()->actions().at(c.chosen)->trigger();
        EXPECT_EQ(actions, 0) << "the row ran inside the menu's own handler";
        // The choice is queued so that the handler runs after the menu has finished with it;
        // delivering the posted events by hand replaces a running event loop.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(button.SelectedMenu, c.chosen);
        EXPECT_EQ(button.CheckedMenu, c.checkedMenu);
        EXPECT_EQ(button.MenuValue(), c.checkedMenu);
        EXPECT_EQ(checkedRows(button), c.checkMarks);
    }
}

TEST(CustomBevelButton, afterAResetAnActionRowLeavesNoMark)
{
    CustomBevelButton button;
    fillOptions(button);
    // The reset also forgets the marked row 3. Without that, choosing an action row would try to
    // keep a mark on a row that the new menu of two does not have.
    button.resetMenu();
    button.addMenu("Isolate", "", 0);
    button.addMenu("User View", "", 1);
    button.chooseRow(0);
    EXPECT_EQ(button.MenuValue(), -1);
    EXPECT_TRUE(checkedRows(button).isEmpty());

    CustomBevelButton fresh; // CheckedMenu never set by the owner
    fresh.addMenu("Isolate", "", 0);
    fresh.addMenu("Show All", "", 0);
    // Row 1 is chosen, yet the mark lands on row 0: an action row puts the mark back at
    // CheckedMenu, which starts at 0 in a new button.
    fresh.chooseRow(1);
    EXPECT_EQ(checkedRows(fresh), QList<int>{0});
}

TEST(CustomBevelButton, alternateCaptions)
{
    CustomBevelButton button;
    fillOptions(button);
    button.chooseRow(6);
    // 2 selects the alternate caption and 1 the first one. The call acts on the row chosen last,
    // which is why chooseRow comes before it.
    button.setMenuText(2);
    EXPECT_EQ(button.menu()->actions().at(6)->text(), "Show Step Marker");
    button.setMenuText(1);
    EXPECT_EQ(button.menu()->actions().at(6)->text(), "Hide Step Marker");
    button.chooseRow(0);
    button.setMenuText(2);
    EXPECT_EQ(button.menu()->actions().at(0)->text(), "Isolate") << "no alternate caption: unchanged";
}
