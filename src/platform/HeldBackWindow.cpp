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

// The platform hands the keyboard the desktop gives a window that a modal one blocks on to that modal
// window, as the event is taken, so the held-back window accepts focus before the platform looks.
bool HeldBackWindow::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    const QWindow* shown = window().windowHandle();
    if (!shown)
        return false;
    if (!mStands && DesktopKeyboard::givesAnotherWindowTheKeyboard(eventType, message, *shown))
        writerCame();
    return DesktopKeyboard::asksToActivate(eventType, message, *shown);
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

// The writer is here before the window stood: it needs no attention, and may take the keyboard at once.
void HeldBackWindow::writerCame()
{
    mStands = true;
    acceptsFocus();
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
