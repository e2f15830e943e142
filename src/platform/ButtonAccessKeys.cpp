#include "platform/ButtonAccessKeys.h"

#include "platform/Mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

ButtonAccessKeys::ButtonAccessKeys(QObject* parent) : FailureGuarded(parent) {}

void ButtonAccessKeys::install()
{
    // Cleared when the application that owns it goes.
    static QPointer<ButtonAccessKeys> installed;
    if (installed)
        return;
    installed = new ButtonAccessKeys(qApp);
    qApp->installEventFilter(installed);
}

// A caption is set, and a control made, whenever the program likes; the first paint of it is the first
// moment the writer can read it, and so the moment its window's keys are looked at again.
bool ButtonAccessKeys::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride)
        giveBeforeAccessKey(watched, static_cast<const QKeyEvent&>(*event));
    if (event->type() == QEvent::Shortcut)
        return pressAtOnce(watched, *event);
    if (event->type() != QEvent::Show && event->type() != QEvent::Paint)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (event->type() == QEvent::Show && widget->isWindow())
        Mnemonics::give(*widget);
    else if (event->type() == QEvent::Paint && Mnemonics::captionsChanged(*widget))
        giveAgainLater(*widget->window());
    return false;
}

// The keys typed right after a caption was set reach the window before its paint: Next renamed "&Print" on
// a wizard's last page would share its key with "&Preview" until then, and the access key would only move
// the focus. The window's keys are given again before the key is looked up.
void ButtonAccessKeys::giveBeforeAccessKey(QObject* watched, const QKeyEvent& key)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !key.modifiers().testFlag(Qt::AltModifier))
        return;
    QWidget& window = *widget->window();
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    if (std::any_of(controls.cbegin(), controls.cend(),
                    [](const QWidget* control) { return Mnemonics::captionsChanged(*control); }))
        Mnemonics::give(window);
}

// A key two controls share still moves the focus between them, as Qt does.
bool ButtonAccessKeys::pressAtOnce(QObject* watched, const QEvent& event)
{
    auto* button = qobject_cast<QAbstractButton*>(watched);
    const auto& shortcut = static_cast<const QShortcutEvent&>(event);
    if (!button || !button->isEnabled() || shortcut.isAmbiguous() || shortcut.key() != button->shortcut())
        return false;
    // A check box takes the keyboard with its key, as with a click.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

// Given from the event loop, not inside the paint: the captions it sets paint again.
void ButtonAccessKeys::giveAgainLater(QWidget& window)
{
    if (mWindows.contains(&window))
        return;
    if (mWindows.isEmpty())
        QMetaObject::invokeMethod(this, &ButtonAccessKeys::giveAgain, Qt::QueuedConnection);
    mWindows << &window;
}

void ButtonAccessKeys::giveAgain()
{
    const QList<QPointer<QWidget>> windows = std::exchange(mWindows, {});
    for (const QPointer<QWidget>& window : windows)
        if (window && window->isVisible())
            Mnemonics::give(*window);
}
