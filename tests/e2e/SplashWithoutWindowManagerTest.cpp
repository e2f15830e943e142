#include "WriterSession.h"
#include "WritersKeyboard.h"

#include "app/SplashWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "support/BareDesktopProgram.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace {

// The writer starts the program from a program of theirs on a desktop without a window manager and types
// at once, while the splash still shows, and on once the main window stands. Nobody but the program itself
// can move the keyboard to its main window.
// The first start only leaves the preferences behind: its getting-started window is the writer's to close,
// by a click into the main window.
class BareDesktopStartSession : public WriterSession
{
protected:
    bool desktopFocusesNewWindows() const override { return stage() == 1; }

    void beforeStart() override
    {
        if (stage() == 1)
            return;
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](QWindow* now) {
            if (mTypedIntoSplash || !now || !SplashWindow::exists() ||
                now != SplashWindow::instance().windowHandle())
                return;
            mTypedIntoSplash = true;
            mKeyboard.type(QStringLiteral("Sev"));
        });
    }

    void play() override
    {
        if (stage() == 1) {
            ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
            ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
            EXPECT_TRUE(playNextStage());
            return;
        }
        ASSERT_TRUE(mTypedIntoSplash) << "the splash never took the keyboard";
        EXPECT_TRUE(waitUntil([] {
            return !SplashWindow::exists() || SplashWindow::instance().closedForGood();
        })) << "the splash stayed up";
        mKeyboard.type(QStringLiteral("en"));
        CanvasField& title = *window().stepFields().TitleField;
        EXPECT_TRUE(waitUntil([&] { return title.Text() == QStringLiteral("Seven"); }))
            << "the step title holds \"" << title.Text().toStdString() << '"';
    }

private:
    BareDesktopProgram mOther;
    WritersKeyboard mKeyboard;
    bool mTypedIntoSplash = false;
};

} // namespace

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, reachTheScriptOnceTheSplashLeaves)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server without a window manager (the e2e_xserver_bare test)";
    WriterSession::run<BareDesktopStartSession>("KeysWithoutWindowManager.reachTheScriptOnceTheSplashLeaves");
}
