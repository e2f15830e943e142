#include "platform/DesktopKeyboard.h"
#include "support/AnotherProgram.h"
#include "support/ProgramsServer.h"
#include "support/XReplies.h"

#include <QDialog>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

xcb_atom_t atom(const char* name)
{
    return internAtom(programsServer(), name);
}

// A property's 32-bit values, as the window manager reads them.
std::vector<uint32_t> property(xcb_window_t window, const char* name)
{
    xcb_connection_t& server = programsServer();
    const auto reply = owned(xcb_get_property_reply(
        &server, xcb_get_property(&server, 0, window, atom(name), XCB_ATOM_ANY, 0, 64), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// What the window manager reads of a window that came up while another program had the keyboard.
struct ShownAs
{
    bool acceptsInput = false;
    std::optional<uint32_t> userTime;
};

ShownAs shownAs(const QWidget& window)
{
    const xcb_window_t id = window.winId();
    ShownAs shown;
    // WM_HINTS: flags, then the input field, which counts only where the flags say so.
    constexpr uint32_t inputHint = 1;
    const std::vector<uint32_t> hints = property(id, "WM_HINTS");
    shown.acceptsInput = hints.size() < 2 || !(hints[0] & inputHint) || hints[1] != 0;
    const std::vector<uint32_t> timeWindow = property(id, "_NET_WM_USER_TIME_WINDOW");
    const std::vector<uint32_t> time = property(timeWindow.empty() ? id : timeWindow[0], "_NET_WM_USER_TIME");
    if (!time.empty())
        shown.userTime = time[0];
    return shown;
}

// The window manager's frame of a window of ours, a child of the root window.
xcb_window_t frameOf(xcb_window_t window)
{
    xcb_connection_t& server = programsServer();
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(&server, xcb_query_tree(&server, window), nullptr));
        if (!tree || tree->parent == tree->root)
            return window;
        window = tree->parent;
    }
}

// Whether the first window stands in front of the second, by the stacking order of the root's children.
bool inFront(const QWidget& front, const QWidget& behind)
{
    xcb_connection_t& server = programsServer();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(&server)).data->root;
    const auto tree = owned(xcb_query_tree_reply(&server, xcb_query_tree(&server, root), nullptr));
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    const xcb_window_t* last = first + xcb_query_tree_children_length(tree.get());
    return std::find(first, last, frameOf(behind.winId())) < std::find(first, last, frameOf(front.winId()));
}

// The tests run where the platform_xserver test starts the program, under an X server with a window manager,
// with another program beside ours that has the keyboard as each window of ours opens by itself.
class HeldBackOnX : public testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server with a window manager (the platform_xserver test)";
        mOther.emplace();
        mMain.resize(300, 200);
    }

    const AnotherProgram& other() const { return *mOther; }
    QWidget& mainWindow() { return mMain; }

    // The modal window opens by itself over its parent while the other program has the keyboard, and
    // stands once the window manager has done all it was asked.
    testing::AssertionResult opensByItself(QDialog& window)
    {
        window.setWindowModality(Qt::ApplicationModal);
        if (DesktopKeyboard::readyToShow(window))
            return testing::AssertionFailure() << "the program took the other program for itself";
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return testing::AssertionFailure() << "the window never showed";
        return other().keepsTheKeyboard(programsServer()) << ", as the window opened";
    }

private:
    std::optional<AnotherProgram> mOther;
    QWidget mMain;
};

} // namespace

// The writer types into another program as a question opens: the keyboard stays there, the desktop is told
// the question came without the writer's input, and the writer's Alt+Tab to it gives it the keys.
TEST_F(HeldBackOnX, aQuestionHeldBackTakesTheKeysWhenChosen)
{
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ASSERT_TRUE(other().activate());
    QDialog question(&mainWindow());
    ASSERT_TRUE(opensByItself(question));

    const ShownAs shown = shownAs(question);
    EXPECT_TRUE(shown.acceptsInput) << "the question can never have the keyboard";
    EXPECT_EQ(shown.userTime, 0u) << "the question is taken for one the writer opened";

    ASSERT_TRUE(other().activate(question.winId()));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&question)) << "the question the writer chose never had the keys";
}

// A box held back over a wizard: the writer's click on the main window brings the box up in front of the
// wizard with the keys, where the writer's Escape answers what they see.
TEST_F(HeldBackOnX, aClickOnTheMainWindowBringsUpTheBoxHeldBack)
{
    mainWindow().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow()));
    ASSERT_TRUE(other().activate(mainWindow().winId()));
    QDialog wizard(&mainWindow());
    wizard.setWindowModality(Qt::ApplicationModal);
    wizard.resize(250, 150);
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    ASSERT_TRUE(other().activate());
    QDialog box(&wizard);
    ASSERT_TRUE(opensByItself(box));

    other().askToActivate(mainWindow().winId());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&box)) << "the box never had the keys";
    EXPECT_TRUE(QTest::qWaitFor([&] { return inFront(box, wizard); })) << "the wizard buries the box";
}
