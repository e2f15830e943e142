#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SpellCheckWindow;

// The small modal question of the spell check: where to go on after the checked text changed, or
// whether to start again once a check that began part-way reached the end. It only records the answer;
// OK hides it and the caller reads it. No close button, and Escape does nothing: OK is the one way out.
class ResumeWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    explicit ResumeWindow(const SpellCheckWindow& spellWindow);

    bool cancelCheck = false;

    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* OKButton = nullptr;

    void OKButton_Action();

protected:
    void reject() override {}

private:
    void CreateControls();
    void Event_Open();
    bool endOfCheck() const;

    const SpellCheckWindow& mSpellWindow;
};
