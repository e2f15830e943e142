#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>
#include <QImage>

#include <functional>

class Canvas;
class QLabel;
class QPushButton;

// The Save / Don't Save / Cancel prompt: the program icon, the caller's question in bold and a fixed
// warning. ButtonPressed holds the answer once the prompt has closed; Return answers Save whichever
// button has the focus, Escape and closing the window answer Cancel.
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

    Canvas* Canvas1;
    QLabel* PromptText;
    QLabel* StaticText1;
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
    void Layout();
    void CreateControls();
    QPushButton* createButton(const QString& caption, const QRect& rect);
    void Canvas1_Open();
    void press(Answer answer);

    // The icon with the outline its mask gives it; null when the pictures cannot be read.
    QImage mIcon;
};
