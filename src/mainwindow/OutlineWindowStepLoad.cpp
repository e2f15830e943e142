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
            loadField(*TitleField, *OutlineList, row, Title);
            loadField(*SceneField, *OutlineList, row, Content);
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
            loadField(*NotesField, *OutlineList, row, Notes);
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

void OutlineWindow::loadPowerView()
{
    using namespace StepRow;
    const bool userView = Methods::PVUserView;
    if (Methods::noPVUpdate) {
        Methods::noPVUpdate = false;
    } else if (Methods::showSmartSearch &&
               Methods::smartView == QLatin1String(userView ? "User" : "Reference") &&
               !Methods::lastSmartValue.isEmpty() && mPowerViewPanel->PVCanvas->viewIndex == Methods::smartViewIndex) {
        SmartSearch::smartSearch(*this, Methods::lastSmartValue, Methods::smartWholeWord,
                                 Methods::smartMatchCase, Methods::smartLocale, userView,
                                 QStringLiteral("setFieldsData"));
        if (Methods::lastSmartValue.isEmpty()) {
            mPowerViewPanel->PVCanvas->hideResults(false);
            Methods::showSmartSearch = false;
        }
    }
    const int view = mPowerViewPanel->PVCanvas->viewIndex;
    mPowerViewPanel->PVCanvas->reset(false);
    mPowerViewPanel->PVCanvas->viewIndex = view;

    const Listbox& list = userView ? static_cast<const Listbox&>(*OutlineList) : *ReferenceList;
    mPowerViewPanel->PVCanvas->setFonts(userView ? TitleField->TextFont : mReferencePanel->RefOFont,
                       userView ? scriptPage().ScriptField->TextFont : mReferencePanel->RefSFont, NotesField->TextFont, false);
    const QChar tab(9);
    const int count = list.ListCount();
    for (int i = 0; i < count; ++i) {
        // The reference outline keeps its script in columns 5 and 6 and has no notes.
        const QString script = userView ? list.Cell(i, Script) : list.Cell(i, 5);
        const QString notes = userView ? list.Cell(i, Notes) : QString();
        const QString scriptStyle = userView ? list.Cell(i, ScriptStyle) : list.Cell(i, 6);
        const QString rowText = QString::number(i + 1) + QStringLiteral(". ") + list.Cell(i, Title) + tab +
                                list.Cell(i, Content) + tab + script + tab + notes + tab + scriptStyle;
        mPowerViewPanel->PVCanvas->addRow(rowText, false);
    }
    mPowerViewPanel->PVCanvas->ListIndex = list.ListIndex();
    mPowerViewPanel->PVCanvas->setColors();
}

void OutlineWindow::loadCards(bool scrollToCard)
{
    rebuildStaleFullScript();
    mStepCardsPanel->CardCanvas->reset(false);
    const auto createCard = [this](const QString& title, const QString& content, int colourStep, int index) {
        const QColor colour = Methods::getPVColor(*PVListbox, colourStep);
        mStepCardsPanel->CardCanvas->createCard(150, 100, title, content, colour, 0, 0, index, false);
    };
    const bool sceneMode = mStepCardsPanel->CardCanvas->SceneMode;
    if (sceneMode) {
        const bool numbered =
            scriptPage().ScriptField->sceneNumberLeft || scriptPage().ScriptField->sceneNumberRight;
        const int count = scriptPage().sceneListPanel().SceneList->ListCount();
        for (int i = 0; i < count; ++i) {
            const int number = wholeNumber(scriptPage().sceneListPanel().SceneList->Cell(i, 1));
            const QString heading = scriptPage().sceneListPanel().SceneList->Cell(i, 2);
            const int start = wholeNumber(scriptPage().sceneListPanel().SceneList->Cell(i, 4));
            const int end = i + 1 < count
                                ? wholeNumber(scriptPage().sceneListPanel().SceneList->Cell(i + 1, 4)) - 1
                                : int(scriptPage().ScriptField->Text().size());
            const QString content = mStepCardsPanel->CardCanvas->getSceneContent(start, end);
            createCard(number != 0 && numbered ? QString::number(number) + QStringLiteral(". ") + heading
                                               : heading,
                       content, wholeNumber(scriptPage().sceneListPanel().SceneList->Cell(i, 3)) - 1, i);
        }
    } else {
        const int count = OutlineList->ListCount();
        for (int i = 0; i < count; ++i)
            createCard(QString::number(i + 1) + QStringLiteral(". ") + OutlineList->Cell(i, StepRow::Title),
                       OutlineList->Cell(i, StepRow::Content), i, i);
    }
    mStepCardsPanel->CardCanvas->setScrollMax();
    const CanvasField& fontField = sceneMode ? *scriptPage().ScriptField : *TitleField;
    mStepCardsPanel->CardCanvas->setFont(fontField.TextFont, fontField.TextSize, false);
    mStepCardsPanel->CardCanvas->setIndex(
        (sceneMode ? static_cast<const Listbox*>(scriptPage().sceneListPanel().SceneList) : OutlineList)
            ->ListIndex(),
        scrollToCard, true);
}
