#include "controls/KeyboardState.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyboardState& KeyboardState::instance()
{
    static KeyboardState* state = new KeyboardState; // lives as long as the application, owned by it
    return *state;
}

KeyboardState::KeyboardState() : FailureGuarded(QCoreApplication::instance())
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

bool KeyboardState::typing() const
{
    return mLastKeyPress && tickCount() - *mLastKeyPress < typingPauseTicks;
}

void KeyboardState::clear()
{
    mModifiers = Qt::NoModifier;
    mKeysDown.clear();
    mPressesTold.clear();
    mLastKeyPress.reset();
}

// With Shift a main-row digit arrives as its shifted symbol ("#" for 3 on a US layout); its physical key
// (X11 key codes 10 to 19 for 1 to 9 and 0) still tells the digit. 0 when the key is no main-row digit.
int KeyboardState::physicalDigit(const QKeyEvent& key)
{
    constexpr quint32 firstDigitKey = 10;
    constexpr quint32 lastDigitKey = 19;
    const quint32 scan = key.nativeScanCode();
    if (key.modifiers() & Qt::KeypadModifier || scan < firstDigitKey || scan > lastDigitKey)
        return 0;
    return Qt::Key_0 + static_cast<int>((scan - firstDigitKey + 1) % 10);
}

// A first press is told where it first arrives; the desktop's repeats of a held key come to the window
// before its controls, and are told there.
void KeyboardState::notePress(QObject& watched, const QKeyEvent& key, int code)
{
    const bool repeat = key.isAutoRepeat() && watched.isWindowType();
    if (mPressesTold.contains(code) && !repeat)
        return;
    mPressesTold.insert(code);
    Q_EMIT pressed(code, key.isAutoRepeat());
}

bool KeyboardState::guardedEventFilter(QObject* watched, QEvent* event)
{
    // A key event is delivered to several objects on its way up; the first delivery already tells all.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
        event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        mModifiers = key->modifiers();
        const int code = key->key() | (key->modifiers() & Qt::KeypadModifier);
        const int digit = physicalDigit(*key);
        const bool released = event->type() == QEvent::KeyRelease && !key->isAutoRepeat();
        if (event->type() == QEvent::KeyPress)
            mLastKeyPress = tickCount();
        for (const int held : {code, digit}) {
            if (held == 0)
                continue;
            if (released)
                mKeysDown.remove(held);
            else
                mKeysDown.insert(held);
        }
        if (released)
            mPressesTold.remove(code);
        if (event->type() == QEvent::KeyPress)
            notePress(*watched, *key, code);
    }
    // Keys released while another application had the keyboard never report their release here.
    if (event->type() == QEvent::ApplicationDeactivate)
        clear();
    return FailureGuarded::guardedEventFilter(watched, event);
}
