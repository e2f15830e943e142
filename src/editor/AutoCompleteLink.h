#pragma once

#include "app/AutoCompleteHost.h"

// The fields' auto-completion, as the shell's windows reach it.
class AutoCompleteLink final : public AutoCompleteHost
{
public:
    void ACOff() override;
};
