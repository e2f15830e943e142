#pragma once

#include "output/PageSetupHost.h"

#include <memory>

// The script's page stood in for, for printing without the main window's script field above: a Letter
// page with inch margins unless a test lays the script out on another.
class StandInPageSetup final : public PageSetupHost
{
public:
    PrintModule::PageSetup page;

    PrintModule::PageSetup readPageSetup() override { return page; }
};

// The stand-in, installed the first time it is asked for.
inline StandInPageSetup& standInPageSetup()
{
    if (!PageSetupHost::installed())
        PageSetupHost::install(std::make_unique<StandInPageSetup>());
    return dynamic_cast<StandInPageSetup&>(PageSetupHost::current());
}
