#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

class OutlineWindow;
class QCheckBox;
class QLabel;
class QPushButton;

// The auto-save prompt: save now, or not this time, with the choice to stop asking or to turn
// auto-save off. Its two check boxes reach the preferences when it closes, whichever way it closes.
class AutoSaveWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    explicit AutoSaveWindow(OutlineWindow& window);

    QPushButton* YesButton;
    QPushButton* NoButton;
    QLabel* StaticText1;
    QCheckBox* askCheckbox;
    QCheckBox* autoSaveCheckbox;

    // Escape and the window-manager close answer as Don't Save, so auto-save is not left off unasked.
    void reject() override;
    void done(int result) override;

private:
    void Layout();
    void CreateControls();
    QPushButton* createButton(const QString& caption, const QRect& rect);
    QCheckBox* createCheckbox(const QString& caption, int top);
    void StaticText1_Open();
    void YesButton_Action();
    void NoButton_Action();

    OutlineWindow& mWindow;
};
