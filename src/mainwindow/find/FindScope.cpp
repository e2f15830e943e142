/*
 * Translates between the three ways a search names its place: a text field, the page that shows it
 * and the list column that stores its text. showSearchedPage settles the shared
 * Methods::SearchField first, and searchedColumn and fieldOf then lead from that field to its
 * cells and back. The two mappings must agree, or a hit in one column would be selected in another
 * field.
 */
#include "mainwindow/find/FindScope.h"

#include "app/MethodsScript.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

using namespace OutlinePages;

int FindScope::pageOf(const CanvasField* field) const
{
    if (field == w.stepFields().TitleField || field == w.stepFields().SceneField)
        return outline;
    if (field == w.scriptPage().ScriptField)
        return script;
    if (field == w.stepFields().NotesField)
        return notes;
    if (field == w.storyTaskPanel().STTitleField || field == w.storyTaskPanel().STInfoField)
        return storyTasks;
    if (field == w.titlePagePanel().TPField)
        return titlePage;
    return -1;
}

int FindScope::showSearchedPage(bool quietScript) const
{
    QStackedWidget& pages = *w.TabsPanel;
    // Without a searched field the shown page decides, so no page switch is needed except in the
    // default case.
    if (!Methods::SearchField) {
        switch (pages.currentIndex()) {
        case outline:
            Methods::SearchField = w.stepFields().TitleField;
            break;
        case script:
            Methods::SearchField = w.scriptPage().ScriptField;
            break;
        case notes:
            Methods::SearchField = w.stepFields().NotesField;
            break;
        case storyTasks:
            Methods::SearchField = w.storyTaskPanel().STTitleField;
            break;
        case titlePage:
            Methods::SearchField = w.titlePagePanel().TPField;
            break;
        default:
            pages.setCurrentIndex(outline);
            Methods::SearchField = w.stepFields().TitleField;
        }
        return 0;
    }
    const int page = pageOf(Methods::SearchField);
    // A field outside the five pages gives -1 and leaves the shown page alone.
    if (page < 0 || page == pages.currentIndex())
        return 0;
    if (page != script || !quietScript) {
        pages.setCurrentIndex(page);
        return 0;
    }
    // The step is read before the page changes; row 4 gives step 5, as list rows count from 0.
    const int step = w.OutlineList->ListIndex() + 1;
    const FlagGuard quiet(Methods::noSceneChange, true);
    pages.setCurrentIndex(page);
    return step;
}

// The numbers are text columns; ReplaceAll relies on the matching style lying one column further
// on.
std::pair<UndoableListbox*, int> FindScope::searchedColumn(const CanvasField* field) const
{
    if (field == w.stepFields().TitleField)
        return {w.OutlineList, 1};
    if (field == w.stepFields().SceneField)
        return {w.OutlineList, 3};
    if (field == w.scriptPage().ScriptField)
        return {w.OutlineList, 6};
    if (field == w.stepFields().NotesField)
        return {w.OutlineList, 8};
    if (field == w.storyTaskPanel().STTitleField)
        return {w.STList, 1};
    if (field == w.storyTaskPanel().STInfoField)
        return {w.STList, 3};
    return {nullptr, 0};
}

// Reverse of searchedColumn for the columns it returns; other columns fall through to the
// information or notes field.
CanvasField* FindScope::fieldOf(const UndoableListbox* list, int column) const
{
    if (list == w.STList)
        return column == 1 ? w.storyTaskPanel().STTitleField : w.storyTaskPanel().STInfoField;
    switch (column) {
    case 1:
        return w.stepFields().TitleField;
    case 3:
        return w.stepFields().SceneField;
    case 6:
        return w.scriptPage().ScriptField;
    default:
        return w.stepFields().NotesField;
    }
}
