#pragma once

// The creation template of the main window, for its control-creating sources.

#include "mainwindow/OutlineWindow.h"

template <class T>
T* OutlineWindow::make(const char* name, const QRect& rect, Locks locks, int page, int tabIndex)
{
    auto* control = new T(pageParent(page));
    control->setObjectName(QLatin1String(name));
    registerControl(control, rect, locks, page, tabIndex);
    return control;
}
