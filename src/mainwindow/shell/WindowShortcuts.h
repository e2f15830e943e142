#pragma once

#include <QObject>

class OutlineWindow;

// The window's own keys, whichever of its controls has the keyboard: Ctrl+K and Ctrl+L add and delete in
// the shown list, Ctrl+Alt with the arrows moves in it, Ctrl+F8 highlights its row and Alt with the arrows
// turns the pages; while Ctrl is held, the script's element shortcuts show in the status bar, or the chosen
// factor alone in the graph. One part per main window, a child of it, reached through
// OutlineWindow::windowShortcuts().
class WindowShortcuts : public QObject
{
public:
    explicit WindowShortcuts(OutlineWindow& window);

    // A key went down, pressed or repeated by the desktop.
    void shortcuts(int pressed, bool autoRepeat);
    // The keyboard timer's look at the Ctrl key.
    void commandDisplays();
    // The element shortcuts or the isolated factor show while Ctrl is held.
    bool SKDisplayed() const { return mSKDisplayed; }

private:
    void addInShownList();
    void deleteInShownList();
    void turnPage(int by);
    void moveInList(int move);
    void toggleHighlight();

    OutlineWindow& mWindow;
    bool mSKDisplayed = false;
    // The graph shows the chosen factor alone on Ctrl's account.
    bool mSetGraph = false;
};
