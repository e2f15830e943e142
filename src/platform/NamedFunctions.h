#pragma once

#include "platform/RuntimeException.h"

#include <QHash>
#include <QString>

#include <any>
#include <functional>
#include <type_traits>

// Functions found by name, each with its own signature. What a call of a name nobody registered does is
// the owner's choice: NamedServices (operations) decides it.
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
