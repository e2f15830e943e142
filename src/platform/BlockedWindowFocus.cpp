#include "platform/BlockedWindowFocus.h"

#include "platform/DesktopKeyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <optional>

void BlockedWindowFocus::install()
{
    // Cleared when the application that owns it goes.
    static QPointer<BlockedWindowFocus> installed;
    if (installed)
        return;
    installed = new BlockedWindowFocus(QCoreApplication::instance());
    QCoreApplication::instance()->installNativeEventFilter(installed);
}

BlockedWindowFocus::BlockedWindowFocus(QObject* parent) : QObject(parent) {}

bool BlockedWindowFocus::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    const QWindow* modal = QGuiApplication::modalWindow();
    if (!modal)
        return false;
    const std::optional<DesktopKeyboard::FocusChange> change =
        DesktopKeyboard::focusChangeOf(eventType, message);
    if (!change || change->window == modal->winId() ||
        DesktopKeyboard::keyboardHolder() != DesktopKeyboard::Holder::anotherProgram)
        return false;
    if (change->gained)
        return true;
    DesktopKeyboard::readdressFocusLoss(message, *modal);
    return false;
}
