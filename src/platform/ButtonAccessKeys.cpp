#include "platform/ButtonAccessKeys.h"

#include "platform/Mnemonics.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

ButtonAccessKeys::ButtonAccessKeys(QObject* parent) : FailureGuarded(parent) {}

void ButtonAccessKeys::install()
{
    // Cleared when the application that owns it goes.
    static QPointer<ButtonAccessKeys> installed;
    if (installed)
        return;
    installed = new ButtonAccessKeys(qApp);
    qApp->installEventFilter(installed);
}

bool ButtonAccessKeys::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
        Mnemonics::give(*window);
    return false;
}
