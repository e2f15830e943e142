#pragma once

#include "platform/FailureGuarded.h"

#include <QKeyEvent>

#include <deque>
#include <functional>
#include <memory>

class QWidget;

// Keys held back from the writer's control for a while, given to it in the order they came. Each is given
// as the program's own key, not the desktop's: Qt looks only such a key up among its window's shortcuts on
// its way to the control, so a shortcut among them acts. Each has a turn of the event loop of its own, as a
// person's keys do, so the command a shortcut queues runs after the keys before it and before the keys after.
class KeyReplay : public FailureGuarded<QObject>
{
public:
    // The receiver is asked again at each key's turn, so a Tab among them moves the rest on; a key that
    // finds none is dropped, as it was going nowhere.
    KeyReplay(QObject* parent, std::function<QWidget*()> receiver);

    // Given after the keys still waiting.
    void add(const QKeyEvent& key);
    // Keys still wait for their turn: a key the desktop gives meanwhile belongs behind them.
    bool giving() const { return !mKeys.empty(); }

private:
    void queueTurn();
    void giveNext();

    std::function<QWidget*()> mReceiver;
    std::deque<std::unique_ptr<QKeyEvent>> mKeys;
    bool mTurnQueued = false;
};
