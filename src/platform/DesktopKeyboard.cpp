#include "platform/DesktopKeyboard.h"

#include "platform/HeldBackWindow.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>

namespace DesktopKeyboard {
namespace {

xcb_connection_t* xServer()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply> std::unique_ptr<Reply, decltype(&std::free)> owned(Reply* reply)
{
    return {reply, &std::free};
}

xcb_window_t firstRoot(xcb_connection_t& server)
{
    return xcb_setup_roots_iterator(xcb_get_setup(&server)).data->root;
}

xcb_atom_t atom(xcb_connection_t& server, const char* name, std::size_t length)
{
    const auto reply =
        owned(xcb_intern_atom_reply(&server, xcb_intern_atom(&server, 1, uint16_t(length), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

template <std::size_t size> xcb_atom_t atom(xcb_connection_t& server, const char (&name)[size])
{
    return atom(server, name, size - 1);
}

// A property that names a window, where the window has one.
std::optional<xcb_window_t> windowProperty(xcb_connection_t& server, xcb_window_t window, xcb_atom_t name)
{
    if (name == XCB_ATOM_NONE)
        return std::nullopt;
    const auto property = owned(xcb_get_property_reply(
        &server, xcb_get_property(&server, 0, window, name, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
}

// The window manager's active window, where a window manager keeps one.
std::optional<xcb_window_t> activeWindow(xcb_connection_t& server)
{
    return windowProperty(server, firstRoot(server), atom(server, "_NET_ACTIVE_WINDOW"));
}

std::optional<xcb_window_t> inputFocus(xcb_connection_t& server)
{
    const auto focus = owned(xcb_get_input_focus_reply(&server, xcb_get_input_focus(&server), nullptr));
    return focus ? std::optional<xcb_window_t>(focus->focus) : std::nullopt;
}

// A window is ours when our connection made it, standing or already gone: then the server's last word was
// that we had the keyboard.
Holder holderOf(xcb_connection_t& server, xcb_window_t window)
{
    if (window == XCB_NONE || window == XCB_INPUT_FOCUS_POINTER_ROOT || window == firstRoot(server))
        return Holder::nobody;
    const xcb_setup_t* setup = xcb_get_setup(&server);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base ? Holder::program
                                                                          : Holder::anotherProgram;
}

// The window manager's word is taken before the server's input focus: it gives the focus to frames and to
// windows of its own that stand for no program.
std::optional<Holder> askTheXServer()
{
    xcb_connection_t* server = xServer();
    if (!server)
        return std::nullopt;
    std::optional<xcb_window_t> window = activeWindow(*server);
    if (!window)
        window = inputFocus(*server);
    return window ? std::optional<Holder>(holderOf(*server, *window)) : std::nullopt;
}

Holder heardHolder()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (QGuiApplication::applicationState() != Qt::ApplicationActive || !focus)
        return Holder::nobody;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool ours = std::any_of(windows.cbegin(), windows.cend(),
                                  [focus](const QWidget* window) { return window->windowHandle() == focus; });
    return ours ? Holder::program : Holder::anotherProgram;
}

} // namespace

Holder keyboardHolder()
{
    const std::optional<Holder> asked = askTheXServer();
    return asked ? *asked : heardHolder();
}

bool programHasTheKeyboard()
{
    return keyboardHolder() == Holder::program;
}

bool answersAtOnce()
{
    return xServer() != nullptr;
}

void platformHearsTheKeysGoTo(QWindow& window)
{
    xcb_connection_t* server = xServer();
    if (!server || QGuiApplication::focusWindow() == &window || inputFocus(*server) != window.winId())
        return;
    // The server sends an event of 32 bytes whatever its type.
    union
    {
        xcb_focus_in_event_t focusIn;
        char wire[32];
    } event{};
    event.focusIn.response_type = XCB_FOCUS_IN;
    event.focusIn.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.focusIn.event = window.winId();
    event.focusIn.mode = XCB_NOTIFY_MODE_NORMAL;
    // With no event mask the server hands the event to the window's maker alone: the window manager, which
    // knows where the keyboard is, hears nothing.
    xcb_send_event(server, 0, window.winId(), XCB_EVENT_MASK_NO_EVENT, event.wire);
    xcb_flush(server);
}

void takeInTheDesktopsNews()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

bool readyToShow(QWidget& window, Opening opening)
{
    if (opening == Opening::forTheWriter || programHasTheKeyboard())
        return true;
    HeldBackWindow::holdBackNextShow(window, xServer() ? HeldBackWindow::Mapping::activatesModalWindows
                                                       : HeldBackWindow::Mapping::leavesTheKeyboard);
    return false;
}

// The user time may sit on a window of its own that the window manager watches instead.
void markShownWithoutInput(const QWindow& window)
{
    xcb_connection_t* server = xServer();
    if (!server)
        return;
    const xcb_window_t shown = window.winId();
    const xcb_window_t timed =
        windowProperty(*server, shown, atom(*server, "_NET_WM_USER_TIME_WINDOW")).value_or(shown);
    const uint32_t noInput = 0;
    xcb_change_property(server, XCB_PROP_MODE_REPLACE, timed, atom(*server, "_NET_WM_USER_TIME"),
                        XCB_ATOM_CARDINAL, 32, 1, &noInput);
    xcb_flush(server);
}

void askForAttention(QWindow& window)
{
    xcb_connection_t* server = xServer();
    if (!server) {
        window.alert(0);
        return;
    }
    constexpr uint32_t add = 1;
    constexpr uint32_t fromAnApplication = 1;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window.winId();
    request.type = atom(*server, "_NET_WM_STATE");
    request.data.data32[0] = add;
    request.data.data32[1] = atom(*server, "_NET_WM_STATE_DEMANDS_ATTENTION");
    request.data.data32[3] = fromAnApplication;
    xcb_send_event(server, 0, firstRoot(*server),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(server);
}

namespace {

// The X event, where the platform's native event is one of that type.
const xcb_generic_event_t* xEventOf(const QByteArray& eventType, const void* event, uint8_t type)
{
    if (!xServer() || eventType != "xcb_generic_event_t")
        return nullptr;
    const auto* generic = static_cast<const xcb_generic_event_t*>(event);
    return (generic->response_type & 0x7f) == type ? generic : nullptr;
}

} // namespace

bool asksToActivate(const QByteArray& eventType, const void* event, const QWindow& window)
{
    xcb_connection_t* server = xServer();
    const xcb_generic_event_t* generic = xEventOf(eventType, event, XCB_CLIENT_MESSAGE);
    if (!generic)
        return false;
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(generic);
    return message->window == window.winId() && message->type == atom(*server, "_NET_ACTIVE_WINDOW");
}

// The server tells only the program's own windows of their focus. A grab that ends soon is no choice of the
// writer's, nor is a focus that moves within a window or follows the pointer into it.
std::optional<FocusChange> focusChangeOf(const QByteArray& eventType, const void* event)
{
    const auto* generic = xEventOf(eventType, event, XCB_FOCUS_IN);
    const bool gained = generic != nullptr;
    if (!gained)
        generic = xEventOf(eventType, event, XCB_FOCUS_OUT);
    if (!generic)
        return std::nullopt;
    // A focus-out event has the focus-in event's layout.
    const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(generic);
    const bool lasting =
        focus->mode == XCB_NOTIFY_MODE_NORMAL || focus->mode == XCB_NOTIFY_MODE_WHILE_GRABBED;
    if (!lasting || focus->detail == XCB_NOTIFY_DETAIL_INFERIOR || focus->detail == XCB_NOTIFY_DETAIL_POINTER)
        return std::nullopt;
    return FocusChange{focus->event, gained};
}

void readdressFocusLoss(void* event, const QWindow& window)
{
    static_cast<xcb_focus_out_event_t*>(event)->event = xcb_window_t(window.winId());
}

// The news may be older than the writer's move to the other program: the server's focus at this moment
// settles it.
bool givesAnotherWindowTheKeyboard(const QByteArray& eventType, const void* event, const QWindow& window)
{
    const std::optional<FocusChange> change = focusChangeOf(eventType, event);
    if (!change || !change->gained || change->window == window.winId())
        return false;
    xcb_connection_t& server = *xServer();
    const std::optional<xcb_window_t> focus = inputFocus(server);
    return focus && holderOf(server, *focus) == Holder::program;
}

} // namespace DesktopKeyboard
