#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

class OutlineWindow;
class QCheckBox;
class QLabel;
class QPushButton;

// The auto-save prompt: save now, or not this time, with the choice to stop asking or to turn
// auto-save off. Its two check boxes reach the preferences when it closes.
class AutoSaveWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    explicit AutoSaveWindow(OutlineWindow& window);

    QLabel* PromptText;
    QCheckBox* AskCheckbox;
    QCheckBox* TurnOffCheckbox;
    QPushButton* SaveButton;
    QPushButton* DontSaveButton;

    // Escape and the window-manager close answer as Don't Save, so auto-save is not left off unasked.
    void reject() override;
    void done(int result) override;

private:
    void save();
    void dontSave();

    OutlineWindow& mWindow;
};
