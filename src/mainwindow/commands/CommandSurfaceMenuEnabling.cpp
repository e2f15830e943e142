/*
 * Brings the menu bar into line with what the window shows and edits at the moment.
 * Event_EnableMenuItems copies the window, field and application state into one State value, hands
 * it to decide(), and carries out each returned Item through apply(). The choice of what is
 * enabled, checked or renamed is thus made away from the widgets, and this code only gathers and
 * applies. refreshMenus is separate: it touches the toolbar popups and takes no part in those
 * decisions.
 */
#include "mainwindow/commands/CommandSurface.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsRecent.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/commands/OutlineWindowMenuRules.h"
#include "platform/FailureTrail.h"
#include "platform/Mnemonics.h"
#include "platform/SystemClipboard.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QComboBox>
#include <QMenu>
#include <QStackedWidget>

namespace {

using namespace OutlineWindowMenuRules;

// Copies the focused field's values, so the rules work on a snapshot and never hold the field
// itself. With no working field the result is empty, which is different from a field whose text
// length is 0.
std::optional<WorkingField> workingField()
{
    const CanvasField* field = CanvasFieldGlobals::WorkingCanvasField;
    if (!field)
        return std::nullopt;
    return WorkingField{int(field->Text().size()), field->SelLength,     field->AllowSelection,
                        field->ReadOnly,           field->Multiline,     field->ScriptFormat,
                        field->SelLineSpacing,     field->SelSpaceBefore};
}

// The "PowerView" menu sits before Help while it is open.
QMenu* powerViewMenu(const MenuBar1& bar)
{
    // Position 5 holds another menu, or none, when PowerView is not there, so PVOpen, the pointer
    // and the shown title must all agree before the menu is used.
    QMenu* menu = bar.menuAt(5);
    return Methods::PVOpen && menu && Mnemonics::shownText(menu->title()) == QLatin1String("PowerView")
               ? menu
               : nullptr;
}

// Each part of an Item is optional, and an unset part leaves that property of the action as it
// was. An Item with only enabled set to false greys the entry but keeps its check mark and
// caption.
void apply(const Item& decision, QAction& item)
{
    if (decision.enabled)
        MenuBar1::setItemEnabled(&item, *decision.enabled);
    if (decision.checked) {
        // The action is made checkable first, because Qt shows no check mark on an action that is
        // not checkable.
        item.setCheckable(true);
        item.setChecked(*decision.checked);
    }
    // The access key the menu gave the item on opening is no change of caption.
    if (decision.caption && Mnemonics::shownText(item.text()) != Mnemonics::shownText(*decision.caption))
        item.setText(*decision.caption);
}

} // namespace

// All reading is done before the first item is changed, so every decision rests on the same state.
void CommandSurface::Event_EnableMenuItems()
{
    withTrail("OutlineWindow.EnableMenuItems", [&] {
        MenuBar1& bar = App::instance().menuBar();
        State state;
        state.page = mWindow.TabsPanel->currentIndex();
        state.listPage = mWindow.ListPanel->currentIndex();
        state.stepRow = mWindow.OutlineList->ListIndex();
        state.stepCount = mWindow.OutlineList->ListCount();
        state.taskRow = mWindow.STList->ListIndex();
        state.pageView = mWindow.scriptPage().ScriptField->PageView;
        state.scriptFormat = mWindow.scriptPage().ScriptField->ScriptFormat;
        state.fullContent = mWindow.scriptPage().ScriptField->FullContentMode;
        state.sceneNumberLeft = mWindow.scriptPage().ScriptField->sceneNumberLeft;
        state.sceneNumberRight = mWindow.scriptPage().ScriptField->sceneNumberRight;
        state.working = workingField();
        state.iconsVisible = mWindow.IconsVisible;
        state.refScriptView = mWindow.referencePanel().RefScriptView;
        state.stepCopied = !Methods::stepCopyData.isEmpty();
        state.taskCopied = !Methods::taskCopyData.isEmpty();
        state.refAvailable = Methods::refAvailable;
        state.helpOpen = Methods::HelpOpen;
        state.showRuler = App::instance().prefs().GetBoolean(QStringLiteral("ShowRuler"));
        // Only a focused script field can take a script paste: the clipboard is asked only then.
        state.clipboardText = state.working && state.working->scriptFormat && SystemClipboard::hasText();
        QMenu* powerView = powerViewMenu(bar);
        if (powerView) {
            // These values are filled in only while the menu was found; otherwise they keep the
            // defaults State gives them.
            state.powerViewMenu = true;
            state.pvUserView = Methods::PVUserView;
            state.viewIndex = mWindow.powerViewPanel().PVCanvas->viewIndex;
            state.showSmartSearch = Methods::showSmartSearch;
            state.lastSmartValue = Methods::lastSmartValue;
            state.smartView = Methods::smartView;
            state.smartViewIndex = Methods::smartViewIndex;
        }
        for (const Item& decision : decide(state)) {
            // An item of the PowerView menu is addressed by its position there, so adding or
            // moving an entry in that menu shifts what these decisions hit. A negative position
            // means the item is looked up by name in the whole bar.
            if (decision.powerViewPosition >= 0) {
                const QList<QAction*> items = powerView->actions();
                apply(decision, requireObject(items.value(decision.powerViewPosition), "PowerView item"));
            } else {
                apply(decision, requireObject(bar.findItem(decision.name), "MenuBar1 item"));
            }
        }
        Methods::buildRecentMenu();
    });
}

void CommandSurface::refreshMenus()
{
    // update() only schedules a repaint. ZoomMenu is switched on and then set back to the state
    // read at the start, so one that was disabled passes through enabled and ends disabled again.
    withTrail("OutlineWindow.refreshMenus", [&] {
        const bool zoomEnabled = ZoomMenu->isEnabled();
        for (QWidget* control : std::initializer_list<QWidget*>{FontMenu, SizeMenu, mWindow.ElementMenu})
            control->update();
        ZoomMenu->setEnabled(true);
        ZoomMenu->setEnabled(zoomEnabled);
    });
}
