#pragma once

#include "app/AutoCompleteHost.h"

#include <memory>

// The editor's auto-completion, stood in for in the tests of the layers below the editor, which run
// without it: there is never one in progress, and each request to end it is counted.
class StandInAutoComplete final : public AutoCompleteHost
{
public:
    int endRequests = 0;

    void ACOff() override { ++endRequests; }

    // The stand-in, installed on first use.
    static StandInAutoComplete& instance()
    {
        if (!AutoCompleteHost::installed())
            AutoCompleteHost::install(std::make_unique<StandInAutoComplete>());
        return dynamic_cast<StandInAutoComplete&>(AutoCompleteHost::current());
    }
};
