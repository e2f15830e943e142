#include "mainwindow/OutlineWindow.h"

#include "controls/StatusBarClass.h"
#include "controls/picCanvas.h"
#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/Canvas.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

namespace {

const QString smartSearch = QStringLiteral("SmartSearch");

} // namespace

// What each field, list and card view asks for while it opens: its scroll bars and ruler, and the
// reference fields' own menu entry.
void OutlineWindow::handCompanions()
{
    const auto scrollbars = [this](const char* handler, CanvasField* field, VerticalScrollbar* vertical,
                                   HorizontalScrollBar* horizontal) {
        handlers.set<void>(QLatin1String(handler), std::function<void()>([field, vertical, horizontal] {
                               field->myVerticalScrollbar = vertical;
                               field->myHorizontalScrollbar = horizontal;
                           }));
    };
    scrollbars("SceneField_SetControls", SceneField, OutlineScrollbar, nullptr);
    scrollbars("ScriptField_SetControls", ScriptField, ScriptvScrollbar, ScripthScrollbar);
    scrollbars("NotesField_SetControls", NotesField, NotesScrollbar, nullptr);
    scrollbars("CharacterField1_SetControls", CharacterField1, C1Scrollbar, nullptr);
    scrollbars("CharacterField2_SetControls", CharacterField2, C2Scrollbar, nullptr);
    scrollbars("CharacterField3_SetControls", CharacterField3, C3Scrollbar, nullptr);
    scrollbars("CharacterField4_SetControls", CharacterField4, C4Scrollbar, nullptr);
    scrollbars("STInfoField_SetControls", STInfoField, STScrollbar, nullptr);
    scrollbars("TPField_SetControls", TPField, TPvScrollbar, TPhScrollbar);
    handlers.set<void>(QStringLiteral("RefTitleField_SetControls"),
                       std::function<void()>([this] { RefTitleField->CustomMenu.append(smartSearch); }));
    handlers.set<void>(QStringLiteral("RefSceneField_SetControls"), std::function<void()>([this] {
                           RefSceneField->myVerticalScrollbar = RefvScrollbar;
                           RefSceneField->myHorizontalScrollbar = RefhScrollbar;
                           RefSceneField->CustomMenu.append(smartSearch);
                       }));
    handlers.set<void>(QStringLiteral("PVCanvas_setControls"),
                       std::function<void()>([this] { PVCanvas->myScrollbar = PVScrollbar; }));
    handlers.set<void>(QStringLiteral("CardCanvas_setControls"),
                       std::function<void()>([this] { CardCanvas->myScrollbar = cardScrollbar; }));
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
