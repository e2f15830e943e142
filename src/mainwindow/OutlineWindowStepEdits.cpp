#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/DialogsHost.h"
#include "platform/FailureTrail.h"
#include "undo/UndoableListbox.h"

namespace {

const QString zeroLevels = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
const QString noCharacterText = QStringLiteral(
    "To enable these fields, add a character to the project then add (or drag) it to the step list below the "
    "character list.");

// Holds ProcessingData for an edit of the step list and leaves it False however the edit ends.
class ProcessingScope
{
public:
    ProcessingScope() { Methods::ProcessingData = true; }
    ~ProcessingScope() { Methods::ProcessingData = false; }
    ProcessingScope(const ProcessingScope&) = delete;
    ProcessingScope& operator=(const ProcessingScope&) = delete;
};

} // namespace

// Typing still only in the fields is stored first: the new step is loaded over the fields, and the
// removed row must be recorded as the user left it.
void OutlineWindow::addStep()
{
    withTrail("OutlineWindow.addStep", [&] {
        SaveData();
        {
            ProcessingScope processing;
            ChangeSignal = false;
            const int selected = OutlineList->ListIndex();
            if (selected < 0)
                return;
            mStepFields->rememberTitleStyle();
            Methods::Play(QStringLiteral("click"));
            ++Methods::Steps;
            OutlineList->uInsertRow(selected + 1, QString::number(selected + 2) + QLatin1Char('.'),
                                    QStringLiteral("Add Step"));
            OutlineList->setCell(selected + 1, 11, zeroLevels);
        }
        OutlineList->setListIndex(OutlineList->ListIndex() + 1);
        OutlineList->reNumberRows();
        mStepFields->TitleField->reset();
        mStepFields->SceneField->reset();
        mStepFields->applyTitleStyle();
        // The page in front keeps the typing: a hidden title would take every key the writer types next.
        focusMainField();
        SaveData();
        if (App::instance().prefs().GetBoolean(QStringLiteral("Tips")) && !Methods::TipsDone &&
            !(Methods::tipArray.value(0) == QLatin1String("NoFile"))) {
            // Modal, so it opens once the key or click that added the step has finished; marked shown at
            // once, so that a second quick add cannot ask again.
            Methods::TipsDone = true;
            QMetaObject::invokeMethod(
                this, [this] { upperLayers().dialogs().showTipWindow(); }, Qt::QueuedConnection);
        }
    });
}

void OutlineWindow::deleteStep()
{
    withTrail("OutlineWindow.deleteStep", [&] {
        SaveData();
        ProcessingScope processing;
        ChangeSignal = false;
        const int selected = OutlineList->ListIndex();
        if (selected < 0)
            return;
        Methods::Play(QStringLiteral("click"));
        if (Methods::Steps == 1) {
            OutlineList->uModifyRow(selected, QStringLiteral("Delete Step"));
            for (CanvasField* field :
                 {mStepFields->TitleField, mStepFields->SceneField, mScriptPage->ScriptField, mStepFields->NotesField})
                field->reset();
            const QStringList cells{mStepFields->TitleField->Text(),
                                    mStepFields->TitleField->getStyle(),
                                    mStepFields->SceneField->Text(),
                                    mStepFields->SceneField->getStyle(),
                                    QString(),
                                    mScriptPage->ScriptField->Text(),
                                    mScriptPage->ScriptField->getStyle(),
                                    mStepFields->NotesField->Text(),
                                    mStepFields->NotesField->getStyle(),
                                    QString(),
                                    zeroLevels};
            for (int column = 1; column <= 11; ++column)
                OutlineList->setCell(selected, column, cells[column - 1]);
            mCharacterPanel->StepCharacterList->DeleteAllRows();
            for (CanvasField* field : mCharacterPanel->answerFields()) {
                field->reset();
                field->ReadOnly = true;
                field->showWaterMark(noCharacterText, QStringLiteral("Arial"));
            }
            mStepFields->TitleField->setFocus();
        } else {
            --Methods::Steps;
            OutlineList->uRemoveRow(selected, QStringLiteral("Delete Step"));
            OutlineList->setListIndex(selected == OutlineList->ListCount() ? selected - 1 : selected);
        }
        setFieldsData(true, true);
        resetFieldsData();
        setFieldFocus();
        UpdateListbox();
        mStepFields->setStepCanvas(OutlineList->ListIndex() + 1);
        OutlineList->reNumberRows();
        Methods::ShowStatusBar(true);
    });
}
