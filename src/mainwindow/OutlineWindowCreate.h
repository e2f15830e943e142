#pragma once

// The creation and binding templates of the main window, for its control-creating sources.

#include "mainwindow/OutlineWindow.h"

template <class T>
T* OutlineWindow::make(const char* name, const QRect& rect, Locks locks, int page, int tabIndex)
{
    auto* control = new T(pageParent(page));
    control->setObjectName(QLatin1String(name));
    registerControl(control, rect, locks, page, tabIndex);
    return control;
}

template <class W, class C, class... A>
void OutlineWindow::bind(W* control, void (C::*signal)(A...), const char* event)
{
    recordBinding(control, event);
    connect(control, signal, this, [this, name = handlerName(control, event)](A... args) {
        handlers.call<void, HandlerArg<A>...>(name, args...);
    });
}

template <class W, class C, class... A>
void OutlineWindow::bindPlain(W* control, void (C::*signal)(A...), const char* event)
{
    recordBinding(control, event);
    connect(control, signal, this, [this, name = handlerName(control, event)] { handlers.call<void>(name); });
}

template <class W, class B, class R, class... A>
void OutlineWindow::bindAnswer(W* control, std::function<R(A...)> B::*member, const char* event)
{
    recordBinding(control, event);
    control->*member = [this, name = handlerName(control, event)](A... args) {
        return handlers.call<R, HandlerArg<A>...>(name, args...);
    };
}
