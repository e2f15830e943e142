#pragma once

#include <QColor>
#include <QObject>

class Canvas;
class CanvasField;
class OutlineWindow;
class VerticalScrollbar;

// The story-task page: the selected task's title and information fields on a notepad, its status icon,
// the strip under the title and the punched margin. The task list itself is the window's, in the list
// panel. One panel per main window, a child of it, made before the window's controls so that it makes
// its own among them; the window reaches it through OutlineWindow::storyTaskPanel().
class StoryTaskPanel : public QObject
{
    Q_OBJECT

public:
    explicit StoryTaskPanel(OutlineWindow& window);

    // The page's controls, made in the window's creation order after the step-card page's.
    void createStoryTaskPage();
    // Connects the fields', the canvases' and the task list's handlers.
    void install();

    CanvasField* STTitleField = nullptr;
    CanvasField* STInfoField = nullptr;
    VerticalScrollbar* STScrollbar = nullptr;
    Canvas* STArrowCanvas = nullptr;
    Canvas* STLineCanvas = nullptr;
    Canvas* STHolesCanvas = nullptr;

    // The typing style an empty task title starts in: the last one typed in a title.
    bool STStyleBold = false, STStyleItalic = false, STStyleUnderline = false;
    QColor STStyleColor = Qt::black;
    // The task row the fields were loaded from.
    int CurrentTaskIndex = 0;

    // The console's move of the selected task one row up or down, as one undo entry.
    void moveTask(bool up);
    // The task title's typing style as a new project starts it: bold, black.
    void resetTitleStyle();
    // Gives the title field the remembered typing style.
    void applyTitleStyle();

private:
    OutlineWindow& mWindow;
};
