#pragma once

#include <QString>

#include <memory>

// Cleans and classifies the lines of a plain screenplay for paste as script. The importer, which sits
// above the editor, installs its own; until then a neutral one keeps each line and calls it Action.
// The state is the importer's and is shared with it between runs.
class ScriptLineClassifier
{
public:
    virtual ~ScriptLineClassifier() = default;

    // Removes page furniture from one trimmed line; the line may come back empty.
    virtual void parseScriptLine(QString& line);
    // The element code, 0 to 7, of one cleaned line.
    virtual int getElement(const QString& line);

    bool parentheticalClosed = true;
    bool spacesOnLeft = false;
    bool newParagraph = false;
    QString lastLineText;
    int lastElement = 0;

    static ScriptLineClassifier& current();
    // Replaces the classifier; null puts the neutral one back.
    static void install(std::unique_ptr<ScriptLineClassifier> classifier);
};
