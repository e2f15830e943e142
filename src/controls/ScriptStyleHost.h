#pragma once

#include "app/charProps.h"
#include "platform/InstalledInterface.h"

#include <QString>

#include <vector>

// The reading of a script's style string for the PowerView list, which the editor's codec in the layer
// above does: that layer installs its implementation when main() installs it.
class ScriptStyleHost : public InstalledInterface<ScriptStyleHost>
{
public:
    static constexpr const char* interfaceName = "ScriptStyleHost";
    virtual ~ScriptStyleHost() = default;

    // Marks the paragraphs the style's records start on the list's records, one per character.
    virtual void readStyle(std::vector<charProps>& records, const QString& text, const QString& style) = 0;
};
