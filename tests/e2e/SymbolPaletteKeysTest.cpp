#include "ShownWindow.h"
#include "WriterSession.h"

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CellClickListbox.h"
#include "editor/SymbolWindow.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QImage>
#include <QPushButton>

// Edit > Insert Symbol used from the keyboard alone: the arrows choose a cell, which is shown and scrolled
// into view, Return and Alt with Insert's key put it into the field, and Escape closes the palette.

namespace {

struct Arrow
{
    const char* what;
    Qt::Key key;
    int times;
    // The chosen cell after the presses; -1 is the grid's last row, or the last row's last character.
    int row;
    int column;
};

// The chosen cell in view and drawn as chosen: grey inside its grid lines.
void expectShown(CellClickListbox& grid, int row, int column)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, column));
    ASSERT_TRUE(grid.viewport()->rect().contains(cell)) << "the chosen cell is out of view";
    const QImage shown = grid.viewport()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(cell.topLeft() + QPoint(3, 3)), QColor(128, 128, 128))
        << "not drawn as chosen";
}

} // namespace

WRITER_SCENARIO(SymbolPaletteKeys, theArrowsChooseACellThatTheKeysInsert)
{
    CanvasField& title = *window().stepFields().TitleField;
    showPage(OutlinePages::outline);
    clickToEnd(title);
    type(QStringLiteral("Hall"));
    ASSERT_TRUE(choose(QStringLiteral("EditInsertSymbol")));
    ASSERT_TRUE(waitUntil([] { return shownWindow<SymbolWindow>() != nullptr; })) << "no palette shown";
    auto& palette = static_cast<SymbolWindow&>(*shownWindow<SymbolWindow>());
    CellClickListbox& grid = *palette.SymbolListbox;
    activate(palette);
    ASSERT_EQ(focused(), &grid);

    // The last row holds what is left over from the rows of 16 before it.
    const int lastRow = grid.ListCount() - 1;
    int lastColumn = 0;
    while (lastColumn + 1 < grid.ColumnCount() && !grid.Cell(lastRow, lastColumn + 1).isEmpty())
        ++lastColumn;
    ASSERT_LT(lastColumn, 15) << "the last row is full: no empty cell to keep out of";
    const Arrow arrows[] = {
        {"the first arrow chooses the first cell", Qt::Key_Right, 1, 0, 0},
        {"Left stops at the first cell", Qt::Key_Left, 1, 0, 0},
        {"Right goes on into the next row", Qt::Key_Right, 17, 1, 1},
        {"Left goes back into the row before", Qt::Key_Left, 2, 0, 15},
        {"Down stops above the empty cells", Qt::Key_Down, 40, lastRow - 1, 15},
        {"Right stops at the last character", Qt::Key_Right, 40, -1, -1},
        {"Up keeps the column", Qt::Key_Up, 1, lastRow - 1, -1},
    };
    for (const Arrow& a : arrows) {
        SCOPED_TRACE(a.what);
        for (int press = 0; press < a.times; ++press)
            this->press(a.key);
        const int row = a.row == -1 ? lastRow : a.row;
        const int column = a.column == -1 ? lastColumn : a.column;
        EXPECT_EQ(std::pair(grid.SelectedRow, grid.SelectedColumn), std::pair(row, column));
        expectShown(grid, row, column);
    }

    const QString symbol = grid.Cell(grid.SelectedRow, grid.SelectedColumn);
    ASSERT_FALSE(symbol.isEmpty()) << "no cell chosen";
    const QString before = title.Text();
    press(Qt::Key_Return);
    EXPECT_TRUE(waitUntil([&] { return title.Text() == before + symbol; })) << "Return inserted nothing";
    press(Qt::Key_I, Qt::AltModifier);
    EXPECT_TRUE(waitUntil([&] { return title.Text() == before + symbol + symbol; }))
        << "Alt+I inserted nothing";

    ASSERT_TRUE(palette.isVisible());
    press(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([] { return !Methods::symbolOpen && shownWindow<SymbolWindow>() == nullptr; }))
        << "Escape left the palette open";
}
