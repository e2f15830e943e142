/*
 * Passes requests from the undo code on to one main window, so that replaying a change can refresh
 * lists, canvases and fields without knowing the window's class. The constructor publishes the
 * object as the current MainWindowServices and the destructor withdraws it. In between, calls go
 * straight to the window, its panels or program-wide helpers; the window reference is the only
 * state kept here.
 */
#include "mainwindow/OutlineWindowServices.h"

#include "app/MethodsStatus.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "mainwindow/powerview/PowerViewMenu.h"

OutlineWindowServices::OutlineWindowServices(OutlineWindow& window) : mWindow(window)
{
    // Comes last, when mWindow is already bound, so a call made right after it finds a usable
    // object.
    MainWindowServices::install(this);
}

OutlineWindowServices::~OutlineWindowServices()
{
    // If A and then B were installed, destroying A must leave B in place; clearing without the
    // test would cut B off.
    if (&MainWindowServices::current() == this)
        MainWindowServices::install(nullptr);
}

bool OutlineWindowServices::isMainWindow(const QWidget* window) const
{
    // Compares addresses only, so a null pointer simply answers false.
    return window == &mWindow;
}

UndoableListbox* OutlineWindowServices::CharacterList() const
{
    return mWindow.CharacterList;
}

QString OutlineWindowServices::userStructure() const
{
    return mWindow.userStructure;
}

void OutlineWindowServices::setActiveField(int field)
{
    mWindow.ActiveField = field;
}

void OutlineWindowServices::focusCharacterField1()
{
    mWindow.CharacterField1->setFocus();
}

void OutlineWindowServices::refreshMenus()
{
    mWindow.refreshMenus();
}

void OutlineWindowServices::setCharCanvas()
{
    mWindow.characterPanel().setCharCanvas();
}

void OutlineWindowServices::setStepChar(const QString& key)
{
    mWindow.characterPanel().setStepChar(key);
}

void OutlineWindowServices::SaveData()
{
    mWindow.SaveData();
}

void OutlineWindowServices::setFieldsData(bool powerViewLoaded, bool setCard)
{
    mWindow.setFieldsData(powerViewLoaded, setCard);
}

void OutlineWindowServices::resetFieldsData()
{
    mWindow.resetFieldsData();
}

void OutlineWindowServices::setStepCanvas(int step)
{
    mWindow.setStepCanvas(step);
}

void OutlineWindowServices::setFieldFocus()
{
    mWindow.setFieldFocus();
}

void OutlineWindowServices::UpdateListbox()
{
    mWindow.UpdateListbox();
}

void OutlineWindowServices::updateSlider()
{
    mWindow.updateSlider();
}

void OutlineWindowServices::generateFactorGraph()
{
    mWindow.generateFactorGraph();
}

void OutlineWindowServices::setFactorKey(int factor)
{
    mWindow.setFactorKey(factor);
}

void OutlineWindowServices::setPVStructure(const QString& structure)
{
    mWindow.setPVStructure(structure);
}

void OutlineWindowServices::setPVCanvasColors()
{
    mWindow.PVCanvas->setColors();
}

void OutlineWindowServices::setCardCanvasColors()
{
    mWindow.CardCanvas->setColors();
}

void OutlineWindowServices::collapsePV()
{
    PowerViewMenu::collapsePV(mWindow);
}

void OutlineWindowServices::resumeSpellCheck()
{
    mWindow.upperLayers().spelling().resumeSpellCheck();
}

void OutlineWindowServices::ShowStatusBar(bool rebuild)
{
    // Program-wide rather than per window: mWindow plays no part here.
    Methods::ShowStatusBar(rebuild);
}

void OutlineWindowServices::setScriptMode(bool userSwitch, bool showView, bool joinSteps, bool resetCaret,
                                          bool caretInStep, bool leaveFullScript, int page)
{
    // Six neighbouring bools can be swapped without a compiler error, so keep this order equal in
    // the interface and the window.
    mWindow.setScriptMode(userSwitch, showView, joinSteps, resetCaret, caretInStep, leaveFullScript, page);
}
