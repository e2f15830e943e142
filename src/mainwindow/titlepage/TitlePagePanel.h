#pragma once

#include <QObject>
#include <QString>

class CanvasField;
class HorizontalScrollBar;
class OutlineWindow;
class Ruler;
class VerticalScrollbar;

// The title page: one styled page-view field with its ruler and scroll bars, loaded from the project's
// title-page section or laid out as the default cover page. While it is shown it docks the window's
// splitter and names the window. One panel per main window, a child of it, made before the window's
// controls so that it makes its own among them; the window reaches it through
// OutlineWindow::titlePagePanel().
class TitlePagePanel : public QObject
{
    Q_OBJECT

public:
    explicit TitlePagePanel(OutlineWindow& window);

    // The page's controls, made in the window's creation order: the ruler and the field after the story
    // tasks' canvases, the scroll bars before the list panel.
    void createTitleField();
    void createTitleScrollbars();
    // Connects the handlers of the field, its ruler and its scroll bars.
    void install();

    Ruler* TPRuler = nullptr;
    CanvasField* TPField = nullptr;
    VerticalScrollbar* TPvScrollbar = nullptr;
    HorizontalScrollBar* TPhScrollbar = nullptr;

    // Set while the title page is the page shown.
    bool TitlePage = false;

    // Loads the field from a title-page section (text, style, font, size, margins, caret, tab-separated);
    // an empty section gives the placeholder cover page.
    void setTitlePage(const QString& section);
    void TPField_UpdateField(const QString& what);
    // The page switch's part: showing the title page docks the splitter, leaving it gives it back.
    void followTitlePage();
    void showTitlePage();

private:
    OutlineWindow& mWindow;
};
