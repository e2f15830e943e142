#pragma once

#include "editor/ScriptLineClassifier.h"

class FoldedEntries;

// The importer's line clean-up and screenplay classifier, installed for paste as script too. A line's
// element follows from its wording, its capitals, its indentation and the line before it, with the
// open project's auto-complete lists read afresh at every line, so that an entry harvested from one
// line of an import counts for the next.
class ScreenplayLineClassifier final : public ScriptLineClassifier
{
public:
    void parseScriptLine(QString& line, ScriptLineContext& context) const override;
    // One of 1 Scene Heading to 7 Shot; never 0.
    int getElement(const QString& line, ScriptLineContext& context) const override;
    // The same, with the character names an import run keeps indexed as its harvest grows them.
    int getElement(const QString& line, ScriptLineContext& context, FoldedEntries& names) const;
    // The line opens with a scene heading's intro ("INT. ", an intro of the open project's lists).
    static bool opensScene(const QString& line);

private:
    int capitalsElement(const QString& line, FoldedEntries& names) const;
    int generalElement(const QString& line, bool inCapitals, ScriptLineContext& context) const;
};
