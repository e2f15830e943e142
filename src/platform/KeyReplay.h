#pragma once

#include "platform/FailureGuarded.h"

#include <QKeyEvent>

#include <deque>
#include <memory>

class QWidget;

// Keys held back from a window's controls for a while, given to the control that has its keyboard in the
// order they came. Each is given as the program's own key, not the desktop's: Qt looks only such a key up
// among its window's shortcuts on its way to the control, so a shortcut among them acts. Each has a turn of
// the event loop of its own, as a person's keys do, so the command a shortcut queues runs after the keys
// before it and before the keys after. While keys wait for their turn, a key the desktop gives the window
// meanwhile waits behind them, and so does a shortcut typed then. A key that closes the window leaves the
// keys behind it to the window that follows, as the desktop's keys for a closed window are, and so does a
// key that opens a modal window over it.
class KeyReplay : public FailureGuarded<QObject>
{
    Q_OBJECT

public:
    // The control is looked for again at each key's turn, so a Tab among them moves the rest on; a key that
    // finds none is dropped, as it was going nowhere. A child of the window.
    explicit KeyReplay(QWidget& window);
    // The window's replay, made with the window's first keys: keys given for one window wait in one line.
    static KeyReplay& of(QWidget& window);

    // Given after the keys still waiting.
    void add(const QKeyEvent& key);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    bool isTheWindows(const QObject& watched) const;
    // The window closed, or a modal window came over it, while keys waited: they were typed for the window
    // that follows it.
    void passOn();
    void queueTurn();
    void giveNext();

    QWidget& mWindow;
    std::deque<std::unique_ptr<QKeyEvent>> mKeys;
    bool mTurnQueued = false;
};
