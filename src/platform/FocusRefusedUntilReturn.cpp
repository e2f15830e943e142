/*
 * Holds a window back from the keyboard focus from its next show until the application is active,
 * using a child object that filters the window's events. A hide before then lifts the refusal
 * without activating; either way the object then deletes itself, so the next show is an ordinary
 * one unless readied again.
 */
#include "platform/FocusRefusedUntilReturn.h"

#include "platform/DesktopKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

void FocusRefusedUntilReturn::refuseAtNextShow(QWidget& window)
{
    if (!window.findChild<FocusRefusedUntilReturn*>(QString(), Qt::FindDirectChildrenOnly))
        new FocusRefusedUntilReturn(window);
}

FocusRefusedUntilReturn::FocusRefusedUntilReturn(QWidget& window) : QObject(&window)
{
    window.installEventFilter(this);
    // Forces the native window to exist, since windowHandle() may be null before that.
    window.winId();
    window.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, true);
}

bool FocusRefusedUntilReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent())
        return false;
    // Queued, so the keyboard is asked about from the event loop, after this show event has been
    // delivered.
    if (event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &FocusRefusedUntilReturn::shown, Qt::QueuedConnection);
    else if (event->type() == QEvent::Hide)
        takesFocusAgain(false);
    return false;
}

QWidget& FocusRefusedUntilReturn::window() const
{
    return *static_cast<QWidget*>(parent());
}

void FocusRefusedUntilReturn::shown()
{
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            takesFocusAgain(true);
    });
    if (DesktopKeyboard::programHasTheKeyboard())
        takesFocusAgain(true);
}

void FocusRefusedUntilReturn::takesFocusAgain(bool activate)
{
    window().windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    if (activate)
        window().activateWindow();
    deleteLater();
}
