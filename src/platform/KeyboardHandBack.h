#pragma once

#include "platform/FailureGuarded.h"

#include <QHash>
#include <QPointer>

class QWindow;

// Gives the keyboard back to the control that had it when a window (a dialog, a message, a chooser, a
// floating window) opened over it, once that window closes. The desktop activates a window of its own
// choosing then, often none, and the writer's next keys would go nowhere.
class KeyboardHandBack : public FailureGuarded<QObject>
{
public:
    // Watches every window of the application from now on.
    static void install();

    explicit KeyboardHandBack(QObject* parent);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    void windowShown(QWidget& window);
    void windowHidden(QWidget& window);
    void windowDestroyed(const QObject* window);
    void focusWindowChanged(const QWindow* now);
    void handBack(QWidget& opener);
    // The control the keyboard goes back to as the window closes.
    QWidget* heirOf(const QWidget& window) const;
    // The writer works in the program: the desktop gives it the keyboard, or the writer has pressed a key or
    // a button in it since the desktop last gave the keyboard elsewhere.
    bool writerIsHere() const;

    // For each window, the control that had the keyboard as it last opened over one.
    QHash<const QObject*, QPointer<QWidget>> mOpeners;
    // The control the keyboard goes back to as a window closes, until the event loop runs again.
    QPointer<QWidget> mHandedBack;
    // The control the last closed window opened over, while the desktop may still take the keyboard from
    // it on that window's account.
    QPointer<QWidget> mLastOpener;
    // The writer has pressed a key or a button in the program since the keyboard was last elsewhere.
    bool mWritersInput = false;
};
