#pragma once

class OutlineWindow;

// Printing lays the page out as the main window's script is laid out.
void installOutputWizards(OutlineWindow& window);
