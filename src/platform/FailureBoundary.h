#pragma once

#include "platform/GuardedApplication.h"

#include <exception>
#include <type_traits>
#include <utility>

// Where our code is entered from Qt (a widget's event(), a slot, a timer's action), failures stop before
// they reach Qt's own frames, which are not built to be unwound: they go to the one unhandled-failure
// handler (Error.log and the message) and the program goes on. GuardedApplication::notify is only the
// last net behind these.
namespace FailureBoundary {

// Runs the body; a failure leaving it is reported and the fallback is returned in its place.
template <typename Body, typename Result = std::invoke_result_t<Body&>>
requires(!std::is_void_v<Result>) Result run(Body&& body, Result fallback = Result{})
{
    try {
        return body();
    } catch (...) {
        GuardedApplication::reportFailure(std::current_exception());
        return fallback;
    }
}

template <typename Body>
requires std::is_void_v<std::invoke_result_t<Body&>>
void run(Body&& body)
{
    try {
        body();
    } catch (...) {
        GuardedApplication::reportFailure(std::current_exception());
    }
}

// A member function as a slot that lets no failure out:
//     connect(timer, &QTimer::timeout, this, FailureBoundary::slot(this, &Window::Timer_Action));
template <typename Object, typename... Args> auto slot(Object* object, void (Object::*method)(Args...))
{
    return [object, method](Args... args) { run([&] { (object->*method)(std::forward<Args>(args)...); }); };
}

// A callable as a slot that lets no failure out; the signal's arguments reach it when it takes them.
template <typename Callable> class GuardedSlot
{
public:
    explicit GuardedSlot(Callable callable) : mCallable(std::move(callable)) {}

    template <typename... Args>
    requires std::is_invocable_v<Callable&, Args...> || std::is_invocable_v<Callable&>
    void operator()(Args&&... args)
    {
        run([&] {
            if constexpr (std::is_invocable_v<Callable&, Args...>)
                mCallable(std::forward<Args>(args)...);
            else
                mCallable();
        });
    }

private:
    Callable mCallable;
};

//     connect(button, &QPushButton::clicked, this, FailureBoundary::slot([this] { press(Save); }));
template <typename Callable> GuardedSlot<Callable> slot(Callable callable)
{
    return GuardedSlot<Callable>(std::move(callable));
}

} // namespace FailureBoundary
