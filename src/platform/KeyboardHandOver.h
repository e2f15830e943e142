#pragma once

#include "platform/FailureGuarded.h"

#include <QPointer>

#include <functional>

class QWindow;

// A window that gives way to another of ours stays shown until the other can take the keyboard from it.
// Gone first, it would leave the desktop no window of ours to give the keyboard to: a window manager then
// gives it to another program's window until ours is mapped, and the writer's keys go there meanwhile.
// The window goes once the keyboard has left it, or once the successor is on the screen and has asked for
// the keyboard: no desktop has to move the keyboard for it to go. The keys typed meanwhile, still sent to
// the leaving window, were typed for the window the writer goes to: they wait until the hand-over is done.
class KeyboardHandOver : public FailureGuarded<QObject>
{
public:
    ~KeyboardHandOver() override;

    // True when the leaving window may go at once: it has not the keyboard, or the successor, shown before
    // the call, cannot take it (it is minimised) or is on the screen already and has asked for it. Otherwise
    // the leaving window is hidden later, and `hidden` runs then.
    static bool letsGoAtOnce(QWidget& leaving, QWidget& successor, std::function<void()> hidden);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardHandOver(QWidget& leaving, QWidget& successor, std::function<void()> hidden);

    // Whether the successor is on the screen, asked for the keyboard now.
    static bool takesOver(QWidget& successor);
    void hideLeaving();

    QWidget& mLeaving;
    QPointer<QWidget> mSuccessor;
    std::function<void()> mHidden;
};
