#pragma once

namespace Methods {

// With True rebuilds the main window's status texts for the current page; with False resets the bar
// into an empty progress display.
void ShowStatusBar(bool rebuild);

} // namespace Methods
