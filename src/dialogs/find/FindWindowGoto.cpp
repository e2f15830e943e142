/*
 * Fills the goto box with step or page numbers for the main window's current page and turns the
 * number picked or typed into a jump. The step and page radio buttons decide which list is filled
 * and how the number is read. Steps are shown from 1 but handled as zero-based rows, so 1 is taken
 * off before jumpTo, while page numbers stay as typed. fillPages also remembers in field the
 * canvas that a page jump moves, so it has to run before such a jump.
 */
#include "dialogs/find/FindWindow.h"

#include "app/MethodsOutlineState.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

void FindWindow::fillNumbers(int count)
{
    GotoMenu->clear();
    if (count >= 1) {
        QStringList numbers;
        numbers.reserve(count);
        for (int n = 1; n <= count; ++n)
            numbers << QString::number(n);
        {
            // settingIndex is held for the refill, the flag that makes GotoMenu_Activated do
            // nothing.
            const FlagGuard refill(settingIndex, true);
            GotoMenu->addItems(numbers);
            GotoMenu->setCurrentIndex(0);
        }
        // Selecting index 0 writes 1 into the edit box; clearing the text leaves it blank for
        // typing.
        GotoMenu->setEditText(QString());
    }
    GotoMenu->setFocus();
}

void FindWindow::fillSteps()
{
    withTrail("FindWindow.fillSteps", [&] {
        OutlineWindow& w = main();
        const bool reference = w.TabsPanel->currentIndex() == OutlinePages::powerView && !Methods::PVUserView;
        fillNumbers(reference ? w.ReferenceList->ListCount() : w.OutlineList->ListCount());
    });
}

void FindWindow::fillPages()
{
    withTrail("FindWindow.fillPages", [&] {
        OutlineWindow& w = main();
        CanvasField* paged = nullptr;
        switch (w.TabsPanel->currentIndex()) {
        case OutlinePages::script:
            paged = w.scriptPage().ScriptField;
            break;
        case OutlinePages::reference:
            paged = w.referencePanel().RefScriptView ? w.referencePanel().RefSceneField : nullptr;
            break;
        case OutlinePages::titlePage:
            paged = w.titlePagePanel().TPField;
            break;
        default:
            break;
        }
        if (paged)
            field = paged;
        // Without a paged canvas the count is 0, and fillNumbers then only clears the list and
        // takes the focus.
        fillNumbers(paged ? paged->Pages : 0);
    });
}

void FindWindow::showPowerViewRow(int row)
{
    if (ListCanvas* canvas = main().powerViewPanel().PVCanvas) {
        canvas->expandRow(row, true);
        canvas->gotoParentRow(row);
    }
}

void FindWindow::jumpToStep(int n)
{
    OutlineWindow& w = main();
    const int page = w.TabsPanel->currentIndex();
    const bool powerView = page == OutlinePages::powerView;
    // n is a zero-based row: with 10 steps 0 to 9 pass, and a typed 0 arrives as -1, which neither
    // branch accepts.
    if (n >= 0 && n <= w.OutlineList->ListCount() - 1) {
        if ((page == OutlinePages::script || page == OutlinePages::cards) &&
            w.scriptPage().ScriptField->FullContentMode) {
            // In full content mode the row is found by the number in column 3, not by position: n
            // 4 looks for the scene numbered 5. If no scene has it, nothing moves.
            Listbox& scenes = *w.scriptPage().sceneListPanel().SceneList;
            for (int row = 0; row < scenes.ListCount(); ++row)
                if (NumberText::val(scenes.Cell(row, 3)) == n + 1) {
                    scenes.setListIndex(row);
                    return;
                }
            return;
        }
        // ChangeSignal is raised only when the selection really moves.
        if (n != w.OutlineList->ListIndex()) {
            w.ChangeSignal = true;
            w.OutlineList->setListIndex(n);
        }
        if (powerView)
            showPowerViewRow(n);
    } else if (powerView && !Methods::PVUserView && n >= 0 && n <= w.ReferenceList->ListCount() - 1) {
        // Reached when the row lies past the end of the outline list but still within the
        // reference list; the outline's selection stays as it is.
        showPowerViewRow(n);
    }
}

void FindWindow::jumpTo(int value)
{
    withTrail("FindWindow.jumpTo", [&] {
        if (GotoStepRadioButton->isChecked())
            jumpToStep(value);
        else if (field && value > 0)
            field->gotoPage(value);
    });
}

void FindWindow::GotoButton_Action()
{
    const int value = NumberText::toInt32(NumberText::val(GotoMenu->currentText()));
    // A 5 becomes row 4 for steps and stays 5 for pages.
    jumpTo(GotoStepRadioButton->isChecked() ? value - 1 : value);
}

// Only a chosen entry jumps: typing in the box waits for Return or the button.
void FindWindow::GotoMenu_Activated()
{
    if (!settingIndex)
        GotoButton_Action();
}

void FindWindow::gotoHelpTags()
{
    const bool steps = GotoStepRadioButton->isChecked();
    GotoButton->setToolTip(steps ? QStringLiteral("Goto Step") : QStringLiteral("Goto Page"));
    GotoMenu->setToolTip(steps ? QStringLiteral("Select Step Number") : QStringLiteral("Select Page Number"));
}
