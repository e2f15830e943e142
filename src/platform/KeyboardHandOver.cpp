#include "platform/KeyboardHandOver.h"

#include "platform/ClosedWindowKeys.h"

#include <QGuiApplication>
#include <QWindow>

#include <utility>

namespace {

bool hasTheKeyboard(const QWidget& window)
{
    return window.windowHandle() && QGuiApplication::focusWindow() == window.windowHandle();
}

} // namespace

bool KeyboardHandOver::letsGoAtOnce(QWidget& leaving, QWidget& successor, std::function<void()> hidden)
{
    if (!hasTheKeyboard(leaving) || successor.isMinimized() || !successor.isVisible() || takesOver(successor))
        return true;
    new KeyboardHandOver(leaving, successor, std::move(hidden));
    return false;
}

KeyboardHandOver::KeyboardHandOver(QWidget& leaving, QWidget& successor, std::function<void()> hidden)
    : FailureGuarded(&leaving), mLeaving(leaving), mSuccessor(&successor), mHidden(std::move(hidden))
{
    ClosedWindowKeys::hold();
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, FailureBoundary::slot([this] {
                if (!hasTheKeyboard(mLeaving))
                    hideLeaving();
            }));
}

// Gone after the leaving window, whose hiding may queue the successor's own work for the keys to wait for.
KeyboardHandOver::~KeyboardHandOver()
{
    ClosedWindowKeys::release();
}

bool KeyboardHandOver::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && mSuccessor && watched == mSuccessor->windowHandle() &&
        takesOver(*mSuccessor))
        hideLeaving();
    return FailureGuarded::guardedEventFilter(watched, event);
}

// Asked while the leaving window still has the keyboard, the desktop moves it from one window of ours to
// the other; without a window manager the program moves it itself.
bool KeyboardHandOver::takesOver(QWidget& successor)
{
    if (!successor.windowHandle() || !successor.windowHandle()->isExposed())
        return false;
    successor.activateWindow();
    return true;
}

// Once only: the hide itself changes the focus window.
void KeyboardHandOver::hideLeaving()
{
    qApp->removeEventFilter(this);
    disconnect(qApp, nullptr, this, nullptr);
    mLeaving.hide();
    std::exchange(mHidden, {})();
    deleteLater();
}
