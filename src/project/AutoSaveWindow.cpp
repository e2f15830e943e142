#include "project/AutoSaveWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureBoundary.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AutoSaveWindow::AutoSaveWindow(OutlineWindow& window) : FailureGuarded(&window), mWindow(window)
{
    setWindowTitle(QStringLiteral("Auto-Save"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QString name = window.Document ? window.Document.Name() : QStringLiteral("Untitled Project");
    PromptText = new QLabel(QStringLiteral("Do you want to save \"") + name + QStringLiteral("\"?"), this);
    PromptText->setTextFormat(Qt::PlainText);
    PromptText->setWordWrap(true);
    AskCheckbox = new QCheckBox(QStringLiteral("Ask before Auto-Save"), this);
    AskCheckbox->setChecked(App::instance().prefs().GetBoolean(QStringLiteral("askAutoSave")));
    TurnOffCheckbox = new QCheckBox(QStringLiteral("Turn off Auto-Save"), this);
    SaveButton = new QPushButton(QStringLiteral("&Save"), this);
    DontSaveButton = new QPushButton(QStringLiteral("&Don't Save"), this);
    SaveButton->setDefault(true);
    connect(SaveButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { save(); }));
    connect(DontSaveButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { dontSave(); }));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DontSaveButton);
    buttons->addStretch();
    buttons->addWidget(SaveButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PromptText);
    layout->addWidget(AskCheckbox);
    layout->addWidget(TurnOffCheckbox);
    layout->addLayout(buttons);
}

void AutoSaveWindow::save()
{
    // The save runs once the prompt has closed, from the window's deferred actions.
    mWindow.runGlitchTimer(QStringLiteral("autoSave"));
    accept();
}

void AutoSaveWindow::dontSave()
{
    if (!TurnOffCheckbox->isChecked())
        mWindow.AutoSaveTimer->setMode(WindowTimer::Mode::Multiple);
    QDialog::reject();
}

void AutoSaveWindow::reject()
{
    dontSave();
}

void AutoSaveWindow::done(int result)
{
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutBoolean(QStringLiteral("askAutoSave"), AskCheckbox->isChecked());
    if (TurnOffCheckbox->isChecked())
        prefs.PutBoolean(QStringLiteral("AutoSave"), false);
    QDialog::done(result);
}
