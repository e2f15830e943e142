#pragma once

#include "platform/NamedFunctions.h"

// The operations one layer asks of another by name ("OutlineWindow.addStep"), each registered by the
// program itself when the layer that brings it is installed. Calling a name nobody registered is a fault
// of the program's wiring, never a quiet no-op: it fails with the name on the failure trail.
class NamedServices : public NamedFunctions
{
public:
    template <class R, class... A> R call(const QString& name, A... args) const
    {
        const auto* service = find<R, A...>(name);
        if (!service)
            throw RuntimeException(QStringLiteral("No service is registered under the name ") + name +
                                       QLatin1Char('.'),
                                   RuntimeException::Kind::UnsupportedOperation);
        return (*service)(args...);
    }
};
