#pragma once

#include "platform/FailureGuarded.h"

#include <QHash>
#include <QTreeWidget>
#include <QVariant>

#include <functional>
#include <memory>
#include <span>
#include <vector>

struct DragItem;

// The framework's list box over a QTreeWidget. Rows are the visible rows in display order (the top-level
// rows and the children of expanded folders); ListIndex is -1 for none. Cells hold text, and check-box
// cells a check as well. Events follow the framework: Change fires whenever the selection changes, also
// when code sets ListIndex (to the selected row too), removes the selected row or a drop moves it;
// CellAction fires for the user's edits only (a check-box click or an edited cell), never for code that
// sets a cell.
//
// Subclasses take the framework events through the protected event* functions and raise them to the owner
// by calling the base version; the owner's handlers are the signals and, for events with an answer, the
// *Handler functions (no handler answers false).
class Listbox : public FailureGuarded<QTreeWidget>
{
    Q_OBJECT

public:
    enum CellKind
    {
        TypeDefault = 0, // a cell of this type takes its column's type
        TypeNormal = 1,
        TypeCheckbox = 2,
        TypeEditable = 3,
    };

    explicit Listbox(QWidget* parent = nullptr, int columnCount = 1);
    ~Listbox() override;

    QString Name() const { return objectName(); }
    int ListCount() const;
    int ColumnCount() const { return columnCount(); }
    int ListIndex() const;
    void setListIndex(int row);

    void AddRow(const QStringList& cells);
    // The framework's forms: the text goes into column 0.
    void AddRow(const QString& text);
    // One row for each text, in column 0, added in one insertion.
    void AddRows(const QStringList& texts);
    void AddFolder(const QString& text);
    void InsertRow(int row, const QStringList& cells);
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();

    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Writes numbers into the cells of a hidden column, the first into row first and each next one into
    // the row below. Each is a store that its row keeps beside the row's data: no model or view hears of
    // it, so no row is laid out or drawn again. A cell reads as its number's decimal text.
    void setHiddenNumbers(int column, int first, std::span<const int> numbers);
    bool CellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool checked);
    int CellType(int row, int column) const;
    void setCellType(int row, int column, int type);
    int ColumnType(int column) const;
    void setColumnType(int column, int type);
    // True when the cell shows a check box: its own type, or its column's type for a default-type cell.
    bool isCheckboxCell(int row, int column) const;

    bool RowIsFolder(int row) const;
    bool Expanded(int row) const;
    void setExpanded(int row, bool expanded);

    QVariant RowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);
    // The picture shown at the start of a row.
    void setRowPicture(int row, const QImage& picture);
    QVariant CellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant& tag);

    // The top visible row.
    int ScrollPosition() const;
    void setScrollPosition(int row);
    int DefaultRowHeight() const { return mDefaultRowHeight; }
    void setDefaultRowHeight(int pixels);
    void EditCell(int row, int column);
    void Refresh();
    // The view's layout of its rows, noted so that a row's repaint does not force one (updateRow).
    void doItemsLayout() override;

    // The framework's column widths text, one entry per column joined by commas: pixels, a percentage of
    // the list's width, or "*" for an equal share of what is left; a width of 0 hides the column for good.
    QString ColumnWidths() const { return mColumnWidths; }
    void setColumnWidths(const QString& widths);
    // The width in pixels that the widths text gives a column at the list's present width.
    int columnWidthFor(int column) const;
    // How a column's texts sit in their cells (left unless set).
    Qt::Alignment ColumnAlignment(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // A heading row above the columns, its texts given one per column.
    bool HasHeading() const { return !isHeaderHidden(); }
    void setHeadings(const QStringList& headings);
    // Runs the list's opening once (the framework does it when the list first shows).
    void Event_Open();

    // Redraws one cell; -1 for the row or the column means all of them.
    void InvalidateCell(int row, int column);

    // The font by name; "System" is the desktop's general font. The size is in points (pixels at 72 dpi).
    QString TextFont() const { return mTextFont; }
    void setTextFont(const QString& name);
    int TextSize() const { return mTextSize; }
    void setTextSize(int size);

    // Rows can be dragged into a new order.
    bool EnableDragReorder() const { return mDragReorder; }
    void setEnableDragReorder(bool enabled);
    // The end of a row drag: the selected row was dropped so that it would become row newPosition.
    virtual void dropSelectedRowAt(int newPosition);

    std::function<bool(int x, int y)> MouseDownHandler;
    std::function<bool(int newPosition)> DragReorderRowsHandler;
    std::function<bool(QPainter& g, int row, int column)> CellBackgroundPaintHandler;
    // Asked before a cell's text is drawn, with the painter holding the list's text colour and font: the
    // handler may change both; true means it drew the text itself. Only asked for cells whose background
    // the background handler drew.
    std::function<bool(QPainter& g, int row, int column)> CellTextPaintHandler;
    // Orders two rows for Sort: writes 1 into result when row1 sorts after row2, -1 otherwise (equal rows
    // answer -1 too); false leaves the rows to the text order of the column.
    std::function<bool(int row1, int row2, int column, int& result)> CompareRowsHandler;

    // Rows dragged out to other controls and text dropped from them: DragRowHandler puts the text a row
    // carries into the drag (false refuses the drag); DropObjectHandler takes the text another control's
    // drag drops here, with the drop's action. Without handlers rows only move within the list.
    std::function<bool(DragItem& drag, int row)> DragRowHandler;
    std::function<void(const DragItem& drop, int action)> DropObjectHandler;

    // The column Sort orders by, -1 for none.
    int SortColumn() const { return mSortColumn; }
    void setSortColumn(int column) { mSortColumn = column; }
    // Puts the rows in the sort column's direction, keeping rows that compare alike in their order and
    // the selected row selected. Raises no Change. Answers the new place of each row, by its old place;
    // nothing when no row moved.
    QList<int> Sort();

    // Each column's sort direction: 1 ascending (unless set), -1 descending.
    int ColumnSortDirection(int column) const { return mSortDirections.value(column, 1); }
    void setColumnSortDirection(int column, int direction) { mSortDirections.insert(column, direction); }
    // Clicking a heading sorts by its column in the column's direction; clicking the sort column's heading
    // again reverses the direction.
    void setHeadingClickSorts(bool sorts);
    void headingClicked(int column);
    // The form a cell's text is compared in when no handler orders the rows; the text itself unless set.
    std::function<QString(const QString& text)> SortTextKey;

    // Pixels between a column's left edge and its text (for a picture drawn before it).
    int ColumnTextOffset(int column) const;
    void setColumnTextOffset(int column, int pixels);

    // Brings the cell's row into view; the columns stay where they are.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

Q_SIGNALS:
    void Open();
    void Change();
    void CellAction(int row, int column);
    void CellGotFocus(int row, int column);
    void CellLostFocus(int row, int column);
    void MouseExit();
    void ExpandRow(int row);
    void CollapseRow(int row);
    void DoubleClick();

protected:
    virtual void eventOpen();
    virtual void eventChange();
    virtual void eventCellAction(int row, int column);
    virtual void eventCellGotFocus(int row, int column);
    virtual void eventCellLostFocus(int row, int column);
    virtual void eventMouseExit();
    virtual bool eventMouseDown(int x, int y);
    virtual bool eventDragReorderRows(int newPosition, int parentRow);
    virtual bool eventCellBackgroundPaint(QPainter& g, int row, int column);
    virtual bool eventCellTextPaint(QPainter& g, int row, int column);
    virtual bool eventCompareRows(int row1, int row2, int column, int& result);

    QTreeWidgetItem* rowItem(int row) const;
    int rowOf(const QTreeWidgetItem* item) const;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void rowsInserted(const QModelIndex& parent, int first, int last) override;

private:
    class CellDelegate;
    friend class CellDelegate;

    QTreeWidgetItem* newRow(const QStringList& cells);
    bool toggleCheckbox(const QModelIndex& index, QEvent* event);
    const std::vector<QTreeWidgetItem*>& visibleRows() const;
    // The item selectedItems() lists first, found without listing every selected cell: every key in the
    // script asks the outline list for its row several times.
    QTreeWidgetItem* firstSelectedItem() const;
    void rowsChanged() { mRowsValid = false; }
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    bool takesForeignDrop(const QDropEvent* event) const;
    void onItemChanged(QTreeWidgetItem* item, int column);
    void onExpanded(QTreeWidgetItem* item);
    void onCollapsed(QTreeWidgetItem* item);
    void applyFont();
    void applyColumnWidths();
    QList<int> columnWidths() const;
    QList<int> designedWidths() const;
    QList<int> headingWidths() const;
    bool headingsFit(const QList<int>& widths) const;
    int headingWidth(int column) const;
    QString widthEntry(int column) const;
    bool isStarColumn(int column) const;
    bool isDesignHidden(int column) const;
    void updateRow(const QTreeWidgetItem& item);

    QString mColumnWidths;
    // Its entries, trimmed: every fit of the columns reads each entry several times.
    QStringList mWidthEntries;
    QString mTextFont = QStringLiteral("System");
    int mTextSize = 0;
    int mDefaultRowHeight = 0;
    QHash<int, Qt::Alignment> mColumnAlignments;
    bool mDragReorder = false;
    bool mOpened = false;
    // Set while our own code changes a cell, so that only the user's edits raise CellAction.
    bool mCodeChange = false;
    // Cleared when rows are added, set again when the view lays its rows out: until then a row has no
    // place on the screen that the view knows without laying every row out.
    bool mRowsLaidOut = false;
    QTreeWidgetItem* mExpandingFolder = nullptr;
    int mEditRow = -1;
    int mEditColumn = -1;
    std::vector<int> mColumnTypes;
    std::vector<int> mTextOffsets;
    int mSortColumn = -1;
    QHash<int, int> mSortDirections;
    bool mHeadingClickSorts = false;
    mutable std::vector<QTreeWidgetItem*> mVisibleRows;
    mutable bool mRowsValid = false;
};
