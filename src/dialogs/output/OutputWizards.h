#pragma once

class OutlineWindow;

// Binds the export and print wizards to a main window: File > Export, File > Print and the print button
// open them, and printing lays the page out as the script is laid out.
void installOutputWizards(OutlineWindow& window);
