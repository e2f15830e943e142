#pragma once

#include "output/PageSetupHost.h"

// The page the main window's script is laid out on, for printing to lay its pages out on too.
class ScriptPageSetupLink final : public PageSetupHost
{
public:
    PrintModule::PageSetup readPageSetup() override;
};
