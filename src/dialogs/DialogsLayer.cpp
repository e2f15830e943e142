/*
 * Gives the layers below the means to reach the dialogs. Four hosts receive a factory that makes a
 * fresh host object for a window, and two of those factories pass the window on to the object they
 * build. Three further hooks receive one ready-made link object each, whose ownership moves with
 * its unique_ptr.
 */
#include "dialogs/DialogsLayer.h"

#include "dialogs/DialogWindows.h"
#include "dialogs/OutputDialogs.h"
#include "dialogs/find/FindDialog.h"
#include "dialogs/output/OutputDesktopLink.h"
#include "dialogs/output/ScriptPageSetupLink.h"
#include "dialogs/spelling/SpellingWindows.h"
#include "dialogs/spelling/SpellingWindowsLink.h"
#include "formats/import/ImportModule.h"
#include "mainwindow/UpperLayers.h"

void DialogsLayer::install()
{
    // The local static runs the lambda on the first call alone, so later calls register nothing
    // twice.
    static const bool installed = [] {
        UpperLayers::provide<DialogsHost>(
            [](OutlineWindow& window) { return std::make_unique<DialogWindows>(window); });
        UpperLayers::provide<OutputDialogsHost>(
            [](OutlineWindow&) { return std::make_unique<OutputDialogs>(); });
        UpperLayers::provide<FindHost>(
            [](OutlineWindow& window) { return std::make_unique<FindDialog>(window); });
        UpperLayers::provide<SpellingHost>(
            [](OutlineWindow&) { return std::make_unique<SpellingWindows>(); });
        SpellingWindowsHost::install(std::make_unique<SpellingWindowsLink>());
        PageSetupHost::install(std::make_unique<ScriptPageSetupLink>());
        OutputDesktop::install(std::make_unique<OutputDesktopLink>());
        // The import dialog's previews read lines with the importer's classifier.
        ImportModule::installClassifier();
        return true;
    }();
    Q_UNUSED(installed);
}
