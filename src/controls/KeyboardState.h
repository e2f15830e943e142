#pragma once

#include "platform/FailureGuarded.h"

#include <QObject>
#include <QSet>

#include <chrono>
#include <functional>
#include <optional>

class QKeyEvent;

// Which modifier keys and which keys are held now, and when a key last went down. The editor reads this
// instead of the key event or QGuiApplication::queryKeyboardModifiers(), which does not see synthetic events:
// an application-wide event filter keeps it up to date from every key event, and tests may set it directly.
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

    // Whether the user is typing: a key went down less than a typing pause ago. A question that opens by
    // itself (auto-save) waits for the pause, or it would take the keys of a sentence being typed.
    bool typing() const;
    // A couple of seconds, in sixtieths.
    static constexpr qint64 typingPauseTicks = 120;
    // The clock of the key presses, in sixtieths of a second; tests replace it. Steady: a pause measured
    // across a change of the wall clock stays as long as it was.
    static inline std::function<qint64()> tickCount = [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * 60 / 1000;
    };

    void setModifiers(Qt::KeyboardModifiers modifiers) { mModifiers = modifiers; }
    void press(int qtKey) { mKeysDown.insert(qtKey); }
    void press(QKeyCombination key) { press(key.toCombined()); }
    void release(int qtKey) { mKeysDown.remove(qtKey); }
    // Forgets the keys held and the last key press.
    void clear();

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardState();
    static int physicalDigit(const QKeyEvent& key);

    Qt::KeyboardModifiers mModifiers;
    QSet<int> mKeysDown;
    std::optional<qint64> mLastKeyPress;
};
