#pragma once

class OutlineWindow;

// Binds the structure editor to a main window: a double-click in its structure list and the PowerView
// menu's "New Template" and "Edit Template" open it.
void installStructureEditor(OutlineWindow& window);
