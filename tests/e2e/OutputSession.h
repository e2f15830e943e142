#pragma once

#include "SampleProjectSession.h"

#include <QByteArray>
#include <QString>

#include <functional>

class ExportWindow;
class Listbox;
class OutputWizard;
class QRadioButton;

// A session over the output side: exports walked through File > Export's wizard and imports through
// File > Import's dialog, every dialog answered as the writer answers it.
class OutputSession : public SampleProjectSession
{
protected:
    // The windows an output opens, as the modal watch meets them.
    static bool isExportWizard(QWidget& modal);
    // The desktop's file chooser.
    static bool isChooser(QWidget& modal);

    // What a message box told the writer.
    struct Told
    {
        QString title;
        QString text;
    };

    // File > Export: the kind's button, the format's item on the first page, Next through the kind's
    // pages and the save dialog answered with the file. The run's one message is answered and returned;
    // the wizard is then closed. A run that tells nothing (the file opened instead) is waited for until
    // the condition holds. Each page is shown to onEachPage before its Next (the writer's own choices).
    Told exportThroughWizard(QRadioButton* OutputWizard::*kind, const QString& format, const QString& path,
                             const std::function<bool()>& ranSilently = {},
                             const std::function<void(OutputWizard&)>& onEachPage = {});
    // File > Import as a new script, the file chosen as the file type of the menu's row. The refusal the
    // import showed, or nothing when a new project came in. A modified project's changes are discarded
    // when the import offers to save them first; without splitting, the script comes in as one step.
    Told importThroughDialog(const QString& path, int fileTypeRow, bool discardChanges = false,
                             bool splitIntoSteps = true);

    // The file type menu's rows.
    static constexpr int plainTextRow = 0;
    static constexpr int richTextRow = 1;
    static constexpr int pdfRow = 2;
    static constexpr int finalDraftRow = 3;

    // The format's item clicked on the wizard's first page.
    void chooseFormat(ExportWindow& wizard, const QString& format);
    // Next, as the writer clicks it on the wizard's page.
    void nextPage(OutputWizard& wizard);
    // The script's pages walked with the format chosen, up to the wizard's Export.
    void walkToExport(ExportWindow& wizard, const QString& format);
    // A click on the check box of the wizard list's row, scrolled into view first.
    void clickCheckBox(Listbox& list, int row);

    static QByteArray bytesOf(const QString& path);
    static void writeBytes(const QString& path, const QByteArray& bytes);
};
