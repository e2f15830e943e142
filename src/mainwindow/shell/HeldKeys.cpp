#include "mainwindow/shell/HeldKeys.h"

#include "platform/FailureBoundary.h"
#include "platform/WindowTimer.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

HeldKeys::HeldKeys(QWidget& window, WindowTimer& resized)
    : FailureGuarded(&window), mWindow(window), mResized(resized)
{
    window.installEventFilter(this);
    connect(&resized, &QTimer::timeout, this, FailureBoundary::slot(this, &HeldKeys::giveBack));
}

bool HeldKeys::guardedEventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
        QApplication::focusWidget() != &mWindow || mResized.mode() != WindowTimer::Mode::Single)
        return false;
    mKeys.emplace_back(static_cast<QKeyEvent*>(event)->clone());
    return true;
}

void HeldKeys::giveBack()
{
    const std::vector<std::unique_ptr<QKeyEvent>> keys = std::exchange(mKeys, {});
    QWidget* focus = QApplication::focusWidget();
    const QPointer<QWidget> target(focus && mWindow.isAncestorOf(focus) ? focus : nullptr);
    for (const auto& key : keys) {
        // A key may close or move what it was given to.
        if (!target)
            return;
        QCoreApplication::sendEvent(target, key.get());
    }
}
