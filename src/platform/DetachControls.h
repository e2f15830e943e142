#pragma once

#include <QObject>

// A window's base destructors still hide it and move the focus out of its fields; by then the derived
// window is gone, so no control's signal or filtered event may reach it. Call first thing in a window's
// destructor.
inline void detachControls(QObject& window)
{
    for (QObject* control : window.findChildren<QObject*>()) {
        control->disconnect(&window);
        control->removeEventFilter(&window);
    }
}
