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
    Q_OBJECT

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

Q_SIGNALS:
    // Once for each press of a key and for each of the desktop's repeats of a key held down, once the state
    // above holds the press: a key event climbs from a control to its parents, and this tells it once.
    void pressed(int qtKey, bool autoRepeat);

protected:
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardState();
    static int physicalDigit(const QKeyEvent& key);
    void notePress(QObject& watched, const QKeyEvent& key, int code);

    Qt::KeyboardModifiers mModifiers;
    QSet<int> mKeysDown;
    // The keys whose press was told and not yet released: a press that reaches a menu's shortcut arrives
    // only as the override, which holds the key down but is no press of its own.
    QSet<int> mPressesTold;
    std::optional<qint64> mLastKeyPress;
};
