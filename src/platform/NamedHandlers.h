#pragma once

#include "platform/NamedFunctions.h"

// A window's handlers of its controls' events, found by name ("TitleField_LostFocus"): the window binds
// each event when it creates the control, and the code that handles it registers under that name. As with
// the framework's own events, an event that no handler takes does nothing and answers the result type's
// empty value.
class NamedHandlers : public NamedFunctions
{
public:
    template <class R, class... A> R call(const QString& name, A... args) const
    {
        const auto* handler = find<R, A...>(name);
        return handler ? (*handler)(args...) : R();
    }
};
