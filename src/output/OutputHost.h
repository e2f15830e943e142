#pragma once

#include <QColor>

class CanvasField;
class Listbox;
class MainWindowHost;

// What output reads of the main window, through the host the main window registers. A missing window,
// list or field is a nil-object failure.
namespace OutputHost {

MainWindowHost& host();
Listbox& outlineList();
Listbox& powerViewList();
CanvasField& scriptField();
CanvasField& titleField();
CanvasField& notesField();
CanvasField& storyTaskTitleField();
CanvasField& titlePageField();
Listbox& storyTaskList();
Listbox& characterList();
// A new maximum for the main window's progress display.
void setProgressMaximum(int maximum);
// The main window's progress display at its maximum.
void fillProgress();
QColor pvColor(int step);

} // namespace OutputHost
