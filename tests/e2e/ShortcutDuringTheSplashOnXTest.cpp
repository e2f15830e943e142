#include "WriterSession.h"
#include "WritersKeyboard.h"

#include "app/SavePrompt.h"
#include "app/SplashWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"

#include <QDir>
#include <QGuiApplication>
#include <QWindow>

namespace {

// The writer starts the program again on the draft it opens by itself and types while the splash shows:
// "Sev", Save by its keys, "en". The save takes the letters typed before it and the letters after it land
// behind them, as they would have with the main window standing; the draft reopened holds what was saved.
class ShortcutDuringTheSplashSession : public WriterSession
{
public:
    explicit ShortcutDuringTheSplashSession(bool windowManaged) : mWindowManaged(windowManaged) {}

protected:
    bool desktopFocusesNewWindows() const override { return mWindowManaged || stage() != 2; }

    void beforeStart() override
    {
        if (stage() != 2)
            return;
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](const QWindow* now) {
            if (mTypedIntoSplash || !now || !SplashWindow::exists() ||
                now != SplashWindow::instance().windowHandle())
                return;
            mTypedIntoSplash = true;
            mKeyboard.type(QStringLiteral("Sev"));
            mKeyboard.chord({KeySymbol::Control, xcb_keysym_t('s')});
            mKeyboard.type(QStringLiteral("en"));
            mKeyboard.flush();
        });
    }

    void play() override
    {
        switch (stage()) {
        case 1:
            saveAs(QDir(documents()).filePath(QStringLiteral("Draft.slp")));
            quit();
            EXPECT_TRUE(playNextStage());
            break;
        case 2:
            typeDuringTheSplash();
            break;
        default:
            EXPECT_EQ(typedInto().Text(), QStringLiteral("Sev")) << "the draft reopened";
            break;
        }
    }

private:
    void typeDuringTheSplash()
    {
        ASSERT_TRUE(mTypedIntoSplash) << "the splash never took the keyboard";
        ASSERT_TRUE(waitUntil([] {
            return !SplashWindow::exists() || SplashWindow::instance().closedForGood();
        })) << "the splash stayed up";
        CanvasField& field = typedInto();
        EXPECT_TRUE(waitUntil([&] { return field.Text() == QStringLiteral("Seven"); }))
            << "the field holds \"" << field.Text().toStdString() << '"';
        EXPECT_TRUE(modifiedMark()) << "the letters after the save left the draft unchanged";
        answerSavePrompt(SavePrompt::DontSave);
        quit();
        EXPECT_TRUE(playNextStage());
    }

    CanvasField& typedInto() const { return *window().stepFields().TitleField; }

    void quit()
    {
        ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
        ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
    }

    const bool mWindowManaged;
    WritersKeyboard mKeyboard;
    bool mTypedIntoSplash = false;
};

bool underAnXServer()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

class WithAWindowManager : public ShortcutDuringTheSplashSession
{
public:
    WithAWindowManager() : ShortcutDuringTheSplashSession(true) {}
};

class WithoutAWindowManager : public ShortcutDuringTheSplashSession
{
public:
    WithoutAWindowManager() : ShortcutDuringTheSplashSession(false) {}
};

} // namespace

// Run by the e2e_xserver test, under an X server with a window manager.
TEST(FirstKeysOnX, aShortcutTypedDuringTheSplashActsInOrder)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver test)";
    WriterSession::run<WithAWindowManager>("FirstKeysOnX.aShortcutTypedDuringTheSplashActsInOrder");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, aShortcutTypedDuringTheSplashActsInOrder)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server without a window manager (the e2e_xserver_bare test)";
    WriterSession::run<WithoutAWindowManager>(
        "KeysWithoutWindowManager.aShortcutTypedDuringTheSplashActsInOrder");
}
