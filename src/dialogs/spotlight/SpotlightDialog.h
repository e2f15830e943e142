#pragma once

class OutlineWindow;

// Binds the dialogue spotlight to a main window: "Spotlight" shows the window, "parseScript" collects.
void installSpotlightWindow(OutlineWindow& window);
