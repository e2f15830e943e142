#pragma once

#include <QString>

// Feeds the auto-complete lists from a script being imported: the intro, location and time of a scene
// heading, the name and extension of a character cue, a transition whole. Entries are only appended,
// each once whatever its letter case.
namespace AutoCompleteHarvest {

// kind is the line's element code: 1 Scene Heading, 3 Character, 6 Transition; any other adds nothing.
void appendAC(const QString& value, int kind);

} // namespace AutoCompleteHarvest
