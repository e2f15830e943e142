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
    anchors.place(TabsPanel, QRect(TabsPanel->pos(), QSize(TabsPanel->width(), 421)));
    anchors.place(ListPanel, QRect(ListPanel->pos(), QSize(ListPanel->width(), 421)));
    anchors.place(StatusBar, QRect(0, 500, 780, 25));
    anchors.addLocks(StatusBar, Lock::Left | Lock::Bottom);
    // The pages take the panels' new height before their controls measure their distances.
    anchors.apply(contentArea());
    const auto lockBottoms = [&anchors](std::initializer_list<QWidget*> controls) {
        for (QWidget* control : controls)
            anchors.lockBottom(control);
    };
    const ScriptPage& script = *mScriptPage;
    Listbox* const sceneList = script.sceneListPanel().SceneList;
    lockBottoms(
        {SceneField, OutlineScrollbar, script.ScriptField, script.ScripthScrollbar, script.ScriptvScrollbar});
    lockBottoms({SpiralCanvas,  NotesField,     EdgeCanvas,    NotesScrollbar, mZeruDezeriPanel->FactorCanvas,
                 mReferencePanel->RefCanvasLeft, mReferencePanel->RefCanvasRight, mReferencePanel->RefSceneField, mReferencePanel->RefhScrollbar,  mReferencePanel->RefvScrollbar,
                 mReferencePanel->LibraryList,   mPowerViewPanel->PVCanvas,       mPowerViewPanel->PVScrollbar,   mStepCardsPanel->CardCanvas,     mStepCardsPanel->cardScrollbar,
                 mStoryTaskPanel->STHolesCanvas, mStoryTaskPanel->STInfoField,    mStoryTaskPanel->STScrollbar,   mTitlePagePanel->TPField,        mTitlePagePanel->TPhScrollbar,
                 mTitlePagePanel->TPvScrollbar,  OutlineList,    ReferenceList, PVListbox,      STList,
                 sceneList});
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
    mControlsSet = true;
    mCharacterPanel->setCharFields();
}
