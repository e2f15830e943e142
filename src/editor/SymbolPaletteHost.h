#pragma once

class CanvasField;
class QWidget;

// What the insert-symbol palette needs of the main window, which lies above the editor: the main
// window implements it and registers it with SymbolWindow::setHost at start-up.
class SymbolPaletteHost
{
public:
    virtual ~SymbolPaletteHost() = default;

    virtual QWidget* mainWindow() const = 0;
    // The page the main window shows (0 outline, 1 script, 2 notes, ... 9 story tasks, 10 title page).
    virtual int currentPage() const = 0;
    // The text field of a page: the step title, script, notes, story-task title or title-page field.
    virtual CanvasField* pageField(int page) const = 0;
    // Closes the find, thesaurus and spell-check windows that are open.
    virtual void closeTextWindows() = 0;
};
