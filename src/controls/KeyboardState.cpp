#include "controls/KeyboardState.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyboardState& KeyboardState::instance()
{
    static KeyboardState* state = new KeyboardState; // lives as long as the application, owned by it
    return *state;
}

KeyboardState::KeyboardState() : QObject(QCoreApplication::instance())
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void KeyboardState::clear()
{
    mModifiers = Qt::NoModifier;
    mKeysDown.clear();
}

bool KeyboardState::eventFilter(QObject* watched, QEvent* event)
{
    // A key event is delivered to several objects on its way up; the first delivery already tells all.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
        event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        mModifiers = key->modifiers();
        const int code = key->key() | (key->modifiers() & Qt::KeypadModifier);
        if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat())
            mKeysDown.remove(code);
        else
            mKeysDown.insert(code);
    }
    // Keys released while another application had the keyboard never report their release here.
    if (event->type() == QEvent::ApplicationDeactivate)
        clear();
    return QObject::eventFilter(watched, event);
}
