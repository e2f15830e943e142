/*
 * Takes the sample project's two story tasks, leaves one ticked in the export and print wizards,
 * and checks that only its text comes out. The expected texts are read from the window's lists
 * first, then one wizard exports the tasks and the script, and a second run goes through the
 * preview to a PDF. For each menu command the dialog answers are registered beforehand, in the
 * order the dialogs come to the front.
 */
#include "WriterSession.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneSection.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "formats/import/ImportModule.h"
#include "formats/import/ImportState.h"
#include "formats/import/RtfTextReader.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"
#include "project/MethodsProjectRecords.h"
#include "support/PdfText.h"
#include "support/ScriptedOutputDesktop.h"
#include "undo/UndoableListbox.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

// The story tasks a writer ticks in the output wizards reach the files and the printed pages alone: File >
// Export as RTF and, in the same wizard, the script as Final Draft, each file read back by the program's
// own importers; then File > Print of the same ticks, previewed and printed from the preview.

namespace {

class OutputTicksSession : public WriterSession
{
protected:
    bool usesBuiltResources() const override { return true; }

    // Opens the item's section by its header, as the writer does, then clicks the item's band.
    void clickOption(PreferencePane& pane, int section, int item)
    {
        // Adds up the current heights of the sections above, so it must be worked out while they
        // are in the state the click will meet. Section 0, item 3 gives top 0 and a click 3 * 50 +
        // 25 = 175 pixels below the header.
        int top = 0;
        for (int i = 0; i < section; ++i)
            top += pane.Sections.at(size_t(i))->Height();
        // A closed section has no items to hit, so its header is clicked first; an open one is
        // left as it is.
        if (!pane.Sections.at(size_t(section))->Visible)
            click(pane, QPoint(120, top + 10));
        click(pane, QPoint(120, top + PreferencePaneSection::headerHeight + item * 50 + 25));
    }

    // Story Tasks, "Selected Tasks", the second task unticked: the task list's caption is then the verb.
    void tickFirstTaskOnly(OutputWizard& wizard, const QString& verb)
    {
        click(*wizard.NextButton);
        clickOption(*wizard.optionsCanvas, 0, 3);
        // Choosing selected tasks adds the task list as a further page, so the button must still
        // say Next here.
        EXPECT_EQ(wizard.NextButton->text(), QStringLiteral("&Next"));
        click(*wizard.NextButton);
        EXPECT_EQ(wizard.pagePanel->currentWidget(), wizard.TaskListbox->parentWidget());
        // Both rows start ticked, so this click takes the tick off the second and leaves true,
        // false.
        tickRow(*wizard.TaskListbox, 1);
        EXPECT_EQ(OutputWizard::rowChecks(*wizard.TaskListbox), (QList<bool>{true, false}));
        // The verb shows that this is the last page. The button is left unclicked so that the
        // caller can export, or preview instead of printing.
        EXPECT_EQ(wizard.NextButton->text(), verb);
    }

    static QString importedText(OutlineWindow& window, const QString& path)
    {
        // The importer reads its settings from this shared state, so all of them are set before
        // the call. Outline, splitting and characters are turned off to bring in the script alone.
        ImportState& state = ImportState::shared();
        state.importFile = FolderItem(path);
        state.importFileType = QStringLiteral("FDX");
        state.importOutline = false;
        state.splitImportData = false;
        state.importCharacters = false;
        state.emptyCharData = Methods::getEmptyCharacterData();
        WindowImportTarget target(window);
        if (ImportModule::GetFinalDraftText(window, target) != QLatin1String("<SUCCESS>"))
            return {};
        QString text;
        // The rows are joined so that the result does not depend on how many steps the import
        // made.
        for (int row = 0; row < window.OutlineList->ListCount(); ++row)
            text += window.OutlineList->Cell(row, 6);
        return text;
    }
};

template <class Wizard> bool isWizard(QWidget& modal)
{
    return qobject_cast<Wizard*>(&modal) != nullptr;
}

} // namespace

WRITER_SCENARIO_OF(OutputTicksSession, OutputWizardSession, onlyTheTickedTasksAreExportedAndPrinted)
{
    choose(QStringLiteral("HelpSampleProject"));
    settle();
    OutlineWindow& w = window();
    // The two-entry tick list and the click on row 1 in tickFirstTaskOnly() rely on exactly two
    // tasks.
    ASSERT_EQ(w.STList->ListCount(), 2);
    const QString kept = w.STList->Cell(0, 1);
    const QString dropped = w.STList->Cell(1, 1);
    // Lines within a cell are separated by carriage returns, character 13, so section 0 is the
    // first line and section 1 the second.
    const QString firstScriptLine = w.OutlineList->Cell(0, 6).section(QChar(13), 0, 0);
    // Every string contains the empty string, so an empty expected line would make the later
    // contains() checks meaningless.
    ASSERT_FALSE(firstScriptLine.isEmpty());
    // The second step's action line, which the script export leaves out with its step unticked, and the
    // third's, which it keeps.
    const QString droppedScriptLine = w.OutlineList->Cell(1, 6).section(QChar(13), 1, 1);
    const QString laterScriptLine = w.OutlineList->Cell(2, 6).section(QChar(13), 1, 1);
    ASSERT_FALSE(droppedScriptLine.isEmpty());
    ASSERT_FALSE(laterScriptLine.isEmpty());
    const int steps = w.OutlineList->ListCount();

    // With this off, the export ends in the message box answered below rather than by opening the
    // file.
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    const QString rtf = documents() + QStringLiteral("/Tasks.rtf");
    const QString fdx = documents() + QStringLiteral("/Script.fdx");
    QStringList targets = {rtf, fdx};
    const ScopedOutputDesktop desktop;
    // Each save request takes the next path, so the order of targets must match the order of the
    // exports: RTF first, then Final Draft. There is no path for a third request.
    desktop->savePath = [&](const QString&, const QString&) { return targets.takeFirst(); };
    answerModal(QStringLiteral("the export wizard"), isWizard<ExportWindow>, [this](QWidget& modal) {
        auto& wizard = static_cast<ExportWindow&>(modal);
        click(*wizard.TasksRadioButton);
        clickOption(*wizard.formatCanvas, 0, 1);
        tickFirstTaskOnly(wizard, QStringLiteral("&Export"));
        click(*wizard.NextButton);
    });
    answerMessage(QStringLiteral("File Export Successful."));
    // The wizard stays open after the first export and is answered again once the message is
    // closed. It gets a new kind and format here.
    answerModal(QStringLiteral("the export wizard, for the script"), isWizard<ExportWindow>,
                [this, steps](QWidget& modal) {
                    auto& wizard = static_cast<ExportWindow&>(modal);
                    click(*wizard.ScriptRadioButton);
                    clickOption(*wizard.formatCanvas, 0, 4);
                    click(*wizard.NextButton);
                    EXPECT_EQ(wizard.pagePanel->currentWidget(), wizard.StepListbox->parentWidget());
                    tickRow(*wizard.StepListbox, 1);
                    // One entry for each step, all ticked except row 1, the step whose action line
                    // must be missing from the file.
                    QList<bool> ticks(steps, true);
                    ticks[1] = false;
                    EXPECT_EQ(OutputWizard::rowChecks(*wizard.StepListbox), ticks);
                    click(*wizard.NextButton);
                    EXPECT_EQ(wizard.NextButton->text(), QStringLiteral("&Export"));
                    click(*wizard.NextButton);
                });
    answerMessage(QStringLiteral("File Export Successful."));
    answerModal(QStringLiteral("the export wizard, done"), isWizard<ExportWindow>,
                [this](QWidget& modal) { click(*static_cast<ExportWindow&>(modal).ClosePushButton); });
    ASSERT_TRUE(choose(QStringLiteral("FileExport")));
    // The wizard is closed only by the last answer, after both success messages, so its end means
    // that both files can be read.
    EXPECT_TRUE(waitUntil([] { return !ExportWindow::exists(); }));
    settle();
    EXPECT_TRUE(modalsAnswered());

    QFile rtfFile(rtf);
    ASSERT_TRUE(rtfFile.open(QIODevice::ReadOnly));
    WindowImportTarget progress(w);
    const QString exported = RtfTextReader::GetRTFText(rtfFile.readAll(), progress);
    EXPECT_TRUE(exported.contains(kept)) << exported.toStdString();
    EXPECT_FALSE(exported.contains(dropped)) << exported.toStdString();
    // xmllint with --noout only parses the file, and 0 means well-formed XML. execute() gives a
    // negative value if the program cannot be started, so the test needs xmllint installed.
    EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), fdx}), 0);

    const QString pdf = documents() + QStringLiteral("/Tasks.pdf");
    // A QPrinter in PDF format writes to a file, so the test needs no printer and can read the
    // pages back.
    desktop->printerPage = [pdf]() -> std::unique_ptr<PrintPage> {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return std::make_unique<PrinterPage>(std::move(printer));
    };
    answerModal(QStringLiteral("the print wizard"), isWizard<PrintWindow>, [this](QWidget& modal) {
        auto& wizard = static_cast<PrintWindow&>(modal);
        click(*wizard.TasksRadioButton);
        tickFirstTaskOnly(wizard, QStringLiteral("&Print"));
        click(*wizard.PreviewButton);
    });
    answerModal(QStringLiteral("the print wizard, back from the preview"), isWizard<PrintWindow>,
                [this, pdf](QWidget& modal) {
                    auto& wizard = static_cast<PrintWindow&>(modal);
                    // The file can exist before printing has finished, so the job's flag is waited
                    // for as well before the wizard is closed.
                    EXPECT_TRUE(waitUntil([&] { return !wizard.job->doPrint && QFile::exists(pdf); }));
                    click(*wizard.ClosePushButton);
                });
    ASSERT_TRUE(choose(QStringLiteral("FilePrint")));
    // The preview has no registered answer: it is handled here directly, after the wizard's first
    // answer has clicked Preview. The wizard is hidden meanwhile, not destroyed, and comes back
    // for its second answer.
    ASSERT_TRUE(waitUntil([] { return PreviewWindow::exists() && PreviewWindow::instance().isVisible(); }));
    EXPECT_TRUE(PrintWindow::exists() && !PrintWindow::instance().isVisible());
    EXPECT_GE(PreviewWindow::instance().pageCount, 1);
    // The gathered text is checked before printing, which separates a wrong selection of tasks
    // from a fault in the printed pages.
    EXPECT_TRUE(PreviewWindow::instance().run->gathered.text.contains(kept));
    EXPECT_FALSE(PreviewWindow::instance().run->gathered.text.contains(dropped));
    clickButton(*PreviewWindow::instance().PreviewToolbar, QStringLiteral("Print"));
    EXPECT_TRUE(waitUntil([] { return !PrintWindow::exists(); }));
    settle();
    EXPECT_TRUE(modalsAnswered());

    const PdfText printed(pdf);
    // An unreadable PDF would yield no text, and the check for the dropped task would then pass
    // for nothing.
    ASSERT_TRUE(printed.isValid());
    QString pages;
    // Pages are counted from 1, and their texts are joined so that it does not matter on which
    // page a task falls.
    for (int page = 1; page <= printed.pageCount(); ++page)
        pages += printed.pageText(page);
    EXPECT_TRUE(pages.contains(kept)) << pages.toStdString();
    EXPECT_FALSE(pages.contains(dropped)) << pages.toStdString();

    // Last, as it replaces the open project.
    const QString script = importedText(w, fdx);
    // importedText() returns an empty string when the import fails. The check for the dropped line
    // would pass on that, so these two checks for present lines are what catch a failed import.
    EXPECT_TRUE(script.contains(firstScriptLine)) << script.toStdString();
    EXPECT_TRUE(script.contains(laterScriptLine)) << script.toStdString();
    EXPECT_FALSE(script.contains(droppedScriptLine)) << script.toStdString();
}
