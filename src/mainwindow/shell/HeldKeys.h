#pragma once

#include "platform/FailureGuarded.h"

#include <QKeyEvent>
#include <QObject>

#include <memory>
#include <vector>

class KeyReplay;
class QWidget;
class WindowTimer;

// The window takes the keyboard from its fields while its size changes, the size start-up gives it as it
// shows the window included, and gives it back once the change is finished: the keys that reach the window
// meanwhile are kept in the order they came and given to the control that has the keyboard then, instead
// of going nowhere. A shortcut among them acts in its turn, not before the keys typed ahead of it. A child
// of the window.
class HeldKeys : public FailureGuarded<QObject>
{
public:
    // The timer is the one that finishes a change of the window's size; made after the window's own
    // handler of it is connected, so that the keys follow the keyboard's return.
    HeldKeys(QWidget& window, WindowTimer& resized);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    bool resizing() const;
    // Gives every held key to the control of the window that has the keyboard, each in a turn of its own;
    // with none they are dropped, as they were going nowhere.
    void giveBack();

    QWidget& mWindow;
    const WindowTimer& mResized;
    std::vector<std::unique_ptr<QKeyEvent>> mKeys;
    KeyReplay* mReplay;
};
