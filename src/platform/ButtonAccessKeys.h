#pragma once

#include "platform/FailureGuarded.h"

#include <QList>
#include <QPointer>

class QKeyEvent;
class QWidget;

// Gives the buttons, check boxes, radio buttons, titled groups and tabs of every window an access key of
// their own as the window opens, so that each is reached from the keyboard with Alt and its letter
// whatever its caption says; and again once a caption the window shows was set anew or a control came.
// A button's access key presses it at once, as Return presses the default button: shown pressed for a
// moment first, the window would stay up and take the keys the writer types next.
class ButtonAccessKeys : public FailureGuarded<QObject>
{
public:
    // Watches every window of the application from now on.
    static void install();

    explicit ButtonAccessKeys(QObject* parent);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    static void giveBeforeAccessKey(QObject* watched, const QKeyEvent& key);
    static bool pressAtOnce(QObject* watched, const QEvent& event);
    void giveAgainLater(QWidget& window);
    void giveAgain();

    QList<QPointer<QWidget>> mWindows;
};
