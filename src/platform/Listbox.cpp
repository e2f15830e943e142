#include "platform/Listbox.h"

#include "platform/Graphics.h"
#include "platform/RuntimeException.h"

namespace {

constexpr int tagRole = Qt::UserRole + 1;

} // namespace

Listbox::Listbox(QWidget* parent, int columnCount) : QTreeWidget(parent)
{
    setColumnCount(columnCount);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int Listbox::ListCount() const
{
    return topLevelItemCount();
}

int Listbox::ListIndex() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void Listbox::setListIndex(int row)
{
    if (row < 0 || row >= ListCount()) {
        clearSelection();
        return;
    }
    setCurrentItem(topLevelItem(row));
}

void Listbox::AddRow(const QStringList& cells)
{
    addTopLevelItem(new QTreeWidgetItem(cells));
}

void Listbox::InsertRow(int row, const QStringList& cells)
{
    insertTopLevelItem(qBound(0, row, ListCount()), new QTreeWidgetItem(cells));
}

void Listbox::RemoveRow(int row)
{
    // The list owns its items; takeTopLevelItem hands the row back to us to release.
    std::unique_ptr<QTreeWidgetItem> removed(takeTopLevelItem(rowItem(row) ? row : -1));
}

void Listbox::DeleteAllRows()
{
    clear();
}

QString Listbox::Cell(int row, int column) const
{
    return requireObject(rowItem(row), "Listbox.Cell").text(column);
}

void Listbox::setCell(int row, int column, const QString& text)
{
    requireObject(rowItem(row), "Listbox.Cell").setText(column, text);
}

QVariant Listbox::RowTag(int row) const
{
    return requireObject(rowItem(row), "Listbox.RowTag").data(0, tagRole);
}

void Listbox::setRowTag(int row, const QVariant& tag)
{
    requireObject(rowItem(row), "Listbox.RowTag").setData(0, tagRole, tag);
}

QVariant Listbox::CellTag(int row, int column) const
{
    return requireObject(rowItem(row), "Listbox.CellTag").data(column, tagRole + 1);
}

void Listbox::setCellTag(int row, int column, const QVariant& tag)
{
    requireObject(rowItem(row), "Listbox.CellTag").setData(column, tagRole + 1, tag);
}

void Listbox::InvalidateCell(int row, int column)
{
    if (row < 0 || column < 0 || !rowItem(row)) {
        viewport()->update();
        return;
    }
    viewport()->update(visualItemRect(rowItem(row)));
}

void Listbox::setTextFont(const QString& name)
{
    mTextFont = name;
    QFont listFont = font();
    listFont.setFamily(name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ? systemFontFamily()
                                                                                       : name);
    setFont(listFont);
}

QTreeWidgetItem* Listbox::rowItem(int row) const
{
    return row >= 0 && row < ListCount() ? topLevelItem(row) : nullptr;
}
