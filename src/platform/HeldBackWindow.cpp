#include "platform/HeldBackWindow.h"

#include "platform/DesktopKeyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

void HeldBackWindow::holdBackNextShow(QWidget& window, Mapping mapping)
{
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (!window.findChild<HeldBackWindow*>(QString(), Qt::FindDirectChildrenOnly))
        new HeldBackWindow(window, mapping);
}

HeldBackWindow::HeldBackWindow(QWidget& window, Mapping mapping)
    : QObject(&window), mRefusesFocus(mapping == Mapping::activatesModalWindows)
{
    window.winId();
    window.installEventFilter(this);
    window.windowHandle()->installEventFilter(this);
    if (mRefusesFocus)
        window.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, true);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

// The window stands once the desktop has mapped it: the activation the platform asks for a modal window as
// it maps it has gone out before the window's first exposure. It is held back until the desktop gives it the
// keyboard or it closes.
bool HeldBackWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!mStands && watched == window().windowHandle() && event->type() == QEvent::Expose &&
        window().windowHandle()->isExposed())
        stands();
    else if (watched == parent() &&
             (event->type() == QEvent::Hide || event->type() == QEvent::WindowActivate))
        release();
    return false;
}

bool HeldBackWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    const QWindow* shown = window().windowHandle();
    return shown && DesktopKeyboard::asksToActivate(eventType, message, *shown);
}

QWidget& HeldBackWindow::window() const
{
    return *static_cast<QWidget*>(parent());
}

void HeldBackWindow::stands()
{
    mStands = true;
    acceptsFocus();
    QWindow& shown = *window().windowHandle();
    DesktopKeyboard::markShownWithoutInput(shown);
    DesktopKeyboard::askForAttention(shown);
}

void HeldBackWindow::acceptsFocus()
{
    QWidget& held = window();
    held.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (mRefusesFocus)
        held.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
}

void HeldBackWindow::release()
{
    QWidget& held = window();
    held.windowHandle()->removeEventFilter(this);
    held.removeEventFilter(this);
    if (!mStands)
        acceptsFocus();
    deleteLater();
}
