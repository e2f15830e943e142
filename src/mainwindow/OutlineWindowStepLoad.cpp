#include "mainwindow/OutlineWindow.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

// Loading the current row into the shown page. Only the shown page is loaded; the page flags put the
// others off until they are shown.

using namespace OutlinePages;

namespace {

void loadField(CanvasField& field, const Listbox& list, int row, int textColumn)
{
    field.setTextAndStyle(list.Cell(row, textColumn), list.Cell(row, textColumn + 1));
}

} // namespace

void OutlineWindow::setFieldsData(bool pvFlag, bool scrollToCard)
{
    withTrail("OutlineWindow.setFieldsData", [&] {
        // The loaded fields' own focus events must not move the focus code.
        const int keptField = ActiveField;
        const int page = TabsPanel->currentIndex();
        const int row = OutlineList->ListIndex();
        const bool stepRow = row >= 0 && row < OutlineList->ListCount();
        using namespace StepRow;
        switch (page) {
        case outline:
            if (!stepRow)
                break;
            loadField(*mStepFields->TitleField, *OutlineList, row, Title);
            loadField(*mStepFields->SceneField, *OutlineList, row, Content);
            Methods::setViews[outline] = true;
            break;
        case script:
            if (scriptPage().ScriptField->FullContentMode)
                rebuildStaleFullScript();
            else if (stepRow)
                loadField(*scriptPage().ScriptField, *OutlineList, row, Script);
            Methods::setViews[script] = true;
            break;
        case notes:
            if (!stepRow)
                break;
            loadField(*mStepFields->NotesField, *OutlineList, row, Notes);
            Methods::setViews[notes] = true;
            break;
        case characters:
            if (!stepRow)
                break;
            loadCharactersPage();
            Methods::setViews[characters] = true;
            break;
        case factors:
            updateSlider();
            generateFactorGraph();
            setFactorKey(0);
            Methods::setViews[factors] = true;
            break;
        case reference:
            upperLayers().projectFile().setReference();
            Methods::setViews[reference] = true;
            break;
        case powerView:
            mPowerViewPanel->loadPowerView();
            Methods::setViews[powerView] = pvFlag;
            break;
        case cards:
            mStepCardsPanel->loadCards(scrollToCard);
            Methods::setViews[cards] = true;
            break;
        case storyTasks:
            if (const int task = STList->ListIndex(); task >= 0 && task < STList->ListCount()) {
                loadField(*mStoryTaskPanel->STTitleField, *STList, task, TaskTitle);
                loadField(*mStoryTaskPanel->STInfoField, *STList, task, TaskInfo);
            }
            break;
        default:
            break;
        }
        ActiveField = keptField;
        if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField)
            working->SetPic();
    });
}

// In full-script mode the script field holds every step; it is joined again only when the rows changed
// since (its page flag is off).
void OutlineWindow::rebuildStaleFullScript()
{
    if (!scriptPage().ScriptField->FullContentMode || !Methods::setViews.contains(script) ||
        Methods::setViews.value(script))
        return;
    scriptPage().setScriptMode(false, false, true, true, true, false, script);
}

void OutlineWindow::loadCharactersPage()
{
    ChangeSignal = false;
    mCharacterPanel->StepCharacterList->DeleteAllRows();
    const QList<StepRow::StepCharacter> characters = StepRow::readCharacters(
        OutlineList->Cell(OutlineList->ListIndex(), StepRow::Characters), Methods::charDict);
    int selected = 0;
    for (const StepRow::StepCharacter& character : characters) {
        mCharacterPanel->StepCharacterList->AddRow(
            {character.name, character.answers[0], character.answers[1], character.answers[2],
             character.answers[3], character.key, QLatin1String(character.selected ? "1" : "0")});
        if (character.selected)
            selected = mCharacterPanel->StepCharacterList->ListCount() - 1;
    }
    if (mCharacterPanel->StepCharacterList->ListCount() > 0)
        mCharacterPanel->StepCharacterList->setListIndex(selected);
    CurrentStepCharacterIndex = mCharacterPanel->StepCharacterList->ListIndex();
    CurrentCharacterIndex = mCharacterPanel->CharacterList->ListIndex();
    characterPanel().setCharData();
}
