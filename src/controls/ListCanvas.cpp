/*
 * Keeps the flat vector of rows behind a self-drawn list, numbers its items and starts the control
 * up. An item's child lines stand directly below its parent row, so the lookups walk the vector to
 * turn a row position into a parent index or back. Adding, inserting and removing change the
 * vector, recount, because the lookups rely on ListCount, and redraw last. noRender keeps the
 * scroll bar's signal from starting a pass while the list itself sets the bar.
 */
#include "controls/ListCanvas.h"

#include "app/UtilityModule.h"
#include "platform/FailureTrail.h"
#include "platform/Picture.h"

#include <QDateTime>

namespace {

const QChar tab(9);

// A row made from a tab-separated text; its index is the caller's.
rowProps rowFrom(const QString& text, bool hierarchical)
{
    // In a hierarchical list the fields A, B and C give the text A, two cells and a cellCount of
    // 2. Without a tab cellCount is 0, and expandRow refuses to open such a parent. In a flat list
    // the fields after the first are dropped.
    rowProps row;
    if (text.isEmpty())
        return row;
    const QStringList fields = text.split(tab);
    row.text = fields.front();
    if (hierarchical) {
        for (qsizetype f = 1; f < fields.size(); ++f)
            row.cells.append(UtilityModule::convertText(fields[f]));
        row.cellCount = int(fields.size()) - 1;
        row.parent = true;
    }
    return row;
}

} // namespace

ListScrollbar::ListScrollbar(QWidget* parent) : FailureGuarded(Qt::Vertical, parent)
{
    connect(this, &QScrollBar::valueChanged, this, [this] {
        if (myCanvas && !myCanvas->noRender)
            myCanvas->updateCanvas();
    });
}

ListCanvas::ListCanvas(QWidget* parent) : FailureGuarded(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here because mMeasure is a unique_ptr to Picture, which the header only declares;
// destroying it needs the full type.
ListCanvas::~ListCanvas() = default;

void ListCanvas::reset(bool redraw)
{
    withTrail("ListCanvas.reset", [&] {
        rows.clear();
        ListCount = 0;
        parentListCount = 0;
        ListIndex = LastIndex = lastSetIndex = -1;
        ColumnCount = 0;
        viewIndex = 0;
        if (myScrollbar) {
            // Lowering the maximum can already move the value and raise valueChanged, so both
            // calls run with noRender set.
            noRender = true;
            myScrollbar->setMaximum(0);
            myScrollbar->setValue(0);
            noRender = false;
        }
        if (redraw) {
            updateList();
            drawPic();
        }
    });
}

void ListCanvas::addRow(const QString& text, bool redraw)
{
    withTrail("ListCanvas.addRow", [&] {
        rowProps row = rowFrom(text, Hierarchical);
        // Taken before the row goes in: behind a last item numbered 4 with three open lines, the
        // new row gets 5.
        row.index = getNewIndex(ListCount - 1);
        rows.push_back(std::move(row));
        LastIndex = int(rows.size()) - 1;
        countRows();
        if (redraw)
            updateCanvas();
    });
}

void ListCanvas::insertRow(int parentIndex, const QString& text, bool redraw)
{
    withTrail("ListCanvas.insertRow", [&] {
        if (rows.empty() || parentIndex >= parentListCount) {
            addRow(text, redraw);
            return;
        }
        parentIndex = std::max(parentIndex, 0);
        const int at = getInsertPos(parentIndex);
        rowProps row = rowFrom(text, Hierarchical);
        row.index = parentIndex;
        rows.insert(rows.begin() + at, std::move(row));
        LastIndex = at;
        countRows();
        // Starts behind the new row, which already has its final number. Inserting at 1 among
        // items 0, 1 and 2 turns the old 1 and 2 into 2 and 3, and their lines' parentRow follows
        // so that they still find their header.
        for (size_t i = size_t(LastIndex) + 1; i < rows.size(); ++i) {
            if (rows[i].parent)
                ++rows[i].index;
            if (rows[i].child)
                ++rows[i].parentRow;
        }
        if (redraw)
            updateCanvas();
    });
}

void ListCanvas::removeRow(int index, bool isParentIndex, bool redraw)
{
    withTrail("ListCanvas.removeRow", [&] {
        const int before = ListCount;
        if (index < 0 || index > before - 1)
            return;
        const int item = isParentIndex ? index : getParentIndex(index);
        // The anchor to scroll back to, taken before the item goes.
        int anchor = 0;
        if (myScrollbar) {
            for (int p = std::min(myScrollbar->value(), before - 1); p >= 0; --p) {
                const rowProps& row = rows[size_t(p)];
                if (!row.parent || row.index == item)
                    continue;
                anchor = row.expanded ? myScrollbar->value() : p;
                break;
            }
        }
        const rowProps& anchorRow = rows[size_t(std::min(anchor, before - 1))];
        lastScrollValue = anchor;
        lastScrollParent = anchorRow.child ? anchorRow.parentRow : anchorRow.index;
        // Runs backwards so that erasing leaves the positions still to come unchanged. Removing
        // item 2 of five renumbers 3 and 4 to 2 and 3 in the same walk; each row is tested before
        // it is renumbered, so the new 2 is not taken for the removed one.
        for (int p = before - 1; p >= 0; --p) {
            rowProps& row = rows[size_t(p)];
            if ((row.parent && row.index == item) || (row.child && row.parentRow == item)) {
                rows.erase(rows.begin() + p);
                continue;
            }
            if (row.parent && row.index > item)
                --row.index;
            if (row.child && row.parentRow > item)
                --row.parentRow;
        }
        countRows();
        if (redraw && ListCount != before) {
            scrollCheck();
            updateCanvas();
        }
    });
}

int ListCanvas::getNewIndex(int position) const
{
    // Child rows are passed over on the way up to the nearest parent row. With none there, or with
    // position -1, numbering starts at 0.
    for (int p = std::min(position, ListCount - 1); p >= 0; --p)
        if (rows[size_t(p)].parent)
            return rows[size_t(p)].index + 1;
    return 0;
}

int ListCanvas::getRowIndex(int parentIndex) const
{
    for (int p = 0; p < ListCount; ++p)
        if (rows[size_t(p)].parent && rows[size_t(p)].index == parentIndex)
            return p;
    return -1;
}

int ListCanvas::getParentIndex(int position) const
{
    if (position < 0)
        return -1;
    for (int p = std::min(position, ListCount - 1); p >= 0; --p)
        if (rows[size_t(p)].parent)
            return rows[size_t(p)].index;
    return 0;
}

int ListCanvas::getInsertPos(int parentIndex) const
{
    for (int p = ListCount - 1; p >= 0; --p)
        if (rows[size_t(p)].parent && rows[size_t(p)].index == parentIndex)
            return p;
    return 0;
}

void ListCanvas::setParentListCount()
{
    parentListCount =
        int(std::count_if(rows.begin(), rows.end(), [](const rowProps& r) { return r.parent; }));
}

void ListCanvas::countRows()
{
    // Must follow a change that adds or removes parent rows. Expanding and collapsing touch child
    // rows alone, so they set ListCount only.
    ListCount = int(rows.size());
    setParentListCount();
}

void ListCanvas::setColors()
{
    withTrail("ListCanvas.setColors", [&] {
        if (rows.empty())
            return;
        for (rowProps& row : rows)
            if (row.parent && !row.child)
                row.bgColor = colorOf ? colorOf(row.index) : QColor(255, 255, 255);
        updateCanvas();
    });
}

void ListCanvas::Event_Open()
{
    if (std::exchange(mOpened, true))
        return;
    Q_EMIT setControls();
    if (myScrollbar) {
        myScrollbar->myCanvas = this;
        noRender = true;
        myScrollbar->setRange(0, 0);
        myScrollbar->setValue(0);
        myScrollbar->setSingleStep(1);
        myScrollbar->setPageStep(1);
        noRender = false;
    }
    if (leftPadding == 0)
        leftPadding = Hierarchical ? 30 : 10;
    defaultLM = leftPadding;
    if (padding == 0)
        padding = 10;
    createIcons();
    if (TextSize == 0)
        TextSize = 12;
    createFontArrays();
    // Clears whatever was added before the first show, so the list has to be filled from the Open
    // signal or later.
    reset(false);
    Q_EMIT Open();
}

void ListCanvas::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void ListCanvas::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    Q_EMIT MouseEnter();
}

void ListCanvas::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    Q_EMIT GotFocus();
}
