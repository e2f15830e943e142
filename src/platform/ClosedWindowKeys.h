#pragma once

#include "platform/FailureGuarded.h"

#include <QKeyEvent>

#include <memory>
#include <vector>

class QWindow;

// Keys the desktop sent to a window of ours that closed before the program took them in: a second Escape
// typed behind the one that closes a dialog belongs to the window the writer goes back to, not to the
// closed one, which would swallow it. They wait for the next shown window of ours whose control has the
// keyboard and reach that control in the order they came; a keyboard that leaves the program drops them, as
// they were going nowhere.
//
// Keys typed behind a command the writer started that has not run yet wait here too, whichever window of
// ours they reach: the command runs before them, and they belong to the window that has the keyboard once
// it has run, the window it opened or the same one.
class ClosedWindowKeys : public FailureGuarded<QObject>
{
public:
    // Watches every window of the application from now on.
    static void install();
    // A key the program held for a window that has closed since, taken as the desktop's key for it.
    static void takeOver(const QKeyEvent& key);

    // The writer's command waits to run: keys wait with it until each hold has been released.
    static void hold();
    static void release();
    // Whether the keys wait for a command: work it queues in turn holds them as its own.
    static bool holds();
    // A hold released on the event loop's next turn: once the command queued before it has run, or has
    // opened a window and waits in that window's loop.
    static void holdForTheQueuedCommand();

    explicit ClosedWindowKeys(QObject* parent);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    void keep(const QKeyEvent& key);
    void endHold();
    void focusWindowChanged(const QWindow* now);
    // Gives the keys held to the control that has the keyboard in a shown window of ours that no modal
    // window blocks, once no command holds them.
    void giveToAControl();

    std::vector<std::unique_ptr<QKeyEvent>> mKeys;
    int mHolds = 0;
};
