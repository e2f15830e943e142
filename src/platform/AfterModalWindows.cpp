#include "platform/AfterModalWindows.h"

#include <QApplication>

#include <utility>

void AfterModalWindows::run(std::function<void()> action)
{
    if (!QApplication::activeModalWidget()) {
        action();
        return;
    }
    if (!mPending)
        qApp->installEventFilter(this);
    mPending = std::move(action);
}

bool AfterModalWindows::guardedEventFilter(QObject* watched, QEvent* event)
{
    // Sent to every window a closing modal window held; another modal one may open in the same turn
    // (a message after a dialog), so the check waits for the turn's end.
    if (event->type() == QEvent::WindowUnblocked)
        QMetaObject::invokeMethod(this, &AfterModalWindows::runIfFree, Qt::QueuedConnection);
    return FailureGuarded<QObject>::guardedEventFilter(watched, event);
}

void AfterModalWindows::runIfFree()
{
    if (!mPending || QApplication::activeModalWidget())
        return;
    qApp->removeEventFilter(this);
    std::exchange(mPending, {})();
}
