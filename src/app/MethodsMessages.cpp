/*
 * Puts messages and questions to the user in modal windows and hands the answer back to the
 * caller. The plain message and the save question each reuse one shared window, so the texts are
 * set before it is shown and it is closed on every way out, exceptions included. The yes/no
 * questions build a fresh QMessageBox instead: the key and the visible page choose its texts, and
 * a replaceable runner, or exec() while none is set, shows it.
 */
#include "app/MethodsMessages.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "app/SavePrompt.h"
#include "platform/DesktopKeyboard.h"
#include "platform/FailureTrail.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <optional>

namespace Methods {
namespace {

// Compared with the result of visiblePage(), so the numbers must stay equal to the ones it
// returns. Only the pages that change the wording of a question are named.
enum Page
{
    ScriptPage = 1,
    CardsPage = 8,
    StoryTasksPage = 9,
    TitlePagePage = 10,
};

// No value, as opposed to an empty name, tells showMsgBox to leave the icon unassigned.
std::optional<QString> iconName(int iconKind)
{
    switch (iconKind) {
    case 0:
        return QStringLiteral("Note");
    case 1:
        return QStringLiteral("Caution");
    case 2:
        return QStringLiteral("Stop");
    default:
        return std::nullopt;
    }
}

struct Question
{
    QString message;
    QString explanation;
};

// The spelling questions name the text being checked: the task list, the title page, the whole script
// or, for everything else (a single step's script included), the outline.
QString checkedText(int page, bool fullScript)
{
    if (page == StoryTasksPage)
        return QStringLiteral("Task List?");
    if (page == TitlePagePage)
        return QStringLiteral("Title Page?");
    if (page == ScriptPage && fullScript)
        return QStringLiteral("Script?");
    return QStringLiteral("Outline?");
}

Question questionFor(const QString& key)
{
    // Keys match in any letter case, so "deletescene" asks the same question as "DeleteScene".
    const auto is = [&key](const char* name) {
        return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    // Any other key gives two empty texts without the main window being consulted.
    if (!is("SpellCheck") && !is("SpellCheckStart") && !is("DeleteScene"))
        return {};
    MainWindowHost& window = App::instance().mainWindowHost();
    const int page = window.visiblePage();
    // On page 1 in full script mode the second text becomes "Continue to end of Script?"; the
    // question mark comes from checkedText.
    if (is("SpellCheck"))
        return {QStringLiteral("Finished Checking Selection"),
                QStringLiteral("Continue to end of ") + checkedText(page, window.scriptFullContentMode())};
    if (is("SpellCheckStart"))
        return {QStringLiteral("Finished checking from original caret position."),
                QStringLiteral("Spell Check from start of ") +
                    checkedText(page, window.scriptFullContentMode())};
    if (page == CardsPage)
        return {QStringLiteral("Delete Current Scene."),
                QStringLiteral("Do you want to delete the selected scene from your script?")};
    return {QStringLiteral("Delete Current Scene."),
            QStringLiteral("Do you want to delete the selected text?")};
}

// Lets a unique_ptr act as a scope guard: the shared prompt is closed, not deleted, when the
// pointer goes out of scope.
struct ClosePrompt
{
    void operator()(SavePrompt* prompt) const { prompt->Close(); }
};

std::function<void(QMessageBox&)>& confirmRunner()
{
    static std::function<void(QMessageBox&)> runner;
    return runner;
}

} // namespace

bool showMsgBox(const QString& windowTitle, const QString& heading, const QString& explanation, int iconKind,
                const QString& button1Caption, QWidget* parent, bool showSecondButton,
                DesktopKeyboard::Opening opening)
{
    MsgWindow& box = MsgWindow::instance();
    try {
        box.setWindowTitle(windowTitle);
        box.TitleText->setText(heading);
        box.ExplanationText->setText(explanation);
        box.Button1->setText(button1Caption);
        if (const auto icon = iconName(iconKind))
            box.icon = *icon;
        box.Button2->setVisible(showSecondButton);
        box.ShowModalWithin(parent, opening);
    } catch (...) {
        // The box is shared, so a failure while it is filled or shown must not leave it open; the
        // exception then goes on to the caller.
        box.Close();
        throw;
    }
    box.Close();
    return true;
}

bool Confirm(const QString& key)
{
    return withTrail("Methods.Confirm", [&] {
        const Question question = questionFor(key);
        QMessageBox dialog;
        dialog.setIcon(QMessageBox::Question);
        dialog.setTextFormat(Qt::PlainText);
        QPushButton* yes = dialog.addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
        QPushButton* no = dialog.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
        dialog.setDefaultButton(yes);
        // Escape and the window's close box answer No, never the default Yes.
        dialog.setEscapeButton(no);
        dialog.setText(question.message);
        dialog.setInformativeText(question.explanation);
        dialog.setWindowModality(Qt::ApplicationModal);
        runQuestion(dialog);
        // Also False when a runner returns without any button clicked, because clickedButton() is
        // then null.
        return dialog.clickedButton() == yes;
    });
}

void runQuestion(QMessageBox& dialog, DesktopKeyboard::Opening opening)
{
    if (const auto& runner = confirmRunner()) {
        runner(dialog);
        return;
    }
    // Has to come first, since exec() shows the dialog and does not return until it is closed.
    DesktopKeyboard::readyToShow(dialog, opening);
    dialog.exec();
}

void setConfirmRunner(std::function<void(QMessageBox&)> runner)
{
    confirmRunner() = std::move(runner);
}

int SaveChanges(const QString& question)
{
    return withTrail("Methods.SaveChanges", [&] {
        SavePrompt& prompt = SavePrompt::instance();
        // Closed on every way out, so that no later question inherits this prompt's answer.
        const std::unique_ptr<SavePrompt, ClosePrompt> closing(&prompt);
        prompt.PromptText->setText(question);
        showWindow(&prompt, true);
        // The answer is copied into the return value before the guard runs, so closing the prompt
        // cannot alter what the caller receives.
        return prompt.ButtonPressed;
    });
}

} // namespace Methods
