#include "mainwindow/commands/CommandSurface.h"

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/OutlinePages.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

namespace {

// Every cell of the row, each followed by a TAB, as the list's row insert takes it; a check-box cell as
// "TRUE" or "FALSE", the only texts the insert reads back as a check mark.
QString rowText(const Listbox& list, int row)
{
    QString text;
    for (int column = 0; column < list.ColumnCount(); ++column) {
        if (list.isCheckboxCell(row, column))
            text += list.CellCheck(row, column) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        else
            text += list.Cell(row, column);
        text += QLatin1Char('\t');
    }
    return text;
}

// The copy goes in right after the selected row as one undo entry; the list's own change handling stays
// idle during the insert and loads the new row once it is selected.
void insertCopy(UndoableListbox& list, int selected, const QString& copy, const QString& menuText)
{
    {
        const FlagGuard processing(Methods::ProcessingData, true);
        list.uInsertRow(selected + 1, copy, menuText);
    }
    list.setListIndex(selected + 1);
}

} // namespace

void CommandSurface::_EditCopyStep_Action()
{
    withTrail("OutlineWindow.EditCopyStep", [&] {
        mWindow.SaveData();
        CanvasFieldGlobals::ACOff();
        const bool tasks = mWindow.TabsPanel->currentIndex() == OutlinePages::storyTasks;
        const UndoableListbox& list = tasks ? *mWindow.STList : *mWindow.OutlineList;
        const int row = list.ListIndex();
        if (row < 0)
            return;
        (tasks ? Methods::taskCopyData : Methods::stepCopyData) = rowText(list, row);
    });
}

void CommandSurface::_EditPasteStep_Action()
{
    withTrail("OutlineWindow.EditPasteStep", [&] {
        mWindow.SaveData();
        CanvasFieldGlobals::ACOff();
        if (mWindow.TabsPanel->currentIndex() == OutlinePages::storyTasks) {
            const int row = mWindow.STList->ListIndex();
            if (Methods::taskCopyData.isEmpty() || row < 0)
                return;
            mWindow.ChangeSignal = false;
            Methods::Play(QStringLiteral("click"));
            insertCopy(*mWindow.STList, row, Methods::taskCopyData, QStringLiteral("Paste Task"));
            mWindow.SaveData();
            Methods::ProjectModified = true;
            return;
        }
        const int row = mWindow.OutlineList->ListIndex();
        if (Methods::stepCopyData.isEmpty() || row < 0)
            return;
        mWindow.ChangeSignal = false;
        Methods::Play(QStringLiteral("click"));
        // The renumbering counts rows by the step count, so it grows before the insert; a failure on the
        // way leaves it at what the list really holds.
        ++Methods::Steps;
        try {
            insertCopy(*mWindow.OutlineList, row, Methods::stepCopyData, QStringLiteral("Paste Step"));
            mWindow.OutlineList->reNumberRows();
        } catch (...) {
            Methods::Steps = mWindow.OutlineList->ListCount();
            throw;
        }
        // The new row was selected, and named in the status bar, under the copied step's number.
        Methods::ShowStepLabel();
        mWindow.SaveData();
        if (App::instance().prefs().GetBoolean(QStringLiteral("Tips")) && !Methods::TipsDone &&
            !Methods::tipArray.isEmpty()) {
            mWindow.upperLayers().dialogs().showTipWindow();
            Methods::TipsDone = true;
        }
        Methods::ProjectModified = true;
    });
}
