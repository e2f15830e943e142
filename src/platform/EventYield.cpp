/*
 * Lets a long loop run pending events in between, unless a yield or the handler of a holding event
 * is already on the stack. `HandlerScope` counts those handlers, and `yieldToEventLoop` checks the
 * count before it processes anything.
 */
#include "platform/EventYield.h"

#include "platform/FlagGuard.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace EventYield {
namespace {

constexpr qint64 sliceMs = 10;
bool enabled = true;
bool yielding = false;
// Handlers of holding events now on the stack (a modal loop inside one runs further handlers).
int holdingHandlers = 0;

} // namespace

void yieldToEventLoop()
{
    auto* app = QCoreApplication::instance();
    if (!enabled || yielding || holdingHandlers > 0 || !app || QThread::currentThread() != app->thread())
        return;
    static QElapsedTimer sinceLast;
    // The timer is invalid until first started, so the first call yields at once.
    if (sinceLast.isValid() && sinceLast.elapsed() < sliceMs)
        return;
    // An event delivered below may run code that yields too; the flag makes that inner call
    // return.
    const FlagGuard reentryGuard(yielding, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Started after the events have run, so their own time does not use up the next slice.
    sinceLast.start();
}

void setEnabled(bool on)
{
    enabled = on;
}

bool isEnabled()
{
    return enabled;
}

bool holdsYields(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::Timer:
        return true;
    default:
        return false;
    }
}

HandlerScope::HandlerScope(QEvent::Type type) : mHolds(holdsYields(type))
{
    // A count, not a flag: a paint handled in a modal loop inside a key handler goes 1, 2, 1, and
    // the key still holds yields.
    if (mHolds)
        ++holdingHandlers;
}

HandlerScope::~HandlerScope()
{
    if (mHolds)
        --holdingHandlers;
}

} // namespace EventYield
