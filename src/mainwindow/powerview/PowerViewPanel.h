#pragma once

#include <QObject>
#include <QString>

class ListCanvas;
class ListScrollbar;
class OutlineWindow;

// The PowerView page: the canvas that shows every step (of the user's outline or the reference outline)
// under its section of the structure, and its scroll bar. The section list itself is the window's, in
// the list panel. One panel per main window, a child of it, made before the window's controls so that it
// makes its own among them; the window reaches it through OutlineWindow::powerViewPanel().
class PowerViewPanel : public QObject
{
    Q_OBJECT

public:
    explicit PowerViewPanel(OutlineWindow& window);

    // The page's controls, made in the window's creation order after the library list.
    void createPowerViewPage();
    // Connects the section list's and the canvas's handlers and hands the canvas its scroll bar as it
    // opens.
    void install();

    ListCanvas* PVCanvas = nullptr;
    ListScrollbar* PVScrollbar = nullptr;

    // Set by a field's context-menu command: the canvas's next mouse-down belongs to the menu and does
    // nothing.
    bool noPVExecute = false;
    // The reference outline's structure, and the user's kept while the list holds the reference one.
    QString refStructure, userStructure;

    // The section list filled from a structure text, "default" for the preferred template.
    void setPVStructure(const QString& text);
    // What a project save writes: the user's structure even while the list holds a reference outline's.
    QString projectStructure() const;
    // Fills the canvas from the outline of the view shown, running a SmartSearch still on it.
    void loadPowerView();
    // The deferred actions that open or close every step.
    void expandPowerView();
    void collapsePowerView();

private:
    OutlineWindow& mWindow;
};
