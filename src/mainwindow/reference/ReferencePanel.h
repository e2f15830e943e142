#pragma once

#include <QObject>
#include <QString>

class Canvas;
class CanvasField;
class HorizontalScrollBar;
class Listbox;
class OutlineWindow;
class VerticalScrollbar;

// The reference page, which shows a step of the reference outline chosen in the reference list, and the
// library page that lists the reference outlines to load; with the loaded outline's own fonts, margins,
// title and genre. One panel per main window, a child of it, made before the window's controls so that
// it makes its own among them; the window reaches it through OutlineWindow::referencePanel().
class ReferencePanel : public QObject
{
    Q_OBJECT

public:
    explicit ReferencePanel(OutlineWindow& window);

    // The two pages' controls, made in the window's creation order after the ZeruDezeri graph.
    void createReferencePages();
    // Hands the reference fields their scroll bars and menu entry as they open.
    void install();
    // The Open handler of the reference list (the window's, shared with the step console): its rows
    // stand as high as the step list's, whatever its font.
    void ReferenceList_Open();

    // --- the reference page ---
    Canvas* RefCanvasLeft = nullptr;
    CanvasField* RefTitleField = nullptr;
    Canvas* RefIcon = nullptr;
    CanvasField* RefSceneField = nullptr;
    Canvas* RefCanvasRight = nullptr;
    VerticalScrollbar* RefvScrollbar = nullptr;
    HorizontalScrollBar* RefhScrollbar = nullptr;
    // --- the library page ---
    Listbox* LibraryList = nullptr;

    // --- the loaded reference outline's view: script or outline, margins, fonts, sizes, title, genre ---
    bool RefScriptView = false;
    int RefLM = 0, RefRM = 0;
    QString RefOFont, RefSFont;
    int RefOSize = 0, RefSSize = 0;
    QString RefTitle, RefGenre;
    int RefTM = 0, RefBM = 0;
    // Set when the reference outline changed under the PowerView page's reference view: the page
    // refreshes that view when it is shown next.
    bool forceRefUpdate = false;

private:
    OutlineWindow& mWindow;
};
