#include "platform/DesktopKeyboard.h"
#include "platform/KeyboardHandBack.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

namespace {

using Holder = DesktopKeyboard::Holder;

template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

// Another program on the same X server: a connection of its own with one window, which it asks the
// window manager to activate as a pager does (it does the same for the writer's click on a window of
// ours). It waits for the server's events on its own connection,
// so the program's event loop stays still meanwhile, as during a long job on the GUI thread.
class AnotherProgram
{
public:
    AnotherProgram() : mServer(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        mRoot = xcb_setup_roots_iterator(xcb_get_setup(mServer.get())).data->root;
        const uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(mServer.get(), mRoot, XCB_CW_EVENT_MASK, &rootEvents);
        mWindow = xcb_generate_id(mServer.get());
        const uint32_t windowEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(mServer.get(), XCB_COPY_FROM_PARENT, mWindow, mRoot, 0, 0, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &windowEvents);
        xcb_flush(mServer.get());
    }

    // Maps its window and has the window manager activate it.
    bool activate() const
    {
        xcb_map_window(mServer.get(), mWindow);
        return waitFor([this] { return hasProperty(mWindow, "WM_STATE"); }) && activate(mWindow);
    }

    // Asks the window manager to activate a window, as a pager does for the writer's click on it: the
    // window manager gives way to no program's own request over it.
    bool activate(xcb_window_t window) const
    {
        askToActivate(window);
        return waitFor([this, window] { return activeWindow() == window; });
    }

    void askToActivate(xcb_window_t window) const
    {
        send(window, "_NET_ACTIVE_WINDOW", 2);
        xcb_flush(mServer.get());
    }

    // Has the keyboard once the window manager has done all it was asked before now, by the program too: it
    // answers in the order it is asked, here for the frame of a window it does not manage.
    testing::AssertionResult keepsTheKeyboard(xcb_connection_t& program) const
    {
        // What the program asked has reached the server before this program asks anything.
        owned(xcb_get_input_focus_reply(&program, xcb_get_input_focus(&program), nullptr));
        const xcb_window_t probe = xcb_generate_id(mServer.get());
        const uint32_t probeEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(mServer.get(), XCB_COPY_FROM_PARENT, probe, mRoot, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &probeEvents);
        send(probe, "_NET_REQUEST_FRAME_EXTENTS", 0);
        const bool answered = waitFor([&] { return hasProperty(probe, "_NET_FRAME_EXTENTS"); });
        xcb_destroy_window(mServer.get(), probe);
        const auto focus =
            owned(xcb_get_input_focus_reply(mServer.get(), xcb_get_input_focus(mServer.get()), nullptr));
        if (!answered || !focus)
            return testing::AssertionFailure() << "the window manager did not answer";
        if (focus->focus != mWindow)
            return testing::AssertionFailure()
                   << "the keyboard is with window 0x" << std::hex << focus->focus;
        return testing::AssertionSuccess();
    }

private:
    // A request to the window manager about a window, with its first argument.
    void send(xcb_window_t window, const char* type, uint32_t argument) const
    {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = atom(type);
        request.data.data32[0] = argument;
        xcb_send_event(mServer.get(), 0, mRoot,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
    }

    xcb_atom_t atom(const char* name) const
    {
        const auto reply = owned(xcb_intern_atom_reply(
            mServer.get(), xcb_intern_atom(mServer.get(), 0, uint16_t(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    bool hasProperty(xcb_window_t window, const char* name) const
    {
        const auto reply = owned(xcb_get_property_reply(
            mServer.get(), xcb_get_property(mServer.get(), 0, window, atom(name), XCB_ATOM_ANY, 0, 1),
            nullptr));
        return reply && reply->type != XCB_ATOM_NONE;
    }

    xcb_window_t activeWindow() const
    {
        const auto reply = owned(xcb_get_property_reply(
            mServer.get(),
            xcb_get_property(mServer.get(), 0, mRoot, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) < 4)
            return XCB_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    }

    // Each change of a property it watches wakes it to look again; the window manager's silence for 10 s
    // fails.
    bool waitFor(const std::function<bool()>& state) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!state()) {
            if (!eventArrives(deadline))
                return false;
        }
        return true;
    }

    // The look's own round trips may have read the news in already with their replies: the socket then stays
    // quiet, and only the connection's queue holds it.
    bool eventArrives(std::chrono::steady_clock::time_point deadline) const
    {
        if (dropEvents(&xcb_poll_for_queued_event))
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd events{xcb_get_file_descriptor(mServer.get()), POLLIN, 0};
        if (left.count() <= 0 || ::poll(&events, 1, int(left.count())) <= 0)
            return false;
        dropEvents(&xcb_poll_for_event);
        return true;
    }

    bool dropEvents(xcb_generic_event_t* (*next)(xcb_connection_t*)) const
    {
        bool dropped = false;
        while (xcb_generic_event_t* event = next(mServer.get())) {
            std::free(event);
            dropped = true;
        }
        return dropped;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> mServer;
    xcb_window_t mRoot = XCB_NONE;
    xcb_window_t mWindow = XCB_NONE;
};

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
