#include "WriterSession.h"

#include "app/SplashWindow.h"
#include "support/AnotherProgram.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

// The writer starts the program from another program's window (a file manager, a terminal) and types on:
// once the splash has taken the keyboard, the other program never has it back, not even for the moment
// between the splash and the main window, or the keys typed then would go to it.
class StartedFromAnotherProgramSession : public WriterSession
{
protected:
    void beforeStart() override
    {
        ASSERT_TRUE(mOther.activate()) << "the window manager never activated the other program";
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](QWindow* now) {
            if (mSplashTookIt || !now || !SplashWindow::exists() ||
                now != SplashWindow::instance().windowHandle())
                return;
            mSplashTookIt = true;
            mOther.watchTheKeyboard();
        });
    }

    void play() override
    {
        ASSERT_TRUE(mSplashTookIt) << "the splash never took the keyboard";
        EXPECT_TRUE(waitUntil([] {
            return !SplashWindow::exists() || SplashWindow::instance().closedForGood();
        })) << "the splash stayed up";
        EXPECT_FALSE(mOther.hadTheKeyboardBack()) << "the other program had the keyboard during start-up";
    }

private:
    AnotherProgram mOther;
    bool mSplashTookIt = false;
};

} // namespace

// Run by the e2e_xserver test, under an X server with a window manager.
TEST(FirstKeysOnX, stayWithTheProgramFromTheSplashOn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver test)";
    WriterSession::run<StartedFromAnotherProgramSession>("FirstKeysOnX.stayWithTheProgramFromTheSplashOn");
}
