#pragma once

#include "platform/Listbox.h"

// A list box in which the user picks single cells rather than rows. The chosen cell is drawn grey with
// white text; the list's own row highlight is hidden behind the cells' grid lines. The arrows move the
// choice from cell to cell over the cells that hold text, the first arrow choosing the first cell.
class CellClickListbox : public Listbox
{
    Q_OBJECT

public:
    explicit CellClickListbox(QWidget* parent = nullptr, int columnCount = 1);

    int SelectedRow = 0;
    int SelectedColumn = 0;
    int DefaultRowHeight = 18;

    // The cell under a point of the list, as its edges count it; 0 for a point on an edge or outside.
    std::pair<int, int> cellAt(int x, int y) const;

Q_SIGNALS:
    void CellClick(int row, int column, int x, int y, bool& handled);
    void MouseOverCell(int row, int column);
    void MouseMove(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool holdsText(int row, int column) const;
    // The cell the arrow leads to from the chosen one, in reading order; the chosen one at an edge.
    std::pair<int, int> arrowedCell(int key) const;
};
