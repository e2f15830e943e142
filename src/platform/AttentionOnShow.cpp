/*
 * Shows a window without activating it, then requests the user's attention. askAtNextShow sets the
 * attribute and attaches a filter object owned by the window; the window's Show event queues
 * shown, which clears the attribute, raises the alert and deletes the filter.
 */
#include "platform/AttentionOnShow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

void AttentionOnShow::askAtNextShow(QWidget& window)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    // A second request before the show finds the filter already there, so no second one is
    // attached.
    if (!window.findChild<AttentionOnShow*>(QString(), Qt::FindDirectChildrenOnly))
        new AttentionOnShow(window);
}

AttentionOnShow::AttentionOnShow(QWidget& window) : QObject(&window)
{
    window.installEventFilter(this);
}

// The attribute is read after the window's show event, so it is cleared from the event loop.
bool AttentionOnShow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(this, &AttentionOnShow::shown, Qt::QueuedConnection);
    return false;
}

void AttentionOnShow::shown()
{
    auto& window = *static_cast<QWidget*>(parent());
    window.setAttribute(Qt::WA_ShowWithoutActivating, false);
    QApplication::alert(&window);
    deleteLater();
}
