#include "platform/ClosedWindowKeys.h"

#include "platform/KeyReplay.h"
#include "platform/KeyboardWindows.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace {

const QWindow* windowOf(const QObject& watched)
{
    if (watched.isWindowType())
        return static_cast<const QWindow*>(&watched);
    if (watched.isWidgetType())
        return static_cast<const QWidget&>(watched).window()->windowHandle();
    return nullptr;
}

bool isWindowOfOurs(const QWindow* window)
{
    return window && takesTheKeyboard(window->type());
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
        installed()->keep(key);
}

void ClosedWindowKeys::hold()
{
    if (installed())
        ++installed()->mHolds;
}

void ClosedWindowKeys::release()
{
    if (installed())
        installed()->endHold();
}

bool ClosedWindowKeys::holds()
{
    return installed() && installed()->mHolds > 0;
}

void ClosedWindowKeys::holdForTheQueuedCommand()
{
    ClosedWindowKeys* keys = installed();
    if (!keys)
        return;
    ++keys->mHolds;
    QMetaObject::invokeMethod(keys, &ClosedWindowKeys::endHold, Qt::QueuedConnection);
}

// The window is the first to hear of the desktop's key, ahead of its controls. The release of the key that
// closed it, or that started the command, ends nothing there and passes on, as before. While keys wait for
// a command, a shortcut among them waits with its key, which follows its override.
bool ClosedWindowKeys::guardedEventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!event->spontaneous())
        return false;
    if (type == QEvent::ShortcutOverride) {
        if (mHolds == 0 || !isWindowOfOurs(windowOf(*watched)))
            return false;
        event->accept();
        return true;
    }
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
        return false;
    const auto& window = static_cast<const QWindow&>(*watched);
    if (!isWindowOfOurs(&window) || (window.isVisible() && mHolds == 0))
        return false;
    if (type == QEvent::KeyRelease && mKeys.empty())
        return false;
    keep(static_cast<const QKeyEvent&>(*event));
    return true;
}

// The desktop may have given another window of ours the keyboard already, before the key came in.
void ClosedWindowKeys::keep(const QKeyEvent& key)
{
    mKeys.emplace_back(key.clone());
    giveToAControl();
}

void ClosedWindowKeys::endHold()
{
    if (--mHolds == 0)
        giveToAControl();
}

// While a command holds them, the keys wait for it even when the keyboard moves: to the window it opens,
// or for a moment to none as the desktop moves it there.
void ClosedWindowKeys::focusWindowChanged(const QWindow* now)
{
    if (now)
        giveToAControl();
    else if (mHolds == 0)
        mKeys.clear();
}

// A window that holds the keyboard itself takes no key for a control: the splash, which a window manager
// may give the keyboard for a moment between two questions, or a window laying itself out as it shows.
// The keys wait for a control of the next. A window a modal window blocks hands the keyboard on to it: the
// keys wait until the desktop has done so.
void ClosedWindowKeys::giveToAControl()
{
    QWidget* active = QApplication::activeWindow();
    if (mKeys.empty() || mHolds > 0 || !active || !active->isVisible() ||
        active->windowHandle() != QGuiApplication::focusWindow() || aModalWindowBlocks(*active))
        return;
    const QWidget* control = active->focusWidget();
    if (!control || control == active)
        return;
    KeyReplay& replay = KeyReplay::of(*active);
    for (const std::unique_ptr<QKeyEvent>& key : std::exchange(mKeys, {}))
        replay.add(*key);
}
