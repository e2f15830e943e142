#pragma once

#include "platform/GuardedApplication.h"

#include <QPointer>

// Destroys an application-owned window on the next pass of the event loop: a window that closes for
// good cannot destroy itself inside its own close event.
inline void releaseLater(QObject* window)
{
    QPointer<QObject> target(window);
    QMetaObject::invokeMethod(
        qApp,
        [target] {
            if (auto* app = qobject_cast<GuardedApplication*>(qApp); app && target)
                app->release(target);
        },
        Qt::QueuedConnection);
}
