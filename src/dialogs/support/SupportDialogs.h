#pragma once

class OutlineWindow;

// Binds Help > Customer Support to a main window.
void installSupportWindow(OutlineWindow& window);
