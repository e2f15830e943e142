#pragma once

class OutlineWindow;

// Binds the spell-check and thesaurus windows to a main window: the Tools menu's commands, the pause of a
// check from the main window's fields and lists, the page switch and minimising reach it by name.
void installSpellCheckWindow(OutlineWindow& window);
