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
#include "project/MethodsDocumentSettings.h"
#include "text/SpellingModule.h"
#include "undo/UndoableListbox.h"

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

bool isFdx()
{
    return ImportState::shared().importFileType.compare(QLatin1String("FDX"), Qt::CaseInsensitive) == 0;
}

void closeSearchWindows(OutlineWindow& window)
{
    const std::pair<bool, const char*> windows[] = {{Methods::FindOpen, "FindWindow.Close"},
                                                    {Methods::SpellOpen, "SpellCheckWindow.Close"},
                                                    {Methods::thesOpen, "ThesWindow.Close"}};
    for (const auto& [open, close] : windows)
        if (open)
            window.services.call<void>(QLatin1String(close));
}

void emptyLists(OutlineWindow& window)
{
    UndoableListbox* const emptied[] = {window.OutlineList, window.CharacterList, window.StepCharacterList,
                                        window.PVListbox, window.STList};
    for (UndoableListbox* list : emptied)
        list->DeleteAllRows();
    window.STList->AddRow(QStringList(window.STList->ColumnCount()));
    for (UndoableListbox* list : {window.OutlineList, window.STList, window.CharacterList,
                                  window.StepCharacterList, window.PVListbox})
        list->InvalidateCell(-1, -1);
    for (UndoableListbox* list : emptied)
        list->Refresh();
}

void setScriptFormats(OutlineWindow& window)
{
    const ImportState& state = ImportState::shared();
    window.TitleField->SlugFormat = false;
    if (!state.importOutline) {
        window.ScriptField->ScriptFormat = true;
        window.TitleField->SlugFormat = state.splitImportData;
    }
    window.ACIcon->update();
}

void emptyFields(OutlineWindow& window)
{
    for (CanvasField* field : {window.TitleField, window.SceneField, window.ScriptField, window.NotesField,
                               window.CharacterField1, window.CharacterField2, window.CharacterField3,
                               window.CharacterField4, window.STTitleField, window.STInfoField})
        field->reset();
}

void resetPowerView(OutlineWindow& window)
{
    window.services.call<void>(QStringLiteral("Methods.resetSmartSearch"));
    window.PVCanvas->setTextSize(prefs().GetInteger(QStringLiteral("PVFontSize")), false);
    Methods::PVUserView = true;
    window.services.call<void, QString>(QStringLiteral("Methods.resetPV"), QStringLiteral("User"));
    window.services.call<void, QString>(QStringLiteral("Methods.resetPV"), QStringLiteral("Reference"));
    window.PVCanvas->setView(0, false);
    window.services.call<void, QString>(QStringLiteral("OutlineWindow.setPVStructure"),
                                        QStringLiteral("default"));
}

void resetDocumentSettings(OutlineWindow& window)
{
    Methods::resetMargins(window);
    Methods::resetElements(window);
    Methods::resetHeaderFooter(window);
    Methods::resetMoreContinued(window);
    Methods::resetSceneNumbering(window, false);
}

void resetCharacters(OutlineWindow& window)
{
    Methods::charDict.Clear();
    Methods::newCharDict.Clear();
    window.CurrentStepCharacterIndex = 0;
    window.CurrentCharacterIndex = 0;
    window.characterToolbar->EnableButton(QStringLiteral("editChar"), false, true);
    window.characterToolbar->EnableButton(QStringLiteral("deleteChar"), false, true);
}

} // namespace

namespace ImportReset {

void resetForImport(OutlineWindow& window)
{
    withTrail("ImportModule.resetForImport", [&] {
        SpellingModule::ignoredList.clear();
        CanvasFieldGlobals::ACOff();
        closeSearchWindows(window);
        emptyLists(window);
        setScriptFormats(window);
        CanvasFieldGlobals::resetAC();
        CanvasFieldGlobals::ACColor = prefs().GetColor(QStringLiteral("ACColor"));
        emptyFields(window);
        resetPowerView(window);
        window.CardCanvas->cardsAcross = 3;
        window.CardCanvas->showPVColor = false;
        window.CardCanvas->reset(true);
        window.STList->setListIndex(0);
        window.CurrentTaskIndex = 0;
        if (!isFdx())
            resetDocumentSettings(window);
        resetCharacters(window);
        window.resetTitleStyles();
        window.ScriptField->PageView = prefs().GetBoolean(QStringLiteral("PageView"));
        window.ScriptField->ShowPageBreak = prefs().GetBoolean(QStringLiteral("ShowPageBreak"));
        window.updateZoom(true, true);
        if (!isFdx())
            window.setTitlePage(QString());
    });
}

} // namespace ImportReset
