/*
 * Clears the open project's lists, fields and display state in one sequence, so that an import can
 * fill them again. The file type and the outline and split switches come from the shared
 * ImportState, so they have to be set before the reset runs. The type decides whether the document
 * settings and title page are cleared, the switches decide the script and title formats. The
 * auto-complete colour and the two page display options are read back from the preferences.
 */
#include "formats/import/ImportReset.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "controls/KillerToolBar.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "formats/import/ImportState.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Canvas.h"
#include "platform/FailureTrail.h"
#include "project/ProjectReset.h"
#include "text/SpellingModule.h"
#include "undo/UndoableListbox.h"

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// The comparison ignores case, so "fdx" matches too; an empty type does not match and gets the
// full reset.
bool isFdx()
{
    return ImportState::shared().importFileType.compare(QLatin1String("FDX"), Qt::CaseInsensitive) == 0;
}

void emptyLists(OutlineWindow& window)
{
    UndoableListbox* const emptied[] = {window.OutlineList, window.characterPanel().CharacterList,
                                        window.characterPanel().StepCharacterList, window.PVListbox,
                                        window.STList};
    for (UndoableListbox* list : emptied)
        list->DeleteAllRows();
    // The step list is left with one blank row, as wide as its column count, for resetForImport to
    // select.
    window.STList->AddRow(QStringList(window.STList->ColumnCount()));
    for (UndoableListbox* list : {window.OutlineList, window.STList, window.characterPanel().CharacterList,
                                  window.characterPanel().StepCharacterList, window.PVListbox})
        list->InvalidateCell(-1, -1);
    for (UndoableListbox* list : emptied)
        list->Refresh();
}

// ScriptFormat is only switched on here, so an outline import leaves it as it was. The title's
// heading format is set either way: outline off with split on gives true, the other three
// combinations false.
void setScriptFormats(OutlineWindow& window)
{
    const ImportState& state = ImportState::shared();
    if (!state.importOutline)
        window.scriptPage().ScriptField->ScriptFormat = true;
    // The titles of a script split into steps are scene headings.
    window.stepFields().TitleField->formatting().setSlugFormat(!state.importOutline && state.splitImportData);
    window.stepFields().ACIcon->update();
}

} // namespace

namespace ImportReset {

void resetForImport(OutlineWindow& window)
{
    withTrail("ImportModule.resetForImport", [&] {
        SpellingModule::ignoredList.clear();
        CanvasFieldGlobals::ACOff();
        ProjectReset::closeSearchWindows(window);
        emptyLists(window);
        setScriptFormats(window);
        CanvasFieldGlobals::resetAC();
        CanvasFieldGlobals::ACColor = prefs().GetColor(QStringLiteral("ACColor"));
        ProjectReset::emptyFields(window);
        // The steps are loaded into the fields one by one: a full script left on would stand over the
        // first step alone, and its step list would send the script page back to the outline.
        window.scriptPage().showStepMode();
        ProjectReset::resetPowerView(window);
        window.stepCardsPanel().CardCanvas->cardsAcross = 3;
        window.stepCardsPanel().CardCanvas->showPVColor = false;
        window.stepCardsPanel().CardCanvas->reset(true);
        // Row 0 is the blank row emptyLists added, so this has to come after that call.
        window.STList->setListIndex(0);
        window.storyTaskPanel().CurrentTaskIndex = 0;
        if (!isFdx())
            ProjectReset::resetDocumentSettings(window);
        ProjectReset::resetCharacterState(window);
        window.resetTitleStyles();
        window.scriptPage().ScriptField->PageView = prefs().GetBoolean(QStringLiteral("PageView"));
        window.scriptPage().ScriptField->options().ShowPageBreak =
            prefs().GetBoolean(QStringLiteral("ShowPageBreak"));
        window.scriptPage().updateZoom(true, true);
        if (!isFdx())
            window.titlePagePanel().setTitlePage(QString());
    });
}

} // namespace ImportReset
