#pragma once

#include "platform/RuntimeException.h"

#include <QHash>
#include <QString>

#include <any>
#include <functional>
#include <type_traits>

// How a handler takes an event's argument: values and constant references by value, a graphics context
// or another object the event lends by reference.
template <class A>
using HandlerArg =
    std::conditional_t<std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>, A,
                       std::decay_t<A>>;

// A window's handlers of its controls' events, found by name ("TitleField_LostFocus"): the window binds
// each event when it creates the control, and the code that handles it registers under that name. An
// event whose handler is not registered does nothing and answers the result type's empty value.
class NamedHandlers
{
public:
    template <class R, class... A> void set(const QString& name, std::function<R(A...)> handler)
    {
        mHandlers.insert(name, std::move(handler));
    }

    bool has(const QString& name) const { return mHandlers.contains(name); }

    template <class R, class... A> R call(const QString& name, A... args) const
    {
        const auto at = mHandlers.constFind(name);
        if (at == mHandlers.cend())
            return R();
        const auto* handler = std::any_cast<std::function<R(A...)>>(&*at);
        if (!handler)
            throw RuntimeException::typeMismatch(QStringLiteral("The handler ") + name +
                                                 QStringLiteral(" takes other arguments."));
        return (*handler)(args...);
    }

private:
    QHash<QString, std::any> mHandlers;
};
