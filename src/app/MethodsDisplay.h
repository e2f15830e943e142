#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace Methods {

// Centres the window on the main window and shows it, modally when asked (returning once it closed).
void showWindow(QWidget& window, bool modal);
// How a modal window is run; tests replace it so that nothing blocks.
void setModalShow(std::function<void(QWidget&)> runner);

// Chooses the interface font: "Arial" 12 when it draws, else "System" 11.
void setDisplayFont();

// The main label of the main window's status bar; ends the progress display.
void setStatusBar(const QString& text);
// Advances the status bar's progress by the step; returns 0.
int updateProgressBar(int step);

} // namespace Methods
