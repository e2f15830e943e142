#include "platform/DesktopKeyboard.h"

#include "platform/AttentionOnShow.h"
#include "platform/FocusRefusedUntilReturn.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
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

// The window manager's active window, where a window manager keeps one.
std::optional<xcb_window_t> activeWindow(xcb_connection_t& server)
{
    static constexpr char name[] = "_NET_ACTIVE_WINDOW";
    const auto atom =
        owned(xcb_intern_atom_reply(&server, xcb_intern_atom(&server, 1, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto property = owned(xcb_get_property_reply(
        &server, xcb_get_property(&server, 0, firstRoot(server), atom->atom, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) < 4)
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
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

void takeInTheDesktopsNews()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

bool readyToShow(QWidget& window)
{
    if (programHasTheKeyboard())
        return true;
    AttentionOnShow::askAtNextShow(window);
    if (xServer())
        FocusRefusedUntilReturn::refuseAtNextShow(window);
    return false;
}

} // namespace DesktopKeyboard
