/*
 * Plays a second X client with its own connection and window, so that tests can see whether the
 * program under test leaves the keyboard where it is. Requests go to the window manager as client
 * messages, and their effect is awaited by waitFor, which looks at the state again after each
 * arrival of events. Events read on the way pass through take, which notes when this window
 * receives the focus. To observe a span of time, call watchTheKeyboard first and
 * hadTheKeyboardBack at its end.
 */
#include "support/AnotherProgram.h"
#include "support/XReplies.h"

#include <poll.h>

#include <array>
#include <cstdlib>
#include <cstring>

AnotherProgram::AnotherProgram() : mServer(xcb_connect(nullptr, nullptr), &xcb_disconnect)
{
    mRoot = xcb_setup_roots_iterator(xcb_get_setup(mServer.get())).data->root;
    // waitFor sleeps until an event comes, so the properties it waits on must be reported: the
    // active window on the root, and WM_STATE on this program's window. The focus mask below feeds
    // take.
    const uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(mServer.get(), mRoot, XCB_CW_EVENT_MASK, &rootEvents);
    mWindow = xcb_generate_id(mServer.get());
    const uint32_t windowEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_create_window(mServer.get(), XCB_COPY_FROM_PARENT, mWindow, mRoot, 0, 0, 200, 100, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &windowEvents);
    xcb_flush(mServer.get());
}

bool AnotherProgram::activate() const
{
    xcb_map_window(mServer.get(), mWindow);
    // The window manager sets WM_STATE once it manages the window; asking for activation earlier
    // could concern a window it does not know yet. The property request's wait for a reply also
    // flushes the map request.
    return waitFor([this] { return hasProperty(mWindow, "WM_STATE"); }) && activate(mWindow);
}

void AnotherProgram::place(int16_t x, int16_t y, uint16_t width, uint16_t height) const
{
    // A negative position is sign-extended, so -5 becomes 0xFFFFFFFB, which the server reads as -5
    // again. The values must stand in the order of the mask bits: x, y, width, height.
    const std::array<uint32_t, 4> frame{uint32_t(x), uint32_t(y), width, height};
    xcb_configure_window(mServer.get(), mWindow,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         frame.data());
    xcb_flush(mServer.get());
}

bool AnotherProgram::activate(xcb_window_t window) const
{
    askToActivate(window);
    return waitFor([this, window] { return activeWindow() == window; });
}

void AnotherProgram::askToActivate(xcb_window_t window) const
{
    // In the window manager standard (EWMH), source 2 marks a request as coming from a pager, on
    // the user's behalf, rather than from an ordinary application.
    send(window, "_NET_ACTIVE_WINDOW", 2);
    xcb_flush(mServer.get());
}

bool AnotherProgram::windowManagerCaughtUp(xcb_connection_t& program) const
{
    // What the program asked has reached the server before this program asks anything.
    owned(xcb_get_input_focus_reply(&program, xcb_get_input_focus(&program), nullptr));
    const xcb_window_t probe = xcb_generate_id(mServer.get());
    // The probe is never mapped; it serves to get an answer out of the window manager, which comes
    // after the requests already waiting there if events are handled in order. Without this mask
    // the answer would not wake waitFor.
    const uint32_t probeEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(mServer.get(), XCB_COPY_FROM_PARENT, probe, mRoot, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &probeEvents);
    send(probe, "_NET_REQUEST_FRAME_EXTENTS", 0);
    const bool answered = waitFor([&] { return hasProperty(probe, "_NET_FRAME_EXTENTS"); });
    xcb_destroy_window(mServer.get(), probe);
    return answered;
}

testing::AssertionResult AnotherProgram::keepsTheKeyboard(xcb_connection_t& program) const
{
    // The focus is read after the window manager has caught up; read sooner, it could still show
    // the state before a pending request took effect.
    const bool answered = windowManagerCaughtUp(program);
    const auto focus =
        owned(xcb_get_input_focus_reply(mServer.get(), xcb_get_input_focus(mServer.get()), nullptr));
    if (!answered || !focus)
        return testing::AssertionFailure() << "the window manager did not answer";
    if (focus->focus != mWindow)
        return testing::AssertionFailure() << "the keyboard is with window 0x" << std::hex << focus->focus;
    return testing::AssertionSuccess();
}

void AnotherProgram::watchTheKeyboard()
{
    // Older events are taken while watching is still off, so a focus gained before this call does
    // not count.
    takeEventsSoFar();
    mWatching = true;
    mHadTheKeyboard = false;
}

// Reports a gain at any time since watching began, even if the focus has moved on again.
bool AnotherProgram::hadTheKeyboardBack() const
{
    takeEventsSoFar();
    return mHadTheKeyboard;
}

void AnotherProgram::send(xcb_window_t window, const char* type, uint32_t argument) const
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atom(type);
    request.data.data32[0] = argument;
    // Sent to the root with the substructure masks, the message reaches the window manager, while
    // its window field names the window meant. The event is 32 bytes long, the size xcb_send_event
    // copies.
    xcb_send_event(mServer.get(), 0, mRoot,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
}

xcb_atom_t AnotherProgram::atom(const char* name) const
{
    return internAtom(*mServer, name);
}

bool AnotherProgram::hasProperty(xcb_window_t window, const char* name) const
{
    // One unit of data is enough, as just the type is looked at: a property that is not set comes
    // back with type none. A failed request gives no reply and counts as not set.
    const auto reply = owned(xcb_get_property_reply(
        mServer.get(), xcb_get_property(mServer.get(), 0, window, atom(name), XCB_ATOM_ANY, 0, 1), nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

xcb_window_t AnotherProgram::activeWindow() const
{
    const auto reply = owned(xcb_get_property_reply(
        mServer.get(),
        xcb_get_property(mServer.get(), 0, mRoot, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // A property that is absent or of another type carries no value, so fewer than the four bytes
    // of a window id means no active window.
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

bool AnotherProgram::waitFor(const std::function<bool()>& state) const
{
    // The deadline is set once for the whole wait, so a steady flow of events cannot stretch it
    // past ten seconds. The state is tested before the first wait and may already hold.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!state()) {
        if (!eventArrives(deadline))
            return false;
    }
    return true;
}

// The look's own round trips may have read the news in already with their replies: the socket then stays
// quiet, and only the connection's queue holds it.
bool AnotherProgram::eventArrives(std::chrono::steady_clock::time_point deadline) const
{
    if (takeEvents(&xcb_poll_for_queued_event))
        return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd events{xcb_get_file_descriptor(mServer.get()), POLLIN, 0};
    // Less than a millisecond left is cut to 0 and counts as expired. A poll that fails ends the
    // wait in the same way as one that times out.
    if (left.count() <= 0 || ::poll(&events, 1, int(left.count())) <= 0)
        return false;
    // True is returned even if no complete event came out of the socket; the caller then just
    // tests its state once more.
    takeEvents(&xcb_poll_for_event);
    return true;
}

// The function passed in decides whether the socket is read: xcb_poll_for_queued_event looks at
// the queue alone, xcb_poll_for_event reads new data too. XCB hands over each event for the caller
// to free.
bool AnotherProgram::takeEvents(xcb_generic_event_t* (*next)(xcb_connection_t*)) const
{
    bool taken = false;
    while (xcb_generic_event_t* event = next(mServer.get())) {
        take(*event);
        std::free(event);
        taken = true;
    }
    return taken;
}

// The pointer's own focus events say where the pointer is, not where the keys go.
void AnotherProgram::take(const xcb_generic_event_t& event) const
{
    // The top bit of the type marks events sent by another client, so it is masked off before the
    // comparison.
    if (!mWatching || (event.response_type & 0x7f) != XCB_FOCUS_IN)
        return;
    const auto& focus = reinterpret_cast<const xcb_focus_in_event_t&>(event);
    if (focus.event == mWindow && focus.detail != XCB_NOTIFY_DETAIL_POINTER)
        mHadTheKeyboard = true;
}

void AnotherProgram::takeEventsSoFar() const
{
    // The server sends events and replies in order, so once this reply is in, the earlier events
    // are in the queue and need no further read.
    owned(xcb_get_input_focus_reply(mServer.get(), xcb_get_input_focus(mServer.get()), nullptr));
    takeEvents(&xcb_poll_for_queued_event);
}
