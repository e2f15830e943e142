#include "BesideAnotherProgram.h"
#include "OutputSession.h"

#include "dialogs/output/ExportWindow.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "support/AnotherProgram.h"
#include "support/ProgramsServer.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

// A window that a modal one blocks, with the keyboard the desktop gave it, beside another program the writer
// goes to, on a desktop with a window manager.

namespace {

// The export wizard stands over the main window; the X server gives the main window the keyboard, and the
// writer goes to the other program before the program has heard either: the other program keeps the keys.
// The writer then clicks the main window, and the wizard above it takes the keys; Escape closes it.
class BlockedWindowLeftSession : public BesideAnotherProgram<OutputSession>
{
protected:
    void play() override;

private:
    void leaveForTheOtherProgram(const QWidget& wizard);
    void comeBackByAClickOnTheMainWindow(QWidget& wizard);
};

void BlockedWindowLeftSession::play()
{
    openSample(OutlinePages::script);
    answerModal(QStringLiteral("the export wizard"), isExportWizard, [this](QWidget& wizard) {
        ASSERT_TRUE(waitUntil([&] {
            return mOther.windowManagerCaughtUp(programsServer()) && keysGoTo(wizard) &&
                   serverSendsKeysTo(wizard);
        })) << "the wizard came without the keys";
        leaveForTheOtherProgram(wizard);
        comeBackByAClickOnTheMainWindow(wizard);
    });
    ASSERT_TRUE(choose(QStringLiteral("FileExport")));
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered() && !ExportWindow::exists(); }));
    EXPECT_TRUE(waitUntil([this] { return keysGoTo(window()); }))
        << "the main window never had the keys back";
    EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the keys went to the other program";
}

// Both moves of the keyboard happen while the program's event loop stands still, so it hears of the main
// window's keyboard only once the other program has it.
void BlockedWindowLeftSession::leaveForTheOtherProgram(const QWidget& wizard)
{
    const QRect over = wizard.frameGeometry();
    mOther.place(int16_t(over.x()), int16_t(over.y()), uint16_t(over.width()), uint16_t(over.height()));
    xcb_set_input_focus(&programsServer(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(window().winId()),
                        XCB_CURRENT_TIME);
    ASSERT_TRUE(serverSendsKeysTo(window())) << "the X server kept the keyboard from the main window";
    ASSERT_TRUE(mOther.activate());
    // The program has taken in the news once it has given the keyboard up, or had it back on its asking.
    ASSERT_TRUE(waitUntil([&] {
        return QGuiApplication::focusWindow() == nullptr || (keysGoTo(wizard) && serverSendsKeysTo(wizard));
    })) << "the program never answered the news of the keyboard";
    EXPECT_TRUE(mOther.keepsTheKeyboard(programsServer())) << "a window of ours took the keyboard back";
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr)
        << "the program never heard that the other program has the keyboard";
}

void BlockedWindowLeftSession::comeBackByAClickOnTheMainWindow(QWidget& wizard)
{
    const QRect main = window().geometry();
    ASSERT_FALSE(wizard.frameGeometry().contains(main.left() + 20, main.center().y()))
        << "the wizard covers the main window's left edge";
    mOther.watchTheKeyboard();
    mKeyboard.clickAt(main.left() + 20, main.center().y());
    EXPECT_TRUE(waitUntil([&] {
        return mOther.windowManagerCaughtUp(programsServer()) && keysGoTo(wizard) &&
               serverSendsKeysTo(wizard);
    })) << "the click on the main window never gave the wizard the keys";
    mKeyboard.chord({KeySymbol::Escape});
    EXPECT_TRUE(waitUntil([&] { return !wizard.isVisible(); })) << "Escape never reached the wizard";
}

} // namespace

// Run by the e2e_xserver_dialogs, e2e_xserver_metacity and e2e_xserver_xfwm4 tests, under an X server with a
// window manager.
TEST(DialogsOnX, theKeysStayWithTheOtherProgramTheWriterWentToFromABlockedMainWindow)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver_dialogs test)";
    WriterSession::run<BlockedWindowLeftSession>(
        "DialogsOnX.theKeysStayWithTheOtherProgramTheWriterWentToFromABlockedMainWindow");
}
