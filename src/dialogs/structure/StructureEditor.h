#pragma once

class OutlineWindow;

// Opens the modal structure editor once the event that asked for it is over: on the structure the main
// window shows, or on empty lists for a new template.
void openStructureEditor(bool onShownStructure);

// Binds the structure editor to a main window: a double-click in its structure list opens it.
void installStructureEditor(OutlineWindow& window);
