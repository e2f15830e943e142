#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsHelp.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/Canvas.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QResizeEvent>
#include <QStackedWidget>

#include <cmath>

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

constexpr int libraryPage = 6;
constexpr int powerViewPage = 7;
constexpr int relaidPages[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10};

} // namespace

void OutlineWindow::resizeEvent(QResizeEvent* event)
{
    UndoWindow::resizeEvent(event);
    if (!mControlsSet)
        return;
    Event_Resizing();
    mResizedTimer->setMode(WindowTimer::Mode::Single);
}

void OutlineWindow::Event_Resizing()
{
    mCharacterPanel->setCharFields();
    resizeFields();
    setFocus();
    setListBoxes();
    scriptPage().updateZoom(false, false);
    if (Methods::HelpOpen)
        Methods::showHelp(Methods::zuzodIvudText);
}

void OutlineWindow::Event_Resized()
{
    if (!prefs().GetBoolean(QStringLiteral("maximized")))
        storeWindowSettings();
    if (WindowSplitter1->Position() < 1 || mPanelSplitter->dockSplitterLeft)
        WindowSplitter1->setPosition(1);
    mPanelSplitter->dockSplitterLeft = false;
    mCharacterPanel->setCharFields();
    resizeFields();
    setFieldFocus();
    setListBoxes();
    scriptPage().updateZoom(false, false);
    if (Methods::HelpOpen)
        Methods::showHelp(Methods::zuzodIvudText);
    checkControls();
}

// Only the page on show is laid out again now (a field's layout wraps its whole text); the others wait
// until they are shown.
void OutlineWindow::resizeFields()
{
    const int shown = TabsPanel->currentIndex();
    relayPage(shown);
    resizeDict.emplace();
    for (int page : relaidPages)
        resizeDict->insert(page, page == shown);
}

void OutlineWindow::relayPage(int page)
{
    const auto fields = [](std::initializer_list<CanvasField*> list) {
        for (CanvasField* field : list)
            field->Resize();
    };
    switch (page) {
    case 0:
        fields({mStepFields->TitleField, mStepFields->SceneField});
        break;
    case 1:
        fields({scriptPage().ScriptField});
        break;
    case 2:
        fields({mStepFields->NotesField});
        break;
    case 3:
        for (CanvasField* field : mCharacterPanel->answerFields())
            field->Resize();
        characterPanel().setCharCanvas();
        break;
    case 4:
        generateFactorGraph();
        break;
    case 5:
        fields({mReferencePanel->RefTitleField, mReferencePanel->RefSceneField});
        break;
    case 7:
        mPowerViewPanel->PVCanvas->resize();
        break;
    case 8:
        mStepCardsPanel->CardCanvas->resize();
        break;
    case 9:
        fields({mStoryTaskPanel->STTitleField, mStoryTaskPanel->STInfoField});
        break;
    case 10:
        fields({mTitlePagePanel->TPField});
        break;
    default:
        break;
    }
}

void OutlineWindow::checkResize()
{
    const int shown = TabsPanel->currentIndex();
    if (!resizeDict || shown == libraryPage || !resizeDict->contains(shown) || resizeDict->value(shown))
        return;
    relayPage(shown);
    // PowerView is laid out at each showing until a resize finds it on show.
    resizeDict->insert(shown, shown != powerViewPage);
}

// Each list brings its selected row near the bottom of its rows and widens its title column.
void OutlineWindow::setListBoxes()
{
    const double rowHeight = OutlineList->rowheight;
    const std::pair<Listbox*, int> lists[] = {{OutlineList, 2},
                                              {ReferenceList, 2},
                                              {scriptPage().sceneListPanel().SceneList, 2},
                                              {mReferencePanel->LibraryList, 3},
                                              {STList, 3},
                                              {PVListbox, 3}};
    for (const auto& [list, k] : lists) {
        if (!list || list->ListCount() == 0)
            continue;
        if (rowHeight > 0) {
            const double top = std::trunc((list->ListIndex() + k) - list->height() / rowHeight);
            list->setScrollPosition(std::clamp(static_cast<int>(top), 0, list->ListCount() - 1));
        }
        if (list == scriptPage().sceneListPanel().SceneList)
            setColumnWidth(*scriptPage().sceneListPanel().SceneList, 2, QStringLiteral("*"));
        else if (list == OutlineList || list == ReferenceList || list == STList)
            // Kept in the list's widths text: a width set on the column alone would give way to the
            // designed one as soon as the list's scroll bar shows.
            setColumnWidth(*list, 1, QString::number(list->width()));
    }
}

// The panel repair is for Windows alone.
void OutlineWindow::checkControls() {}
