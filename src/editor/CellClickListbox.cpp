/*
 * Paints a list as a grid in which the mouse or the plain arrow keys choose one cell. The press
 * and key handlers write SelectedRow and SelectedColumn and then ask the viewport for a repaint;
 * the delegate reads both back from the list as it paints. Presses no slot has handled, mouse
 * moves and other keys go on to Listbox.
 */
#include "editor/CellClickListbox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <tuple>

namespace {

const QColor gridGrey(128, 128, 128);

// Paints the background and grid of every cell itself, and the text in the colour the choice asks for.
class CellPickDelegate : public QStyledItemDelegate
{
public:
    explicit CellPickDelegate(CellClickListbox* list) : QStyledItemDelegate(list), mList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QRect cell = option.rect;
        const int row = index.row();
        const int column = index.column();
        const QString text = index.data().toString();
        // The choice starts at 0, 0, so without the text test an empty first cell would be drawn
        // as chosen.
        const bool chosen = row == mList->SelectedRow && column == mList->SelectedColumn && !text.isEmpty();
        const bool selectedRow = row == mList->ListIndex();
        painter->save();
        if (chosen)
            painter->fillRect(cell, gridGrey);
        else if (selectedRow)
            painter->fillRect(cell.adjusted(1, 0, 0, -1), Qt::white);
        // A cell draws its left and bottom lines; the last column closes the right side and row 0
        // the top, so neighbours do not double a line.
        painter->setPen(gridGrey);
        painter->drawLine(cell.left(), cell.top(), cell.left(), cell.bottom());
        if (column == mList->columnCount() - 1)
            painter->drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        painter->drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
        if (row == 0)
            painter->drawLine(cell.left(), cell.top(), cell.right(), cell.top());
        painter->setPen(chosen ? Qt::white : Qt::black);
        painter->setFont(mList->font());
        painter->drawText(cell, Qt::AlignCenter, text);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // cellAt counts rows by the same DefaultRowHeight, so the two must change together.
        return {QStyledItemDelegate::sizeHint(option, index).width(), mList->DefaultRowHeight};
    }

private:
    CellClickListbox* mList;
};

} // namespace

CellClickListbox::CellClickListbox(QWidget* parent, int columnCount) : Listbox(parent, columnCount)
{
    // The view does not own its delegate; the list, passed as parent, deletes it.
    setItemDelegate(new CellPickDelegate(this));
    setMouseTracking(true);
    setUniformRowHeights(true);
    setRootIsDecorated(false);
}

std::pair<int, int> CellClickListbox::cellAt(int x, int y) const
{
    int found = 0;
    // Both comparisons are strict: with two columns 50 wide, x = 60 gives column 1, while x = 50
    // fits neither and stays at 0.
    for (int i = 0, edge = 0; i < columnCount(); ++i) {
        const int next = edge + header()->sectionSize(i);
        if (edge < x && x < next) {
            found = i;
            break;
        }
        edge = next;
    }
    int row = 0;
    for (int j = 0, edge = 0; j < ListCount(); ++j) {
        const int next = edge + DefaultRowHeight;
        if (edge < y && y < next) {
            row = j;
            break;
        }
        edge = next;
    }
    return {row, found};
}

void CellClickListbox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    if (index.isValid() && !index.data().toString().isEmpty()) {
        SelectedRow = index.row();
        SelectedColumn = index.column();
    }
    bool handled = false;
    // Emitted for a press outside the cells too, with row and column -1. A slot answers through
    // the reference, so it has to run during the emit.
    Q_EMIT CellClick(index.row(), index.column(), at.x(), at.y(), handled);
    if (!handled)
        Listbox::mousePressEvent(event);
    viewport()->update();
}

void CellClickListbox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const auto [row, column] = cellAt(at.x(), at.y());
    Q_EMIT MouseOverCell(row, column);
    Q_EMIT MouseMove(at.x(), at.y());
    Listbox::mouseMoveEvent(event);
}

bool CellClickListbox::holdsText(int row, int column) const
{
    return row >= 0 && row < ListCount() && column >= 0 && column < columnCount() &&
           !Cell(row, column).isEmpty();
}

std::pair<int, int> CellClickListbox::arrowedCell(int key) const
{
    const int columns = columnCount();
    if (!holdsText(SelectedRow, SelectedColumn)) {
        for (int at = 0; at < ListCount() * columns; ++at)
            if (holdsText(at / columns, at % columns))
                return {at / columns, at % columns};
        return {SelectedRow, SelectedColumn};
    }
    const int step = key == Qt::Key_Left    ? -1
                     : key == Qt::Key_Right ? 1
                     : key == Qt::Key_Up    ? -columns
                                            : columns;
    // Cells are numbered in reading order: with 3 columns, row 1 column 2 is cell 5, Right leads
    // to 6 (row 2 column 0) and Up to 2 (row 0 column 2). An empty target is not skipped: the
    // choice stays.
    const int next = SelectedRow * columns + SelectedColumn + step;
    if (next < 0 || !holdsText(next / columns, next % columns))
        return {SelectedRow, SelectedColumn};
    return {next / columns, next % columns};
}

void CellClickListbox::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Arrows of the numeric pad carry KeypadModifier, so it is masked out; with Shift or Ctrl held
    // the key goes to Listbox.
    if (!arrow || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        Listbox::keyPressEvent(event);
        return;
    }
    std::tie(SelectedRow, SelectedColumn) = arrowedCell(key);
    if (holdsText(SelectedRow, SelectedColumn))
        scrollTo(model()->index(SelectedRow, SelectedColumn));
    viewport()->update();
    event->accept();
}
