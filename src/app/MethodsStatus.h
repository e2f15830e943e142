#pragma once

namespace Methods {

// With True rebuilds the main window's status texts for the current page; with False resets the bar
// into an empty progress display.
void ShowStatusBar(bool rebuild);
// Puts back the main label a rebuild gives the current page (the step, or the caret's step in the full
// script) over whatever passing text it shows; the sections stay.
void ShowStepLabel();

} // namespace Methods
