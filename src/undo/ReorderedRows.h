#pragma once

#include <QList>

class UndoProvider;
class UndoStack;

// A list's rows put in a new order that files no entry of its own (the project characters' sort). The
// entries of the history name the list's rows by their place, so each entry of that list, undone and
// redone alike, is rewritten to name the same rows in the new order: every undo and redo after the
// reorder acts on the row it was made on.
namespace ReorderedRows {

// newPlaces[r] is the place now of the row that stood at place r.
void rewriteHistory(UndoStack& stack, const UndoProvider& list, const QList<int>& newPlaces);

} // namespace ReorderedRows
