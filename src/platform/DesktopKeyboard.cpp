#include "platform/DesktopKeyboard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace DesktopKeyboard {
namespace {

// Asks for attention once the window stands, and lets its later shows take the keyboard again. The
// attribute is read after the window's show event, so it is cleared from the event loop.
class AttentionOnShow : public QObject
{
public:
    // Found again by name: the class has no meta-object of its own, so a search by type would take any
    // child for it.
    static constexpr QLatin1StringView name{"DesktopKeyboard.attentionOnShow"};

    explicit AttentionOnShow(QWidget& window) : QObject(&window)
    {
        setObjectName(name);
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || watched != parent())
            return false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                auto* window = static_cast<QWidget*>(parent());
                window->setAttribute(Qt::WA_ShowWithoutActivating, false);
                QApplication::alert(window);
                deleteLater();
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

bool programHasTheKeyboard()
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (QGuiApplication::applicationState() != Qt::ApplicationActive || !focus)
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(),
                       [focus](const QWidget* window) { return window->windowHandle() == focus; });
}

void takeInTheDesktopsNews()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

bool readyToShow(QWidget& window)
{
    if (programHasTheKeyboard())
        return true;
    if (!window.findChild<QObject*>(AttentionOnShow::name, Qt::FindDirectChildrenOnly))
        new AttentionOnShow(window);
    window.setAttribute(Qt::WA_ShowWithoutActivating, true);
    return false;
}

} // namespace DesktopKeyboard
