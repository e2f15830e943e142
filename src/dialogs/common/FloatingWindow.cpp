#include "dialogs/common/FloatingWindow.h"

#include "app/App.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

FloatingWindow::FloatingWindow(QWidget& window) : FailureGuarded(&window)
{
    window.installEventFilter(this);
}

void FloatingWindow::attach(QWidget& window)
{
    new FloatingWindow(window); // owned by the window
}

// The show event comes once the window has its native handle and before the desktop maps it, which is
// when the desktop reads the transient parent.
bool FloatingWindow::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        auto* window = static_cast<QWidget*>(watched);
        QWidget* main = App::instance().mainWindowIfOpen();
        if (main && main != window && window->windowHandle())
            window->windowHandle()->setTransientParent(main->windowHandle());
    }
    return false;
}
