#include "platform/ClosedWindowKeys.h"

#include "platform/KeyReplay.h"
#include "platform/KeyboardWindows.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace {

bool isClosedWindowOfOurs(const QObject& watched)
{
    if (!watched.isWindowType())
        return false;
    const auto& window = static_cast<const QWindow&>(watched);
    return !window.isVisible() && takesTheKeyboard(window.type());
}

// Cleared when the application that owns it goes.
QPointer<ClosedWindowKeys>& installed()
{
    static QPointer<ClosedWindowKeys> keys;
    return keys;
}

} // namespace

ClosedWindowKeys::ClosedWindowKeys(QObject* parent) : FailureGuarded(parent) {}

void ClosedWindowKeys::install()
{
    QPointer<ClosedWindowKeys>& keys = installed();
    if (keys)
        return;
    keys = new ClosedWindowKeys(qApp);
    qApp->installEventFilter(keys);
    connect(qApp, &QGuiApplication::focusWindowChanged, keys,
            [](const QWindow* now) { installed()->focusWindowChanged(now); });
    connect(qApp, &QApplication::focusChanged, keys, [] { installed()->giveToAControl(); });
}

void ClosedWindowKeys::takeOver(const QKeyEvent& key)
{
    if (installed())
        installed()->hold(key);
}

// The window is the first to hear of the desktop's key, ahead of its controls. The release of the key that
// closed it ends nothing there and passes on, as before.
bool ClosedWindowKeys::guardedEventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !event->spontaneous() ||
        !isClosedWindowOfOurs(*watched))
        return false;
    if (type == QEvent::KeyRelease && mKeys.empty())
        return false;
    hold(static_cast<const QKeyEvent&>(*event));
    return true;
}

// The desktop may have given another window of ours the keyboard already, before the key came in.
void ClosedWindowKeys::hold(const QKeyEvent& key)
{
    mKeys.emplace_back(key.clone());
    giveToAControl();
}

void ClosedWindowKeys::focusWindowChanged(const QWindow* now)
{
    if (now)
        giveToAControl();
    else
        mKeys.clear();
}

// A window that holds the keyboard itself takes no key for a control: the splash, which a window manager
// may give the keyboard for a moment between two questions, or a window laying itself out as it shows.
// The keys wait for a control of the next.
void ClosedWindowKeys::giveToAControl()
{
    QWidget* active = QApplication::activeWindow();
    if (mKeys.empty() || !active || !active->isVisible() ||
        active->windowHandle() != QGuiApplication::focusWindow())
        return;
    const QWidget* control = active->focusWidget();
    if (!control || control == active)
        return;
    KeyReplay& replay = KeyReplay::of(*active);
    for (const std::unique_ptr<QKeyEvent>& key : std::exchange(mKeys, {}))
        replay.add(*key);
}
