#pragma once

#include <QObject>
#include <QString>

#include <memory>

class OutlineWindow;
class QMenu;

// The step console, the bar of buttons above the lists: stepping through the rows of the shown list,
// adding, deleting and moving them, the highlight menu, the list view and the content icons. The bar
// itself is the window's (its frame makes it); one part per main window, a child of it, reached through
// OutlineWindow::stepConsole().
class StepConsole : public QObject
{
    Q_OBJECT

public:
    explicit StepConsole(OutlineWindow& window);

    // Connects the bar's events to their handlers; the window's set-up runs it.
    void install();

    void bottomToolbar_Open();
    void bottomToolbar_HelpTagText(const QString& text);
    void bottomToolbar_MouseExit();
    void bottomToolbar_Action(const QString& name, const QString& caption);
    // The list button's picture, by its file name without the extension.
    void setListIcon(const QString& picture);
    // Turns the buttons that step through, add, delete and move rows on or off together.
    void enableConsole(bool enable);
    void createHighlightMenu();
    void setHighlight(const QString& action);

    // Whether the row buttons are on; the start-up turns them on.
    bool consoleEnabled = false;
    // The highlight button's menu, rebuilt before it opens.
    std::shared_ptr<QMenu> highlightMenu;

private:
    // Home, back, forward and end in the shown list.
    void navigate(const QString& action);

    OutlineWindow& mWindow;
};
