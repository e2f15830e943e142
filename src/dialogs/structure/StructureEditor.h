#pragma once

// Opens the modal structure editor once the event that asked for it is over: on the structure the main
// window shows, or on empty lists for a new template.
void openStructureEditor(bool onShownStructure);
