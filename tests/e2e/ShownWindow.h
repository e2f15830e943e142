#pragma once

#include <QApplication>
#include <QWidget>

// The shown top-level window of the kind, if there is one.
template <class Kind> QWidget* shownWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (dynamic_cast<Kind*>(top) && top->isVisible())
            return top;
    return nullptr;
}
