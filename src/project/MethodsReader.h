#pragma once

#include <QString>

class FolderItem;
class UndoableListbox;

// The project reader's entry and the list and style helpers it shares with other readers.
namespace Methods {

// Replaces the open project with the project file's; a file that cannot be opened, or that this version
// must not open, is refused with a message and leaves the open project as it was. The source tag says
// who asked ("Menu", "Toolbar", "Recent", "ClickedFile").
void OpenOutline(const FolderItem& file, const QString& source);

// Appends rows to the list from a list section: every cell followed by a Tab, as many cells per row as
// the list has columns; a check-box cell is checked when its text is "TRUE". Whatever follows the last
// Tab is never read.
void fillListbox(UndoableListbox& list, const QString& section);

// The style string of a plain text: a plain General paragraph record at position 1 and at every
// carriage return; empty for an empty text. Positions count as the editor's caret positions do.
QString createStyle(const QString& text);

} // namespace Methods
