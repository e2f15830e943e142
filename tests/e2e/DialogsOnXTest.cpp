#include "BesideAnotherProgram.h"
#include "WriterSession.h"
#include "WritersKeyboard.h"

#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "output/PreviewWindow.h"
#include "support/AnotherProgram.h"
#include "support/ProgramsServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The writer works in the program beside another program, by keys on a real desktop: the window manager
// routes each key to the window it has given the keyboard.
using DesktopKeysSession = BesideAnotherProgram<WriterSession>;

bool isPrintWizard(QWidget& modal)
{
    return qobject_cast<PrintWindow*>(&modal) != nullptr;
}

// The preview closed by the window manager's key, then the wizard it brings back closed by Escape: the
// main window takes the writer's keys again, its shortcuts included.
class PrintPreviewKeysSession : public DesktopKeysSession
{
protected:
    void play() override;
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, theMainWindowHearsAgainAfterThePrintPreview)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<PrintPreviewKeysSession>("DialogsOnX.theMainWindowHearsAgainAfterThePrintPreview");
}

void PrintPreviewKeysSession::play()
{
    CanvasField& title = *window().stepFields().TitleField;
    // The writer types once the desktop has given the window the keyboard, not once the program asked.
    ASSERT_TRUE(
        waitUntil([&] { return keysGoTo(window()) && serverSendsKeysTo(window()) && focused() == &title; }));
    mKeyboard.type(QStringLiteral("Hall"));
    ASSERT_TRUE(waitUntil([&] { return title.Text() == QStringLiteral("Hall"); }));

    answerModal(QStringLiteral("the print wizard"), isPrintWizard, [this](QWidget& modal) {
        auto& wizard = static_cast<PrintWindow&>(modal);
        click(*wizard.FactorRadioButton);
        while (wizard.NextButton->text() != QLatin1String("&Print"))
            click(*wizard.NextButton);
        click(*wizard.PreviewButton);
    });
    mKeyboard.chord({KeySymbol::Control, 'p'});
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && PreviewWindow::exists(); }));
    ASSERT_TRUE(waitUntil(
        [] { return keysGoTo(PreviewWindow::instance()) && serverSendsKeysTo(PreviewWindow::instance()); }));

    // The wizard's modal loop runs below the scenario's steps: the writer answers it from inside.
    answerModal(QStringLiteral("the wizard after the preview"), isPrintWizard, [this](QWidget& wizard) {
        EXPECT_TRUE(waitUntil([&] { return keysGoTo(wizard); }))
            << "the wizard came back without the keyboard";
        EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the keys typed meanwhile went to the other program";
        mKeyboard.chord({KeySymbol::Escape});
        EXPECT_TRUE(waitUntil([&] { return !wizard.isVisible(); })) << "Escape never reached the wizard";
    });
    mOther.watchTheKeyboard();
    mKeyboard.chord({KeySymbol::Alt, KeySymbol::F4});
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !PrintWindow::exists(); }));

    EXPECT_TRUE(waitUntil([this] { return keysGoTo(window()); }))
        << "the main window never had the keys back";
    mKeyboard.type(QStringLiteral(" way"));
    EXPECT_TRUE(waitUntil([&] { return title.Text() == QStringLiteral("Hall way"); }))
        << "the step title holds \"" << title.Text().toStdString() << '"';
    const QString saved = QDir(documents()).filePath(QStringLiteral("Hall.slp"));
    choosers().saveAnswers.push_back(FolderItem(saved));
    mKeyboard.chord({KeySymbol::Control, 's'});
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(saved); })) << "Ctrl+S saved nothing";
}
