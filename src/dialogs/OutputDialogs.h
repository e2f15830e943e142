#pragma once

#include "mainwindow/OutputDialogsHost.h"

// The print and export wizards, the spotlight window and the print preview, as the main window opens them.
class OutputDialogs final : public OutputDialogsHost
{
public:
    void showPrintWindow() override;
    void showExportWindow() override;
    void showPreviewZoom() override;
    void showSpotlightWindow() override;
    void parseSpotlightWindow() override;
    void parseExportSpotlight() override;
    void parsePrintSpotlight() override;
};
