#include "mainwindow/steps/StepRecord.h"

#include "mainwindow/OutlineWindow.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "mainwindow/script/SceneListPanel.h"
#include "platform/Dictionary.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>

// The current row's cells in the shown page's fields and back again. Only the shown page is loaded;
// the page flags put the others off until they are shown. The fields are written back as plain cell
// writes with no undo entry.

using namespace OutlinePages;

namespace {

void loadField(CanvasField& field, const Listbox& list, int row, int textColumn)
{
    field.setTextAndStyle(list.Cell(row, textColumn), list.Cell(row, textColumn + 1));
}

// A long step's style runs to many times its text: the row lets go of its own before the field makes the
// new one, so that the two are never held at once.
void storeField(UndoableListbox& list, int row, int textColumn, const CanvasField& field)
{
    list.setCell(row, textColumn, field.Text());
    list.setCell(row, textColumn + 1, QString());
    list.setCell(row, textColumn + 1, field.getStyle());
}

int selectedRow(const Listbox& list)
{
    const int row = list.ListIndex();
    return row >= 0 && row < list.ListCount() ? row : -1;
}

// The pages whose controls are filled from the rows only when loaded, and reloaded when shown stale.
constexpr int trackedPages[] = {outline, script, notes, characters, factors, reference, powerView, cards};

} // namespace

StepRecord::StepRecord(OutlineWindow& window) : mWindow(window) {}

void StepRecord::setFieldsData(bool pvFlag, bool scrollToCard)
{
    withTrail("OutlineWindow.setFieldsData", [&] {
        // The loaded fields' own focus events move neither the focus code nor the keyboard: a full script
        // rebuilt here puts its caret back with the keyboard, and a script field left holding it under
        // another field's code never records itself when the page then gives it the focus, so the element
        // box would go on acting for that other field.
        const int keptField = mWindow.ActiveField;
        const QPointer<QWidget> keptKeyboard = QApplication::focusWidget();
        const int page = mWindow.TabsPanel->currentIndex();
        const int row = mWindow.OutlineList->ListIndex();
        const bool stepRow = row >= 0 && row < mWindow.OutlineList->ListCount();
        using namespace StepRow;
        switch (page) {
        case outline:
            if (!stepRow)
                break;
            loadField(*mWindow.stepFields().TitleField, *mWindow.OutlineList, row, Title);
            loadField(*mWindow.stepFields().SceneField, *mWindow.OutlineList, row, Content);
            Methods::setViews[outline] = true;
            break;
        case script:
            if (mWindow.scriptPage().ScriptField->FullContentMode)
                rebuildStaleFullScript();
            else if (stepRow)
                loadField(*mWindow.scriptPage().ScriptField, *mWindow.OutlineList, row, Script);
            Methods::setViews[script] = true;
            break;
        case notes:
            if (!stepRow)
                break;
            loadField(*mWindow.stepFields().NotesField, *mWindow.OutlineList, row, Notes);
            Methods::setViews[notes] = true;
            break;
        case characters:
            if (!stepRow)
                break;
            loadCharactersPage();
            Methods::setViews[characters] = true;
            break;
        case factors:
            mWindow.updateSlider();
            mWindow.generateFactorGraph();
            mWindow.setFactorKey(0);
            Methods::setViews[factors] = true;
            break;
        case reference:
            mWindow.upperLayers().projectFile().setReference();
            Methods::setViews[reference] = true;
            break;
        case powerView:
            mWindow.powerViewPanel().loadPowerView();
            Methods::setViews[powerView] = pvFlag;
            break;
        case cards:
            mWindow.stepCardsPanel().loadCards(scrollToCard);
            Methods::setViews[cards] = true;
            break;
        case storyTasks:
            if (const int task = mWindow.STList->ListIndex();
                task >= 0 && task < mWindow.STList->ListCount()) {
                loadField(*mWindow.storyTaskPanel().STTitleField, *mWindow.STList, task, TaskTitle);
                loadField(*mWindow.storyTaskPanel().STInfoField, *mWindow.STList, task, TaskInfo);
            }
            break;
        default:
            break;
        }
        if (keptKeyboard && QApplication::focusWidget() != keptKeyboard)
            keptKeyboard->setFocus();
        mWindow.ActiveField = keptField;
        if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField)
            working->SetPic();
    });
}

// In full-script mode the script field holds every step; it is joined again only when the rows changed
// since (its page flag is off).
void StepRecord::rebuildStaleFullScript()
{
    if (!mWindow.scriptPage().ScriptField->FullContentMode || !Methods::setViews.contains(script) ||
        Methods::setViews.value(script))
        return;
    mWindow.scriptPage().setScriptMode(false, false, true, true, true, false, script);
}

void StepRecord::loadCharactersPage()
{
    CharacterPanel& panel = mWindow.characterPanel();
    mWindow.ChangeSignal = false;
    panel.StepCharacterList->DeleteAllRows();
    const QList<StepRow::StepCharacter> characters = StepRow::readCharacters(
        mWindow.OutlineList->Cell(mWindow.OutlineList->ListIndex(), StepRow::Characters), Methods::charDict);
    int selected = 0;
    for (const StepRow::StepCharacter& character : characters) {
        panel.StepCharacterList->AddRow({character.name, character.answers[0], character.answers[1],
                                         character.answers[2], character.answers[3], character.key,
                                         QLatin1String(character.selected ? "1" : "0")});
        if (character.selected)
            selected = panel.StepCharacterList->ListCount() - 1;
    }
    if (panel.StepCharacterList->ListCount() > 0)
        panel.StepCharacterList->setListIndex(selected);
    panel.CurrentStepCharacterIndex = panel.StepCharacterList->ListIndex();
    panel.CurrentCharacterIndex = panel.CharacterList->ListIndex();
    panel.setCharData();
}

void StepRecord::SaveData()
{
    withTrail("OutlineWindow.SaveData", [&] {
        using namespace StepRow;
        const int row = selectedRow(*mWindow.OutlineList);
        switch (mWindow.TabsPanel->currentIndex()) {
        case outline:
            if (row < 0)
                break;
            storeTitle(row);
            storeField(*mWindow.OutlineList, row, Content, *mWindow.stepFields().SceneField);
            break;
        case script:
            storeScriptField();
            break;
        case notes:
            if (row >= 0)
                storeField(*mWindow.OutlineList, row, Notes, *mWindow.stepFields().NotesField);
            break;
        case characters:
            saveCharactersPage();
            break;
        case storyTasks:
            if (const int task = selectedRow(*mWindow.STList); task >= 0) {
                storeField(*mWindow.STList, task, TaskTitle, *mWindow.storyTaskPanel().STTitleField);
                storeField(*mWindow.STList, task, TaskInfo, *mWindow.storyTaskPanel().STInfoField);
            }
            break;
        default:
            break;
        }
    });
}

void StepRecord::storeScriptField()
{
    ScriptPage& page = mWindow.scriptPage();
    if (!page.fieldHoldsItsView() || !scriptFieldIsCurrent())
        return;
    if (!page.ScriptField->FullContentMode) {
        if (const int row = selectedRow(*mWindow.OutlineList); row >= 0)
            storeStepScript(row);
        return;
    }
    // A list of scenes being made in the background would otherwise hold back the steps' scripts for as
    // long as it takes, and a view switch meanwhile would lose them.
    page.sceneListPanel().dropRunningRebuild();
    if (!Methods::updatingScenes)
        saveStepData();
}

void StepRecord::storeStepScript(int row)
{
    storeField(*mWindow.OutlineList, row, StepRow::Script, *mWindow.scriptPage().ScriptField);
}

bool StepRecord::scriptFieldIsCurrent()
{
    return !Methods::setViews.contains(script) || Methods::setViews.value(script);
}

void StepRecord::storeTitle(int row)
{
    const CanvasField& field = *mWindow.stepFields().TitleField;
    const QString title = field.SlugFormat ? field.Text().toUpper() : field.Text();
    const bool renamed = mWindow.OutlineList->Cell(row, StepRow::Title) != title;
    mWindow.OutlineList->setCell(row, StepRow::Title, title);
    mWindow.OutlineList->setCell(row, StepRow::TitleStyle, field.getStyle());
    // The status bar names the step by the title its row holds (an undone title comes in this way).
    if (renamed)
        Methods::ShowStepLabel();
}

void StepRecord::saveCharactersPage()
{
    const CharacterPanel& panel = mWindow.characterPanel();
    UndoableListbox& stepCharacters = *panel.StepCharacterList;
    const int selected = selectedRow(stepCharacters);
    const auto answers = panel.answerFields();
    if (const int shown = panel.answersRow(); shown >= 0 && !Methods::noSaveFields)
        for (int i = 0; i < 4; ++i)
            stepCharacters.setCell(shown, 1 + i, answers[i]->Text());
    QList<StepRow::StepCharacter> characters;
    for (int i = 0; i < stepCharacters.ListCount(); ++i) {
        StepRow::StepCharacter character;
        for (int a = 0; a < 4; ++a)
            character.answers[a] = stepCharacters.Cell(i, 1 + a);
        character.key = stepCharacters.Cell(i, 5);
        character.selected = i == selected;
        characters << character;
    }
    if (const int row = selectedRow(*mWindow.OutlineList); row >= 0)
        mWindow.OutlineList->setCell(row, StepRow::Characters,
                                     StepRow::writeCharacters(characters, Methods::charDict));
}

// Only the steps edited since the last pass, the caret's step and the last chosen scene's step are
// copied, since each copy looks its step up in the whole script; a step not found stays for the next
// pass.
void StepRecord::saveStepData()
{
    withTrail("OutlineWindow.saveStepData", [&] {
        CanvasField& field = *mWindow.scriptPage().ScriptField;
        const int rows = mWindow.OutlineList->ListCount();
        const QString notFound(QChar(0));
        const auto store = [&](int step) {
            const QString text = field.getStepText(step);
            const QString style = field.getStepStyle(step);
            if (text == notFound || style == notFound)
                return false;
            mWindow.OutlineList->setCell(step - 1, StepRow::Script, text);
            mWindow.OutlineList->setCell(step - 1, StepRow::ScriptStyle, style);
            return true;
        };
        const auto add = [](Dictionary<QVariant>& steps, int step) {
            const QString key = QString::number(step);
            if (!steps.HasKey(key))
                steps.setValue(key, step);
        };
        if (field.saveAllSteps) {
            field.stepsEdited = Dictionary<QVariant>();
            for (int step = 1; step <= rows; ++step)
                if (!store(step))
                    add(field.stepsEdited, step);
        } else {
            if (const int caretStep = field.getStepNumber(field.SelStart); caretStep >= 1)
                add(field.stepsEdited, caretStep);
            if (const int last = mWindow.scriptPage().lastStepNum; last >= 1 && last <= rows)
                add(field.stepsEdited, last);
            Dictionary<QVariant> kept;
            for (const QString& key : field.stepsEdited.Keys()) {
                const int step = field.stepsEdited.Value(key).toInt();
                if (step >= 1 && step <= rows && !store(step))
                    add(kept, step);
            }
            field.stepsEdited = kept;
        }
        field.saveAllSteps = false;
    });
}

void StepRecord::resetFieldsData()
{
    withTrail("OutlineWindow.resetFieldsData", [&] {
        const int shown = mWindow.TabsPanel->currentIndex();
        Methods::setViews.clear();
        for (const int page : trackedPages)
            Methods::setViews.insert(page, page == shown && (page != powerView || Methods::PVUserView));
    });
}
