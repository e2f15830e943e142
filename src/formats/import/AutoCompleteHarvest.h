#pragma once

#include "formats/import/FoldedEntries.h"

#include <QString>

// Feeds the auto-complete lists from a script being imported: the intro, location and time of a scene
// heading, the name and extension of a character cue, a transition whole. Entries are only appended,
// each once whatever its letter case. One harvest serves one import run, from after the lists' reset to
// its end: its indexes of the lists hold only what the run appended to them since.
class AutoCompleteHarvest
{
public:
    AutoCompleteHarvest();

    // kind is the line's element code: 1 Scene Heading, 3 Character, 6 Transition; any other adds nothing.
    void appendAC(const QString& value, int kind);
    // The character names known so far, the run's harvest included.
    FoldedEntries& characters() { return mCharacters; }

private:
    void addSceneHeading(const QString& value);
    void addCue(const QString& value);

    FoldedEntries mIntros;
    FoldedEntries mLocations;
    FoldedEntries mTimes;
    FoldedEntries mTransitions;
    FoldedEntries mCharacters;
    FoldedEntries mExtensions;
};
