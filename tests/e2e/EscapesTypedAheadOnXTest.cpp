#include "BesideAnotherProgram.h"
#include "OutputSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/ExportWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "support/AnotherProgram.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

// The writer types ahead of the program: two Escapes at once on the export's chooser, the second before
// the program has taken in the first. The first closes the chooser, the second the wizard the chooser
// goes back to; the keys then belong to the main window.

namespace {

class TwoEscapesOnTheChooserSession : public BesideAnotherProgram<OutputSession>
{
protected:
    void play() override
    {
        openSample(OutlinePages::script);
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        answerModal(QStringLiteral("the export wizard, to its Export"), isExportWizard,
                    [this](QWidget& wizard) { exportFrom(static_cast<ExportWindow&>(wizard)); });
        answerModal(QStringLiteral("the desktop's save chooser, left by two Escapes"), isChooser,
                    [this](QWidget& chooser) { escapeTwiceFrom(chooser); });
        ASSERT_TRUE(choose(QStringLiteral("FileExport")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !ExportWindow::exists(); }));
        expectTheMainWindowHearsTheWriter();
    }

private:
    void exportFrom(ExportWindow& wizard)
    {
        mWizard = &wizard;
        walkToExport(wizard, QStringLiteral("html"));
        // By its access key, so that the chooser opens from the event loop, not within this answer.
        mKeyboard.chord({KeySymbol::Alt, 'e'});
    }

    // Both Escapes reach the X server before the program reads either.
    void escapeTwiceFrom(QWidget& chooser)
    {
        ASSERT_TRUE(waitUntil([&] { return keysGoTo(chooser); })) << "the chooser came without the keys";
        if (underAWindowManager())
            mOther.watchTheKeyboard();
        mKeyboard.chord({KeySymbol::Escape});
        mKeyboard.chord({KeySymbol::Escape});
        EXPECT_TRUE(waitUntil([&] { return !chooser.isVisible(); }))
            << "the first Escape left the chooser open";
        EXPECT_TRUE(waitUntil([this] { return !mWizard || !mWizard->isVisible(); }))
            << "the second Escape never reached the wizard";
        if (mWizard && mWizard->isVisible())
            mWizard->close();
    }

    QPointer<QWidget> mWizard;
};

} // namespace

// Run by the e2e_xserver_dialogs test, under an X server with a window manager.
TEST(DialogsOnX, aSecondEscapeTypedAheadOnTheExportChooserClosesTheWizard)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<TwoEscapesOnTheChooserSession>(
        "DialogsOnX.aSecondEscapeTypedAheadOnTheExportChooserClosesTheWizard");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, aSecondEscapeTypedAheadOnTheExportChooserClosesTheWizard)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server without a window manager (the e2e_xserver_bare test)";
    WriterSession::run<WithoutWindowManager<TwoEscapesOnTheChooserSession>>(
        "KeysWithoutWindowManager.aSecondEscapeTypedAheadOnTheExportChooserClosesTheWizard");
}
