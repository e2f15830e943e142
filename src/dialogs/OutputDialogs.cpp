/*
 * Turns the main window's requests into calls on the print, export, spotlight and preview windows,
 * each fetched through its instance() at the moment of the call. The class keeps no state of its
 * own.
 */
#include "dialogs/OutputDialogs.h"

#include "app/MethodsWindows.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "dialogs/spotlight/SpotlightWindow.h"
#include "output/PreviewWindow.h"

void OutputDialogs::showPrintWindow()
{
    Methods::showWindow(&PrintWindow::instance(), true);
}

void OutputDialogs::showExportWindow()
{
    Methods::showWindow(&ExportWindow::instance(), true);
}

// The zoom box follows each preview update; a preview closed meanwhile has no box to write.
void OutputDialogs::showPreviewZoom()
{
    if (PreviewWindow::exists())
        PreviewWindow::instance().showZoom();
}

void OutputDialogs::showSpotlightWindow()
{
    Methods::showWindow(&SpotlightWindow::instance(), false);
}

void OutputDialogs::parseSpotlightWindow()
{
    SpotlightWindow::instance().parseScript();
}

void OutputDialogs::parseExportSpotlight()
{
    // The export window has a spotlight page of its own, apart from the SpotlightWindow that
    // parseSpotlightWindow reaches.
    ExportWindow::instance().spotlight->parseScript();
}

void OutputDialogs::parsePrintSpotlight()
{
    PrintWindow::instance().spotlight->parseScript();
}
