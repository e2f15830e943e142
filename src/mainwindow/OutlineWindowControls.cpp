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

namespace {

const QString smartSearch = QStringLiteral("SmartSearch");

} // namespace

// What the reference fields and the card views ask for while they open: their scroll bars, and the
// reference fields' own menu entry.
void OutlineWindow::handCompanions()
{
    connect(RefTitleField, &CanvasField::SetControls, this,
            [this] { RefTitleField->CustomMenu.append(smartSearch); });
    connect(RefSceneField, &CanvasField::SetControls, this, [this] {
        RefSceneField->myVerticalScrollbar = RefvScrollbar;
        RefSceneField->myHorizontalScrollbar = RefhScrollbar;
        RefSceneField->CustomMenu.append(smartSearch);
    });
    connect(PVCanvas, &ListCanvas::setControls, this, [this] { PVCanvas->myScrollbar = PVScrollbar; });
    connect(CardCanvas, &DragCanvas::setControls, this, [this] { CardCanvas->myScrollbar = cardScrollbar; });
}

void OutlineWindow::setControls()
{
    mAnchors.place(TabsPanel, QRect(TabsPanel->pos(), QSize(TabsPanel->width(), 421)));
    mAnchors.place(ListPanel, QRect(ListPanel->pos(), QSize(ListPanel->width(), 421)));
    mAnchors.place(StatusBar, QRect(0, 500, 780, 25));
    mAnchors.addLocks(StatusBar, Lock::Left | Lock::Bottom);
    // The pages take the panels' new height before their controls measure their distances.
    mAnchors.apply(mContent);
    for (QWidget* control : std::initializer_list<QWidget*>{
             SceneField,     OutlineScrollbar, ScriptField,   ScripthScrollbar, ScriptvScrollbar,
             SpiralCanvas,   NotesField,       EdgeCanvas,    NotesScrollbar,   StepCharacterList,
             CharCanvas1,    charCanvas6,      charCanvas7,   FactorCanvas,     RefCanvasLeft,
             RefCanvasRight, RefSceneField,    RefhScrollbar, RefvScrollbar,    LibraryList,
             PVCanvas,       PVScrollbar,      CardCanvas,    cardScrollbar,    STHolesCanvas,
             STInfoField,    STScrollbar,      TPField,       TPhScrollbar,     TPvScrollbar,
             OutlineList,    ReferenceList,    PVListbox,     STList,           SceneList})
        mAnchors.lockBottom(control);
    mControlsSet = true;
    setCharFields();
}
