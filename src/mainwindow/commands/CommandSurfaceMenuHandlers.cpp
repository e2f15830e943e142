/*
 * Connects the menu bar's items to the code that carries them out. AddMenuHandlers fills
 * mMenuHandlers by item name, then links each item's triggered signal to runMenuHandler, which
 * looks the name up again when the command runs. Editing commands such as EditCut bypass that
 * table and go through CommandRouter. The context menus of some text fields are bound here too,
 * but pass on only SmartSearch.
 */
#include "mainwindow/commands/CommandSurface.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/commands/OutlineWindowMenuCommands.h"
#include "platform/CommandRouter.h"
#include "platform/MenuCommand.h"
#include "platform/RuntimeException.h"
#include "undo/UndoMenuItems.h"

namespace {

using OutlineWindowMenuCommands::Gate;

// Asked when the command runs, not when the handlers are bound, so it sees the state of that
// moment. A closed gate makes the command do nothing, without any message.
bool gateOpen(Gate gate)
{
    switch (gate) {
    case Gate::Always:
        return true;
    case Gate::Controls:
        return Methods::Controls;
    case Gate::ControlsAndField:
        return Methods::Controls && CanvasFieldGlobals::WorkingCanvasField;
    }
    // Reached only for a value outside the three enumerators; such a gate stays shut.
    return false;
}

// The commands the focused text field carries out itself; the window has no handler for them.
const char* const fieldCommands[] = {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"};

bool isSmartSearch(const QString& command)
{
    return command.compare(QLatin1String("SmartSearch"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The menu bar must already hold its items, since they are looked up by name here. The order
// inside matters as well: the handler table is filled first, because the connections are made by
// walking through it.
void CommandSurface::AddMenuHandlers()
{
    MenuBar1& bar = App::instance().menuBar();
    UndoMenuItems::EditUndo = bar.findItem(QStringLiteral("EditUndo"));
    UndoMenuItems::EditRedo = bar.findItem(QStringLiteral("EditRedo"));
    UndoMenuItems::FileSave = bar.findItem(QStringLiteral("FileSave"));
    mMenuHandlers.clear();
    mMenuHandlers.insert(QStringLiteral("EditUndo"), [this] {
        mWindow.EditUndo();
        return false;
    });
    mMenuHandlers.insert(QStringLiteral("EditRedo"), [this] {
        mWindow.EditRedo();
        return false;
    });
    // The lambda keeps a reference to the table row, so table() has to hand out rows that outlive
    // the handlers.
    for (const OutlineWindowMenuCommands::Command& command : OutlineWindowMenuCommands::table())
        mMenuHandlers.insert(QLatin1String(command.item), [this, &command] {
            if (gateOpen(command.gate))
                command.run(mWindow);
            return false;
        });
    // Queued: the windows and prompts a command opens must not run inside the key or mouse handler that
    // chose the item.
    const auto runWhenChosen = [this](QAction& item, std::function<void()> command) {
        connect(&item, &QAction::triggered, this,
                [this, command = std::move(command)] { MenuCommand::runAfterClose(*this, command); });
    };
    // Only the name is captured, not the handler, so the click runs whatever mMenuHandlers holds
    // under that name at that time.
    for (auto entry = mMenuHandlers.cbegin(); entry != mMenuHandlers.cend(); ++entry)
        runWhenChosen(requireObject(bar.findItem(entry.key()), "MenuBar1 item"),
                      [this, name = entry.key()] { runMenuHandler(name); });
    // The names are string literals that last for the whole run, so a QLatin1String view of them
    // can be kept in the lambda.
    for (const char* command : fieldCommands)
        runWhenChosen(requireObject(bar.findItem(QLatin1String(command)), "MenuBar1 item"),
                      [name = QLatin1String(command)] { CommandRouter::dispatch(name); });
    bar.setHandlerTable(this, [this](const QString& name) { return hasMenuHandler(name); });
    bindFieldMenuCommands();
}

// The fields whose context menus hand only SmartSearch on (the story task fields also keep the PowerView
// panel from taking the menu's closing click); the step, script and title page fields route their own.
void CommandSurface::bindFieldMenuCommands()
{
    const auto onMenuAction = [this](CanvasField* field, bool taskField) {
        connect(field, &CanvasField::MenuAction, this, [this, field, taskField](const QString& command) {
            // Set for every command from a task field's menu, before the SmartSearch test, because
            // the closing click follows whichever item was chosen.
            if (taskField)
                mWindow.powerViewPanel().noPVExecute = true;
            if (isSmartSearch(command))
                menuCall(field, command);
        });
    };
    for (CanvasField* field :
         {mWindow.characterPanel().CharacterField1, mWindow.characterPanel().CharacterField2,
          mWindow.characterPanel().CharacterField3, mWindow.characterPanel().CharacterField4,
          mWindow.referencePanel().RefTitleField, mWindow.referencePanel().RefSceneField})
        onMenuAction(field, false);
    for (CanvasField* field : {mWindow.storyTaskPanel().STTitleField, mWindow.storyTaskPanel().STInfoField})
        onMenuAction(field, true);
}

// The result says whether a handler exists under the name, not whether the command did anything:
// the handler's own return value is dropped, and a command stopped by its gate still gives true.
bool CommandSurface::runMenuHandler(const QString& name)
{
    const auto handler = mMenuHandlers.constFind(name);
    if (handler == mMenuHandlers.cend())
        return false;
    (*handler)();
    return true;
}
