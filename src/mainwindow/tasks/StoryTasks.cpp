/*
 * Keeps the task list, the title and info fields and the undo history in step as tasks are
 * selected, added and deleted. A mouse press on the list raises ChangeSignal, and the selection
 * change that follows records an undo step and loads the row into the fields. Adding and deleting
 * first call SaveData, so typed text lands in its own row, then change the list with
 * ProcessingData raised, which makes the list's handler return at once. CurrentTaskIndex remembers
 * the selected row for when the list loses its selection.
 */
#include "mainwindow/tasks/StoryTasks.h"

#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsStatus.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/tasks/StoryTaskFields.h"
#include "mainwindow/tasks/StoryTaskPage.h"
#include "platform/Canvas.h"
#include "platform/FlagGuard.h"
#include "undo/ChangeAction.h"
#include "undo/UndoableListbox.h"

namespace {

// The focus codes of the two task fields.
constexpr int titleField = 8;
constexpr int infoField = 9;

} // namespace

namespace StoryTasks {

namespace {

// Does the work of the list's handler while ProcessingData is up, since the handler then returns
// before it remembers the row or loads the fields.
void loadSelectedTask(OutlineWindow& window)
{
    window.storyTaskPanel().CurrentTaskIndex = window.STList->ListIndex();
    window.setFieldsData(true, true);
    window.setFieldFocus();
}

void emptyFields(OutlineWindow& window)
{
    window.storyTaskPanel().STTitleField->reset();
    window.storyTaskPanel().STInfoField->reset();
}

} // namespace

void STList_Change(OutlineWindow& window)
{
    UndoableListbox& list = *window.STList;
    if (Methods::ProcessingData) {
        window.ChangeSignal = false;
        return;
    }
    if (list.ListIndex() < 0) {
        // The task remembered may be gone (an undone insertion at the end, a file's -1): the nearest one.
        if (list.ListCount() > 0)
            list.setListIndex(std::clamp(window.storyTaskPanel().CurrentTaskIndex, 0, list.ListCount() - 1));
    } else {
        // ChangeSignal is raised by the mouse press handler, so a selection set by code gives no
        // undo step; a drag is left out as well.
        if (list.ListIndex() != list.lastSetIndex && window.ChangeSignal && !list.Dragged)
            list.uChangeRow(QStringLiteral("Change Task"));
        window.storyTaskPanel().CurrentTaskIndex = list.ListIndex();
    }
    if (list.ListIndex() != list.lastSetIndex || list.Dragged) {
        window.setFieldsData(true, true);
        window.storyTaskPanel().STArrowCanvas->update();
        window.setFieldFocus();
        Methods::ShowStatusBar(true);
    }
    window.ChangeSignal = false;
}

void addTask(OutlineWindow& window)
{
    // The typing in the fields goes into the task it belongs to before another is inserted.
    window.SaveData();
    UndoableListbox& list = *window.STList;
    CanvasField& title = *window.storyTaskPanel().STTitleField;
    // With row 2 selected the new task goes in at 3; with no selection ListIndex is -1 and it goes
    // in at 0.
    const int row = list.ListIndex() + 1;
    {
        const FlagGuard processing(Methods::ProcessingData, true);
        window.ChangeSignal = false;
        // Taken before the fields are emptied, so that applyTitleStyle can give the new title the
        // style of the one before.
        window.storyTaskPanel().STStyleBold = title.SelBold;
        window.storyTaskPanel().STStyleItalic = title.SelItalic;
        window.storyTaskPanel().STStyleUnderline = title.SelUnderline;
        window.storyTaskPanel().STStyleColor = QColor::fromRgb(title.SelColor);
        Methods::Play(QStringLiteral("click"));
        list.uInsertRow(row, QString(), QStringLiteral("Add Task"));
    }
    // The guard has ended, so the handler is free to run for the new row; ChangeSignal is still
    // false, which keeps "Change Task" out of the undo history after "Add Task".
    list.setListIndex(row);
    window.storyTaskPanel().CurrentTaskIndex = row;
    emptyFields(window);
    window.storyTaskPanel().applyTitleStyle();
    window.ActiveField = titleField;
    title.setFocus();
    window.SaveData();
}

void deleteTask(OutlineWindow& window)
{
    window.SaveData();
    UndoableListbox& list = *window.STList;
    if (list.ListCount() == 0)
        return;
    {
        const FlagGuard processing(Methods::ProcessingData, true);
        window.ChangeSignal = false;
        if (list.ListCount() == 1) {
            if (!window.storyTaskPanel().STTitleField->Text().isEmpty() ||
                !window.storyTaskPanel().STInfoField->Text().isEmpty()) {
                Methods::Play(QStringLiteral("click"));
                // Read after the SaveData above, so undo brings back the last typing too; the row
                // is read again once the emptied fields are saved.
                const QString before = list.Row2String(0);
                emptyFields(window);
                list.setListIndex(0);
                window.ActiveField = titleField;
                window.storyTaskPanel().STTitleField->setFocus();
                window.SaveData();
                list.FireModifiedEvent(std::make_shared<ChangeAction>(&list, 0, before, list.Row2String(0)),
                                       QStringLiteral("Delete Task"));
            }
        } else {
            Methods::Play(QStringLiteral("click"));
            const int row = std::max(list.ListIndex(), 0);
            list.uRemoveRow(row, QStringLiteral("Delete Task"));
            // Deleting row 4 of five leaves rows 0 to 3, so min(4, 3) selects the new last row;
            // deleting row 1 keeps 1 selected, now the task that followed.
            list.setListIndex(std::min(row, list.ListCount() - 1));
        }
        loadSelectedTask(window);
    }
    // The selection changes ran while processing, so the list's handler left the status texts as before.
    Methods::ShowStatusBar(true);
}

} // namespace StoryTasks

void installStoryTasks(OutlineWindow& window)
{
    installStoryTaskFields(window);
    installStoryTaskPage(window);
    QObject::connect(window.STList, &Listbox::Change, &window,
                     [&window] { StoryTasks::STList_Change(window); });
    window.STList->MouseDownHandler = [&window](int, int) {
        window.ChangeSignal = true;
        return false;
    };
    // Gives the focus back to the field ActiveField names, so that typing can go on after a cell
    // is used.
    QObject::connect(window.STList, &Listbox::CellAction, &window, [&window] {
        window.storyTaskPanel().STArrowCanvas->update();
        if (window.ActiveField == titleField)
            window.storyTaskPanel().STTitleField->setFocus();
        else if (window.ActiveField == infoField)
            window.storyTaskPanel().STInfoField->setFocus();
        Methods::ShowStatusBar(true);
    });
}
