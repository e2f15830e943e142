#pragma once

#include <QTreeWidget>
#include <QVariant>

#include <memory>

// The framework's list box over a QTreeWidget: rows of text cells addressed by row and column, with
// ListIndex (-1 for none) over the visible rows, row and cell tags, and a font chosen by name.
class Listbox : public QTreeWidget
{
    Q_OBJECT

public:
    explicit Listbox(QWidget* parent = nullptr, int columnCount = 1);

    int ListCount() const;
    int ListIndex() const;
    void setListIndex(int row);

    void AddRow(const QStringList& cells);
    void InsertRow(int row, const QStringList& cells);
    void RemoveRow(int row);
    void DeleteAllRows();

    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    QVariant RowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);
    QVariant CellTag(int row, int column) const;
    void setCellTag(int row, int column, const QVariant& tag);

    // Redraws one cell; -1 for the row or the column means all of them.
    void InvalidateCell(int row, int column);

    // The font by name; "System" is the desktop's general font.
    QString TextFont() const { return mTextFont; }
    void setTextFont(const QString& name);

protected:
    QTreeWidgetItem* rowItem(int row) const;

private:
    QString mTextFont = QStringLiteral("System");
};
