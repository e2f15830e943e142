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

// Functions found by name, each with its own signature. What a call of a name nobody registered does is
// the owner's choice: NamedHandlers (control events) and NamedServices (operations) decide it.
class NamedFunctions
{
public:
    template <class R, class... A> void set(const QString& name, std::function<R(A...)> function)
    {
        mFunctions.insert(name, std::move(function));
    }

    bool has(const QString& name) const { return mFunctions.contains(name); }

protected:
    NamedFunctions() = default;

    // The function registered under the name, or null when there is none.
    template <class R, class... A> const std::function<R(A...)>* find(const QString& name) const
    {
        const auto at = mFunctions.constFind(name);
        if (at == mFunctions.cend())
            return nullptr;
        const auto* function = std::any_cast<std::function<R(A...)>>(&*at);
        if (!function)
            throw RuntimeException::typeMismatch(QStringLiteral("The handler ") + name +
                                                 QStringLiteral(" takes other arguments."));
        return function;
    }

private:
    QHash<QString, std::any> mFunctions;
};
