/*
 * Passes requests from the layers below on to the attached OutlineWindow. The pointer to that
 * window is one static shared by the whole class, which is why attach and detach need no instance.
 * Each service reads the pointer afresh when called and answers false, null, an empty string or
 * nothing at all when it is null. The class doesn't own the window, so the window has to detach
 * before it is gone.
 */
#include "mainwindow/MainWindowServicesLink.h"

#include "app/MethodsStatus.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "mainwindow/powerview/PowerViewMenu.h"

// The latest window wins: an earlier one is replaced and not remembered.
void MainWindowServicesLink::attach(OutlineWindow* window)
{
    attached() = window;
}

// Clears the pointer only if it still names this window. If A attaches and then B, detaching A
// leaves B in place; detaching B then leaves none, not A.
void MainWindowServicesLink::detach(const OutlineWindow* window)
{
    if (attached() == window)
        attached() = nullptr;
}

bool MainWindowServicesLink::isMainWindow(const QWidget* window) const
{
    // The null test matters when the caller passes null while no window is attached: comparing
    // alone would find the two equal and answer true.
    const OutlineWindow* mainWindow = attached();
    return mainWindow && window == mainWindow;
}

UndoableListbox* MainWindowServicesLink::CharacterList() const
{
    const OutlineWindow* window = attached();
    return window ? window->characterPanel().CharacterList : nullptr;
}

QString MainWindowServicesLink::userStructure() const
{
    // An empty string can mean either no window or a window whose structure is empty; callers
    // can't tell the two apart.
    const OutlineWindow* window = attached();
    return window ? window->powerViewPanel().userStructure : QString();
}

void MainWindowServicesLink::setActiveField(int field)
{
    // Only records the number; no focus is moved here.
    if (OutlineWindow* window = attached())
        window->ActiveField = field;
}

void MainWindowServicesLink::focusCharacterField1()
{
    if (OutlineWindow* window = attached())
        window->characterPanel().CharacterField1->setFocus();
}

void MainWindowServicesLink::refreshMenus()
{
    if (OutlineWindow* window = attached())
        window->commandSurface().refreshMenus();
}

void MainWindowServicesLink::setCharCanvas()
{
    if (OutlineWindow* window = attached())
        window->characterPanel().setCharCanvas();
}

void MainWindowServicesLink::setStepChar(const QString& key)
{
    if (OutlineWindow* window = attached())
        window->characterPanel().setStepChar(key);
}

void MainWindowServicesLink::SaveData()
{
    if (OutlineWindow* window = attached())
        window->SaveData();
}

void MainWindowServicesLink::setFieldsData(bool powerViewLoaded, bool setCard)
{
    if (OutlineWindow* window = attached())
        window->setFieldsData(powerViewLoaded, setCard);
}

void MainWindowServicesLink::resetFieldsData()
{
    if (OutlineWindow* window = attached())
        window->resetFieldsData();
}

void MainWindowServicesLink::setStepCanvas(int step)
{
    if (OutlineWindow* window = attached())
        window->stepFields().setStepCanvas(step);
}

void MainWindowServicesLink::setFieldFocus()
{
    if (OutlineWindow* window = attached())
        window->setFieldFocus();
}

void MainWindowServicesLink::UpdateListbox()
{
    if (OutlineWindow* window = attached())
        window->outlineSteps().UpdateListbox();
}

void MainWindowServicesLink::updateSlider()
{
    if (OutlineWindow* window = attached())
        window->updateSlider();
}

void MainWindowServicesLink::generateFactorGraph()
{
    if (OutlineWindow* window = attached())
        window->generateFactorGraph();
}

void MainWindowServicesLink::setFactorKey(int factor)
{
    if (OutlineWindow* window = attached())
        window->setFactorKey(factor);
}

void MainWindowServicesLink::setPVStructure(const QString& structure)
{
    if (OutlineWindow* window = attached())
        window->powerViewPanel().setPVStructure(structure);
}

void MainWindowServicesLink::setPVCanvasColors()
{
    if (OutlineWindow* window = attached())
        window->powerViewPanel().PVCanvas->setColors();
}

void MainWindowServicesLink::setCardCanvasColors()
{
    if (OutlineWindow* window = attached())
        window->stepCardsPanel().CardCanvas->setColors();
}

void MainWindowServicesLink::collapsePV()
{
    if (OutlineWindow* window = attached())
        PowerViewMenu::collapsePV(*window);
}

void MainWindowServicesLink::resumeSpellCheck()
{
    if (OutlineWindow* window = attached())
        window->upperLayers().spelling().resumeSpellCheck();
}

// The status bar is the application's, but it stands for the main window's progress: with no window,
// there is nothing to show.
void MainWindowServicesLink::ShowStatusBar(bool rebuild)
{
    if (attached())
        Methods::ShowStatusBar(rebuild);
}

void MainWindowServicesLink::setScriptMode(bool userSwitch, bool showView, bool joinSteps, bool resetCaret,
                                           bool caretInStep, bool leaveFullScript, int page)
{
    // Five flags of the same type are passed by position, so two swapped arguments would still
    // compile. Keep this order in step with the declaration and with ScriptPage's parameters.
    if (OutlineWindow* window = attached())
        window->scriptPage().setScriptMode(userSwitch, showView, joinSteps, resetCaret, caretInStep,
                                           leaveFullScript, page);
}

void MainWindowServicesLink::replayScriptModeChange(int page)
{
    if (OutlineWindow* window = attached())
        window->scriptPage().replayScriptModeChange(page);
}

// Returned by reference so that attach and detach can write through it. Being local to the
// function, the pointer is ready on first use, whatever the order in which other statics are
// initialised.
OutlineWindow*& MainWindowServicesLink::attached()
{
    static OutlineWindow* window = nullptr;
    return window;
}
