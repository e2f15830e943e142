#pragma once

class OutlineWindow;

// The main window as main() builds it for an import, with every message answered at once by its first
// button.
OutlineWindow& importWindow();
// Lets messages wait for the user again and lets the window go.
void closeWindow();
