/*
 * Opens the program's dialogs on behalf of a main window. Most calls fetch a dialog's shared
 * instance and hand it to Methods::showWindow; the others prepare or finish a dialog first, or
 * pass template work on to free-standing routines. The dialogs hold their own state, and the only
 * thing kept here is the main window, which the word count reads.
 */
#include "dialogs/DialogWindows.h"

#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "dialogs/autocomplete/ACWindow.h"
#include "dialogs/cards/CardWindow.h"
#include "dialogs/elements/ElementWindow.h"
#include "dialogs/headerfooter/HFWindow.h"
#include "dialogs/import/ImportWindow.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "dialogs/pagelayout/MoreWindow.h"
#include "dialogs/project/ProjectWindow.h"
#include "dialogs/structure/MethodsStructure.h"
#include "dialogs/structure/StructureEditor.h"
#include "dialogs/support/SupportWindow.h"
#include "dialogs/tips/TipWindow.h"
#include "dialogs/tour/GettingStartedWindow.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "dialogs/wordcount/WordCountWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WordStatistics.h"
#include "platform/FailureTrail.h"

void DialogWindows::showElementWindow()
{
    Methods::showWindow(&ElementWindow::instance(), true);
}

void DialogWindows::showACWindow()
{
    Methods::showWindow(&ACWindow::instance(), true);
}

void DialogWindows::showCharacterWindow()
{
    Methods::showWindow(&CharacterWindow::instance(), true);
}

void DialogWindows::closeSavedCharacterWindow()
{
    // Asked before instance(), so that a wizard that is not open is left alone and the call does
    // nothing.
    if (!CharacterWindow::isOpen())
        return;
    CharacterWindow& wizard = CharacterWindow::instance();
    // The flag is set first so that it already holds while endWindow() runs.
    wizard.closingWindow = true;
    wizard.endWindow();
}

void DialogWindows::keepCharacterChanges()
{
    // Without an open wizard there are no changes to keep, and instance() is not reached.
    if (CharacterWindow::isOpen())
        CharacterWindow::instance().keepChanges();
}

void DialogWindows::showLayoutWindow()
{
    Methods::showWindow(&LayoutWindow::instance(), true);
}

void DialogWindows::showMoreWindow()
{
    Methods::showWindow(&MoreWindow::instance(), true);
}

void DialogWindows::showHFWindow()
{
    Methods::showWindow(&HFWindow::instance(), true);
}

void DialogWindows::showCardWindow()
{
    CardWindow& dialog = CardWindow::instance();
    // The opening step is run by hand on each call, before the window is shown, which the other
    // dialogs here do not need.
    dialog.Event_Open();
    Methods::showWindow(&dialog, true);
}

void DialogWindows::showProjectWindow()
{
    Methods::showWindow(&ProjectWindow::instance(), true);
}

void DialogWindows::showSupportWindow()
{
    Methods::showWindow(&SupportWindow::instance(), true);
}

void DialogWindows::showImportWindow()
{
    Methods::showWindow(&ImportWindow::instance(), true);
}

void DialogWindows::wordStats()
{
    withTrail("OutlineWindow.wordStats", [&] {
        WordCountWindow& table = WordCountWindow::instance();
        // The statistics are collected anew on each call and filled in before the window is shown,
        // so the table does not appear with earlier counts.
        table.fill(WordStatisticsCount::collect(mWindow));
        Methods::showWindow(&table, true);
    });
}

void DialogWindows::showTipWindow()
{
    // With no tips loaded the command does nothing, and the tip window's instance is not
    // requested.
    if (!Methods::tipArray.isEmpty())
        Methods::showWindow(&TipWindow::instance(), true);
}

QString DialogWindows::loadTemplate(const QString& path)
{
    // The Methods:: qualifier matters here and in saveTemplate: without it the name would find
    // this member, which would call itself without end.
    return Methods::loadTemplate(path);
}

void DialogWindows::saveTemplate(const QString& structure)
{
    Methods::saveTemplate(structure);
}

void DialogWindows::newTemplate()
{
    // Both template commands share one editor call; false stands for a new template and true for
    // editing.
    openStructureEditor(false);
}

void DialogWindows::editTemplate()
{
    openStructureEditor(true);
}

void DialogWindows::showGettingStarted()
{
    // The one window here shown with false as the second argument; the others pass true.
    Methods::showWindow(&GettingStartedWindow::instance(), false);
}
