#pragma once

#include <Qt>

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
