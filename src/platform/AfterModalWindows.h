#pragma once

#include "platform/FailureGuarded.h"

#include <QObject>

#include <functional>

// Runs an action once no modal window is open. What arrives from outside while the writer answers a
// dialog or a chooser (a project handed over by another copy) waits for the dialog to go, rather than
// asking a question on top of it that the writer did not start.
class AfterModalWindows : public FailureGuarded<QObject>
{
public:
    // Runs the action now when no modal window is open; otherwise keeps it, in place of one kept
    // before, until the last modal window has closed.
    void run(std::function<void()> action);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    void runIfFree();

    std::function<void()> mPending;
};
