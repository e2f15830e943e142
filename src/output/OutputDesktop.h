#pragma once

#include "output/PrintPage.h"
#include "platform/DesktopOpener.h"
#include "platform/InstalledInterface.h"

#include <QString>

#include <memory>

class QWidget;

// The desktop around a print or an export: the system print dialog, the save dialog and the opener of a
// written file. The dialogs layer, whose wizards these dialogs open over, installs its implementation
// when main() installs it.
class OutputDesktop : public InstalledInterface<OutputDesktop>
{
public:
    static constexpr const char* interfaceName = "OutputDesktop";
    virtual ~OutputDesktop() = default;

    // The printer's page the user chose in the print dialog over parent, or none when cancelled.
    virtual std::unique_ptr<PrintPage> runPrintDialog(QWidget* parent) = 0;
    // The path the user names in the save dialog, starting in folder with the suggested name and showing
    // the files the filter names; empty when cancelled.
    virtual QString chooseSaveFile(const QString& title, const QString& folder, const QString& suggested,
                                   const QString& filter) = 0;
    // Hands a written file to the desktop ("launchExport"); outcome hears whether it was opened.
    virtual void openExportedFile(const QString& path, DesktopOpener::Outcome outcome) = 0;
};
