#include "platform/KeyReplay.h"

#include "platform/ClosedWindowKeys.h"
#include "platform/KeyboardWindows.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <utility>

KeyReplay::KeyReplay(QWidget& window) : FailureGuarded(&window), mWindow(window) {}

KeyReplay& KeyReplay::of(QWidget& window)
{
    if (auto* replay = window.findChild<KeyReplay*>(QString(), Qt::FindDirectChildrenOnly))
        return *replay;
    return *new KeyReplay(window);
}

// The desktop's keys are watched only while some wait: then the filter is the application's, ahead of every
// control's own.
void KeyReplay::add(const QKeyEvent& key)
{
    if (mKeys.empty())
        QCoreApplication::instance()->installEventFilter(this);
    mKeys.emplace_back(key.clone());
    queueTurn();
}

// A shortcut waits with its key, which follows its override: the shortcut acts in the key's turn. The keys
// given here are the program's own, not the desktop's, and pass.
bool KeyReplay::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (watched == &mWindow && event->type() == QEvent::Hide && !event->spontaneous()) {
        passOn();
        return false;
    }
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if ((!key && event->type() != QEvent::ShortcutOverride) || !event->spontaneous() || !isTheWindows(*watched))
        return FailureGuarded::guardedEventFilter(watched, event);
    if (key)
        add(static_cast<const QKeyEvent&>(*event));
    event->accept();
    return true;
}

bool KeyReplay::isTheWindows(const QObject& watched) const
{
    if (watched.isWindowType())
        return &watched == mWindow.windowHandle();
    return watched.isWidgetType() && static_cast<const QWidget&>(watched).window() == &mWindow;
}

void KeyReplay::passOn()
{
    QCoreApplication::instance()->removeEventFilter(this);
    for (const std::unique_ptr<QKeyEvent>& key : std::exchange(mKeys, {}))
        ClosedWindowKeys::takeOver(*key);
}

void KeyReplay::queueTurn()
{
    if (!std::exchange(mTurnQueued, true))
        QMetaObject::invokeMethod(this, &KeyReplay::giveNext, Qt::QueuedConnection);
}

// The next turn is queued once the key is given, behind whatever the key queued: a shortcut's command. A
// modal window that command opened takes the keys after it.
void KeyReplay::giveNext()
{
    mTurnQueued = false;
    if (mKeys.empty())
        return;
    if (aModalWindowBlocks(mWindow)) {
        passOn();
        return;
    }
    const std::unique_ptr<QKeyEvent> key = std::move(mKeys.front());
    mKeys.pop_front();
    if (mKeys.empty())
        QCoreApplication::instance()->removeEventFilter(this);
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
