/*
 * Carries an import's requests over to the main window's own controls, holding nothing but a
 * reference to the window. Formats are read from the script field at the moment of each call, and
 * rows go straight into the visible lists. The window is not owned and must outlive this object.
 */
#include "formats/import/WindowImportTarget.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsStatus.h"
#include "app/StatusBarTarget.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "undo/UndoableListbox.h"

WindowImportTarget::WindowImportTarget(OutlineWindow& window) : window(window) {}

int WindowImportTarget::alignment(int element)
{
    return window.scriptPage().ScriptField->getAlignment(element);
}

int WindowImportTarget::spaceBefore(int element)
{
    return window.scriptPage().ScriptField->getSpaceBefore(element);
}

int WindowImportTarget::lineSpacing(int element)
{
    return window.scriptPage().ScriptField->getLineSpacing(element);
}

QString WindowImportTarget::newCharacterKey()
{
    return window.characterPanel().makeKey();
}

void WindowImportTarget::addCharacterRow(const QString& name, const QString& record, const QString& key)
{
    UndoableListbox& characters = *window.characterPanel().CharacterList;
    characters.AddRow(name);
    // The new row is taken to be the last one, so its index is read after AddRow and before
    // anything else can add to the list.
    const int row = characters.ListCount() - 1;
    characters.setCell(row, 1, record);
    characters.setCell(row, 2, key);
}

int WindowImportTarget::stepCount()
{
    return window.OutlineList->ListCount();
}

void WindowImportTarget::addStepRow(const QString& label)
{
    // Starts with one empty string for each column, so the row is complete before its label is
    // set; the list needs at least one column.
    QStringList cells(window.OutlineList->ColumnCount());
    cells[0] = label;
    window.OutlineList->AddRow(cells);
}

void WindowImportTarget::setStepCell(int row, int column, const QString& text)
{
    window.OutlineList->setCell(row, column, text);
}

void WindowImportTarget::beginProgress(int maximum)
{
    Methods::ShowStatusBar(false);
    App::instance().mainWindowHost().statusBar().setMaximum(maximum);
}

void WindowImportTarget::advanceProgress()
{
    // Every call passes 1, so the maximum given to beginProgress is measured in calls.
    Methods::updateProgressBar(1);
}

void WindowImportTarget::endProgress()
{
    Methods::ShowStatusBar(true);
}
