#include "BesideAnotherProgram.h"
#include "OutputSession.h"
#include "WritersKeyboard.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/ExportWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "support/AnotherProgram.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The export wizard and the desktop's own save chooser it opens, each closed by Escape, beside another
// program on a desktop with a window manager: the keys then belong to the main window.

namespace {

// The writer presses Escape on the chooser and, once it has gone, Escape on the wizard.
class ExportChooserEscapedSession : public BesideAnotherProgram<OutputSession>
{
protected:
    void escapeFrom(QWidget& window, const char* what)
    {
        EXPECT_TRUE(waitUntil([&] { return keysGoTo(window); })) << what << " came without the keys";
        mKeyboard.chord({KeySymbol::Escape});
        EXPECT_TRUE(waitUntil([&] { return !window.isVisible(); })) << "Escape never reached " << what;
    }

    void play() override
    {
        openSample(OutlinePages::script);
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        answerModal(QStringLiteral("the export wizard, to its Export"), isExportWizard, [this](QWidget& modal) {
            auto& wizard = static_cast<ExportWindow&>(modal);
            walkToExport(wizard, QStringLiteral("html"));
            // By its access key, so that the chooser opens from the event loop, not within this answer.
            mKeyboard.chord({KeySymbol::Alt, 'e'});
        });
        answerModal(QStringLiteral("the desktop's save chooser, closed by Escape"), isChooser,
                    [this](QWidget& chooser) { escapeFrom(chooser, "the chooser"); });
        answerModal(QStringLiteral("the export wizard, closed by Escape"), isExportWizard,
                    [this](QWidget& wizard) {
                        mOther.watchTheKeyboard();
                        escapeFrom(wizard, "the wizard");
                    });
        ASSERT_TRUE(choose(QStringLiteral("FileExport")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !ExportWindow::exists(); }));
        expectTheMainWindowHearsTheWriter();
    }
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, theKeysStayWithTheMainWindowAfterTheExportChooserAndTheWizardEscaped)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<ExportChooserEscapedSession>(
        "DialogsOnX.theKeysStayWithTheMainWindowAfterTheExportChooserAndTheWizardEscaped");
}
