#pragma once

#include <QDialog>

class Listbox;
class QCheckBox;
class QPushButton;
class UndoableListbox;

// The "Merge Steps" dialog: every step with a check box; OK joins the checked steps into one, undoably.
class MergeWindow : public QDialog
{
    Q_OBJECT

public:
    // The step list it reads and merges into.
    explicit MergeWindow(UndoableListbox& steps, QWidget* parent = nullptr);

    // Joins the checked steps into the first of them; false, changing nothing, with fewer than two.
    bool mergeRows();

    Listbox* MergeListbox = nullptr;
    QCheckBox* CheckAllCheckbox = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void MergeListbox_CellAction(int row, int column);
    void CheckAllCheckbox_Action();
    void OKButton_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Event_Open();

    UndoableListbox& mSteps;
    // Set while the list's handler clears "Check All", so that the box leaves the rows alone.
    bool NoChange = false;
};
