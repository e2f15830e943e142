#pragma once

#include "platform/InstalledInterface.h"

// What the shell's windows need of the editor's auto-completion, which sits in a layer above: the editor
// installs its implementation when main() installs the layers.
class AutoCompleteHost : public InstalledInterface<AutoCompleteHost>
{
public:
    static constexpr const char* interfaceName = "AutoCompleteHost";
    virtual ~AutoCompleteHost() = default;

    // "ShellServices.ACOff": ends any auto-completion in progress in the editor fields.
    virtual void ACOff() = 0;
};
