#pragma once

// What the main window asks of the dialogs layer above it for output: the print and export wizards, the
// spotlight window and the print preview's zoom box.
class OutputDialogsHost
{
public:
    static constexpr const char* interfaceName = "OutputDialogsHost";
    virtual ~OutputDialogsHost() = default;

    // "PrintWindow.showModal": the print wizard.
    virtual void showPrintWindow() = 0;
    // "ExportWindow.showModal": the export wizard.
    virtual void showExportWindow() = 0;
    // "PreviewWindow.showZoom": the open print preview's zoom box follows its update.
    virtual void showPreviewZoom() = 0;
    // "SpotlightWindow.show": the spotlight window.
    virtual void showSpotlightWindow() = 0;
    // "SpotlightWindow.parseScript": the spotlight window collects the script's dialogue and shows it.
    virtual void parseSpotlightWindow() = 0;
    // "ExportWindow.parseScript": the export wizard's spotlight page collects and shows.
    virtual void parseExportSpotlight() = 0;
    // "PrintWindow.parseScript": the print wizard's spotlight page collects and shows.
    virtual void parsePrintSpotlight() = 0;
};
