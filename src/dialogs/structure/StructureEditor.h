#pragma once

class OutlineWindow;

// Binds the structure editor and the structure's step answers to a main window: the start steps and
// colours of its structure list, the editor opened by a double-click in that list and by the PowerView
// menu's "New Template" and "Edit Template".
void installStructureEditor(OutlineWindow& window);
