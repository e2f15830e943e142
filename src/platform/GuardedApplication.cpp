/*
 * Event delivery runs inside a catch-all that sends an escaping exception to one process-wide
 * handler, or to the log while none is set, and objects adopted along the way are destroyed before
 * the base application is.
 */
#include "platform/GuardedApplication.h"

#include "platform/EventYield.h"

#include <QDebug>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

GuardedApplication::~GuardedApplication()
{
    // Popped one by one because a vector's own destructor promises no newest-first order.
    while (!mAdopted.empty())
        mAdopted.pop_back();
}

void GuardedApplication::adopt(std::unique_ptr<QObject> object)
{
    mAdopted.push_back(std::move(object));
}

void GuardedApplication::release(QObject* object)
{
    std::erase_if(mAdopted, [object](const auto& adopted) { return adopted.get() == object; });
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    // Opened outside the try, so it still stands while the catch block reports the failure.
    const EventYield::HandlerScope handling(event->type());
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportFailure(std::current_exception());
        return false;
    }
}

void GuardedApplication::reportFailure(const std::exception_ptr& failure)
{
    // The handler itself must not throw back into Qt; a failure inside it ends here.
    try {
        // The handler's bool result is not read; with no handler set, the rethrow lands in the
        // catches below, which log it.
        if (auto& handler = failureHandler())
            handler(failure);
        else
            std::rethrow_exception(failure);
    } catch (const std::exception& unhandled) {
        qCritical("Unhandled failure: %s", unhandled.what());
    } catch (...) {
        qCritical("Unhandled failure of an unknown kind");
    }
}

void GuardedApplication::setFailureHandler(FailureHandler handler)
{
    failureHandler() = std::move(handler);
}

GuardedApplication::FailureHandler& GuardedApplication::failureHandler()
{
    // Built on first call, so a handler can be set before the application object exists.
    static FailureHandler handler;
    return handler;
}
