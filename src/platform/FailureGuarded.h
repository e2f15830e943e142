#pragma once

#include "platform/DetachControls.h"
#include "platform/FailureBoundary.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QWidget>

#include <concepts>
#include <type_traits>

namespace FailureBoundary {

// The part every guarded class shares: its events and its event filter.
template <typename Base>
class GuardedObject : public Base
{
public:
    using Base::Base;

    // The window class's own destructor has run by now, but Qt's still hides the window and moves the
    // focus out of its fields: none of its controls' signals or filtered events may reach the
    // half-destroyed window.
    ~GuardedObject() override
    {
        if constexpr (std::is_base_of_v<QWidget, Base>)
            if (this->isWindow())
                detachControls(*this);
    }

protected:
    // A failed event counts as handled, so it is not passed on to the parent to act on a second time.
    bool event(QEvent* event) final { return run([&] { return guardedEvent(event); }, true); }
    bool eventFilter(QObject* watched, QEvent* event) final
    {
        return run([&] { return guardedEventFilter(watched, event); }, false);
    }

    virtual bool guardedEvent(QEvent* event) { return Base::event(event); }
    virtual bool guardedEventFilter(QObject* watched, QEvent* event) { return Base::eventFilter(watched, event); }
};

} // namespace FailureBoundary

// The base of every widget class of the program: `class StatusBarClass : public FailureGuarded<QWidget>`
// (a constructor that names its base then names `FailureGuarded(parent)`). Every event the object
// receives, and so every handler Qt calls from its event() (keys, mouse, paint, resize, queued calls,
// timer events), runs inside a failure boundary, as do its event filter and a scroll area's viewport
// events. A class that needs event(), eventFilter() or viewportEvent() itself overrides guardedEvent(),
// guardedEventFilter() or guardedViewportEvent(): the Qt ones are final, so no override can step outside
// the boundary. Non-widget objects that receive events (timers' owners, sockets) can use it too.
template <typename Base>
class FailureGuarded : public FailureBoundary::GuardedObject<Base>
{
public:
    using FailureBoundary::GuardedObject<Base>::GuardedObject;
};

// A scroll area's mouse, wheel and paint events arrive at its viewport and reach it through viewportEvent().
template <typename Base>
    requires std::derived_from<Base, QAbstractScrollArea>
class FailureGuarded<Base> : public FailureBoundary::GuardedObject<Base>
{
public:
    using FailureBoundary::GuardedObject<Base>::GuardedObject;

protected:
    bool viewportEvent(QEvent* event) final
    {
        return FailureBoundary::run([&] { return guardedViewportEvent(event); }, true);
    }

    virtual bool guardedViewportEvent(QEvent* event) { return Base::viewportEvent(event); }
};
