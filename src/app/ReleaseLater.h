#pragma once

#include "platform/GuardedApplication.h"
#include "platform/ImplicitInstance.h"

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

// The one window of a class that closes for good: a closed one still waiting to be destroyed is
// replaced at once by a new window, so its pending release cannot take the new one's place.
template <typename T> T& openInstance()
{
    if (ImplicitInstance<T>::exists() && ImplicitInstance<T>::get().closedForGood())
        ImplicitInstance<T>::release();
    return ImplicitInstance<T>::get();
}
