/*
 * Registers the export functions in the services registry under text names, so that an export can
 * be started by its name. The table pairs names with functions, and installExportWriters, which
 * must run before the first lookup, enters them one by one.
 */
#include "mainwindow/OutlineWindow.h"

#include "output/ExportModule.h"

namespace {

// Both members are bare pointers, to a string literal and to a function, so an entry stays valid
// for the whole run and owns nothing.
struct ExportWriter
{
    const char* service;
    void (*writer)();
};

// The names are the lookup keys, and the compiler does not compare them with the functions: a
// misspelt name still builds but is registered under the wrong key.
const ExportWriter exportWriters[] = {
    {"ExportModule.exportOutlineTXT", ExportModule::exportOutlineTXT},
    {"ExportModule.exportOutlineHTML", ExportModule::exportOutlineHTML},
    {"ExportModule.exportTasksTXT", ExportModule::exportTasksTXT},
    {"ExportModule.exportTasksHTML", ExportModule::exportTasksHTML},
    {"ExportModule.exportProfileTXT", ExportModule::exportProfileTXT},
    {"ExportModule.exportProfileHTML", ExportModule::exportProfileHTML},
    {"ExportModule.exportArcTXT", ExportModule::exportArcTXT},
    {"ExportModule.exportArcHTML", ExportModule::exportArcHTML},
    {"ExportModule.exportScriptSEX", ExportModule::exportScriptSEX},
    {"ExportModule.exportOutlineRTF", ExportModule::exportOutlineRTF},
    {"ExportModule.exportTasksRTF", ExportModule::exportTasksRTF},
    {"ExportModule.exportProfileRTF", ExportModule::exportProfileRTF},
    {"ExportModule.exportArcRTF", ExportModule::exportArcRTF},
    {"ExportModule.exportOutlinePDF", ExportModule::exportOutlinePDF},
    {"ExportModule.exportTasksPDF", ExportModule::exportTasksPDF},
    {"ExportModule.exportProfilePDF", ExportModule::exportProfilePDF},
    {"ExportModule.exportArcPDF", ExportModule::exportArcPDF},
    {"ExportModule.exportScriptFDX", ExportModule::exportScriptFDX},
    {"ExportModule.exportSpotlightTXT", ExportModule::exportSpotlightTXT},
    {"ExportModule.exportSpotlightRTF", ExportModule::exportSpotlightRTF},
    {"ExportModule.exportSpotlightHTML", ExportModule::exportSpotlightHTML},
    {"ExportModule.exportSpotlightPDF", ExportModule::exportSpotlightPDF},
};

} // namespace

void OutlineWindow::installExportWriters()
{
    // The writers take no arguments and return nothing, which the void type and the std::function
    // signature must match; a function with parameters cannot go into this table.
    for (const ExportWriter& entry : exportWriters)
        services.set<void>(QLatin1String(entry.service), std::function<void()>(entry.writer));
}
