#pragma once

class OutlineWindow;

// Binds the auto-complete lists dialog to a main window: its Format menu command shows it modally.
void installAutoCompleteDialog(OutlineWindow& window);
