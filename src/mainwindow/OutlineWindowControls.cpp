#include "mainwindow/OutlineWindow.h"

#include "controls/KTBStyleFudge.h"
#include "controls/KillerToolBar.h"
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

// What each field, list and card view asks for while it opens: its scroll bars and ruler, and the
// reference fields' own menu entry.
void OutlineWindow::handCompanions()
{
    const auto scrollbars = [this](const char* handler, CanvasField* field, VerticalScrollbar* vertical,
                                   HorizontalScrollBar* horizontal, Ruler* ruler = nullptr) {
        handlers.set<void>(QLatin1String(handler),
                           std::function<void()>([field, vertical, horizontal, ruler] {
                               field->myVerticalScrollbar = vertical;
                               field->myHorizontalScrollbar = horizontal;
                               if (ruler)
                                   field->setRuler(ruler);
                           }));
    };
    scrollbars("ScriptField_SetControls", ScriptField, ScriptvScrollbar, ScripthScrollbar, ScriptRuler);
    scrollbars("CharacterField1_SetControls", CharacterField1, C1Scrollbar, nullptr);
    scrollbars("CharacterField2_SetControls", CharacterField2, C2Scrollbar, nullptr);
    scrollbars("CharacterField3_SetControls", CharacterField3, C3Scrollbar, nullptr);
    scrollbars("CharacterField4_SetControls", CharacterField4, C4Scrollbar, nullptr);
    scrollbars("TPField_SetControls", TPField, TPvScrollbar, TPhScrollbar, TPRuler);
    handlers.set<void>(QStringLiteral("RefTitleField_SetControls"),
                       std::function<void()>([this] { RefTitleField->CustomMenu.append(smartSearch); }));
    handlers.set<void>(QStringLiteral("RefSceneField_SetControls"), std::function<void()>([this] {
                           RefSceneField->myVerticalScrollbar = RefvScrollbar;
                           RefSceneField->myHorizontalScrollbar = RefhScrollbar;
                           RefSceneField->CustomMenu.append(smartSearch);
                       }));
    for (const auto& [bar, name] :
         {std::pair{bottomToolbar, "Bottom Toolbar"}, {characterToolbar, "Character Toolbar"}}) {
        handlers.set<void>(handlerName(bar, "Open"),
                           std::function<void()>([this, toolbar = bar, title = name] {
                               setUpToolbar(toolbar, QLatin1String(title));
                           }));
    }
    handlers.set<void>(QStringLiteral("PVCanvas_setControls"),
                       std::function<void()>([this] { PVCanvas->myScrollbar = PVScrollbar; }));
    handlers.set<void>(QStringLiteral("CardCanvas_setControls"),
                       std::function<void()>([this] { CardCanvas->myScrollbar = cardScrollbar; }));
}

// The least set-up of a toolbar: its name, its place, a drawing style of its own and preference mode. The
// buttons come with the commands they carry out.
void OutlineWindow::setUpToolbar(KillerToolBar* toolbar, const QString& name)
{
    toolbarStyle = std::make_shared<KTBStyleFudge>();
    const QRect place = toolbar->geometry();
    toolbar->Setup(name, place.x(), place.y(), place.width(), place.height(), false, toolbarStyle, 2, true,
                   16);
    // The window's layout keeps the bar at its own rectangle, whatever height the bar worked out.
    toolbar->setGeometry(place);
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
