#pragma once

class QWidget;
class UndoWindow;

// A modal dialog keeps the main menu bar from its keys, so the Edit commands come with the dialog: actions
// local to the window with the menu bar's shortcuts. Undo and Redo walk the window's own history (nothing
// without one); Cut, Copy, Paste, Clear and Select All go to the focused control's own handlers, each only
// when that control's enabling of the Edit menu allows it at the moment the shortcut fires.
namespace DialogEditActions {

void install(UndoWindow& window);
// The same for a window without an undo history: Cut, Copy, Paste, Clear and Select All only.
void installEditing(QWidget& window);

} // namespace DialogEditActions
