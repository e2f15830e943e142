/*
 * Filters the whole application's events for wheel turns over one window or its child widgets and
 * passes them to a handler; the handler's answer becomes the filter's, so true stops the event
 * before its target sees it.
 */
#include "dialogs/spotlight/SpotlightWheel.h"

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWidget>

SpotlightWheel::SpotlightWheel(QWidget& window, Handler handler)
    : FailureGuarded(&window), mWindow(window), mHandler(std::move(handler))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool SpotlightWheel::guardedEventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &mWindow)
        return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint steps = mSteps.take(*wheel);
    return mHandler(int(wheel->position().x()), int(wheel->position().y()), steps.x(), steps.y());
}
