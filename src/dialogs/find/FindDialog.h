#pragma once

class OutlineWindow;

// Binds the find window to a main window: showFind opens it on a tab, and the main window's code reaches
// the open window's controls and operations by name.
void installFindWindow(OutlineWindow& window);

// Opens the find window on tab 0 "Find / Replace", 1 "Go To" or 2 "SmartSearch", centred over the main
// window.
void showFind(OutlineWindow& window, int tab);
