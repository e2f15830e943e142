#pragma once

#include "editor/ScriptLineClassifier.h"

#include <functional>

// The importer's line clean-up and screenplay classifier, installed for paste as script too. A line's
// element follows from its wording, its capitals, its indentation and the line before it, with the
// open project's auto-complete lists read afresh at every line, so that an entry harvested from one
// line of an import counts for the next.
class ScreenplayLineClassifier : public ScriptLineClassifier
{
public:
    // importSlug answers the preference that takes "BACK TO THE KITCHEN" for a scene heading.
    explicit ScreenplayLineClassifier(std::function<bool()> importSlug);

    void parseScriptLine(QString& line) override;
    // One of 1 Scene Heading to 7 Shot; never 0.
    int getElement(const QString& line) override;

private:
    int capitalsElement(const QString& line) const;
    int generalElement(const QString& line, bool inCapitals);

    std::function<bool()> importSlug;
};
