#pragma once

#include "controls/KTBList.h"
#include "platform/FailureGuarded.h"

#include <QDialog>
#include <QPointer>

#include <vector>

class KillerToolBar;
class Listbox;
class QComboBox;
class QLabel;
class QPushButton;

// The dialog in which the user chooses a toolbar's buttons, their order and its display style. Every
// change reaches the live toolbar at once; Cancel puts back the catalogue and the style the toolbar had
// when the dialog opened, OK and the close box keep every change. A new dialog serves each opening.
class KTBWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    explicit KTBWindow(QWidget* parent = nullptr);
    ~KTBWindow() override;

    // What a toolbar's customise command does: makes the dialog for it, titled, with the style rows and
    // the current style selected, initialises it and opens it window-modal; the dialog deletes itself
    // when it closes.
    static KTBWindow* openFor(KillerToolBar& owner, const QString& title, const QStringList& styleRows,
                              int selectedRow);

    QPointer<KillerToolBar> Owner;
    // Fills the texts, takes the snapshot for Cancel and the lists; called once, after Owner and the
    // style rows are set.
    void Initialize();

    QPushButton* BtnOK = nullptr;
    Listbox* ListUsed = nullptr;
    QLabel* Txt1 = nullptr;
    QLabel* Txt2 = nullptr;
    QComboBox* ToolBarStyle = nullptr;
    QLabel* Txt3 = nullptr;
    QPushButton* BtnAdd = nullptr;
    QPushButton* BtnRemove = nullptr;
    QPushButton* BtnMoveUp = nullptr;
    QPushButton* BtnMoveDown = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnReset = nullptr;
    Listbox* ListAvail = nullptr;

    // Grows every push button of the dialog upward by delta pixels, its bottom edge staying put.
    void ResizeButtons(int delta);

    const std::vector<KTBList>& snapshot() const { return ButtonsCancel; }
    int styleAtOpening() const { return StyleCancel; }

protected:
    // Escape is not bound to any button: the dialog has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void _CreateControls0();

    void BtnOK_Action();
    void ListUsed_Open();
    void ListUsed_Change();
    void ToolBarStyle_Change();
    void BtnAdd_Action();
    void BtnRemove_Action();
    void BtnMoveUp_Action();
    void BtnMoveDown_Action();
    void BtnCancel_Action();
    void BtnReset_Action();
    void ListAvail_Open();
    void ListAvail_Change();

    void ReorderButtons();
    void ResetDefaults();
    void CancelChanges();

    KillerToolBar& owner() const;
    int rowTag(const Listbox& list, int row) const;

    std::vector<KTBList> ButtonsCancel;
    int StyleCancel = 0;
};
