#pragma once

#include "platform/InstalledInterface.h"

#include <QString>

struct ScriptLineContext;

// Cleans and classifies the lines of a plain screenplay for paste as script. The importer, which sits
// above the editor, installs its own when main() installs it. Each line is read in the context the lines
// before it left, which the caller holds and the classifier updates.
class ScriptLineClassifier : public InstalledInterface<ScriptLineClassifier>
{
public:
    static constexpr const char* interfaceName = "ScriptLineClassifier";
    virtual ~ScriptLineClassifier() = default;

    // Removes page furniture from one trimmed line; the line may come back empty.
    virtual void parseScriptLine(QString& line, ScriptLineContext& context) const = 0;
    // The element code, 0 to 7, of one cleaned line.
    virtual int getElement(const QString& line, ScriptLineContext& context) const = 0;
};
