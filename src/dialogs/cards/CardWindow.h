#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The step cards' options: how many cards stand across and whether they take the PowerView colours.
// It starts from the canvas's present values; OK applies and stores both.
class CardWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    CardWindow();

    // The open dialog, or a new one that reads the canvas afresh.
    static CardWindow& instance();

    void Event_Open();
    void OKButton_Action();
    void CancelButton_Action();

    QComboBox* CardsAcrossMenu = nullptr;
    QLabel* StaticText1 = nullptr;
    QCheckBox* PVCheckbox = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
};

