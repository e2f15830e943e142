#include "app/SavePrompt.h"

#include "app/ShellServices.h"
#include "platform/FailureBoundary.h"
#include "platform/ImplicitInstance.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

SavePrompt::Presenter& presenter()
{
    static SavePrompt::Presenter current;
    return current;
}

} // namespace

SavePrompt::SavePrompt(QWidget* parent) : FailureGuarded(parent)
{
    setWindowTitle(QStringLiteral("Storyloom"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);

    PromptText = new QLabel(this);
    PromptText->setTextFormat(Qt::PlainText);
    PromptText->setWordWrap(true);
    QFont bold = PromptText->font();
    bold.setBold(true);
    PromptText->setFont(bold);
    auto* warning = new QLabel(QStringLiteral("If you don't save, your changes will be lost."), this);

    SaveButton = new QPushButton(QStringLiteral("&Save"), this);
    DontSaveButton = new QPushButton(QStringLiteral("Don't Save"), this);
    CancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    SaveButton->setDefault(true);
    SaveButton->setAutoDefault(true);
    connect(SaveButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { press(Save); }));
    connect(DontSaveButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { press(DontSave); }));
    connect(CancelButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { press(Cancel); }));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DontSaveButton);
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addWidget(SaveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PromptText);
    layout->addWidget(warning);
    layout->addLayout(buttons);
}

SavePrompt& SavePrompt::instance()
{
    return ImplicitInstance<SavePrompt>::get();
}

void SavePrompt::Close()
{
    ImplicitInstance<SavePrompt>::release();
}

int SavePrompt::ask(QWidget* parent, const QString& question)
{
    if (presenter())
        return presenter()(parent, question);
    SavePrompt prompt(parent);
    // A sheet of its window: modal to that window only.
    if (parent)
        prompt.setWindowModality(Qt::WindowModal);
    prompt.PromptText->setText(question);
    return prompt.showModal();
}

void SavePrompt::setPresenter(Presenter replacement)
{
    presenter() = std::move(replacement);
}

int SavePrompt::showModal()
{
    ButtonPressed = Save;
    exec();
    return ButtonPressed;
}

void SavePrompt::press(Answer answer)
{
    ButtonPressed = answer;
    done(answer);
}

void SavePrompt::reject()
{
    press(Cancel);
}

void SavePrompt::showEvent(QShowEvent* event)
{
    ShellServices::ACOff();
    QDialog::showEvent(event);
}
