#pragma once

#include "editor/ScriptLineClassifier.h"

#include <memory>

// Paste as script's line classifier, for the programs of the layers below the importer, which run without
// it: every line is kept as it is and called Action.
class StandInLineClassifier final : public ScriptLineClassifier
{
public:
    static constexpr int actionElement = 2;

    void parseScriptLine(QString&, ScriptLineContext&) const override {}
    int getElement(const QString&, ScriptLineContext&) const override { return actionElement; }

    // Installs the stand-in for the rest of the program.
    static void provide() { install(std::make_unique<StandInLineClassifier>()); }
};
