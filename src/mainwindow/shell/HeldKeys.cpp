#include "mainwindow/shell/HeldKeys.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

void HeldKeys::hold(const QKeyEvent& key)
{
    mKeys.emplace_back(key.clone());
}

void HeldKeys::giveTo(QWidget* control)
{
    const std::vector<std::unique_ptr<QKeyEvent>> keys = std::exchange(mKeys, {});
    const QPointer<QWidget> target(control);
    for (const auto& key : keys) {
        // A key may close or move what it was given to.
        if (!target)
            return;
        QCoreApplication::sendEvent(target, key.get());
    }
}
