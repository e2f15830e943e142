#include "controls/DragCanvas.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/SymbolPaletteLink.h"
#include "mainwindow/powerview/PowerViewMenu.h"

#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "controls/KillerToolBar.h"
#include "controls/PanelTabClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "platform/NumberText.h"
#include "platform/WindowSplitter.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QComboBox>
#include <QStackedWidget>

namespace {

bool oneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// The page the tab panel shows now.
int shownPage(const OutlineWindow& w)
{
    return w.TabsPanel->currentIndex();
}

// A title field takes the focus when it is empty and its companion holds no selection, when it holds the
// selection itself, or when it had the focus last.
bool titleTakesFocus(const CanvasField& title, const CanvasField& companion, int activeField, int code)
{
    return (title.Text().isEmpty() && !companion.TextSelected) || title.TextSelected || activeField == code;
}

} // namespace

// Shows a list of the list column; the list panel's own handler must not take it for the user's choice.
// The status bar's labels: on the characters page a step to go to, on the script and cards pages the
// mode.
void OutlineWindow::StatusBar_MouseClick(const QString& label)
{
    const int page = shownPage(*this);
    if (page == OutlinePages::characters) {
        QString number = label;
        for (const QLatin1String prefix : {QLatin1String("Last in Step "), QLatin1String("Next in Step ")})
            if (const qsizetype at = number.indexOf(prefix); at >= 0)
                number.remove(at, prefix.size());
        const int step = static_cast<int>(val(number));
        if (step >= 1 && step <= OutlineList->ListCount()) {
            SaveData();
            ChangeSignal = true;
            OutlineList->setListIndex(step - 1);
        }
        return;
    }
    if ((page == OutlinePages::script || page == OutlinePages::cards) && Methods::Controls)
        mScriptPage->offerModeMenu(page, label);
}

void OutlineWindow::showListPage(int list)
{
    PanelChange = true;
    ListPanel->setCurrentIndex(list);
    PanelChange = false;
}

void OutlineWindow::switchListView()
{
    ListPanel->setCurrentIndex(ListPanel->currentIndex() == OutlinePages::stepList
                                   ? OutlinePages::referenceList
                                   : OutlinePages::stepList);
    if (width() - 25 < WindowSplitter1->Position())
        WindowSplitter1->setPosition(width() - 229);
}

// The page switch: everything around the pages follows the page now shown. Each step reads the page
// anew, since a list change can switch the page again inside this one.
void OutlineWindow::TabsPanel_Change()
{
    // The script is handed to the steps as the writer leaves its page, whether or not the field saw the
    // keyboard go: the pages shown next read and change the steps. A project being read or made has rows
    // the field never held.
    if (lastTabIndex == OutlinePages::script && shownPage(*this) != OutlinePages::script &&
        !Methods::ProcessingData)
        stepRecord().storeScriptField();
    followToolWindows();
    refreshShownPage();
    mTitlePagePanel->followTitlePage();
    followListPanel();
    enableFormatMenus();
    const auto page = [this] { return shownPage(*this); };
    mCommandSurface->panelToolbar->setTab(page());
    mCommandSurface->ZoomMenu->setCurrentText(mCommandSurface->lastZoom);
    if (auto* console = bottomToolbar)
        console->Update();
    if (!Methods::ProcessingData)
        setPageFocus(page());
    if (page() != OutlinePages::titlePage && WindowSplitter1->x() < 200)
        WindowSplitter1->setPosition(width() - 229);

    CanvasField* working = CanvasFieldGlobals::WorkingCanvasField;
    if (working && working != mReferencePanel->RefTitleField && working != mReferencePanel->RefSceneField) {
        mCommandSurface->updateFontMenu();
    } else if (page() == OutlinePages::powerView) {
        // The size menu shows the PowerView text size; a plain walk, since input must not run here.
        const FlagGuard changing(Methods::IndexChange, true);
        for (int row = 0; row < mCommandSurface->SizeMenu->count(); ++row) {
            if (mCommandSurface->SizeMenu->itemText(row).toInt() == mPowerViewPanel->PVCanvas->TextSize) {
                mCommandSurface->SizeMenu->setCurrentIndex(row);
                break;
            }
        }
    }
    if (page() == OutlinePages::powerView)
        PowerViewMenu::createPVMenu(*this);
    else
        PowerViewMenu::closePVMenu();
    mOutlineSteps->UpdateListbox();
    checkResize();
    Methods::ShowStatusBar(true);
}

// The completion list closes on a page switch; the find, spelling and symbol windows show the new
// page's choices unless the switch asked them not to.
void OutlineWindow::followToolWindows()
{
    const int page = shownPage(*this);
    if (CanvasFieldGlobals::ACOpen && page != lastTabIndex)
        CanvasFieldGlobals::ACOff();
    if (!Methods::noWindowUpdate) {
        if (Methods::FindOpen)
            upperLayers().find().updateControls(page);
        if (Methods::SpellOpen)
            upperLayers().spelling().updateSpellControls(page);
        if (Methods::symbolOpen)
            SymbolPaletteLink::updateControls(page);
    }
    Methods::noWindowUpdate = false;
}

// A stale page takes the current step's data again; the story tasks always do.
void OutlineWindow::refreshShownPage()
{
    const auto page = [this] { return shownPage(*this); };
    const bool stale =
        Methods::setViews.contains(page()) && !Methods::setViews.value(page()) && page() != lastTabIndex;
    if (stale) {
        if (page() != OutlinePages::powerView || Methods::PVUserView)
            setFieldsData(true, true);
    } else if (page() == OutlinePages::storyTasks) {
        setFieldsData(true, true);
    } else if (page() == OutlinePages::cards && scriptPage().ScriptField->FullContentMode) {
        mStepCardsPanel->CardCanvas->drawPic();
    }
    if (page() == OutlinePages::powerView && !Methods::PVUserView && mReferencePanel->forceRefUpdate) {
        setFieldsData(Methods::setViews.value(OutlinePages::powerView), true);
        mReferencePanel->forceRefUpdate = false;
    }
    lastTabIndex = page();
}

// The list panel shows the list that goes with the page: the tasks, the PowerView sections, the scenes
// of the full script, or back to the steps.
void OutlineWindow::followListPanel()
{
    const auto page = [this] { return shownPage(*this); };
    const bool fullScript = scriptPage().ScriptField->FullContentMode;
    const int list = ListPanel->currentIndex();
    if (page() == OutlinePages::storyTasks && list != OutlinePages::storyTaskList)
        showListPage(OutlinePages::storyTaskList);
    else if (page() == OutlinePages::powerView && list != OutlinePages::powerViewList)
        showListPage(OutlinePages::powerViewList);
    else if (oneOf(page(), {OutlinePages::script, OutlinePages::cards}) && fullScript &&
             list != OutlinePages::sceneList)
        showListPage(OutlinePages::sceneList);
    else if (oneOf(page(), {OutlinePages::script, OutlinePages::cards}) && !fullScript &&
             list == OutlinePages::sceneList)
        showListPage(OutlinePages::stepList);
    else if (!oneOf(page(), {OutlinePages::script, OutlinePages::powerView, OutlinePages::cards,
                             OutlinePages::storyTasks}) &&
             list == OutlinePages::sceneList)
        showListPage(OutlinePages::stepList);
    if (ListPanel->currentIndex() == OutlinePages::storyTaskList && page() != OutlinePages::storyTasks)
        showListPage(LastPanel);
    else if (ListPanel->currentIndex() == OutlinePages::powerViewList && page() != OutlinePages::powerView)
        showListPage(LastPanel);
}

// The format menus and the panel's toolbars as far as the page's text takes them.
void OutlineWindow::enableFormatMenus()
{
    const int page = shownPage(*this);
    ElementMenu->setEnabled(page == OutlinePages::script && scriptPage().ScriptField->ScriptFormat);
    mCommandSurface->ZoomMenu->setEnabled(
        oneOf(page, {OutlinePages::script, OutlinePages::titlePage}) ||
        (page == OutlinePages::reference && mReferencePanel->RefScriptView));
    updatePanelToolbars(page);
    if (!oneOf(page, {OutlinePages::outline, OutlinePages::script, OutlinePages::reference,
                      OutlinePages::storyTasks, OutlinePages::titlePage, OutlinePages::notes})) {
        mCommandSurface->FontMenu->setEnabled(false);
        mCommandSurface->SizeMenu->setEnabled(page == OutlinePages::powerView);
    } else {
        mCommandSurface->FontMenu->setEnabled(true);
        mCommandSurface->SizeMenu->setEnabled(true);
    }
}

// The toolbars' buttons and the step console for the page.
void OutlineWindow::updatePanelToolbars(int page)
{
    auto* top = mCommandSurface->topToolbar;
    auto* console = bottomToolbar;
    const int list = ListPanel->currentIndex();
    if (top) {
        if (oneOf(page, {OutlinePages::factors, OutlinePages::reference, OutlinePages::library,
                         OutlinePages::powerView, OutlinePages::cards}))
            top->EnableButton(QStringLiteral("paste"), false, true);
        const bool styled = oneOf(page, {OutlinePages::outline, OutlinePages::script, OutlinePages::notes,
                                         OutlinePages::storyTasks, OutlinePages::titlePage});
        CanvasField* working = CanvasFieldGlobals::WorkingCanvasField;
        if (styled && working) {
            const std::pair<const char*, bool> styles[] = {{"bold", working->SelBold},
                                                           {"italic", working->SelItalic},
                                                           {"underline", working->SelUnderline}};
            for (const auto& [button, on] : styles)
                if (on && !top->ButtonSelected(QLatin1String(button)))
                    top->SelectButton(QLatin1String(button), true, true);
            if (QColor::fromRgb(working->SelColor) != mCommandSurface->ColorTBColor)
                mCommandSurface->setColorTB(QColor::fromRgb(working->SelColor));
        }
        for (const char* button :
             {"bold", "italic", "underline", "color", "strikeout", "left", "center", "right", "justified"})
            top->EnableButton(QLatin1String(button), styled, true);
    }

    if (oneOf(page, {OutlinePages::powerView, OutlinePages::storyTasks, OutlinePages::titlePage})) {
        mStepConsole->enableConsole(page == OutlinePages::storyTasks);
        if (console) {
            if (page == OutlinePages::storyTasks) {
                if (!console->ButtonEnabled(QStringLiteral("highlight")))
                    console->EnableButton(QStringLiteral("highlight"), true, false);
            } else {
                console->EnableButton(QStringLiteral("highlight"), false, false);
            }
            console->EnableButton(QStringLiteral("content"), false, false);
            console->EnableButton(QStringLiteral("list"), false, false);
        }
    } else {
        mStepConsole->enableConsole(true);
        if (console) {
            const bool highlightable = list == OutlinePages::stepList || list == OutlinePages::storyTaskList;
            if (console->ButtonEnabled(QStringLiteral("highlight")) != highlightable)
                console->EnableButton(QStringLiteral("highlight"), highlightable, false);
            console->EnableButton(QStringLiteral("content"), true, false);
            const bool listButton = Methods::refAvailable && list != OutlinePages::sceneList;
            console->EnableButton(QStringLiteral("list"), listButton, false);
            if (listButton && (list == OutlinePages::stepList || list == OutlinePages::referenceList))
                mStepConsole->setListIcon(
                    QLatin1String(list == OutlinePages::stepList ? "reflist" : "userlist"));
        }
    }
    if (!console)
        return;
    if (oneOf(page, {OutlinePages::reference, OutlinePages::library}) &&
        list == OutlinePages::referenceList) {
        console->EnableButton(QStringLiteral("add"), false, false);
        console->EnableButton(QStringLiteral("delete"), false, false);
    } else if (!console->ButtonEnabled(QStringLiteral("add")) &&
               oneOf(list, {OutlinePages::referenceList, OutlinePages::storyTaskList}) &&
               oneOf(page, {0, 1, 2, 3, 4, 8, 9})) {
        console->EnableButton(QStringLiteral("add"), true, false);
        console->EnableButton(QStringLiteral("delete"), true, false);
    }
}

void OutlineWindow::setPageFocus(int page)
{
    switch (page) {
    case OutlinePages::outline:
        (titleTakesFocus(*mStepFields->TitleField, *mStepFields->SceneField, ActiveField, 1)
             ? mStepFields->TitleField
             : mStepFields->SceneField)
            ->setFocus();
        break;
    case OutlinePages::script:
        scriptPage().ScriptField->setFocus();
        break;
    case OutlinePages::notes:
        mStepFields->NotesField->setFocus();
        break;
    case OutlinePages::powerView:
        mPowerViewPanel->PVCanvas->setFocus();
        break;
    case OutlinePages::cards:
        mStepCardsPanel->CardCanvas->setFocus();
        break;
    case OutlinePages::titlePage:
        mTitlePagePanel->TPField->setFocus();
        break;
    case OutlinePages::reference:
        (titleTakesFocus(*mReferencePanel->RefTitleField, *mReferencePanel->RefSceneField, ActiveField, 5)
             ? mReferencePanel->RefTitleField
             : mReferencePanel->RefSceneField)
            ->setFocus();
        break;
    case OutlinePages::storyTasks:
        (titleTakesFocus(*mStoryTaskPanel->STTitleField, *mStoryTaskPanel->STInfoField, ActiveField, 8)
             ? mStoryTaskPanel->STTitleField
             : mStoryTaskPanel->STInfoField)
            ->setFocus();
        break;
    case OutlinePages::characters: {
        const auto fields = mCharacterPanel->answerFields();
        CanvasField* chosen = mCharacterPanel->CharacterField1;
        for (int i = 0; i < 4; ++i) {
            bool othersQuiet = true;
            for (int j = 0; j < 4; ++j)
                if (j != i && (fields[j]->TextSelected || ActiveField == 10 + j))
                    othersQuiet = false;
            if ((fields[i]->Text().isEmpty() && othersQuiet) || fields[i]->TextSelected ||
                ActiveField == 10 + i) {
                chosen = fields[i];
                break;
            }
        }
        chosen->setFocus();
        break;
    }
    default:
        break; // the ZeruDezeri and library pages keep the focus where it is
    }
}
