#pragma once

class OutlineWindow;

// Binds the element formats dialog to a main window: its Format > Elements item opens it.
void installElementWindow(OutlineWindow& window);
