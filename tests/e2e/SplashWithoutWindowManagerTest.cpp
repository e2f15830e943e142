#include "WriterSession.h"
#include "WritersKeyboard.h"

#include "app/SplashWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include <xcb/xcb.h>

namespace {

// A program of the writer's on a desktop without a window manager: it maps its window and takes the
// keyboard itself, as such programs do.
class BareDesktopProgram
{
public:
    BareDesktopProgram() : mServer(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(mServer.get())).data->root;
        mWindow = xcb_generate_id(mServer.get());
        xcb_create_window(mServer.get(), XCB_COPY_FROM_PARENT, mWindow, root, 0, 0, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_map_window(mServer.get(), mWindow);
        xcb_set_input_focus(mServer.get(), XCB_INPUT_FOCUS_PARENT, mWindow, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(mServer.get(), xcb_get_input_focus(mServer.get()), nullptr));
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> mServer;
    xcb_window_t mWindow = XCB_NONE;
};

// The writer starts the program from that program and types at once, while the splash still shows, and
// on once the main window stands. Nobody but the program itself can move the keyboard to its main window.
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
