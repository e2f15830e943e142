#include "platform/DesktopKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace DesktopKeyboard {
namespace {

xcb_connection_t* xServer();

// Asks for attention once the window stands, and lets its later shows take the keyboard again. The
// attribute is read after the window's show event, so it is cleared from the event loop. On X the platform
// asks the window manager to activate a modal window as it maps it, whatever the attribute says, so there
// the window takes no focus at all until the writer comes back to the program, and is then activated.
class AttentionOnShow : public QObject
{
public:
    // Found again by name: the class has no meta-object of its own, so a search by type would take any
    // child for it.
    static constexpr QLatin1StringView name{"DesktopKeyboard.attentionOnShow"};

    explicit AttentionOnShow(QWidget& window) : QObject(&window), mRefusesFocus(xServer() != nullptr)
    {
        setObjectName(name);
        window.installEventFilter(this);
        if (mRefusesFocus) {
            window.winId();
            window.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, true);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::Show)
            QMetaObject::invokeMethod(this, &AttentionOnShow::shown, Qt::QueuedConnection);
        else if (event->type() == QEvent::Hide && mRefusesFocus)
            takesFocusAgain(false);
        return false;
    }

private:
    QWidget& window() const { return *static_cast<QWidget*>(parent()); }

    void shown()
    {
        window().setAttribute(Qt::WA_ShowWithoutActivating, false);
        QApplication::alert(&window());
        if (!mRefusesFocus) {
            deleteLater();
            return;
        }
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                takesFocusAgain(true);
        });
        if (programHasTheKeyboard())
            takesFocusAgain(true);
    }

    void takesFocusAgain(bool activate)
    {
        window().windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
        if (activate)
            window().activateWindow();
        deleteLater();
    }

    const bool mRefusesFocus;
};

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
    if (!window.findChild<QObject*>(AttentionOnShow::name, Qt::FindDirectChildrenOnly))
        new AttentionOnShow(window);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    return false;
}

} // namespace DesktopKeyboard
