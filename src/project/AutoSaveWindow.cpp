#include "project/AutoSaveWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureBoundary.h"
#include "platform/InkLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

AutoSaveWindow::AutoSaveWindow(OutlineWindow& window) : FailureGuarded(&window), mWindow(window)
{
    Layout();
    CreateControls();
    askCheckbox->setChecked(App::instance().prefs().GetBoolean(QStringLiteral("askAutoSave")));
}

void AutoSaveWindow::Layout()
{
    setWindowTitle(QStringLiteral("Auto-Save"));
    // No close box: Save and Don't Save (or Escape) are the ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(383, 153);
}

void AutoSaveWindow::CreateControls()
{
    YesButton = createButton(QStringLiteral("&Save"), QRect(279, 117, 90, 20));
    NoButton = createButton(QStringLiteral("&Don't Save"), QRect(177, 117, 90, 20));
    YesButton->setDefault(true);
    connect(YesButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { YesButton_Action(); }));
    connect(NoButton, &QPushButton::clicked, this, FailureBoundary::slot([this] { NoButton_Action(); }));

    // The project's file name may start a word with an accented capital: the label shows its whole ink.
    StaticText1 = new InkLabel(QString(), this);
    StaticText1->setGeometry(20, 20, 343, 37);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1_Open();

    askCheckbox = createCheckbox(QStringLiteral("Ask before Auto-Save"), 69);
    autoSaveCheckbox = createCheckbox(QStringLiteral("Turn off Auto-Save"), 91);
    setTabOrder(YesButton, NoButton);
    setTabOrder(NoButton, askCheckbox);
    setTabOrder(askCheckbox, autoSaveCheckbox);
}

QPushButton* AutoSaveWindow::createButton(const QString& caption, const QRect& rect)
{
    auto* button = new QPushButton(caption, this);
    button->setGeometry(rect);
    // Return presses Save even while Don't Save or a check box has the focus.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* AutoSaveWindow::createCheckbox(const QString& caption, int top)
{
    auto* box = new QCheckBox(caption, this);
    box->setGeometry(20, top, 349, 20);
    return box;
}

// Names the project's file as saved, extension and all; the project title is not asked about.
void AutoSaveWindow::StaticText1_Open()
{
    const QString name = mWindow.Document ? mWindow.Document.Name() : QStringLiteral("Untitled Project");
    StaticText1->setText(QStringLiteral("Do you want to save \"") + name + QStringLiteral("\"?"));
}

void AutoSaveWindow::YesButton_Action()
{
    // The save runs once the prompt has closed, from the window's deferred actions.
    mWindow.runGlitchTimer(QStringLiteral("autoSave"));
    accept();
}

void AutoSaveWindow::NoButton_Action()
{
    if (!autoSaveCheckbox->isChecked())
        mWindow.AutoSaveTimer->setMode(WindowTimer::Mode::Multiple);
    QDialog::reject();
}

void AutoSaveWindow::reject()
{
    NoButton_Action();
}

void AutoSaveWindow::done(int result)
{
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutBoolean(QStringLiteral("askAutoSave"), askCheckbox->isChecked());
    if (autoSaveCheckbox->isChecked())
        prefs.PutBoolean(QStringLiteral("AutoSave"), false);
    QDialog::done(result);
}
