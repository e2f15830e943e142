/*
 * Holds the program's one replaceable classifier; the default leaves lines unchanged and calls
 * each one action.
 */
#include "editor/ScriptLineClassifier.h"

namespace {

constexpr int actionElement = 2;

std::unique_ptr<ScriptLineClassifier>& installed()
{
    static std::unique_ptr<ScriptLineClassifier> classifier = std::make_unique<ScriptLineClassifier>();
    return classifier;
}

} // namespace

void ScriptLineClassifier::parseScriptLine(QString&) {}

int ScriptLineClassifier::getElement(const QString&)
{
    return actionElement;
}

ScriptLineClassifier& ScriptLineClassifier::current()
{
    return *installed();
}

// Null puts the default back, so current() has an object to return. References taken earlier end
// with the replaced classifier.
void ScriptLineClassifier::install(std::unique_ptr<ScriptLineClassifier> classifier)
{
    installed() = classifier ? std::move(classifier) : std::make_unique<ScriptLineClassifier>();
}
