#pragma once

#include <QString>

namespace Methods {

// The main label of the main window's status bar; ends the progress display.
void setStatusBar(const QString& text);
// Advances the status bar's progress by the step; returns 0.
int updateProgressBar(int step);

} // namespace Methods
