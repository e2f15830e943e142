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

} // namespace

void yieldToEventLoop()
{
    auto* app = QCoreApplication::instance();
    if (!enabled || yielding || !app || QThread::currentThread() != app->thread())
        return;
    static QElapsedTimer sinceLast;
    if (sinceLast.isValid() && sinceLast.elapsed() < sliceMs)
        return;
    const FlagGuard reentryGuard(yielding, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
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

} // namespace EventYield
