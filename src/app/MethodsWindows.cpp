#include "app/MethodsWindows.h"

#include "app/App.h"
#include "app/FloatingPalettes.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "platform/DesktopKeyboard.h"
#include "platform/EventYield.h"
#include "platform/FailureTrail.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>

namespace Methods {
namespace {

// Visits every palette. No yield here: windows hide and show the palettes while they open and close,
// often inside the handler of the click or key that opened them, where no other event may run.
void forEachPalette(const std::function<void(QWidget&)>& visit)
{
    for (int i = 0; i < FloatingPalettes::count(); ++i) {
        if (QWidget* palette = FloatingPalettes::at(i))
            visit(*palette);
    }
}

void centreOnMainWindow(QWidget& window)
{
    const QWidget* main = App::instance().mainWindowIfOpen();
    if (!main || main == &window)
        return;
    if (!window.testAttribute(Qt::WA_Resized))
        window.adjustSize();
    // Halves kept exact; the fraction is dropped once, at the end.
    const QRect hub = main->geometry();
    const int left = static_cast<int>(hub.x() + hub.width() / 2.0 - window.width() / 2.0);
    const int top = static_cast<int>(hub.y() + hub.height() / 2.0 - window.height() / 2.0);
    window.setGeometry(left, top, window.width(), window.height());
}

// Ends the modal loop once the window is hidden (closing hides it) or destroyed. A spontaneous hide is the
// desktop minimising the window, which leaves it open.
class ModalEnd : public QObject
{
public:
    ModalEnd(QWidget& window, QEventLoop& loop) : mLoop(loop)
    {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !event->spontaneous())
            mLoop.quit();
        return false;
    }

private:
    QEventLoop& mLoop;
};

std::function<void(QWidget&)>& modalRunner()
{
    static std::function<void(QWidget&)> runner;
    return runner;
}

// A dialog of no parent window belongs to the main window, as the desktop sees it. Taken for the whole
// program's, a window manager may give the keyboard to another program's window as the dialog closes, or
// none of ours for a click on the main window beneath it.
void belongsToMainWindow(QWidget& window)
{
    const QWidget* main = App::instance().mainWindowIfOpen();
    if (!main || main == &window || window.parentWidget() || !main->windowHandle())
        return;
    window.winId();
    window.windowHandle()->setTransientParent(main->windowHandle());
}

void showModally(QWidget& window)
{
    if (const auto& runner = modalRunner()) {
        runner(window);
        return;
    }
    // Qt takes a new modality only while the window is hidden.
    window.hide();
    belongsToMainWindow(window);
    const Qt::WindowModality previous = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    QPointer<QWidget> alive(&window);
    {
        QEventLoop loop;
        const ModalEnd end(window, loop);
        const bool takesTheKeyboard = DesktopKeyboard::readyToShow(window);
        window.show();
        // A desktop may leave a new window behind the one that has the keyboard unless it is asked.
        if (takesTheKeyboard) {
            window.raise();
            window.activateWindow();
        }
        if (window.isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
    if (alive)
        alive->setWindowModality(previous);
}

// A window already open behind others comes to the front as it is.
void showInFront(QWidget& window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

// Application windows a user would call open: popups, tool tips and the desktop are not.
bool isOpenWindow(const QWidget* widget)
{
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
    case Qt::SplashScreen:
        return true;
    default:
        return false;
    }
}

// Open windows with the active one first; Qt keeps no stacking order for the rest.
QList<QPointer<QWidget>> openWindowsFrontFirst()
{
    QList<QPointer<QWidget>> windows;
    if (QWidget* active = QApplication::activeWindow(); active && isOpenWindow(active))
        windows << active;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != QApplication::activeWindow() && isOpenWindow(widget))
            windows << widget;
    return windows;
}

} // namespace

void hideFloating()
{
    withTrail("Methods.hideFloating", [] {
        forEachPalette([](QWidget& palette) {
            if (palette.isVisible())
                palette.hide();
        });
    });
}

void showFloating()
{
    withTrail("Methods.showFloating", [] { forEachPalette([](QWidget& palette) { palette.show(); }); });
}

void showWindow(QWidget* window, bool modal)
{
    withTrail("Methods.showWindow", [&] {
        QWidget& shown = requireObject(window, "window");
        centreOnMainWindow(shown);
        if (modal)
            showModally(shown);
        else
            showInFront(shown);
    });
}

void setModalShow(std::function<void(QWidget&)> runner)
{
    modalRunner() = std::move(runner);
}

void closeWindows()
{
    withTrail("Methods.closeWindows", [] {
        const QWidget* main = App::instance().mainWindowIfOpen();
        for (const QPointer<QWidget>& window : openWindowsFrontFirst()) {
            if (window && window != main)
                window->close();
            yieldToEventLoop();
        }
    });
}

void setProxyIcon(bool force)
{
    withTrail("Methods.setProxyIcon", [&] {
        if (windowModified == ProjectModified && !force)
            return;
        QWidget* main = App::instance().mainWindowIfOpen();
        requireObject(main, "main window");
        UtilityModule::SetWindowModified(main);
        if (const FolderItem document = App::instance().mainWindowHost().document())
            UtilityModule::SetProxyAlias(main, document);
        else
            UtilityModule::SetProxyCreatorAndType(main);
        windowModified = ProjectModified;
    });
}

} // namespace Methods
