#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// The Save / Don't Save / Cancel prompt. ButtonPressed holds the answer once the prompt has closed;
// Escape and closing the window answer Cancel, never the default button.
class SavePrompt : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    enum Answer
    {
        Save = 0,
        DontSave = 1,
        Cancel = 2,
    };

    explicit SavePrompt(QWidget* parent = nullptr);

    // The open prompt, or a fresh one (answering Save) when none is open.
    static SavePrompt& instance();
    // Closes the prompt for good; the next instance() is a fresh prompt.
    void Close();

    // Asks the question modally within the parent and returns the answer. Goes through the presenter,
    // which tests replace so that nothing blocks.
    static int ask(QWidget* parent, const QString& question);
    using Presenter = std::function<int(QWidget* parent, const QString& question)>;
    // An empty presenter puts the real prompt back.
    static void setPresenter(Presenter presenter);

    // Shows the prompt modally and returns ButtonPressed.
    int showModal();

    QLabel* PromptText;
    QPushButton* SaveButton;
    QPushButton* DontSaveButton;
    QPushButton* CancelButton;
    int ButtonPressed = Save;

    // Escape and the window-manager close come here: both answer Cancel.
    void reject() override;

protected:
    // Opening the prompt ends an auto-completion in progress.
    void showEvent(QShowEvent* event) override;

private:
    void press(Answer answer);
};
