/*
 * Exercises the window and list helpers on real Qt widgets: the modified mark, minimising,
 * bringing to front, the proxy file in the title bar and the visibility of a list row. Most of
 * them read state that Qt sets up when a widget is shown, so the order of show, resize and scroll
 * matters in these tests. Nil arguments are checked in a table of calls, each of which must raise
 * a RuntimeException that names the method.
 */
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "platform/Listbox.h"
#include "platform/RuntimeException.h"
#include "support/TestEnvironment.h"

#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

using namespace UtilityModule;

TEST(UtilityModuleWindows, platformTests)
{
    EXPECT_TRUE(macTargetOS());
    EXPECT_FALSE(winTargetOS());
}

TEST(UtilityModuleWindows, modifiedMarkFollowsTheProject)
{
    QWidget window;
    // Qt puts its modified mark where "[*]" stands, and warns when a window is marked as modified
    // without that placeholder in its title.
    window.setWindowTitle(QStringLiteral("Story[*]"));
    for (const bool modified : {true, false}) {
        Methods::ProjectModified = modified;
        SetWindowModified(&window);
        EXPECT_EQ(window.isWindowModified(), modified);
    }
}

TEST(UtilityModuleWindows, nilWindowsAndListsFailWithTheirTrails)
{
    // The trails are compared letter by letter, and their spelling differs from the C++ names in
    // places, as in "IsMinimized" for isMinimized.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { isMinimized(nullptr); }, "\rUtilities.IsMinimized"},
        {[] { SetWindowModified(nullptr); }, "\rUtilities.setWindowModified"},
        {[] { SetProxyCreatorAndType(nullptr); }, "\rUtilities.setProxyCreatorAndType"},
        {[] { IsRowVisible(nullptr, 0, -1); }, "\rUtilities.IsRowVisible"},
    };
    for (const auto& [call, trail] : cases) {
        try {
            call();
            ADD_FAILURE() << "no failure for " << trail;
        } catch (const RuntimeException& failure) {
            EXPECT_EQ(failure.kind(), RuntimeException::Kind::NilObject);
            // Takes just as many characters from the end as the trail has, so the text before it
            // does not matter.
            EXPECT_EQ(failure.Message.right(static_cast<qsizetype>(strlen(trail))), QLatin1String(trail));
        }
    }
}

TEST(UtilityModuleWindows, bringToFrontShowsTheWindowAndIgnoresNil)
{
    // Unlike the calls in the table above, this one accepts nil and must return without an
    // exception.
    BringToFront(nullptr);
    QWidget window;
    BringToFront(&window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(isMinimized(&window));
    window.showMinimized();
    EXPECT_TRUE(isMinimized(&window));
}

TEST(UtilityModuleWindows, proxyFileOnlyForExistingFilesOfAPlatformWindow)
{
    const QString folder = TestEnvironment::makeFolder(QStringLiteral("proxy"));
    QWidget window;
    SetProxyAlias(&window, FolderItem(folder));
    EXPECT_TRUE(window.windowFilePath().isEmpty()) << "no platform window yet";

    // Showing the widget creates its platform window; before that, even an existing folder is not
    // taken as the proxy.
    window.show();
    // An empty item, a missing file and the root folder are all refused. They come before the
    // valid folder, so the path is still empty when each is tried.
    for (const FolderItem& unusable : {FolderItem(), FolderItem(folder + QStringLiteral("/missing.slp")),
                                       FolderItem(QStringLiteral("/"))}) {
        SetProxyAlias(&window, unusable);
        EXPECT_TRUE(window.windowFilePath().isEmpty());
    }
    SetProxyAlias(&window, FolderItem(folder));
    EXPECT_EQ(window.windowFilePath(), folder);

    SetProxyCreatorAndType(&window);
    EXPECT_TRUE(window.windowFilePath().isEmpty());
}

TEST(UtilityModuleWindows, rowVisibleCountsOneRowPastTheLastWholeOne)
{
    Listbox list;
    // In this mode the scroll bar counts rows rather than pixels, so a value of 10 puts row 10 at
    // the top.
    list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    for (int row = 0; row < 40; ++row) {
        list.AddRow({QString::number(row)});
        list.topLevelItem(row)->setSizeHint(0, QSize(50, 20));
    }
    list.resize(200, 100);
    list.show();
    list.verticalScrollBar()->setValue(10);
    // The table below is built on row 10 being at the top, so the test stops here if the layout
    // differs.
    ASSERT_EQ(list.indexAt(QPoint(0, 0)).row(), 10);

    // A first of -1 means the list's own top row, 10. Six rows count as visible from the first one
    // on: 10 to 15 here, and 12 to 17 when 12 is passed.
    const struct
    {
        int row;
        int first;
        bool visible;
    } cases[] = {
        {9, -1, false},  {10, -1, true}, {15, -1, true}, {16, -1, false},
        {11, 12, false}, {12, 12, true}, {17, 12, true}, {18, 12, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsRowVisible(&list, c.row, c.first), c.visible) << c.row << " from " << c.first;

    Listbox empty;
    EXPECT_FALSE(IsRowVisible(&empty, 0, 0));
}
