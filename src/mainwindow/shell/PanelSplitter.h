#pragma once

#include <QObject>

class OutlineWindow;
class QPainter;

// The splitter between the pages and the list panel: where it starts, its drawing and help tag, and the
// relayout of the lists when it moves. The splitter itself is the window's (WindowSplitter1); one part
// per main window, a child of it, reached through OutlineWindow::panelSplitter().
class PanelSplitter : public QObject
{
    Q_OBJECT

public:
    explicit PanelSplitter(OutlineWindow& window);

    // Connects the splitter's events to their handlers, recording each binding; the window runs it as
    // it makes the splitter.
    void install();

    void WindowSplitter1_Open();
    void WindowSplitter1_InitialPosition();
    bool WindowSplitter1_MouseDown(int x, int y);
    void WindowSplitter1_SplitterMoved();
    void WindowSplitter1_Paint(QPainter& g);
    void WindowSplitter1_MouseEnter();
    void WindowSplitter1_MouseExit();

    // Whether the splitter stood docked when the title page docked it for itself.
    bool splitterDocked = false;
    // Set as the window maximizes with the splitter at its left edge: the resize after docks it there.
    bool dockSplitterLeft = false;

private:
    OutlineWindow& mWindow;
};
