#pragma once

#include "controls/ScriptStyleHost.h"

// The PowerView list's reading of a script's style string, as the editor's codec reads it.
class PowerViewStyleLink final : public ScriptStyleHost
{
public:
    void readStyle(std::vector<charProps>& records, const QString& text, const QString& style) override;
};
