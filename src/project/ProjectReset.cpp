/*
 * Puts the window's panels and the program-wide Methods state back to those of an empty project,
 * one area per function. The functions do not call one another and report nothing back, so the
 * caller picks the steps and their order. Dictionaries and open-window flags live in Methods,
 * while fields, indexes and toolbars belong to the window's panels.
 */
#include "project/ProjectReset.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SpellingHost.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "project/MethodsDocumentSettings.h"

namespace ProjectReset {

void closeSearchWindows(OutlineWindow& window)
{
    if (Methods::FindOpen)
        window.upperLayers().find().close();
    if (Methods::SpellOpen)
        window.upperLayers().spelling().closeSpellCheckWindow();
    if (Methods::thesOpen)
        window.upperLayers().spelling().closeThesWindow();
}

// The loop dereferences every pointer unchecked, so the panels must have built their fields before
// this runs. A new text field has to join this list to be emptied.
void emptyFields(OutlineWindow& window)
{
    for (CanvasField* field :
         {window.stepFields().TitleField, window.stepFields().SceneField, window.scriptPage().ScriptField,
          window.stepFields().NotesField, window.characterPanel().CharacterField1,
          window.characterPanel().CharacterField2, window.characterPanel().CharacterField3,
          window.characterPanel().CharacterField4, window.storyTaskPanel().STTitleField,
          window.storyTaskPanel().STInfoField})
        field->reset();
}

void resetPowerView(OutlineWindow& window)
{
    SmartSearch::resetSmartSearch(window);
    window.powerViewPanel().PVCanvas->setTextSize(
        App::instance().prefs().GetInteger(QStringLiteral("PVFontSize")), false);
    Methods::PVUserView = true;
    // Both views are reset, whichever was showing, so that neither keeps content of the project
    // being left.
    Methods::resetPV(QStringLiteral("User"));
    Methods::resetPV(QStringLiteral("Reference"));
    window.powerViewPanel().PVCanvas->setView(0, false);
    window.powerViewPanel().setPVStructure(QStringLiteral("default"));
}

void resetDocumentSettings(OutlineWindow& window)
{
    Methods::resetMargins(window);
    Methods::resetElements(window);
    Methods::resetHeaderFooter(window);
    Methods::resetMoreContinued(window);
    Methods::resetSceneNumbering(window, false);
}

// The indexes go back to 0 along with the dictionaries, so that neither still points at a
// character just cleared. The four character fields are left to emptyFields.
void resetCharacterState(OutlineWindow& window)
{
    Methods::charDict.Clear();
    Methods::newCharDict.Clear();
    window.characterPanel().CurrentStepCharacterIndex = 0;
    window.characterPanel().CurrentCharacterIndex = 0;
    window.characterPanel().characterToolbar->EnableButton(QStringLiteral("editChar"), false, true);
    window.characterPanel().characterToolbar->EnableButton(QStringLiteral("deleteChar"), false, true);
}

} // namespace ProjectReset
