/*
 * Turns a control's filtered events into signals, and lets a handler take typed keys from it. The
 * first `of` call for a control creates the watcher; later calls find it among the control's
 * direct children.
 */
#include "platform/ControlEvents.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

ControlEvents::ControlEvents(QWidget* control) : FailureGuarded(control)
{
    control->installEventFilter(this);
    // The text field is looked up only here, so a combo box must be editable before its first `of`
    // call.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(this);
}

ControlEvents& ControlEvents::of(QWidget* control)
{
    auto* events = control->findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly);
    return events ? *events : *new ControlEvents(control);
}

bool ControlEvents::guardedEventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        Q_EMIT MouseEnter();
        return false;
    case QEvent::FocusIn:
        Q_EMIT GotFocus();
        return false;
    case QEvent::KeyPress:
        // True stops the key here; with no handler set it goes on to the control.
        return KeyDownHandler && KeyDownHandler(static_cast<QKeyEvent*>(event)->text());
    default:
        return false;
    }
}
