#include "platform/HeldBackWindow.h"

#include "platform/DesktopKeyboard.h"

#include <QApplication>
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
}

// The window stands once the desktop has mapped it: the activation the platform asks for a modal window as
// it maps it has gone out before the window's first exposure.
bool HeldBackWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window().windowHandle() && event->type() == QEvent::Expose &&
        window().windowHandle()->isExposed())
        stands();
    else if (watched == parent() && event->type() == QEvent::Hide)
        release();
    return false;
}

QWidget& HeldBackWindow::window() const
{
    return *static_cast<QWidget*>(parent());
}

void HeldBackWindow::stands()
{
    release();
    DesktopKeyboard::markShownWithoutInput(*window().windowHandle());
    QApplication::alert(&window());
}

void HeldBackWindow::release()
{
    QWidget& held = window();
    held.windowHandle()->removeEventFilter(this);
    held.removeEventFilter(this);
    held.setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (mRefusesFocus)
        held.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, false);
    deleteLater();
}
