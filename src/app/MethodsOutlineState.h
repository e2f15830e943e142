#pragma once

#include "platform/Dictionary.h"

#include <QString>

// The module flags and counts of the open outline that the undoable lists read and write while they
// record and replay changes.
namespace Methods {

// True while a list edit removes, merges or rebuilds rows; the main window's change handlers then do nothing.
inline bool ProcessingData = false;
// The number of steps (rows of the step list).
inline int Steps = 0;
// The 1-based number of the current step.
inline int CurrentStep = 1;
// Character key (ten capital letters) to character name.
inline Dictionary<QString> charDict;
// While True, saving the fields leaves the Characters panel's answers out of the step character list.
inline bool noSaveFields = false;
// The PowerView panel shows the user's own outline (True) or a reference outline.
inline bool PVUserView = true;
// The Find state: a pass is running, the next Find starts afresh, the last Find found a match.
inline bool searching = false;
inline bool NewSearch = true;
inline bool FoundWord = false;
// The spell-check window is open.
inline bool SpellOpen = false;
// The field being checked was edited during the check; the step title was edited while the check
// worked in the content field.
inline bool resumeCheck = false;
inline bool spellCheckTitle = false;
// ZuzodIvud is on.
inline bool HelpOpen = false;

} // namespace Methods
