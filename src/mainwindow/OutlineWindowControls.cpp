/*
 * Finishes the layout once the controls exist: it gives the two panels and the status bar their
 * working heights, then locks bottom edges so that the page controls follow the window's height.
 * The panels are dereferenced without a null check, so the creation steps must have run before.
 */
#include "mainwindow/OutlineWindow.h"

#include "controls/DragCanvas.h"
#include "controls/KillerToolBar.h"
#include "controls/ListCanvas.h"
#include "controls/StatusBarClass.h"
#include "controls/picCanvas.h"
#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "platform/Canvas.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

void OutlineWindow::setControls()
{
    ControlAnchors& anchors = mControls->anchors();
    // Only the height changes, position and width are kept. createFrame makes TabsPanel 435 high
    // from 79, which would reach 514; with 421 it ends at 500, where the status bar begins.
    anchors.place(TabsPanel, QRect(TabsPanel->pos(), QSize(TabsPanel->width(), 421)));
    anchors.place(ListPanel, QRect(ListPanel->pos(), QSize(ListPanel->width(), 421)));
    anchors.place(StatusBar, QRect(0, 500, 780, 25));
    // Together with the right lock from createFrame, these make the bar span the window's width
    // and stay at its bottom.
    anchors.addLocks(StatusBar, Lock::Left | Lock::Bottom);
    // The pages take the panels' new height before their controls measure their distances.
    anchors.apply(contentArea());
    // A control not passed to this helper, such as STTitleField, gets no bottom lock here.
    const auto lockBottoms = [&anchors](std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls)
            anchors.lockBottom(control);
    };
    const StepFields& steps = *mStepFields;
    lockBottoms({steps.SceneField, steps.OutlineScrollbar, steps.SpiralCanvas, steps.NotesField,
                 steps.EdgeCanvas, steps.NotesScrollbar});
    const ScriptPage& script = *mScriptPage;
    lockBottoms({script.ScriptField, script.ScripthScrollbar, script.ScriptvScrollbar,
                 mZeruDezeriPanel->FactorCanvas, OutlineList, ReferenceList, PVListbox, STList,
                 script.sceneListPanel().SceneList});
    const CharacterPanel& characters = *mCharacterPanel;
    lockBottoms({characters.StepCharacterList, characters.CharCanvas1, characters.charCanvas6,
                 characters.charCanvas7});
    const ReferencePanel& reference = *mReferencePanel;
    lockBottoms({reference.RefCanvasLeft, reference.RefCanvasRight, reference.RefSceneField,
                 reference.RefhScrollbar, reference.RefvScrollbar, reference.LibraryList});
    lockBottoms({mPowerViewPanel->PVCanvas, mPowerViewPanel->PVScrollbar, mStepCardsPanel->CardCanvas,
                 mStepCardsPanel->cardScrollbar});
    const StoryTaskPanel& tasks = *mStoryTaskPanel;
    lockBottoms({tasks.STHolesCanvas, tasks.STInfoField, tasks.STScrollbar});
    const TitlePagePanel& title = *mTitlePagePanel;
    lockBottoms({title.TPField, title.TPhScrollbar, title.TPvScrollbar});
    // From now on layoutControls also refreshes the character fields after each resize; earlier
    // resizes skip that, so the call below does it for the first time from here.
    mControlsSet = true;
    mCharacterPanel->setCharFields();
}
