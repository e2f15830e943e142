#include "platform/KeyReplay.h"

#include <QCoreApplication>
#include <QWidget>

#include <utility>

KeyReplay::KeyReplay(QWidget& window) : FailureGuarded(&window), mWindow(window) {}

void KeyReplay::add(const QKeyEvent& key)
{
    mKeys.emplace_back(key.clone());
    queueTurn();
}

void KeyReplay::queueTurn()
{
    if (!std::exchange(mTurnQueued, true))
        QMetaObject::invokeMethod(this, &KeyReplay::giveNext, Qt::QueuedConnection);
}

// The next turn is queued once the key is given, behind whatever the key queued: a shortcut's command.
void KeyReplay::giveNext()
{
    mTurnQueued = false;
    if (mKeys.empty())
        return;
    const std::unique_ptr<QKeyEvent> key = std::move(mKeys.front());
    mKeys.pop_front();
    if (QWidget* receiver = mWindow.focusWidget()) {
        QKeyEvent own(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                      key->nativeVirtualKey(), key->nativeModifiers(), key->text(), key->isAutoRepeat(),
                      key->count(), key->device());
        own.setTimestamp(key->timestamp());
        QCoreApplication::sendEvent(receiver, &own);
    }
    if (!mKeys.empty())
        queueTurn();
}
