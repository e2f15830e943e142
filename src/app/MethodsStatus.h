#pragma once

#include <QString>

namespace Methods {

// Why the last auto-save failed; while it is set the status bar's main label says so in place of the
// page's own, on every page, until a save reaches the file and clears it.
inline QString AutoSaveNote;

// With True rebuilds the main window's status texts for the current page; with False resets the bar
// into an empty progress display.
void ShowStatusBar(bool rebuild);
// Puts back the main label a rebuild gives the current page (the step, or the caret's step in the full
// script) over whatever passing text it shows; the sections stay.
void ShowStepLabel();

} // namespace Methods
