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
class ClosedWindowKeys : public FailureGuarded<QObject>
{
public:
    // Watches every window of the application from now on.
    static void install();
    // A key the program held for a window that has closed since, taken as the desktop's key for it.
    static void takeOver(const QKeyEvent& key);

    explicit ClosedWindowKeys(QObject* parent);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    void hold(const QKeyEvent& key);
    void focusWindowChanged(const QWindow* now);
    // Gives the keys held to the control that has the keyboard in a shown window of ours.
    void giveToAControl();

    std::vector<std::unique_ptr<QKeyEvent>> mKeys;
};
