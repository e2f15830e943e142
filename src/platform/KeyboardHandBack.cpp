#include "platform/KeyboardHandBack.h"

#include "platform/DesktopKeyboard.h"
#include "platform/KeyboardWindows.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

using DesktopKeyboard::programHasTheKeyboard;

namespace {

// The keyboard is lost when no shown window has it, or the opener's own window without any of its
// controls.
bool keyboardIsLost(const QWidget& owner)
{
    const QWidget* active = QApplication::activeWindow();
    return !active || !active->isVisible() || (active == &owner && !QApplication::focusWidget());
}

// A hidden control cannot take the keyboard back.
QWidget* shownOrNull(QWidget* control)
{
    return control && control->isVisible() ? control : nullptr;
}

bool isWritersInput(const QEvent& event)
{
    switch (event.type()) {
    // A key that answers a shortcut (Escape closing a window) reaches the program as this alone.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return event.spontaneous();
    default:
        return false;
    }
}

// A window that belongs to no other (a tour, a tip) stands over the program's document window, as a window
// manager sees it.
QWidget* documentWindowBeside(const QWidget& window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto beside = std::find_if(windows.cbegin(), windows.cend(), [&window](const QWidget* other) {
        return other != &window && other->windowType() == Qt::Window && other->isVisible() &&
               !other->isMinimized();
    });
    return beside != windows.cend() ? *beside : nullptr;
}

} // namespace

KeyboardHandBack::KeyboardHandBack(QObject* parent) : FailureGuarded(parent) {}

void KeyboardHandBack::install()
{
    // Cleared when the application that owns it goes.
    static QPointer<KeyboardHandBack> installed;
    if (installed)
        return;
    installed = new KeyboardHandBack(qApp);
    qApp->installEventFilter(installed);
    connect(qApp, &QGuiApplication::focusWindowChanged, installed,
            [](QWindow* now) { installed->focusWindowChanged(now); });
}

bool KeyboardHandBack::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (isWritersInput(*event))
        mWritersInput = true;
    const QEvent::Type type = event->type();
    // A spontaneous show or hide is the desktop restoring or minimising a window that stays open.
    if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
        return false;
    auto& window = static_cast<QWidget&>(*watched);
    if (!window.isWindow() || !takesTheKeyboard(window.windowType()))
        return false;
    if (type == QEvent::Show)
        windowShown(window);
    else
        windowHidden(window);
    return false;
}

void KeyboardHandBack::windowShown(QWidget& window)
{
    // The window takes the keyboard only once the desktop has activated it, after this. A window that
    // opens as another closes, before the desktop has given the keyboard back or after it took the
    // keyboard on the closed window's account, returns it to the same control.
    QWidget* focus = shownOrNull(QApplication::focusWidget());
    if (!focus)
        focus = shownOrNull(mHandedBack);
    if (!focus && QApplication::activeWindow())
        focus = shownOrNull(QApplication::activeWindow()->focusWidget());
    if (!focus)
        focus = shownOrNull(mLastOpener);
    // The new window takes the keyboard: the closed one's second look has nothing to give back.
    mHandedBack = nullptr;
    mLastOpener = nullptr;
    // A window shown again while no shown control has the keyboard (one that stood aside for another and
    // comes back with the window it opened over) returns it where it did before.
    if (!focus)
        return;
    if (focus->window() != &window) {
        mOpeners.insert(&window, focus);
        connect(&window, &QObject::destroyed, this, &KeyboardHandBack::windowDestroyed, Qt::UniqueConnection);
    } else {
        mOpeners.remove(&window);
    }
}

void KeyboardHandBack::windowDestroyed(const QObject* window)
{
    mOpeners.remove(window);
}

// The keyboard is looked at once the event loop runs again, when the closing window's own deactivation
// has arrived; a window that opens meanwhile takes the opener over and returns the keyboard when it closes.
// A window that closes by itself while the writer works in another program leaves that program the keyboard;
// one the writer closes, even with a click on it from another program, gives it back. Both looks ask, the
// second with the desktop's latest word: that the writer went elsewhere may have waited while a long job
// held the event loop. Where the desktop cannot be asked at once, its news is let in first.
void KeyboardHandBack::windowHidden(QWidget& window)
{
    const QPointer<QWidget> opener = heirOf(window);
    if (!opener || !writerIsHere())
        return;
    mHandedBack = opener;
    mLastOpener = opener;
    QTimer::singleShot(0, this, [this, opener] {
        if (!DesktopKeyboard::answersAtOnce())
            DesktopKeyboard::takeInTheDesktopsNews();
        if (!opener || mHandedBack != opener)
            return;
        mHandedBack = nullptr;
        if (opener->isVisible() && writerIsHere())
            handBack(*opener);
    });
}

// The window keeps its opener for its next showing. An opener gone meanwhile (the splash a start-up
// question or a window of its own opened over) leaves the keyboard to the window the closing one stands
// over, as a window manager gives it; without one, nothing else would.
QWidget* KeyboardHandBack::heirOf(const QWidget& window) const
{
    if (QWidget* opener = shownOrNull(mOpeners.value(&window)))
        return opener;
    QWidget* owner = window.parentWidget() ? shownOrNull(window.parentWidget()->window())
                                           : documentWindowBeside(window);
    if (!owner)
        return nullptr;
    QWidget* control = shownOrNull(owner->focusWidget());
    return control ? control : owner;
}

bool KeyboardHandBack::writerIsHere() const
{
    const DesktopKeyboard::Holder holder = DesktopKeyboard::keyboardHolder();
    // The desktop's answer at the moment of asking outweighs the writer's input: that input may have come
    // before the writer went to the other program, and the news of it is not in yet.
    if (holder == DesktopKeyboard::Holder::anotherProgram && DesktopKeyboard::answersAtOnce())
        return false;
    return mWritersInput || holder == DesktopKeyboard::Holder::program;
}

// The desktop may take the keyboard from us well after a window closed: its activation of the window as it
// opened lands once the window has gone, and the focus reverts to no window at all. Until the desktop gives
// a shown window of ours the keyboard, or another window opens, that loss is the close's doing.
void KeyboardHandBack::focusWindowChanged(const QWindow* now)
{
    if (!programHasTheKeyboard())
        mWritersInput = false;
    if (now && now->isVisible()) {
        mLastOpener = nullptr;
        return;
    }
    if (now || !mLastOpener)
        return;
    QTimer::singleShot(0, this, [this, opener = mLastOpener] {
        if (opener && opener == mLastOpener && opener->isVisible())
            handBack(*opener);
    });
}

void KeyboardHandBack::handBack(QWidget& opener)
{
    QWidget* owner = opener.window();
    // A modal window still open behind the closing one keeps the keyboard from every other window.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!keyboardIsLost(*owner) || (modal && modal != owner))
        return;
    owner->raise();
    owner->activateWindow();
    DesktopKeyboard::platformHearsTheKeysGoTo(*owner->windowHandle());
    opener.setFocus(Qt::ActiveWindowFocusReason);
}
