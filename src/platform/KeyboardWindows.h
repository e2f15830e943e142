#pragma once

#include <QApplication>
#include <QWidget>

// The kinds of window a person opens and closes and types into: menus, tool tips, the splash and
// completion pop-ups come and go without taking the keyboard.
inline bool takesTheKeyboard(Qt::WindowType type)
{
    switch (type) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

// A modal window open over the window keeps the keyboard from it: the platform gives the window none of the
// desktop's keys, and a key given to it would act behind the writer's back. The modal window's own windows
// are not kept from it.
inline bool aModalWindowBlocks(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    for (const QWidget* own = &window; own; own = own->parentWidget())
        if (own == modal)
            return false;
    return modal != nullptr;
}
