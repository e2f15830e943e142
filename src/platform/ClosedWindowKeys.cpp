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
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible())
        giveTo(*focus);
}

void ClosedWindowKeys::focusWindowChanged(const QWindow* now)
{
    if (mKeys.empty() || (now && !now->isVisible()))
        return;
    if (now)
        giveTo(*now);
    else
        mKeys.clear();
}

void ClosedWindowKeys::giveTo(const QWindow& window)
{
    QWidget* active = QApplication::activeWindow();
    if (!active || active->windowHandle() != &window)
        return;
    KeyReplay& replay = KeyReplay::of(*active);
    for (const std::unique_ptr<QKeyEvent>& key : std::exchange(mKeys, {}))
        replay.add(*key);
}
