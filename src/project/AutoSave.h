#pragma once

class OutlineWindow;

// Saving the open project by itself at the chosen interval while it has unsaved changes, after the
// prompt when the user asks for one or the project has no file yet.
namespace AutoSave {

// A tick of the window's auto-save timer.
void AutoSaveTimer_Action(OutlineWindow& window);
void AutoSave(OutlineWindow& window);

} // namespace AutoSave
