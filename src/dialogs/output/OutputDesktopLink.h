#pragma once

#include "output/OutputDesktop.h"

// The system's print and save dialogs and its opener, for the print and export runs the wizards start.
class OutputDesktopLink final : public OutputDesktop
{
public:
    std::unique_ptr<PrintPage> runPrintDialog(QWidget* parent) override;
    QString chooseSaveFile(const QString& title, const QString& folder, const QString& suggested,
                           const QString& filter) override;
    void openExportedFile(const QString& path, DesktopOpener::Outcome outcome) override;
};
