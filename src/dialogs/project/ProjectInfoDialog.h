#pragma once

class OutlineWindow;

// Binds the project information dialog to a main window: its deferred action "ProjectInfo" opens it.
void installProjectInfoDialog(OutlineWindow& window);
