#include "mainwindow/OutlineWindow.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/StepRow.h"
#include "platform/FailureTrail.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

// Writing the shown page's fields back into the current row, as plain cell writes with no undo entry.

using namespace OutlinePages;

namespace {

void storeField(UndoableListbox& list, int row, int textColumn, const CanvasField& field)
{
    list.setCell(row, textColumn, field.Text());
    list.setCell(row, textColumn + 1, field.getStyle());
}

int selectedRow(const Listbox& list)
{
    const int row = list.ListIndex();
    return row >= 0 && row < list.ListCount() ? row : -1;
}

} // namespace

void OutlineWindow::SaveData()
{
    withTrail("OutlineWindow.SaveData", [&] {
        using namespace StepRow;
        const int row = selectedRow(*OutlineList);
        switch (TabsPanel->currentIndex()) {
        case outline:
            if (row < 0)
                break;
            OutlineList->setCell(row, Title,
                                 mStepFields->TitleField->SlugFormat
                                     ? mStepFields->TitleField->Text().toUpper()
                                     : mStepFields->TitleField->Text());
            OutlineList->setCell(row, TitleStyle, mStepFields->TitleField->getStyle());
            storeField(*OutlineList, row, Content, *mStepFields->SceneField);
            break;
        case script:
            if (scriptPage().settingScriptMode)
                break;
            if (!scriptPage().ScriptField->FullContentMode) {
                if (row >= 0)
                    storeField(*OutlineList, row, Script, *scriptPage().ScriptField);
            } else if (!Methods::updatingScenes) {
                saveStepData();
            }
            break;
        case notes:
            if (row >= 0)
                storeField(*OutlineList, row, Notes, *mStepFields->NotesField);
            break;
        case characters:
            saveCharactersPage();
            break;
        case storyTasks:
            if (const int task = selectedRow(*STList); task >= 0) {
                storeField(*STList, task, TaskTitle, *mStoryTaskPanel->STTitleField);
                storeField(*STList, task, TaskInfo, *mStoryTaskPanel->STInfoField);
            }
            break;
        default:
            break;
        }
    });
}

void OutlineWindow::saveCharactersPage()
{
    const int selected = selectedRow(*mCharacterPanel->StepCharacterList);
    CanvasField* const answers[] = {mCharacterPanel->CharacterField1, mCharacterPanel->CharacterField2,
                                    mCharacterPanel->CharacterField3, mCharacterPanel->CharacterField4};
    if (selected >= 0 && !Methods::noSaveFields)
        for (int i = 0; i < 4; ++i)
            mCharacterPanel->StepCharacterList->setCell(selected, 1 + i, answers[i]->Text());
    QList<StepRow::StepCharacter> characters;
    for (int i = 0; i < mCharacterPanel->StepCharacterList->ListCount(); ++i) {
        StepRow::StepCharacter character;
        for (int a = 0; a < 4; ++a)
            character.answers[a] = mCharacterPanel->StepCharacterList->Cell(i, 1 + a);
        character.key = mCharacterPanel->StepCharacterList->Cell(i, 5);
        character.selected = i == selected;
        characters << character;
    }
    if (const int row = selectedRow(*OutlineList); row >= 0)
        OutlineList->setCell(row, StepRow::Characters,
                             StepRow::writeCharacters(characters, Methods::charDict));
}

// Only the steps edited since the last pass, the caret's step and the last chosen scene's step are
// copied, since each copy looks its step up in the whole script; a step not found stays for the next
// pass.
void OutlineWindow::saveStepData()
{
    withTrail("OutlineWindow.saveStepData", [&] {
        CanvasField& field = *scriptPage().ScriptField;
        const int rows = OutlineList->ListCount();
        const QString notFound(QChar(0));
        const auto store = [&](int step) {
            const QString text = field.getStepText(step);
            const QString style = field.getStepStyle(step);
            if (text == notFound || style == notFound)
                return false;
            OutlineList->setCell(step - 1, StepRow::Script, text);
            OutlineList->setCell(step - 1, StepRow::ScriptStyle, style);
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
            if (lastStepNum >= 1 && lastStepNum <= rows)
                add(field.stepsEdited, lastStepNum);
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
