#pragma once

#include <QList>
#include <QString>

class Listbox;
class OutlineWindow;

// Finding the steps whose outline, script or notes text holds a word, in the user's outline or the open
// reference outline, and marking them on the PowerView page.
namespace SmartSearch {

// Whether the text holds the word: case-blind by the program's case tables unless matchCase; with
// wholeWord only where each neighbour that exists is a word split (a Tab is not one).
bool containsWord(const QString& text, const QString& word, bool wholeWord, bool matchCase);

// The rows (ascending, once each) whose cells hold the word: "Outline" searches the title, then the
// content where the title does not match; "Script" and "Notes" their one column. The reference outline
// keeps its script in column 5 and has no notes.
QList<int> matchingRows(const Listbox& list, bool userList, const QString& location, const QString& word,
                        bool wholeWord, bool matchCase);

// The canvas view index of a location: 0 "Outline", 1 "Script", 2 "Notes".
int viewIndexOf(const QString& location);

// The search under the caller's name: "FindWindow", "Menu", "setFieldsData" or "PVMenu".
void smartSearch(OutlineWindow& window, const QString& word, bool wholeWord, bool matchCase,
                 const QString& location, bool userView, const QString& caller);
// Forgets every result, for a new, opened or imported project.
void resetSmartSearch(OutlineWindow& window);

} // namespace SmartSearch
