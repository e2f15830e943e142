#pragma once

class OutlineWindow;

// Binds the dialogue spotlight to a main window: "Spotlight" shows the window; "parseScript",
// "parseScriptExport" and "parseScriptPrint" collect in the window and on the two wizards' pages.
void installSpotlightWindow(OutlineWindow& window);
