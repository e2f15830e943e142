#pragma once

#include "output/PrintModule.h"
#include "platform/InstalledInterface.h"

// The page the script is laid out on, which the main window's script field in a layer above holds:
// the dialogs layer installs its implementation when main() installs it.
class PageSetupHost : public InstalledInterface<PageSetupHost>
{
public:
    static constexpr const char* interfaceName = "PageSetupHost";
    virtual ~PageSetupHost() = default;

    // The script's page and margins, which printing lays its pages out on.
    virtual PrintModule::PageSetup readPageSetup() = 0;
};
