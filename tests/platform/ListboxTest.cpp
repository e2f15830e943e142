/*
 * Drives a Listbox through its own calls, through the tree widget beneath it and through simulated
 * clicks and keys, then checks rows, selection, check boxes, scrolling, column widths and painted
 * pixels. The tests build their lists locally, so no state passes from one to another. Folder rows
 * come from an ExpandRow handler that runs while setExpanded opens the folder, so it has to be
 * connected before that call. Tests that click or grab pixels size and show the list first, since
 * cell positions depend on its layout.
 */
#include "platform/Listbox.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"
#include "support/InkedRows.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

TEST(Listbox, rowsAreTheVisibleRowsFoldersIncluded)
{
    Listbox list(nullptr, 2);
    list.AddFolder("Act One");
    list.AddRow("Closing");
    // AddRow has no row argument, so where it puts a row depends on when it is called. Called from
    // this handler it fills the folder being opened, ahead of "Closing": Act One, Setup, Catalyst,
    // Closing.
    QObject::connect(&list, &Listbox::ExpandRow, [&](int row) {
        EXPECT_EQ(row, 0);
        list.AddRow("Setup");
        list.AddRow("Catalyst");
    });
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_TRUE(list.RowIsFolder(0));

    list.setExpanded(0, true);
    EXPECT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.Cell(1, 0), "Setup");
    EXPECT_EQ(list.Cell(3, 0), "Closing");
    list.setListIndex(3);
    EXPECT_EQ(list.ListIndex(), 3);

    // The selection follows the row and not its number: "Closing" is row 3 while the folder is
    // open and row 1 once the two rows above it are gone.
    list.setExpanded(0, false);
    EXPECT_EQ(list.ListCount(), 2) << "a closed folder's rows are gone";
    EXPECT_EQ(list.ListIndex(), 1);
}

TEST(Listbox, addRowsAppendsInOrderAlsoIntoAnOpeningFolder)
{
    Listbox list;
    list.AddFolder("Act One");
    list.AddRows({"Closing", "Tag"});
    QObject::connect(&list, &Listbox::ExpandRow, [&](int) { list.AddRows({"Setup", "Catalyst"}); });
    list.setExpanded(0, true);
    // An empty list adds nothing; a blank row from it would show up as a sixth entry in the
    // comparison below.
    list.AddRows({});
    QStringList rows;
    for (int row = 0; row < list.ListCount(); ++row)
        rows << list.Cell(row, 0);
    EXPECT_EQ(rows, QStringList({"Act One", "Setup", "Catalyst", "Closing", "Tag"}));
}

// The rows a list knows once they were read take rows appended after them, and rows added anywhere else.
TEST(Listbox, rowsAddedAfterTheRowsWereReadStandInTheirPlaces)
{
    Listbox list;
    // Reads every row through ListCount and Cell. Calling it between additions is the point,
    // because each later addition then meets a list whose rows have already been looked up.
    const auto rows = [&] {
        QStringList texts;
        for (int row = 0; row < list.ListCount(); ++row)
            texts << list.Cell(row, 0);
        return texts;
    };
    list.AddRow("b");
    EXPECT_EQ(rows(), QStringList({"b"}));
    list.AddRows({"d", "e"});
    EXPECT_EQ(rows(), QStringList({"b", "d", "e"}));
    list.InsertRow(0, "a");
    // Row numbers count what is there at the time of the call: after "a" went in the rows are a,
    // b, d, e, so 2 puts "c" before "d".
    list.InsertRow(2, "c");
    EXPECT_EQ(rows(), QStringList({"a", "b", "c", "d", "e"}));
    QObject::connect(&list, &Listbox::ExpandRow, [&](int) { list.AddRows({"f1", "f2"}); });
    list.AddFolder("f");
    EXPECT_EQ(rows().size(), 6);
    list.setExpanded(5, true);
    // The folder is still open, but its handler has returned, so "g" goes to the top level behind
    // "f2" and not into the folder.
    list.AddRow("g");
    EXPECT_EQ(rows(), QStringList({"a", "b", "c", "d", "e", "f", "f1", "f2", "g"}));
}

TEST(Listbox, changeFiresForEverySelectionChangeAlsoByCode)
{
    Listbox list;
    for (const char* text : {"a", "b", "c"})
        list.AddRow(text);
    // Attached after the rows are added, so the counts below begin with the first selection.
    QSignalSpy change(&list, &Listbox::Change);
    list.setListIndex(1);
    EXPECT_EQ(change.count(), 1);
    list.setListIndex(1);
    EXPECT_EQ(change.count(), 2) << "the same row again is selected again";
    // Removing the selected row is a change too, and it leaves nothing selected instead of moving
    // on to a neighbour.
    list.RemoveRow(1);
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(list.ListIndex(), -1);
    list.setListIndex(7);
    EXPECT_EQ(list.ListIndex(), -1) << "a row past the end selects nothing";
    list.setEnableDragReorder(true);
    list.setListIndex(0);
    // The rows are now a, c, and dropping "a" at 1 makes them c, a. The count goes from 3 to 5
    // over three calls: selecting row 0 and the drop add one each, while row 7 added none because
    // nothing was selected before or after it.
    list.dropSelectedRowAt(1);
    EXPECT_EQ(change.count(), 5) << "the dropped row is selected in its new place";
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.Cell(1, 0), QStringLiteral("a"));
}

// Selected by code in a list that takes several rows: the row is the one the framework lists first, the
// earliest selected, past the rows that are disabled or hidden.
TEST(Listbox, theSelectedRowIsTheFirstTheFrameworkLists)
{
    Listbox list(nullptr, 2);
    for (const char* text : {"a", "b", "c", "d", "e"})
        list.AddRow(text);
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    // Goes to the selection model with Select and no Clear, so each call adds a row to the
    // selection where setListIndex would choose a single one. Rows extends it over both columns.
    const auto select = [&](int row) {
        list.selectionModel()->select(list.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // The framework's own answer as a row number, -1 when it lists nothing, for comparison with
    // ListIndex.
    const auto frameworksFirst = [&] {
        const QList<QTreeWidgetItem*> selected = list.selectedItems();
        return selected.isEmpty() ? -1 : list.indexOfTopLevelItem(selected.first());
    };
    select(3);
    select(1);
    // Row 3 was selected before row 1, so it comes first although it stands lower in the list.
    EXPECT_EQ(list.ListIndex(), 3);
    list.topLevelItem(3)->setDisabled(true);
    EXPECT_EQ(list.ListIndex(), 1);
    // Enabled again before it is hidden, so that being hidden is the only reason left for passing
    // over row 3.
    list.topLevelItem(3)->setDisabled(false);
    list.topLevelItem(3)->setHidden(true);
    EXPECT_EQ(frameworksFirst(), 1);
    EXPECT_EQ(list.ListIndex(), 1);
    list.clearSelection();
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST(Listbox, checkBoxCellsFollowTheirOwnOrTheColumnType)
{
    struct Case
    {
        int cellType;
        int columnType;
        bool checkbox;
    };
    // The cell's own type decides unless it is TypeDefault, which leaves the choice to the column.
    // So TypeNormal in a check box column has no box, while TypeDefault in the same column has
    // one.
    const Case cases[] = {
        {Listbox::TypeCheckbox, Listbox::TypeNormal, true},
        {Listbox::TypeDefault, Listbox::TypeCheckbox, true},
        {Listbox::TypeNormal, Listbox::TypeCheckbox, false},
        {Listbox::TypeDefault, Listbox::TypeDefault, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cellType * 10 + c.columnType);
        Listbox list(nullptr, 2);
        list.AddRow("x");
        list.setColumnType(0, c.columnType);
        list.setCellType(0, 0, c.cellType);
        EXPECT_EQ(list.isCheckboxCell(0, 0), c.checkbox);
    }
}

TEST(Listbox, cellActionIsTheUsersOnly)
{
    Listbox list(nullptr, 2);
    list.setColumnType(0, Listbox::TypeCheckbox);
    list.AddRow(QStringList{"", "title"});
    QSignalSpy action(&list, &Listbox::CellAction);
    list.setCellCheck(0, 0, true);
    list.setCell(0, 1, "new title");
    list.setRowTag(0, 5);
    EXPECT_EQ(action.count(), 0);
    // Set on the tree item and not through setCellCheck, so the list takes it for the user's doing
    // and reports row 0, column 0. The three setters above change the same row without a report.
    list.topLevelItem(0)->setCheckState(0, Qt::Unchecked); // what a click in the box does
    ASSERT_EQ(action.count(), 1);
    EXPECT_EQ(action.at(0), QVariantList({0, 0}));
    EXPECT_FALSE(list.CellCheck(0, 0));
    EXPECT_EQ(list.Cell(0, 0), "") << "text and check are separate";
}

// The writer ticks a box with a click in it or with Space on its row, and unticks it the same way; the
// list's own cells open no editor for it.
TEST(Listbox, aClickOrSpaceTurnsACheckBoxOverAndTellsTheOwner)
{
    Listbox list(nullptr, 2);
    list.setColumnType(0, Listbox::TypeCheckbox);
    list.setColumnWidth(0, 25);
    list.AddRow(QStringList{"", "first"});
    list.AddRow(QStringList{"", "second"});
    list.resize(200, 100);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy action(&list, &Listbox::CellAction);
    // Asks the style where it draws the box in row 1, since the place differs from style to style
    // and a click elsewhere in the cell need not hit it. The check indicator feature has to be
    // set, or the style lays the cell out without a box.
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualRect(list.model()->index(1, 0));
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QPoint box =
        list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list).center();

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(list.CellCheck(1, 0));
    EXPECT_EQ(action.count(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box);
    EXPECT_FALSE(list.CellCheck(1, 0));
    // Space acts on the current row, so row 1 is made current first. Selecting it reports no cell
    // action: two clicks and one Space make the 3 expected below.
    list.setListIndex(1);
    QTest::keyClick(&list, Qt::Key_Space);
    EXPECT_TRUE(list.CellCheck(1, 0));
    EXPECT_EQ(action.count(), 3);
    EXPECT_FALSE(list.CellCheck(0, 0));

    // A double click on plain text is the usual way into a tree's cell editor, which would appear
    // as a QLineEdit among the list's children.
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                       list.visualRect(list.model()->index(1, 1)).center());
    EXPECT_EQ(list.findChild<QLineEdit*>(), nullptr) << "an editor opened";
    EXPECT_EQ(list.Cell(1, 1), "second");
}

TEST(Listbox, aClickOrAKeyNeverScrollsTheListSideways)
{
    // A tick-box column and a title column wider than the list, as a task list lays itself out.
    Listbox list(nullptr, 2);
    list.setColumnType(0, Listbox::TypeCheckbox);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The columns take 25 + 300 = 325 pixels in a list 220 wide, so there is room to scroll
    // sideways. The click below lands in the middle of the second column, at about 25 + 150 = 175,
    // which is in view, yet the column's right edge is not.
    list.setColumnWidths(QStringLiteral("25,300"));
    for (int row = 0; row < 30; ++row)
        list.AddRow(QStringList{"", QStringLiteral("task %1").arg(row)});
    list.resize(220, 100);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(1, 1)).center());
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
    // End goes to the last of 30 rows, far below a list 100 high, so it has to scroll down while
    // the sideways position stays 0.
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.ListIndex(), 29);
    EXPECT_GT(list.ScrollPosition(), 0) << "the row still comes into view";
    EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
}

TEST(Listbox, insertRemoveAndBounds)
{
    Listbox list;
    list.AddRow("b");
    list.InsertRow(0, "a");
    list.InsertRow(2, "c"); // the row count appends
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.Cell(0, 0) + list.Cell(1, 0) + list.Cell(2, 0), "abc");
    // With three rows the last is 2, so 3 is one past the end. Removing or reading outside the
    // rows throws, unlike setListIndex, which takes such a row as selecting nothing.
    EXPECT_THROW(list.RemoveRow(3), RuntimeException);
    EXPECT_THROW(list.Cell(-1, 0), RuntimeException);
    list.DeleteAllRows();
    EXPECT_EQ(list.ListCount(), 0);
}

TEST(Listbox, scrollPositionIsTheTopRow)
{
    Listbox list;
    // At most three rows of 20 fit into 60 pixels, so with 20 rows position 4 is well within
    // reach. The point at y = 2 below lies inside whichever row is at the top.
    list.resize(100, 60);
    list.setDefaultRowHeight(20);
    for (int row = 0; row < 20; ++row)
        list.AddRow(QString::number(row));
    list.show();
    list.setScrollPosition(4);
    EXPECT_EQ(list.ScrollPosition(), 4);
    EXPECT_EQ(list.itemAt(QPoint(5, 2))->text(0), "4");
}

namespace {

// The leftmost column of the first row where the text's dark pixels lie.
int firstInkColumn(Listbox& list)
{
    // Columns form the outer loop, so the first dark pixel found is the leftmost one. The inner
    // loop stops at the row height to keep to the first row; -1 means that nothing dark was drawn.
    const QImage shot = list.viewport()->grab().toImage();
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < list.DefaultRowHeight(); ++y)
            if (qGray(shot.pixel(x, y)) < 128)
                return x;
    return -1;
}

} // namespace

TEST(Listbox, aRightAlignedColumnDrawsItsTextAtTheRightEdgeWhoeverPaintsTheBackground)
{
    for (const bool ownBackground : {false, true}) {
        Listbox list;
        list.resize(200, 60);
        list.setDefaultRowHeight(20);
        // The only column takes the full width, so its right edge is the list's. The bounds 40 and
        // 150 leave room for margins in a list 200 wide.
        list.setColumnWidths(QStringLiteral("*"));
        if (ownBackground)
            list.CellBackgroundPaintHandler = [](QPainter& g, int, int) {
                g.fillRect(QRect(0, 0, 400, 40), Qt::white);
                return true;
            };
        list.AddRow(QStringLiteral("8"));
        list.show();
        const int left = firstInkColumn(list);
        list.setColumnAlignment(0, Qt::AlignRight);
        EXPECT_LT(left, 40) << ownBackground;
        EXPECT_GT(firstInkColumn(list), 150) << ownBackground;
    }
}

// A width of 0 hides a column (the scene list's numbers while scenes are not numbered) until it is given one.
TEST(Listbox, aColumnHiddenByAWidthOfZeroComesBackWithAWidth)
{
    // The zero width is given once before the list is first shown and once after, and the column
    // must come back the same way in both.
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst);
        Listbox list(nullptr, 3);
        list.resize(200, 60);
        if (shownFirst)
            list.show();
        list.setColumnWidths(QStringLiteral("75,0,*"));
        EXPECT_TRUE(list.isColumnHidden(1));
        list.show();
        list.setColumnWidths(QStringLiteral("75,40,*"));
        EXPECT_FALSE(list.isColumnHidden(1));
        EXPECT_EQ(list.columnWidth(1), 40);
        EXPECT_EQ(list.columnWidth(0), 75);
    }
}

// Headed columns keep their designed widths while every heading fits; a narrower list gives each shown
// column its heading whole and the rest to the "*" column, so none is cut or pushed off the right edge.
TEST(Listbox, headedColumnsKeepTheirDesignUntilAHeadingWouldBeCut)
{
    // The fixed columns take 145 + 60 + 60 = 265. At 420 that leaves 155 for "Description", at 300
    // only 35, too little for the heading, and at 218 the fixed columns alone are too wide.
    for (const int width : {420, 300, 218}) {
        SCOPED_TRACE(width);
        Listbox list(nullptr, 5);
        list.setTextSize(12);
        list.setHeadings({QStringLiteral("Section"), QStringLiteral("Start"), QStringLiteral("Length"),
                          QStringLiteral("Description")});
        list.setColumnWidths(QStringLiteral("145,60,60,*,0"));
        // Adds what the frame takes, the difference between list and viewport, so that the
        // viewport itself is as wide as the case says.
        list.resize(width + list.width() - list.viewport()->width(), 100);
        list.show();
        QHeaderView& header = *list.header();
        const bool designFits = width == 420;
        EXPECT_EQ(header.sectionSize(0) == 145, designFits);
        int right = 0;
        for (int column = 0; column < 4; ++column) {
            EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << column;
            right += header.sectionSize(column);
        }
        // The four shown columns fill the viewport exactly, with no gap and nothing past the right
        // edge; the fifth, of width 0, stays hidden and takes no share.
        EXPECT_EQ(right, list.viewport()->width());
        EXPECT_TRUE(list.isColumnHidden(4));
    }
}

namespace {

const QString accentsAndTails = QStringLiteral("ÉÑÜ gjpqy");

} // namespace

// The accents over capitals and the tails below the baseline stand whole in their row, whether the style
// or the owner paints the row and whatever height the owner asked for.
TEST(Listbox, aRowShowsTheWholeInkOfItsText)
{
    struct Case
    {
        const char* font;
        int size;
        int defaultRowHeight;
        bool ownBackground;
    };
    // Needed only for its Graphics, which measures text; nothing is drawn on it, so one pixel will
    // do.
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextFont = QStringLiteral("System");
    g.TextSize = 12;
    // A row height as an owner would work it out from the measured text: the cast drops any
    // fraction, then 2 is added.
    const int textHeightRows = static_cast<int>(g.TextHeight()) + 2;
    const Case cases[] = {
        {"Arial", 12, 0, false},
        {"System", 12, textHeightRows, true},
        {"System", 12, textHeightRows, false},
        {"Courier", 16, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.font << " " << c.size << " rows " << c.defaultRowHeight
                                        << (c.ownBackground ? " own background" : ""));
        Listbox list;
        list.resize(300, 120);
        list.setTextFont(QString::fromLatin1(c.font));
        list.setTextSize(c.size);
        // A height of 0 in the table means that the list keeps the row height it chooses itself.
        if (c.defaultRowHeight > 0)
            list.setDefaultRowHeight(c.defaultRowHeight);
        if (c.ownBackground)
            list.CellBackgroundPaintHandler = [](QPainter& p, int, int) {
                p.fillRect(QRect(0, 0, 400, 60), Qt::white);
                return true;
            };
        list.AddRow(accentsAndTails);
        list.AddRow(accentsAndTails);
        list.show();
        const QImage shot = list.viewport()->grab().toImage();
        const QRect row = list.visualItemRect(list.topLevelItem(0));
        // Taken near the right end of the row, clear of the short text at the left, so it shows
        // the background whoever painted it. Pixel rows that differ from it count as ink, and a
        // cut accent or tail makes the count fall short.
        const QColor background = shot.pixelColor(row.right() - 2, row.center().y());
        EXPECT_EQ(inkedRows(shot, row, background).count(), wholeInkRows(accentsAndTails, list.font()));
    }
}
