#include "mainwindow/OutlineWindow.h"

#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/cards/StepCards.h"
#include "mainwindow/powerview/PowerViewMenu.h"
#include "mainwindow/powerview/PowerViewStructureStore.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "mainwindow/tasks/StoryTasks.h"
#include "undo/UndoableListbox.h"

// The PowerView page's parts and its band colours from the structure.
void OutlineWindow::installPowerView()
{
    // The structure store, the cards and the story tasks.
    installPowerViewStructure(*this);
    installPowerViewViews(*this);
    installStepCards(*this);
    installStoryTasks(*this);

    PVCanvas->colorOf = [this](int step) {
        return Methods::getPVColor(*PVListbox, step);
    };
}
