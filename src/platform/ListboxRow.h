#pragma once

#include <QTreeWidgetItem>

#include <utility>
#include <vector>

// A row of a Listbox. The numbers of its hidden cells are kept beside the item's data, where writing one
// is a store that no model or view hears of: an owner may write such a cell in every row of a long list
// after each change. The cell reads as its number; a text written into it replaces the number.
class ListboxRow : public QTreeWidgetItem
{
public:
    explicit ListboxRow(const QStringList& cells) : QTreeWidgetItem(cells) {}

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant& value) override;

    // Inline: it runs once a row for a whole column.
    void setHiddenNumber(int column, int number)
    {
        for (auto& [cell, held] : mHiddenNumbers) {
            if (cell == column) {
                held = number;
                return;
            }
        }
        mHiddenNumbers.emplace_back(column, number);
    }

private:
    static bool isText(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

    // (column, number), a few at most.
    std::vector<std::pair<int, int>> mHiddenNumbers;
};
