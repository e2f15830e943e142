/*
 * Opens and closes items by inserting child rows below a parent row or erasing them, and keeps the
 * list in place while rows come and go. Collapsing and switching views first call getScrollValue,
 * which stores the item at the top, then change the rows, then let scrollCheck bring that item
 * back to the top or as near as a full canvas allows. The scroll checks move the bar without
 * drawing, so updateCanvas has to follow. Open items are remembered by parent index, since row
 * positions change.
 */
#include "controls/ListCanvas.h"

#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

void ListCanvas::expandRow(int parentIndex, bool refresh)
{
    withTrail("ListCanvas.expandRow", [&] {
        if (!Hierarchical)
            return;
        const int p = getRowIndex(parentIndex);
        if (p < 0 || !rows[size_t(p)].parent || rows[size_t(p)].expanded || rows[size_t(p)].cellCount <= 0)
            return;
        rowProps& row = rows[size_t(p)];
        row.expanded = true;
        // Wraps the cell of the current view, so viewIndex and the fonts must be set before an
        // item is opened. nLines is read from entry 1 to one past the last line: with 1, 6 and 12
        // in entries 1 to 3, the two lines cover characters 1 to 5 and 6 to 11.
        const int lines = wrapText(row);
        std::vector<rowProps> children(static_cast<size_t>(lines));
        for (int k = 1; k <= lines; ++k) {
            rowProps& child = children[size_t(k) - 1];
            child.child = true;
            child.parentRow = row.index;
            child.firstChar = row.nLines[size_t(k)];
            child.lastChar = row.nLines[size_t(k) + 1];
        }
        // The reference row points into the vector and may dangle after this insert, so the
        // children are filled beforehand.
        rows.insert(rows.begin() + p + 1, std::make_move_iterator(children.begin()),
                    std::make_move_iterator(children.end()));
        ListCount = int(rows.size());
        if (refresh)
            updateCanvas();
    });
}

void ListCanvas::collapseRow(int parentIndex)
{
    withTrail("ListCanvas.collapseRow", [&] {
        if (!Hierarchical)
            return;
        getScrollValue();
        const int p = getRowIndex(parentIndex);
        if (p < 0 || !rows[size_t(p)].parent || !rows[size_t(p)].expanded || rows[size_t(p)].cellCount <= 0)
            return;
        rows[size_t(p)].expanded = false;
        std::erase_if(rows,
                      [parentIndex](const rowProps& r) { return r.child && r.parentRow == parentIndex; });
        ListCount = int(rows.size());
        checkScroll();
        updateCanvas();
    });
}

void ListCanvas::expandAll(bool refresh)
{
    withTrail("ListCanvas.expandAll", [&] {
        if (!Hierarchical || rows.empty())
            return;
        getScrollValue();
        // ListCount grows as expandRow inserts, and the loop reads it anew each time; the new
        // child rows are passed over.
        for (int p = 0; p < ListCount; ++p)
            if (rows[size_t(p)].parent)
                expandRow(rows[size_t(p)].index, false);
        if (refresh) {
            scrollCheck();
            updateCanvas();
        }
    });
}

void ListCanvas::collapseAll(bool refresh)
{
    withTrail("ListCanvas.collapseAll", [&] {
        if (!Hierarchical || rows.empty())
            return;
        getScrollValue();
        for (rowProps& row : rows)
            if (row.parent)
                row.expanded = false;
        std::erase_if(rows, [](const rowProps& r) { return r.child; });
        ListCount = int(rows.size());
        if (refresh) {
            scrollCheck();
            updateCanvas();
        }
    });
}

void ListCanvas::saveExpanded()
{
    expandedRows.clear();
    for (const rowProps& row : rows)
        if (row.parent && row.expanded)
            expandedRows.push_back(row.index);
}

void ListCanvas::setExpanded()
{
    withTrail("ListCanvas.setExpanded", [&] {
        size_t next = 0;
        // Walks both lists once, side by side, relying on saveExpanded having stored the items in
        // row order. A saved index that is no longer in the list would hold up those after it.
        for (int p = 0; p < ListCount && next < expandedRows.size(); ++p) {
            if (rows[size_t(p)].parent && rows[size_t(p)].index == expandedRows[next]) {
                expandRow(rows[size_t(p)].index, false);
                ++next;
            }
        }
    });
}

void ListCanvas::setView(int view, bool refresh)
{
    withTrail("ListCanvas.setView", [&] {
        if (rows.empty())
            return;
        getScrollValue();
        saveExpanded();
        // The old lines go before viewIndex changes, because their character positions belong to
        // the old cell. The fonts are rebuilt next, so that they are ready when setExpanded wraps
        // the new cell.
        collapseAll(false);
        viewIndex = view;
        createFontArrays();
        setExpanded();
        scrollCheck();
        if (refresh)
            updateCanvas();
    });
}

void ListCanvas::setScrollbar(int value, bool render)
{
    withTrail("ListCanvas.setScrollbar", [&] {
        if (!myScrollbar)
            return;
        if (!render)
            noRender = true;
        myScrollbar->setValue(value);
        // Cleared even if the caller had set it, so a caller that needs silence afterwards must
        // set it again.
        noRender = false;
    });
}

void ListCanvas::getScrollValue()
{
    withTrail("ListCanvas.getScrollValue", [&] {
        if (rows.empty())
            return;
        int anchor = 0;
        if (myScrollbar) {
            const int value = std::min(myScrollbar->value(), ListCount - 1);
            for (int p = value; p >= 0; --p) {
                if (!rows[size_t(p)].parent)
                    continue;
                anchor = rows[size_t(p)].expanded ? value : p;
                break;
            }
        }
        const rowProps& row = rows[size_t(anchor)];
        lastScrollValue = anchor;
        lastScrollParent = row.child ? row.parentRow : row.index;
    });
}

// The layout below a top row starts at the first baseline, as the drawing pass's does.
bool ListCanvas::fillsFrom(int position, const Metrics& m) const
{
    int total = m.parentAscent;
    for (int p = position; p < ListCount; ++p) {
        total += rowHeight(p, m);
        if (total >= height())
            return true;
    }
    return false;
}

void ListCanvas::scrollCheck()
{
    withTrail("ListCanvas.scrollCheck", [&] {
        if (!myScrollbar || rows.empty())
            return;
        Picture scratch(1, 1);
        const Metrics m = measure(scratch.graphics());
        int top = 0;
        for (int p = ListCount - 1; p >= 0; --p) {
            if (rows[size_t(p)].parent && rows[size_t(p)].index == lastScrollParent) {
                top = p;
                break;
            }
        }
        int total = m.parentAscent;
        for (int p = top; p < ListCount && total < height(); ++p)
            total += rowHeight(p, m);
        // Moves the top up until the rows reach the bottom. With a height of 100, an ascent of 14
        // and ten rows of 20, a top of 8 gives 14 + 40 = 54; rows 7, 6 and 5 bring it to 114, so
        // the top becomes 5.
        while (top > 0 && total < height())
            total += rowHeight(--top, m);
        // Raised first, since setValue would be cut off at the maximum of an earlier, shorter
        // list. The next pass sets the exact maximum.
        if (myScrollbar->maximum() < ListCount) {
            noRender = true;
            myScrollbar->setMaximum(ListCount);
            noRender = false;
        }
        setScrollbar(std::min(ListCount, top), false);
    });
}

void ListCanvas::checkScroll()
{
    withTrail("ListCanvas.checkScroll", [&] {
        if (!myScrollbar)
            return;
        const int value = myScrollbar->value();
        if (value > ListCount - 1) {
            scrollCheck();
            return;
        }
        Picture scratch(1, 1);
        if (!fillsFrom(value, measure(scratch.graphics())))
            scrollCheck();
    });
}

void ListCanvas::resize()
{
    withTrail("ListCanvas.resize", [&] {
        if (!rows.empty())
            setView(viewIndex, true);
        // setView returns early for an empty list, so this call is what gives that list a buffer
        // of the new size.
        updateCanvas();
    });
}

void ListCanvas::gotoParentRow(int parentIndex)
{
    withTrail("ListCanvas.gotoParentRow", [&] {
        ListIndex = lastSetIndex = getRowIndex(parentIndex);
        // An unknown parent index gives -1, which leaves nothing selected and scrolls to the top,
        // as the bar limits the value to its range.
        setScrollbar(ListIndex, true);
    });
}

void ListCanvas::verticalScroll(int delta)
{
    withTrail("ListCanvas.verticalScroll", [&] {
        if (myScrollbar && myScrollbar->maximum() > 1)
            myScrollbar->setValue(myScrollbar->value() + delta);
    });
}
