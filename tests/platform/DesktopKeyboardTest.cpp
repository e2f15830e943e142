#include "platform/DesktopKeyboard.h"
#include "platform/KeyboardHandBack.h"
#include "support/AnotherProgram.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

namespace {

using Holder = DesktopKeyboard::Holder;

// The tests run where the platform_xserver test starts the program, under an X server with a window manager.
class DesktopKeyboardOnX : public testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager (the platform_xserver test)";
        mOther.emplace();
    }

    const AnotherProgram& other() const { return *mOther; }

    // The other program keeps the keyboard once the program's requests so far have been answered.
    testing::AssertionResult otherKeepsTheKeyboard() const
    {
        auto* program = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        return other().keepsTheKeyboard(*program);
    }

    // A window of ours shown, and given the keyboard by the writer's click on it beside the other program.

    testing::AssertionResult shownActive(QWidget& window) const
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return testing::AssertionFailure() << "the window never showed";
        if (!other().activate(window.winId()) || !QTest::qWaitForWindowActive(&window))
            return testing::AssertionFailure() << "the window manager never activated the window";
        return testing::AssertionSuccess();
    }

private:
    std::optional<AnotherProgram> mOther;
};

} // namespace

// The writer activates another program while the program's event loop waits (a long export): the program
// has not heard of it, yet the window it opens next leaves the other program the keyboard.
TEST_F(DesktopKeyboardOnX, anotherProgramActivatedWhileTheEventLoopWaitsHasTheKeyboard)
{
    QWidget ours;
    ours.resize(200, 100);
    ASSERT_TRUE(shownActive(ours));
    EXPECT_EQ(DesktopKeyboard::keyboardHolder(), Holder::program);

    ASSERT_TRUE(other().activate());
    ASSERT_EQ(QGuiApplication::focusWindow(), ours.windowHandle()) << "the program heard the news";
    EXPECT_EQ(DesktopKeyboard::keyboardHolder(), Holder::anotherProgram);
    QWidget message;
    EXPECT_FALSE(DesktopKeyboard::readyToShow(message));
    EXPECT_TRUE(message.testAttribute(Qt::WA_ShowWithoutActivating));
}

// The writer pressed a key in a window of ours, then went to another program while the program's event loop
// waited (a long import started by that key): the window then closes by itself and the program keeps from
// taking the keyboard back, which the writer's key alone would have it do.
TEST_F(DesktopKeyboardOnX, aWindowClosingByItselfAfterTheWriterLeftKeepsTheKeyboardAway)
{
    KeyboardHandBack::install();
    QWidget ours;
    auto* field = new QLineEdit(&ours);
    ours.resize(200, 100);
    ASSERT_TRUE(shownActive(ours));
    field->setFocus();
    QDialog options(&ours);
    ASSERT_TRUE(shownActive(options));
    QTest::keyClick(&options, Qt::Key_Tab);

    ASSERT_TRUE(other().activate());
    options.hide();
    // Zero-time calls run in the order they were made: once this one has, so has the hand-back's look.
    bool looked = false;
    QTimer::singleShot(0, [&looked] { looked = true; });
    ASSERT_TRUE(QTest::qWaitFor([&looked] { return looked; }));
    EXPECT_TRUE(otherKeepsTheKeyboard()) << "the program took the keyboard back";
}

// A question opens by itself (an auto-save asks it) while the writer types into another program: the X
// platform asks the window manager to activate a modal window as it maps it, yet the keyboard stays with
// the other program, and the question takes it once the writer comes back to the program's window.
TEST_F(DesktopKeyboardOnX, aQuestionOpeningByItselfLeavesTheKeyboardUntilTheWriterComesBack)
{
    QWidget ours;
    ours.resize(200, 100);
    ours.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ours));
    ASSERT_TRUE(other().activate());

    QDialog question(&ours);
    question.setWindowModality(Qt::ApplicationModal);
    ASSERT_FALSE(DesktopKeyboard::readyToShow(question));
    question.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&question));
    EXPECT_TRUE(otherKeepsTheKeyboard()) << "the question took the keyboard";

    // The window manager may hand the click on the window under the question on to the question.
    other().askToActivate(ours.winId());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&question)) << "the question never took the keyboard";
}
