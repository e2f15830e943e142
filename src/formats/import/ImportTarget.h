#pragma once

#include <QHash>
#include <QString>

// What the text-to-steps pass needs of the project it fills: the script field's element formats, the
// project's characters, the step rows and the progress display. The main window provides it in the
// program; tests provide their own.
class ImportTarget
{
public:
    virtual ~ImportTarget() = default;

    // The element formats of the script field, for the paragraph record of an imported line.
    virtual int alignment(int element) = 0;
    virtual int spaceBefore(int element) = 0;
    virtual int lineSpacing(int element) = 0;

    // Ten capital letters that no project character holds yet.
    virtual QString newCharacterKey() = 0;
    // A new last row of the character list: name, profile record and key; no undo entry.
    virtual void addCharacterRow(const QString& name, const QString& record, const QString& key) = 0;
    // The speaker of a cue as a project character, once per name across the import: a new key, both
    // character dictionaries and a row holding the empty profile record.
    void registerCharacter(const QString& cue, const QString& emptyCharData);

    // The step rows: how many there are, a new last row with its label alone, one cell of a row; no
    // undo entry.
    virtual int stepCount() = 0;
    virtual void addStepRow(const QString& label) = 0;
    virtual void setStepCell(int row, int column, const QString& text) = 0;

    // The status bar as a progress display of maximum + 1 units, one advance per unit, then back to
    // its status texts.
    virtual void beginProgress(int maximum) = 0;
    virtual void advanceProgress() = 0;
    virtual void endProgress() = 0;

private:
    // The speaker of each cue met so far: a script names its few speakers in hundreds of cues, and a cue's
    // speaker is worked out the first time it is met.
    QHash<QString, QString> mSpeakers;
};
