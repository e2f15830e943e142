/*
 * Connects print and export runs to Qt's print and save dialogs and to the desktop opener.
 */
#include "dialogs/output/OutputDesktopLink.h"

#include "output/PageSetupHost.h"
#include "output/PrintModule.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

std::unique_ptr<PrintPage> OutputDesktopLink::runPrintDialog(QWidget* parent)
{
    // The dialog starts from the current page setup and changes this same printer, which is
    // destroyed on cancel.
    std::unique_ptr<QPrinter> printer = PrintModule::printerFor(PageSetupHost::current().readPageSetup());
    QPrintDialog dialog(printer.get(), parent);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<PrinterPage>(std::move(printer));
}

QString OutputDesktopLink::chooseSaveFile(const QString& title, const QString& folder,
                                          const QString& suggested, const QString& filter)
{
    // The suggested name is preselected inside the folder; cancelling returns an empty string.
    return QFileDialog::getSaveFileName(nullptr, title, QDir(folder).filePath(suggested), filter);
}

void OutputDesktopLink::openExportedFile(const QString& path, DesktopOpener::Outcome outcome)
{
    DesktopOpener::open(QUrl::fromLocalFile(path), std::move(outcome));
}
