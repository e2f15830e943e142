#include "app/SplashKeys.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

SplashKeys::SplashKeys(QWidget& main, std::vector<std::unique_ptr<QKeyEvent>> keys)
    : FailureGuarded(&main), mMain(main), mKeys(std::move(keys))
{
    qApp->installEventFilter(this);
}

void SplashKeys::add(const QKeyEvent& key)
{
    if (mGiven)
        give(key);
    else
        mKeys.emplace_back(key.clone());
}

// The window's activation puts its keyboard on a control; the held keys follow once that is done. A key
// the desktop gives the window first waits for them.
bool SplashKeys::guardedEventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (isMainWindows(*watched))
            handOver();
        break;
    case QEvent::WindowActivate:
        if (watched == &mMain)
            QMetaObject::invokeMethod(this, &SplashKeys::handOver, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return FailureGuarded::guardedEventFilter(watched, event);
}

bool SplashKeys::isMainWindows(const QObject& watched) const
{
    if (watched.isWindowType())
        return &watched == mMain.windowHandle();
    return watched.isWidgetType() && static_cast<const QWidget&>(watched).window() == &mMain;
}

void SplashKeys::handOver()
{
    if (std::exchange(mGiven, true))
        return;
    qApp->removeEventFilter(this);
    for (const std::unique_ptr<QKeyEvent>& key : std::exchange(mKeys, {}))
        give(*key);
}

// Each key goes to the control that has the keyboard as it comes, so a Tab among them moves the rest on.
void SplashKeys::give(const QKeyEvent& key)
{
    const std::unique_ptr<QKeyEvent> copy(key.clone());
    QCoreApplication::sendEvent(mMain.focusWidget() ? mMain.focusWidget() : &mMain, copy.get());
}
