#pragma once

#include <QObject>

class OutlineWindow;
class QPainter;

// The outline list of steps: its opening, the change of the current step, its sorting and row painting,
// the content icons' column, and adding, deleting and moving steps. The list itself is the window's
// (every page reads the current row); one part per main window, a child of it, reached through
// OutlineWindow::outlineSteps().
class OutlineSteps : public QObject
{
    Q_OBJECT

public:
    explicit OutlineSteps(OutlineWindow& window);

    // Connects the list's events to their handlers; the window's set-up runs it.
    void install();

    void OutlineList_Open();
    bool OutlineList_MouseDown(int x, int y);
    void OutlineList_Change();
    void OutlineList_DoubleClick();
    bool OutlineList_CompareRows(int row1, int row2, int column, int& result);
    bool OutlineList_HeaderPressed(int column);
    bool OutlineList_CellBackgroundPaint(QPainter& g, int row, int column);
    bool OutlineList_CellTextPaint(QPainter& g, int row, int column);
    // Shows or hides the content icons in the lists' first columns.
    void ToggleListbox();
    // Redraws the step, reference and scene lists.
    void UpdateListbox();
    void addStep();
    void deleteStep();
    void moveStep(bool up);

    // The last change of the list moved to another row by the user (not by code).
    bool changedStep = false;

private:
    void clearOnlyStep(int row);

    OutlineWindow& mWindow;
};
