#pragma once

#include "platform/FailureGuarded.h"

#include <QObject>
#include <QSet>

class QKeyEvent;

// Which modifier keys and which keys are held now. The editor reads this instead of the key event or
// QGuiApplication::queryKeyboardModifiers(), which does not see synthetic events: an application-wide
// event filter keeps it up to date from every key event, and tests may set it directly.
class KeyboardState : public FailureGuarded<QObject>
{
public:
    static KeyboardState& instance();

    bool command() const { return mModifiers & Qt::ControlModifier; }
    bool shift() const { return mModifiers & Qt::ShiftModifier; }
    bool option() const { return mModifiers & Qt::AltModifier; }
    bool control() const { return mModifiers & Qt::MetaModifier; }
    // Whether the key of a Qt key code is down; a keypad key carries Qt::KeypadModifier in the code.
    bool isKeyDown(int qtKey) const { return mKeysDown.contains(qtKey); }
    bool isKeyDown(QKeyCombination key) const { return isKeyDown(key.toCombined()); }

    void setModifiers(Qt::KeyboardModifiers modifiers) { mModifiers = modifiers; }
    void press(int qtKey) { mKeysDown.insert(qtKey); }
    void press(QKeyCombination key) { press(key.toCombined()); }
    void release(int qtKey) { mKeysDown.remove(qtKey); }
    void clear();

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardState();
    static int physicalDigit(const QKeyEvent& key);

    Qt::KeyboardModifiers mModifiers;
    QSet<int> mKeysDown;
};
