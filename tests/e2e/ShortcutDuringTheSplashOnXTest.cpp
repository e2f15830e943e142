#include "WriterSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "app/SavePrompt.h"
#include "app/SplashWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/ScriptPage.h"
#include "mainwindow/steps/StepFields.h"

#include <QDir>
#include <QGuiApplication>
#include <QWindow>

namespace {

// Where the draft was left: an empty project's step title, or the script of its second step in the Full
// Script view.
enum class Draft
{
    emptyTitle,
    secondStepsScript,
};

// The writer starts the program again on the draft it opens by itself and types while the splash shows:
// "Sev", Save by its keys, "en". The save takes the letters typed before it and the letters after it land
// behind them, as they would have with the main window standing; the draft reopened holds what was saved.
class ShortcutDuringTheSplashSession : public WriterSession
{
public:
    ShortcutDuringTheSplashSession(bool windowManaged, Draft draft)
        : mWindowManaged(windowManaged), mDraft(draft)
    {}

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
            if (mDraft == Draft::secondStepsScript)
                writeTwoSteps();
            saveAs(QDir(documents()).filePath(QStringLiteral("Draft.slp")));
            quit();
            EXPECT_TRUE(playNextStage());
            break;
        case 2:
            typeDuringTheSplash();
            break;
        default:
            EXPECT_TRUE(typedInto().Text().contains(typedAfter() + QStringLiteral("Sev")) &&
                        !typedInto().Text().contains(QStringLiteral("Seven")))
                << "the draft reopened holds \"" << typedInto().Text().toStdString() << '"';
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
        EXPECT_TRUE(waitUntil([&] { return field.Text().contains(typedAfter() + QStringLiteral("Seven")); }))
            << "the field holds \"" << field.Text().toStdString() << '"';
        EXPECT_TRUE(modifiedMark()) << "the letters after the save left the draft unchanged";
        answerSavePrompt(SavePrompt::DontSave);
        quit();
        EXPECT_TRUE(playNextStage());
    }

    void writeTwoSteps()
    {
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        answerTipOfTheDay();
        hold(Qt::Key_K, Qt::ControlModifier);
        type(QStringLiteral("INT. LOFT - NIGHT"));
        press(Qt::Key_Return);
        ASSERT_TRUE(choose(QStringLiteral("ScriptViewFullScript")));
        settle();
    }

    // What the letters typed during the splash follow in their field.
    QString typedAfter() const
    {
        return mDraft == Draft::emptyTitle ? QString() : QStringLiteral("INT. LOFT - NIGHT\r");
    }

    CanvasField& typedInto() const
    {
        return mDraft == Draft::emptyTitle ? *window().stepFields().TitleField
                                           : *window().scriptPage().ScriptField;
    }

    void quit()
    {
        ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
        ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
    }

    const bool mWindowManaged;
    const Draft mDraft;
    WritersKeyboard mKeyboard;
    bool mTypedIntoSplash = false;
};

template <bool windowManaged, Draft draft> class Session : public ShortcutDuringTheSplashSession
{
public:
    Session() : ShortcutDuringTheSplashSession(windowManaged, draft) {}
};

} // namespace

// Run by the e2e_xserver test, under an X server with a window manager.
TEST(FirstKeysOnX, aShortcutTypedDuringTheSplashActsInOrder)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver test)";
    WriterSession::run<Session<true, Draft::emptyTitle>>(
        "FirstKeysOnX.aShortcutTypedDuringTheSplashActsInOrder");
}

TEST(FirstKeysOnX, aShortcutTypedDuringTheSplashActsInOrderInTheFullScript)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server with a window manager (the e2e_xserver test)";
    WriterSession::run<Session<true, Draft::secondStepsScript>>(
        "FirstKeysOnX.aShortcutTypedDuringTheSplashActsInOrderInTheFullScript");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, aShortcutTypedDuringTheSplashActsInOrder)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server without a window manager (the e2e_xserver_bare test)";
    WriterSession::run<Session<false, Draft::emptyTitle>>(
        "KeysWithoutWindowManager.aShortcutTypedDuringTheSplashActsInOrder");
}

TEST(KeysWithoutWindowManager, aShortcutTypedDuringTheSplashActsInOrderInTheFullScript)
{
    if (!underAnXServer())
        GTEST_SKIP() << "needs an X server without a window manager (the e2e_xserver_bare test)";
    WriterSession::run<Session<false, Draft::secondStepsScript>>(
        "KeysWithoutWindowManager.aShortcutTypedDuringTheSplashActsInOrderInTheFullScript");
}
