#include "mainwindow/steps/OutlineSteps.h"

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
#include "mainwindow/OutlinePages.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

using namespace OutlinePages;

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
void OutlineSteps::addStep()
{
    withTrail("OutlineWindow.addStep", [&] {
        mWindow.SaveData();
        {
            ProcessingScope processing;
            mWindow.ChangeSignal = false;
            const int selected = mWindow.OutlineList->ListIndex();
            if (selected < 0)
                return;
            mWindow.stepFields().rememberTitleStyle();
            Methods::Play(QStringLiteral("click"));
            ++Methods::Steps;
            mWindow.OutlineList->uInsertRow(selected + 1, QString::number(selected + 2) + QLatin1Char('.'),
                                            QStringLiteral("Add Step"));
            mWindow.OutlineList->setCell(selected + 1, 11, zeroLevels);
        }
        mWindow.OutlineList->setListIndex(mWindow.OutlineList->ListIndex() + 1);
        mWindow.OutlineList->reNumberRows();
        mWindow.stepFields().TitleField->reset();
        mWindow.stepFields().SceneField->reset();
        mWindow.stepFields().applyTitleStyle();
        // The page in front keeps the typing: a hidden title would take every key the writer types next.
        mWindow.focusMainField();
        mWindow.SaveData();
        if (App::instance().prefs().GetBoolean(QStringLiteral("Tips")) && !Methods::TipsDone &&
            !(Methods::tipArray.value(0) == QLatin1String("NoFile"))) {
            // Modal, so it opens once the key or click that added the step has finished; marked shown at
            // once, so that a second quick add cannot ask again.
            Methods::TipsDone = true;
            QMetaObject::invokeMethod(
                &mWindow, [this] { mWindow.upperLayers().dialogs().showTipWindow(); }, Qt::QueuedConnection);
        }
    });
}

void OutlineSteps::deleteStep()
{
    withTrail("OutlineWindow.deleteStep", [&] {
        mWindow.SaveData();
        ProcessingScope processing;
        mWindow.ChangeSignal = false;
        const int selected = mWindow.OutlineList->ListIndex();
        if (selected < 0)
            return;
        Methods::Play(QStringLiteral("click"));
        if (Methods::Steps == 1) {
            clearOnlyStep(selected);
        } else {
            --Methods::Steps;
            mWindow.OutlineList->uRemoveRow(selected, QStringLiteral("Delete Step"));
            mWindow.OutlineList->setListIndex(selected == mWindow.OutlineList->ListCount() ? selected - 1
                                                                                           : selected);
        }
        mWindow.setFieldsData(true, true);
        mWindow.resetFieldsData();
        mWindow.setFieldFocus();
        UpdateListbox();
        mWindow.stepFields().setStepCanvas(mWindow.OutlineList->ListIndex() + 1);
        mWindow.OutlineList->reNumberRows();
        Methods::ShowStatusBar(true);
    });
}

// The only step is not removed but emptied: its fields, its row and its characters.
void OutlineSteps::clearOnlyStep(int row)
{
    mWindow.OutlineList->uModifyRow(row, QStringLiteral("Delete Step"));
    const StepFields& fields = mWindow.stepFields();
    for (CanvasField* field :
         {fields.TitleField, fields.SceneField, mWindow.scriptPage().ScriptField, fields.NotesField})
        field->reset();
    const QStringList cells{fields.TitleField->Text(),
                            fields.TitleField->getStyle(),
                            fields.SceneField->Text(),
                            fields.SceneField->getStyle(),
                            QString(),
                            mWindow.scriptPage().ScriptField->Text(),
                            mWindow.scriptPage().ScriptField->getStyle(),
                            fields.NotesField->Text(),
                            fields.NotesField->getStyle(),
                            QString(),
                            zeroLevels};
    for (int column = 1; column <= 11; ++column)
        mWindow.OutlineList->setCell(row, column, cells[column - 1]);
    mWindow.characterPanel().StepCharacterList->DeleteAllRows();
    for (CanvasField* field : mWindow.characterPanel().answerFields()) {
        field->reset();
        field->ReadOnly = true;
        field->showWaterMark(noCharacterText, QStringLiteral("Arial"));
    }
    fields.TitleField->setFocus();
}

// The move records the step's trip, then the two rows trade labels and a sort on the labels exchanges them.
void OutlineSteps::moveStep(bool up)
{
    const int i = mWindow.OutlineList->ListIndex();
    const int count = mWindow.OutlineList->ListCount();
    if (up ? !(i >= 1 && i <= count - 1) : !(i >= 0 && i < count - 1))
        return;
    const auto label = [](int number) -> QString { return QString::number(number) + QLatin1Char('.'); };
    {
        if (up)
            Methods::Play(QStringLiteral("rattle"));
        const FlagGuard processing(Methods::ProcessingData, true);
        if (!up)
            Methods::Play(QStringLiteral("rattle"));
        const int target = up ? i - 1 : i + 1;
        mWindow.OutlineList->uMoveRow(i, target, QLatin1String(up ? "Move Step Up" : "Move Step Down"), -1);
        mWindow.OutlineList->setCell(i, 0, label(target + 1));
        mWindow.OutlineList->setCell(target, 0, label(i + 1));
        mWindow.OutlineList->Sort();
    }
    Methods::ProcessingData = false;
    mWindow.OutlineList->setListIndex(mWindow.OutlineList->ListIndex());
    mWindow.stepFields().setStepCanvas(mWindow.OutlineList->ListIndex() + 1);
    mWindow.updateSlider();
    mWindow.generateFactorGraph();
    mWindow.setFactorKey(0);
    if (mWindow.TabsPanel->currentIndex() == cards)
        mWindow.setFieldsData(true, true);
}
