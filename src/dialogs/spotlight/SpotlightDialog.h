#pragma once

class OutlineWindow;

// Binds the dialogue spotlight's collections to a main window: "parseScript", "parseScriptExport" and
// "parseScriptPrint" collect in the window and on the two wizards' pages.
void installSpotlightWindow(OutlineWindow& window);
