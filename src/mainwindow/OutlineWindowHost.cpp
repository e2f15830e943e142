/*
 * Answers the host interface by forwarding each request to the main window or to one of its
 * panels. Most methods fetch the window through main() at the time of the call and then read a
 * member or call one method, so no window pointer is kept between calls. Methods that return a
 * reference or read from a control dereference it without a check, so they need the controls to
 * have been created. The few with logic of their own test deferred start-up actions, the order of
 * keeping work, or the state for a new project.
 */
#include "mainwindow/OutlineWindowHost.h"

#include "app/HPSocket.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "mainwindow/shell/DeferredActionRunner.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

namespace {

// The single way from this file to the window instance. It returns a non-const reference, which is
// why const host methods can use the same panel accessors as the others.
OutlineWindow& main()
{
    return OutlineWindow::instance();
}

} // namespace

QMainWindow& OutlineWindowHost::window()
{
    return main();
}
// Asks ImplicitInstance directly rather than through main(), so the question itself does not call
// instance().
bool OutlineWindowHost::exists() const
{
    return ImplicitInstance<OutlineWindow>::exists();
}
void OutlineWindowHost::startUpThread()
{
    main().startUpThread_Run();
}
// True while either of the two deferred openings still waits. The names must match those under
// which the actions were scheduled, or the answer would be false in spite of a waiting action.
bool OutlineWindowHost::startUpOpenPending() const
{
    const DeferredActionRunner& deferred = main().deferredActions();
    return deferred.isPending(QLatin1StringView("OpenLastProject")) ||
           deferred.isPending(QLatin1StringView("OpenClickedFile"));
}
void OutlineWindowHost::runGlitchTimer(const QString& action)
{
    main().runGlitchTimer(action);
}
void OutlineWindowHost::OpenFile(const QString& saveInfo, const QString& tag)
{
    main().OpenFile(saveInfo, tag);
}
// Changes held by the character dialogs are kept first, the project file's unsaved work after
// them.
void OutlineWindowHost::keepUnsavedWork()
{
    main().upperLayers().dialogs().keepCharacterChanges();
    main().upperLayers().projectFile().keepUnsavedWork();
}

void OutlineWindowHost::SaveData()
{
    main().SaveData();
}
void OutlineWindowHost::checkUpdate()
{
    main().HPSocket1->checkUpdate();
}
void OutlineWindowHost::createHighlightMenu()
{
    main().stepConsole().createHighlightMenu();
}
// The caller gets a bare pointer out of the step console's smart pointer: it can be null when no
// menu is held, and it must not be deleted.
QMenu* OutlineWindowHost::highlightMenu()
{
    return main().stepConsole().highlightMenu.get();
}
void OutlineWindowHost::createCharacterMenus()
{
    main().characterPanel().createCharacterMenus();
}
// This and the next two getters follow the same rule as highlightMenu, with the character panel as
// the holder of the menus.
QMenu* OutlineWindowHost::addMenu()
{
    return main().characterPanel().addMenu.get();
}
QMenu* OutlineWindowHost::editMenu()
{
    return main().characterPanel().editMenu.get();
}
QMenu* OutlineWindowHost::deleteMenu()
{
    return main().characterPanel().deleteMenu.get();
}

// Style and alignment buttons are both taken from the step title, whichever field has the focus.
void OutlineWindowHost::updateToolbarsFromTitle()
{
    main().commandSurface().updateStyleTB(main().stepFields().TitleField);
    main().commandSurface().updateAlignmentTB(main().stepFields().TitleField);
}

// The focus moves only if the first page is shown and no document is set. With a project file
// open, or on another page, it stays where it is.
void OutlineWindowHost::focusTitleForNewProject()
{
    if (main().TabsPanel->currentIndex() == 0 && main().Document.isNull())
        main().stepFields().TitleField->setFocus();
}

// Returned by value, so a caller that keeps the result does not follow a later change of the
// window's document.
FolderItem OutlineWindowHost::document() const
{
    return main().Document;
}
StatusBarTarget& OutlineWindowHost::statusBar()
{
    return *main().StatusBar;
}
// Counted from 0: createFrame adds eleven pages, so the index runs from 0 to 10.
int OutlineWindowHost::visiblePage() const
{
    return main().TabsPanel->currentIndex();
}
int OutlineWindowHost::listPanel() const
{
    return main().ListPanel->currentIndex();
}
// The list getters from here to storyTaskList return references to the live controls, so a change
// made through them shows in the window. The lists are spread over the window itself and its
// panels.
Listbox& OutlineWindowHost::outlineList()
{
    return *main().OutlineList;
}
Listbox& OutlineWindowHost::sceneList()
{
    return *main().scriptPage().sceneListPanel().SceneList;
}
Listbox& OutlineWindowHost::referenceList()
{
    return *main().ReferenceList;
}
Listbox& OutlineWindowHost::characterList()
{
    return *main().characterPanel().CharacterList;
}
Listbox& OutlineWindowHost::libraryList()
{
    return *main().referencePanel().LibraryList;
}
Listbox& OutlineWindowHost::storyTaskList()
{
    return *main().STList;
}
bool OutlineWindowHost::scriptFullContentMode() const
{
    return main().scriptPage().ScriptField->FullContentMode;
}
bool OutlineWindowHost::isolateFactor() const
{
    return main().zeruDezeriPanel().IsolateFactor;
}
QString OutlineWindowHost::refTitle() const
{
    return main().referencePanel().RefTitle;
}

// The editor's layout and step services arrive with the editor; until then the fields report a plain,
// unpaginated text.
bool OutlineWindowHost::scriptFormat() const
{
    return main().scriptPage().ScriptField->ScriptFormat;
}
CanvasField* OutlineWindowHost::scriptField()
{
    return main().scriptPage().ScriptField;
}
CanvasField* OutlineWindowHost::titleField()
{
    return main().stepFields().TitleField;
}
CanvasField* OutlineWindowHost::notesField()
{
    return main().stepFields().NotesField;
}
CanvasField* OutlineWindowHost::storyTaskTitleField()
{
    return main().storyTaskPanel().STTitleField;
}
CanvasField* OutlineWindowHost::titlePageField()
{
    return main().titlePagePanel().TPField;
}
// Hands out the pointer as it is, while pvColor and pvSection dereference the same list and
// therefore need it to exist.
Listbox* OutlineWindowHost::powerViewList()
{
    return main().PVListbox;
}
// The colour is worked out from the list's rows for the given step, so it follows the list's
// current content.
QColor OutlineWindowHost::pvColor(int step)
{
    return Methods::getPVColor(*main().PVListbox, step);
}
// With a selection, its start decides: a selection that runs over several steps reports the step
// in which it begins.
int OutlineWindowHost::scriptStepAtCaret() const
{
    const CanvasField& field = *main().scriptPage().ScriptField;
    return field.getStepNumber(field.SelStart);
}
QString OutlineWindowHost::scriptPageInfo() const
{
    return main().scriptPage().ScriptField->getPageInfo();
}
QString OutlineWindowHost::scriptElementInfo() const
{
    return main().scriptPage().ScriptField->getElementInfo();
}
bool OutlineWindowHost::refSceneScriptFormat() const
{
    return main().referencePanel().RefSceneField->ScriptFormat;
}
QString OutlineWindowHost::refScenePageInfo() const
{
    return main().referencePanel().RefSceneField->getPageInfo();
}
QString OutlineWindowHost::titlePagePageInfo() const
{
    return main().titlePagePanel().TPField->getPageInfo();
}
QString OutlineWindowHost::pvSection(int step) const
{
    return Methods::getPVSection(*main().PVListbox, step);
}
std::optional<FocusedFieldState> OutlineWindowHost::focusedField() const
{
    return std::nullopt;
}
// Goes through the window's upper layers, so the dialog code is reached by way of its host
// interface.
void OutlineWindowHost::showLayoutWindow()
{
    main().upperLayers().dialogs().showLayoutWindow();
}
