#include "platform/Listbox.h"

#include "platform/DragItem.h"

#include "platform/FailureBoundary.h"
#include "platform/FlagGuard.h"
#include "platform/FontFamilies.h"
#include "platform/ListboxRow.h"
#include "platform/RuntimeException.h"
#include "platform/TextRows.h"

#include <QApplication>
#include <QCollator>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

constexpr int rowTagRole = Qt::UserRole + 1;
constexpr int cellTagRole = Qt::UserRole + 2;
constexpr int cellTypeRole = Qt::UserRole + 3;

constexpr Qt::ItemFlags rowFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                                   Qt::ItemIsEditable | Qt::ItemIsDragEnabled;

} // namespace

// Paints the owner's cell background first and sizes rows by DefaultRowHeight, never below the rows the
// list's font inks. Texts stand on the baseline their font's ink needs to show whole in the row: the style
// centres the font's height, and an accent over a capital can reach past its ascent.
class Listbox::CellDelegate : public QStyledItemDelegate
{
public:
    explicit CellDelegate(Listbox* list) : QStyledItemDelegate(list), mList(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = mList->rowOf(mList->itemFromIndex(index));
        painter->save();
        painter->translate(option.rect.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
        const bool ownBackground = mList->eventCellBackgroundPaint(*painter, row, index.column());
        painter->restore();
        if (!ownBackground) {
            paintStyled(*painter, option, index);
            return;
        }
        if (mList->isCheckboxCell(row, index.column())) {
            // The check box over the list's own background, which no selection highlight covers.
            QStyleOptionViewItem unselected(option);
            unselected.state &= ~QStyle::State_Selected;
            paintStyled(*painter, unselected, index);
            return;
        }
        // The background is the list's own: no selection highlight of the style, the text in the colour
        // and font the text handler leaves.
        painter->save();
        painter->translate(option.rect.topLeft());
        const QRect cell(QPoint(0, 0), option.rect.size());
        painter->setClipRect(cell);
        painter->setPen(mList->palette().color(QPalette::Text));
        painter->setFont(mList->font());
        if (!mList->eventCellTextPaint(*painter, row, index.column()))
            drawLine(*painter, cell.adjusted(mList->ColumnTextOffset(index.column()) + 2, 0, 0, 0),
                     mList->ColumnAlignment(index.column()), index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (mList->mDefaultRowHeight > 0)
            size.setHeight(mList->mDefaultRowHeight);
        size.setHeight(std::max(size.height(), TextRows::of(option.font).height));
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = mList->ColumnAlignment(index.column()) | Qt::AlignVCenter;
    }

private:
    // The style's cell without its text, then the text where the style puts it, elided as the style does,
    // in the style's colours.
    void paintStyled(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QWidget* widget = item.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        const QString text = std::exchange(item.text, QString());
        style->drawControl(QStyle::CE_ItemViewItem, &item, &painter, widget);
        if (text.isEmpty())
            return;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect within = textRect.adjusted(margin, 0, -margin, 0);
        QPalette::ColorGroup group =
            item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(item.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter.save();
        painter.setFont(item.font);
        painter.setPen(item.palette.color(
            group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        drawLine(painter, within, item.displayAlignment,
                 item.fontMetrics.elidedText(text, item.textElideMode, within.width()));
        painter.restore();
    }

    // One line of text inside the rectangle, placed across it as the alignment asks, its baseline where
    // the painter's font inks the whole line within the rectangle's height.
    static void drawLine(QPainter& painter, const QRect& rect, Qt::Alignment alignment, const QString& text)
    {
        const int baseline = TextRows::of(painter.font()).centredBaseline(rect.top(), rect.height());
        const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
        double x = rect.left();
        if (alignment & Qt::AlignRight)
            x = rect.right() + 1 - width;
        else if (alignment & Qt::AlignHCenter)
            x = rect.left() + (rect.width() - width) / 2;
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
        painter.drawText(QPointF(x, baseline), text);
        painter.restore();
    }

    Listbox* mList;
};

Listbox::Listbox(QWidget* parent, int columnCount) : FailureGuarded(parent)
{
    setColumnCount(columnCount);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed);
    setItemDelegate(new CellDelegate(this));

    connect(model(), &QAbstractItemModel::rowsInserted, this, &Listbox::onRowsInserted);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &Listbox::rowsChanged);
    connect(model(), &QAbstractItemModel::rowsMoved, this, &Listbox::rowsChanged);
    connect(model(), &QAbstractItemModel::modelReset, this, &Listbox::rowsChanged);
    connect(model(), &QAbstractItemModel::layoutChanged, this, &Listbox::rowsChanged);
    connect(this, &QTreeWidget::itemExpanded, this, &Listbox::onExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &Listbox::onCollapsed);
    connect(this, &QTreeWidget::itemChanged, this, FailureBoundary::slot(this, &Listbox::onItemChanged));
    connect(this, &QTreeWidget::itemDoubleClicked, this, &Listbox::DoubleClick);
    connect(header(), &QHeaderView::sectionClicked, this,
            FailureBoundary::slot(this, &Listbox::headingClicked));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!mCodeChange)
            eventChange();
    });
}

Listbox::~Listbox()
{
    // The tree deletes its rows after this part of the object is gone: nothing may call back into it.
    model()->disconnect(this);
    selectionModel()->disconnect(this);
    blockSignals(true);
}

// Rows ----------------------------------------------------------------------------------------------------

const std::vector<QTreeWidgetItem*>& Listbox::visibleRows() const
{
    if (mRowsValid)
        return mVisibleRows;
    mVisibleRows.clear();
    mVisibleRows.reserve(topLevelItemCount());
    const std::function<void(QTreeWidgetItem*)> add = [&](QTreeWidgetItem* item) {
        mVisibleRows.push_back(item);
        // Asked of folders only: the view finds an item's expansion by a search through its siblings.
        if (item->childCount() > 0 && item->isExpanded())
            for (int i = 0; i < item->childCount(); ++i)
                add(item->child(i));
    };
    for (int i = 0; i < topLevelItemCount(); ++i)
        add(topLevelItem(i));
    mRowsValid = true;
    return mVisibleRows;
}

// Rows appended at the end of the list join the known rows as they are: an import adds thousands, one at
// a time, and finding every row again after each would make it quadratic.
void Listbox::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (!mRowsValid || parent.isValid() || last != topLevelItemCount() - 1) {
        rowsChanged();
        return;
    }
    for (int i = first; i <= last; ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (item->childCount() > 0) {
            rowsChanged();
            return;
        }
        mVisibleRows.push_back(item);
    }
}

QTreeWidgetItem* Listbox::rowItem(int row) const
{
    const auto& rows = visibleRows();
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : nullptr;
}

int Listbox::rowOf(const QTreeWidgetItem* item) const
{
    const auto& rows = visibleRows();
    const auto found = std::find(rows.begin(), rows.end(), item);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int Listbox::ListCount() const
{
    return static_cast<int>(visibleRows().size());
}

int Listbox::ListIndex() const
{
    const QTreeWidgetItem* selected = firstSelectedItem();
    return selected ? rowOf(selected) : -1;
}

// The selection's cells in the order the framework lists them, range by range, row by row and column by
// column, the cells that cannot be selected or are disabled left out, and a hidden row's item skipped.
QTreeWidgetItem* Listbox::firstSelectedItem() const
{
    const QAbstractItemModel* rows = model();
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column) {
                const QModelIndex cell = rows->index(row, column, range.parent());
                const Qt::ItemFlags flags = rows->flags(cell);
                if (!flags.testFlag(Qt::ItemIsSelectable) || !flags.testFlag(Qt::ItemIsEnabled))
                    continue;
                if (QTreeWidgetItem* item = itemFromIndex(cell); item && !item->isHidden())
                    return item;
            }
        }
    }
    return nullptr;
}

void Listbox::setListIndex(int row)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item) {
        clearSelection();
        return;
    }
    // Selecting the selected row again is a selection all the same, as the framework reports it: a row
    // that a sort or a move took to another place while it stayed selected is loaded there afresh.
    if (item->isSelected() && selectedItems().size() == 1) {
        if (!mCodeChange)
            eventChange();
        return;
    }
    setCurrentItem(item);
}

// Every row of the list is made here, so every item is a ListboxRow.
QTreeWidgetItem* Listbox::newRow(const QStringList& cells)
{
    auto item = std::make_unique<ListboxRow>(cells);
    item->setFlags(rowFlags);
    for (int column = 0; column < columnCount(); ++column)
        if (ColumnType(column) == TypeCheckbox)
            item->setCheckState(column, Qt::Unchecked);
    return item.release();
}

void Listbox::AddRow(const QStringList& cells)
{
    QTreeWidgetItem* row = newRow(cells);
    if (mExpandingFolder)
        mExpandingFolder->addChild(row);
    else
        addTopLevelItem(row);
}

Qt::Alignment Listbox::ColumnAlignment(int column) const
{
    return mColumnAlignments.value(column, Qt::AlignLeft);
}

void Listbox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    mColumnAlignments.insert(column, alignment & Qt::AlignHorizontal_Mask);
    viewport()->update();
}

void Listbox::AddRow(const QString& text)
{
    AddRow(QStringList{text});
}

void Listbox::AddRows(const QStringList& texts)
{
    QList<QTreeWidgetItem*> rows;
    rows.reserve(texts.size());
    for (const QString& text : texts)
        rows.append(newRow({text}));
    if (mExpandingFolder)
        mExpandingFolder->addChildren(rows);
    else
        addTopLevelItems(rows);
}

void Listbox::AddFolder(const QString& text)
{
    setRootIsDecorated(true);
    QTreeWidgetItem* folder = newRow({text});
    folder->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (mExpandingFolder)
        mExpandingFolder->addChild(folder);
    else
        addTopLevelItem(folder);
}

void Listbox::InsertRow(int row, const QStringList& cells)
{
    QTreeWidgetItem* before = rowItem(row);
    QTreeWidgetItem* item = newRow(cells);
    if (!before) {
        addTopLevelItem(item);
    } else if (QTreeWidgetItem* parent = before->parent()) {
        parent->insertChild(parent->indexOfChild(before), item);
    } else {
        insertTopLevelItem(indexOfTopLevelItem(before), item);
    }
}

void Listbox::InsertRow(int row, const QString& text)
{
    InsertRow(row, QStringList{text});
}

void Listbox::RemoveRow(int row)
{
    QTreeWidgetItem* item = rowItem(row);
    if (!item)
        throw RuntimeException::outOfBounds(QStringLiteral("Listbox.RemoveRow %1").arg(row));
    // The selection goes with the row rather than moving on to a neighbour, so Change fires once.
    if (item->isSelected())
        selectionModel()->clear();
    // The list owns its items; taking one out hands it back to us to release.
    QTreeWidgetItem* parent = item->parent();
    std::unique_ptr<QTreeWidgetItem> removed(parent ? parent->takeChild(parent->indexOfChild(item))
                                                    : takeTopLevelItem(indexOfTopLevelItem(item)));
}

void Listbox::DeleteAllRows()
{
    clear();
}

bool Listbox::RowIsFolder(int row) const
{
    return requireObject(rowItem(row), "Listbox.RowIsFolder").childIndicatorPolicy() ==
           QTreeWidgetItem::ShowIndicator;
}

bool Listbox::Expanded(int row) const
{
    return requireObject(rowItem(row), "Listbox.Expanded").isExpanded();
}

void Listbox::setExpanded(int row, bool expanded)
{
    requireObject(rowItem(row), "Listbox.Expanded").setExpanded(expanded);
}

void Listbox::onExpanded(QTreeWidgetItem* item)
{
    rowsChanged();
    const FlagGuard expanding(mExpandingFolder, item);
    Q_EMIT ExpandRow(rowOf(item));
}

void Listbox::onCollapsed(QTreeWidgetItem* item)
{
    rowsChanged();
    Q_EMIT CollapseRow(rowOf(item));
    // A folder's rows exist only while it is open; the owner adds them again on the next expand.
    const QList<QTreeWidgetItem*> children = item->takeChildren();
    for (QTreeWidgetItem* child : children)
        std::unique_ptr<QTreeWidgetItem> released(child);
    rowsChanged();
}

// Cells ---------------------------------------------------------------------------------------------------

void Listbox::setRowPicture(int row, const QImage& picture)
{
    const FlagGuard code(mCodeChange, true);
    requireObject(rowItem(row), "Listbox.RowPicture").setIcon(0, QIcon(QPixmap::fromImage(picture)));
}

QString Listbox::Cell(int row, int column) const
{
    return requireObject(rowItem(row), "Listbox.Cell").text(column);
}

void Listbox::setCell(int row, int column, const QString& text)
{
    QTreeWidgetItem& item = requireObject(rowItem(row), "Listbox.Cell");
    const FlagGuard code(mCodeChange, true);
    item.setText(column, text);
}

void Listbox::setHiddenNumbers(int column, int first, std::span<const int> numbers)
{
    const std::vector<QTreeWidgetItem*>& rows = visibleRows();
    if (first < 0 || first + std::ssize(numbers) > std::ssize(rows))
        throw RuntimeException::outOfBounds(QStringLiteral("Listbox.Cell %1").arg(first));
    const bool hidden = isColumnHidden(column);
    const FlagGuard code(mCodeChange, true);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        QTreeWidgetItem* item = rows[static_cast<std::size_t>(first) + k];
        if (hidden)
            static_cast<ListboxRow*>(item)->setHiddenNumber(column, numbers[k]);
        else
            item->setData(column, Qt::DisplayRole, numbers[k]);
    }
}

bool Listbox::CellCheck(int row, int column) const
{
    return requireObject(rowItem(row), "Listbox.CellCheck").checkState(column) == Qt::Checked;
}

void Listbox::setCellCheck(int row, int column, bool checked)
{
    QTreeWidgetItem& item = requireObject(rowItem(row), "Listbox.CellCheck");
    const FlagGuard code(mCodeChange, true);
    item.setCheckState(column, checked ? Qt::Checked : Qt::Unchecked);
}

int Listbox::CellType(int row, int column) const
{
    return requireObject(rowItem(row), "Listbox.CellType").data(column, cellTypeRole).toInt();
}

void Listbox::setCellType(int row, int column, int type)
{
    QTreeWidgetItem& item = requireObject(rowItem(row), "Listbox.CellType");
    const FlagGuard code(mCodeChange, true);
    item.setData(column, cellTypeRole, type);
    if (isCheckboxCell(row, column) && !item.data(column, Qt::CheckStateRole).isValid())
        item.setCheckState(column, Qt::Unchecked);
    else if (!isCheckboxCell(row, column))
        item.setData(column, Qt::CheckStateRole, QVariant());
}

int Listbox::ColumnType(int column) const
{
    return column >= 0 && column < static_cast<int>(mColumnTypes.size()) ? mColumnTypes[column] : TypeDefault;
}

void Listbox::setColumnType(int column, int type)
{
    if (column < 0 || column >= columnCount())
        throw RuntimeException::outOfBounds(QStringLiteral("Listbox.ColumnType %1").arg(column));
    if (column >= static_cast<int>(mColumnTypes.size()))
        mColumnTypes.resize(column + 1, TypeDefault);
    mColumnTypes[column] = type;
    for (int row = 0; row < ListCount(); ++row)
        setCellType(row, column, CellType(row, column));
}

bool Listbox::isCheckboxCell(int row, int column) const
{
    const int type = CellType(row, column);
    return type == TypeCheckbox || (type == TypeDefault && ColumnType(column) == TypeCheckbox);
}

QVariant Listbox::RowTag(int row) const
{
    return requireObject(rowItem(row), "Listbox.RowTag").data(0, rowTagRole);
}

void Listbox::setRowTag(int row, const QVariant& tag)
{
    QTreeWidgetItem& item = requireObject(rowItem(row), "Listbox.RowTag");
    const FlagGuard code(mCodeChange, true);
    item.setData(0, rowTagRole, tag);
}

QVariant Listbox::CellTag(int row, int column) const
{
    return requireObject(rowItem(row), "Listbox.CellTag").data(column, cellTagRole);
}

void Listbox::setCellTag(int row, int column, const QVariant& tag)
{
    QTreeWidgetItem& item = requireObject(rowItem(row), "Listbox.CellTag");
    const FlagGuard code(mCodeChange, true);
    item.setData(column, cellTagRole, tag);
}

void Listbox::onItemChanged(QTreeWidgetItem* item, int column)
{
    if (!mCodeChange)
        eventCellAction(rowOf(item), column);
}

// Display -------------------------------------------------------------------------------------------------

int Listbox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void Listbox::setScrollPosition(int row)
{
    verticalScrollBar()->setValue(row);
}

void Listbox::setDefaultRowHeight(int pixels)
{
    mDefaultRowHeight = pixels;
    doItemsLayout();
}

void Listbox::EditCell(int row, int column)
{
    if (QTreeWidgetItem* item = rowItem(row))
        editItem(item, column);
}

void Listbox::Refresh()
{
    viewport()->update();
}

// A cell is drawn again with the rest of its row: a row's paint handlers may draw one cell from another's.
void Listbox::InvalidateCell(int row, int)
{
    QTreeWidgetItem* item = rowItem(row);
    if (row < 0 || !item) {
        viewport()->update();
        return;
    }
    updateRow(*item);
}

// The view redraws a changed cell in its own rectangle, which a hidden column does not have; but a row's
// paint handlers may draw one cell from another's (a row picture made from a hidden column), so a cell
// written by code or by the user shows again with the rest of its row. A change over several rows redraws
// the whole list already.
void Listbox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
{
    FailureGuarded<QTreeWidget>::dataChanged(topLeft, bottomRight, roles);
    if (topLeft.row() != bottomRight.row() || topLeft.parent() != bottomRight.parent())
        return;
    if (const QTreeWidgetItem* item = itemFromIndex(topLeft))
        updateRow(*item);
}

// Before the rows added are laid out, a row's place would lay out every row, for each cell written (an
// import writes thousands); the layout to come draws the whole list, so the whole list is asked for.
void Listbox::updateRow(const QTreeWidgetItem& item)
{
    if (!mRowsLaidOut) {
        viewport()->update();
        return;
    }
    viewport()->update(visualItemRect(&item));
}

void Listbox::rowsInserted(const QModelIndex& parent, int first, int last)
{
    FailureGuarded<QTreeWidget>::rowsInserted(parent, first, last);
    mRowsLaidOut = false;
}

void Listbox::doItemsLayout()
{
    FailureGuarded<QTreeWidget>::doItemsLayout();
    mRowsLaidOut = true;
}

void Listbox::setTextFont(const QString& name)
{
    mTextFont = name;
    applyFont();
}

void Listbox::setTextSize(int size)
{
    mTextSize = size;
    applyFont();
}

void Listbox::applyFont()
{
    QFont listFont = font();
    listFont.setFamily(FontFamilies::installedFamily(mTextFont));
    if (mTextSize > 0)
        listFont.setPixelSize(mTextSize);
    setFont(listFont);
    // Headings stand a size below the rows, as a desktop list's do, so a narrow list still shows them.
    QFont headingFont = listFont;
    headingFont.setPixelSize(qMax(1, QFontInfo(listFont).pixelSize() - 1));
    header()->setFont(headingFont);
}

// Events --------------------------------------------------------------------------------------------------

void Listbox::eventOpen()
{
    Q_EMIT Open();
}

void Listbox::eventChange()
{
    Q_EMIT Change();
}

void Listbox::eventCellAction(int row, int column)
{
    Q_EMIT CellAction(row, column);
}

void Listbox::eventCellGotFocus(int row, int column)
{
    Q_EMIT CellGotFocus(row, column);
}

void Listbox::eventCellLostFocus(int row, int column)
{
    Q_EMIT CellLostFocus(row, column);
}

void Listbox::eventMouseExit()
{
    Q_EMIT MouseExit();
}

bool Listbox::eventMouseDown(int x, int y)
{
    return MouseDownHandler && MouseDownHandler(x, y);
}

bool Listbox::eventDragReorderRows(int newPosition, int)
{
    return DragReorderRowsHandler && DragReorderRowsHandler(newPosition);
}

bool Listbox::eventCellBackgroundPaint(QPainter& g, int row, int column)
{
    return CellBackgroundPaintHandler && CellBackgroundPaintHandler(g, row, column);
}

bool Listbox::eventCellTextPaint(QPainter& g, int row, int column)
{
    return CellTextPaintHandler && CellTextPaintHandler(g, row, column);
}

bool Listbox::eventCompareRows(int row1, int row2, int column, int& result)
{
    return CompareRowsHandler && CompareRowsHandler(row1, row2, column, result);
}

int Listbox::ColumnTextOffset(int column) const
{
    return column >= 0 && column < int(mTextOffsets.size()) ? mTextOffsets[column] : 0;
}

void Listbox::setColumnTextOffset(int column, int pixels)
{
    if (column < 0)
        return;
    if (column >= int(mTextOffsets.size()))
        mTextOffsets.resize(column + 1, 0);
    mTextOffsets[column] = pixels;
    viewport()->update();
}

namespace {

// Texts in the order a reader of the desktop's language looks them up (English under the C locale, which
// names none): accents after their plain letter, capitals alike.
QCollator readerCollator()
{
    const QLocale system = QLocale::system();
    QCollator collator(system.language() == QLocale::C ? QLocale(QLocale::English) : system);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

} // namespace

QList<int> Listbox::Sort()
{
    const int column = mSortColumn;
    const int count = topLevelItemCount();
    if (column < 0 || column >= columnCount() || count < 2)
        return {};
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    const QCollator collator = readerCollator();
    std::vector<QString> keys(count);
    std::vector<QCollatorSortKey> collated;
    collated.reserve(count);
    for (int row = 0; row < count; ++row) {
        const QString text = topLevelItem(row)->text(column);
        keys[row] = SortTextKey ? SortTextKey(text) : text;
        collated.push_back(collator.sortKey(keys[row]));
    }
    // The comparison never reports equal rows, so "a before b" is asked as "b after a" (descending: "a
    // after b"): a strict order that a stable sort keeps equal rows in. Texts the reader's order takes
    // for one ("Anna", "anna") fall back on their code points.
    const auto after = [&](int row1, int row2) {
        int result = 0;
        if (eventCompareRows(row1, row2, column, result))
            return result == 1;
        const int read = collated[row1].compare(collated[row2]);
        return read != 0 ? read > 0 : keys[row1] > keys[row2];
    };
    const bool descending = ColumnSortDirection(column) < 0;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return descending ? after(a, b) : after(b, a); });
    int first = 0;
    while (first < count && order[first] == first)
        ++first;
    if (first == count)
        return {};
    int last = count - 1;
    while (order[last] == last)
        --last;
    // Only the rows that move are taken out and put back.
    const QSignalBlocker quiet(selectionModel());
    {
        QTreeWidgetItem* selected = currentItem();
        const bool wasSelected = selected && selected->isSelected();
        const FlagGuard code(mCodeChange, true);
        std::vector<QTreeWidgetItem*> items;
        for (int i = first; i <= last; ++i)
            items.push_back(topLevelItem(order[i]));
        for (int i = last; i >= first; --i)
            takeTopLevelItem(i);
        for (int i = first; i <= last; ++i)
            insertTopLevelItem(i, items[i - first]);
        if (wasSelected) {
            setCurrentItem(selected);
            selected->setSelected(true);
        }
    }
    rowsChanged();
    QList<int> newPlaces(count);
    for (int place = 0; place < count; ++place)
        newPlaces[order[place]] = place;
    return newPlaces;
}

void Listbox::setHeadingClickSorts(bool sorts)
{
    mHeadingClickSorts = sorts;
    header()->setSectionsClickable(sorts);
}

void Listbox::headingClicked(int column)
{
    if (!mHeadingClickSorts || column < 0 || column >= columnCount())
        return;
    if (column == mSortColumn)
        setColumnSortDirection(column, -ColumnSortDirection(column));
    mSortColumn = column;
    Sort();
}

void Listbox::showEvent(QShowEvent* event)
{
    QTreeWidget::showEvent(event);
    Event_Open();
}

void Listbox::Event_Open()
{
    if (!std::exchange(mOpened, true))
        eventOpen();
}

void Listbox::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    applyColumnWidths();
}

void Listbox::setColumnWidths(const QString& widths)
{
    mColumnWidths = widths;
    mWidthEntries = widths.split(QLatin1Char(','));
    for (QString& entry : mWidthEntries)
        entry = entry.trimmed();
    applyColumnWidths();
}

int Listbox::columnWidthFor(int column) const
{
    return columnWidths().value(column);
}

QList<int> Listbox::columnWidths() const
{
    const QList<int> designed = designedWidths();
    if (isHeaderHidden() || headingsFit(designed))
        return designed;
    return headingWidths();
}

QString Listbox::widthEntry(int column) const
{
    return column < mWidthEntries.size() ? mWidthEntries.at(column) : QStringLiteral("*");
}

bool Listbox::isStarColumn(int column) const
{
    const QString entry = widthEntry(column);
    return entry.isEmpty() || entry == QLatin1String("*");
}

// A width of nothing, in pixels or as a percentage, hides the column whatever the list's width.
bool Listbox::isDesignHidden(int column) const
{
    QString entry = widthEntry(column);
    if (entry.endsWith(QLatin1Char('%')))
        entry.chop(1);
    return !isStarColumn(column) && entry.toDouble() <= 0;
}

QList<int> Listbox::designedWidths() const
{
    const int available = viewport()->width();
    QList<int> widths(columnCount(), 0);
    int fixed = 0;
    int shares = 0;
    for (int i = 0; i < columnCount(); ++i) {
        const QString entry = widthEntry(i);
        if (isStarColumn(i))
            ++shares;
        else if (entry.endsWith(QLatin1Char('%')))
            widths[i] = static_cast<int>(available * entry.chopped(1).toDouble() / 100);
        else
            widths[i] = entry.toInt();
        fixed += widths[i];
    }
    for (int i = 0; i < columnCount(); ++i)
        if (isStarColumn(i))
            widths[i] = shares > 0 ? qMax(0, available - fixed) / shares : 0;
    return widths;
}

// The width the header's style needs to draw a heading whole, measured bold as the header measures its
// sections, so a heading still fits when it is drawn highlighted.
int Listbox::headingWidth(int column) const
{
    QStyleOptionHeader option;
    option.initFrom(header());
    option.text = headerItem()->text(column);
    QFont font = header()->font();
    font.setBold(true);
    option.fontMetrics = QFontMetrics(font);
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header()).width();
}

bool Listbox::headingsFit(const QList<int>& widths) const
{
    int right = 0;
    for (int column = 0; column < widths.size(); ++column) {
        if (isDesignHidden(column))
            continue;
        if (widths[column] < headingWidth(column))
            return false;
        right += widths[column];
    }
    return right <= viewport()->width();
}

// A list narrower than its design gives every shown column its heading's width and what is left to the
// columns that take the rest, so no heading is cut and none is lost off the right edge.
QList<int> Listbox::headingWidths() const
{
    QList<int> widths(columnCount(), 0);
    int used = 0;
    int shares = 0;
    for (int column = 0; column < widths.size(); ++column) {
        if (isDesignHidden(column))
            continue;
        widths[column] = headingWidth(column);
        used += widths[column];
        shares += isStarColumn(column) ? 1 : 0;
    }
    const int spare = shares > 0 ? qMax(0, viewport()->width() - used) / shares : 0;
    for (int column = 0; column < widths.size(); ++column)
        if (!isDesignHidden(column) && isStarColumn(column))
            widths[column] += spare;
    return widths;
}

void Listbox::applyColumnWidths()
{
    if (mColumnWidths.isEmpty())
        return;
    const QList<int> widths = columnWidths();
    for (int column = 0; column < columnCount(); ++column) {
        const int width = widths[column];
        setColumnHidden(column, width <= 0);
        if (width > 0)
            setColumnWidth(column, width);
    }
}

void Listbox::setHeadings(const QStringList& headings)
{
    setHeaderLabels(headings);
    setHeaderHidden(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
}

void Listbox::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (eventMouseDown(at.x(), at.y())) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

// A click or a key in a cell wider than the list would otherwise slide the list sideways to show the whole
// cell, and the columns before it (the tick boxes, the icons) would be gone until the next layout.
void Listbox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int across = horizontalScrollBar()->value();
    QTreeWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(across);
}

void Listbox::leaveEvent(QEvent* event)
{
    QTreeWidget::leaveEvent(event);
    eventMouseExit();
}

void Listbox::setEnableDragReorder(bool enabled)
{
    mDragReorder = enabled;
    setDragEnabled(enabled);
    setAcceptDrops(enabled);
    setDragDropMode(enabled ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    setDropIndicatorShown(enabled);
}

// A drag that another control began: the list takes its text when a drop handler is set.
bool Listbox::takesForeignDrop(const QDropEvent* event) const
{
    return event->source() != this && DropObjectHandler && DragItem::offersText(event->mimeData());
}

void Listbox::dragEnterEvent(QDragEnterEvent* event)
{
    if (takesForeignDrop(event))
        event->acceptProposedAction();
    else
        QTreeWidget::dragEnterEvent(event);
}

void Listbox::dragMoveEvent(QDragMoveEvent* event)
{
    if (takesForeignDrop(event))
        event->acceptProposedAction();
    else
        QTreeWidget::dragMoveEvent(event);
}

QMimeData* Listbox::mimeData(const QList<QTreeWidgetItem*>& items) const
{
    std::unique_ptr<QMimeData> data(QTreeWidget::mimeData(items));
    if (!DragRowHandler || items.isEmpty() || !data)
        return data.release();
    DragItem drag;
    if (!DragRowHandler(drag, rowOf(items.first())))
        return nullptr;
    if (drag.TextAvailable)
        data->setText(drag.Text);
    return data.release();
}

void Listbox::dropEvent(QDropEvent* event)
{
    if (takesForeignDrop(event)) {
        DropObjectHandler(DragItem::fromMimeData(event->mimeData()), static_cast<int>(event->dropAction()));
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        return;
    }
    const int dragged = ListIndex();
    if (!mDragReorder || event->source() != this || dragged < 0) {
        event->ignore();
        return;
    }
    const int target = rowOf(itemAt(event->position().toPoint()));
    int before = ListCount();
    if (target >= 0)
        before = dropIndicatorPosition() == QAbstractItemView::BelowItem ? target + 1 : target;
    // The row is taken out before it goes back in, so a drop below it lands one higher.
    dropSelectedRowAt(before > dragged ? before - 1 : before);
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void Listbox::dropSelectedRowAt(int newPosition)
{
    const int dragged = ListIndex();
    if (eventDragReorderRows(newPosition, -1) || dragged < 0 || newPosition == dragged)
        return;
    QTreeWidgetItem* item = rowItem(dragged);
    if (!item || item->parent())
        return;
    {
        // The row moves as one change: no selection events while it is out of the list.
        const FlagGuard code(mCodeChange, true);
        std::unique_ptr<QTreeWidgetItem> moving(takeTopLevelItem(indexOfTopLevelItem(item)));
        insertTopLevelItem(qBound(0, newPosition, topLevelItemCount()), moving.release());
        setCurrentItem(item);
    }
    // The selection is now the dragged row in its new place, whichever row the drag handling selected
    // there before the move: the owner loads it, as it does for every other change of the selected row.
    eventChange();
}

bool Listbox::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const int row = rowOf(itemFromIndex(index));
    const int type = row >= 0 ? CellType(row, index.column()) : TypeNormal;
    const bool editable =
        type == TypeEditable || (type == TypeDefault && ColumnType(index.column()) == TypeEditable);
    if (!editable && trigger != QAbstractItemView::AllEditTriggers)
        return row >= 0 && isCheckboxCell(row, index.column()) && toggleCheckbox(index, event);
    const bool wasEditing = state() == QAbstractItemView::EditingState;
    const bool result = QTreeWidget::edit(index, trigger, event);
    if (!wasEditing && state() == QAbstractItemView::EditingState) {
        mEditRow = row;
        mEditColumn = index.column();
        eventCellGotFocus(row, index.column());
    }
    return result;
}

// A check box takes its click or Space through the delegate, as the framework's lists do; no editor opens.
bool Listbox::toggleCheckbox(const QModelIndex& index, QEvent* event)
{
    QAbstractItemDelegate* delegate = itemDelegateForIndex(index);
    if (!event || !delegate)
        return false;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    return delegate->editorEvent(event, model(), option, index);
}

void Listbox::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTreeWidget::closeEditor(editor, hint);
    if (mEditRow < 0)
        return;
    const int row = std::exchange(mEditRow, -1);
    const int column = std::exchange(mEditColumn, -1);
    eventCellLostFocus(row, column);
}
