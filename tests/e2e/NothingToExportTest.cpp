#include "HtmlPage.h"
#include "PrintDaySession.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "controls/PreferencePane.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "formats/import/RtfTextReader.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Listbox.h"
#include "support/PdfText.h"
#include "undo/UndoableListbox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>

// An export that holds nothing is refused alike in every kind and format: the message the web page has
// always given, no file written, and a file of the name the writer chose kept as it was. What holds
// something is written, however little: a title page the writer filled over blank steps, a report of one
// line.

namespace {

// The projects a row is exported from. The wizard asks a character for an arc, and the sample's story
// tasks hold words. A new project's title page holds its placeholders alone; the sample's is filled, and
// the paged formats open with it (ticked by default, always in Final Draft). A new project's one step
// titled "Opening" is a report of one line, and so is its one-line note with the step titles left out.
enum Project
{
    newProject = 1,
    emptyStepChosen = 2,
    oneTitledStep = 4,
    oneLineNote = 8,
    both = newProject | emptyStepChosen,
};

struct Row
{
    QRadioButton* OutputWizard::*kind;
    const char* name;
    const char* format;
    const char* extension;
    int refusedIn;
    int writtenIn = 0;
};

const Row rows[] = {
    {&OutputWizard::OutlineRadioButton, "Outline", "text", "txt", both, oneTitledStep},
    {&OutputWizard::OutlineRadioButton, "Outline", "rtf", "rtf", newProject, emptyStepChosen | oneTitledStep},
    {&OutputWizard::OutlineRadioButton, "Outline", "html", "html", both, oneTitledStep},
    {&OutputWizard::OutlineRadioButton, "Outline", "pdf", "pdf", newProject, emptyStepChosen | oneTitledStep},
    {&OutputWizard::ScriptRadioButton, "Script", "text", "txt", both},
    {&OutputWizard::ScriptRadioButton, "Script", "rtf", "rtf", newProject, emptyStepChosen},
    {&OutputWizard::ScriptRadioButton, "Script", "html", "html", both},
    {&OutputWizard::ScriptRadioButton, "Script", "pdf", "pdf", newProject, emptyStepChosen},
    {&OutputWizard::ScriptRadioButton, "Script", "fdx", "fdx", newProject, emptyStepChosen},
    {&OutputWizard::ScriptRadioButton, "Script", "sex", "sex", both},
    {&OutputWizard::NotesRadioButton, "Notes", "text", "txt", both, oneLineNote},
    {&OutputWizard::NotesRadioButton, "Notes", "rtf", "rtf", newProject, emptyStepChosen | oneLineNote},
    {&OutputWizard::NotesRadioButton, "Notes", "html", "html", both, oneLineNote},
    {&OutputWizard::NotesRadioButton, "Notes", "pdf", "pdf", newProject, emptyStepChosen | oneLineNote},
    {&OutputWizard::TasksRadioButton, "Tasks", "text", "txt", newProject},
    {&OutputWizard::TasksRadioButton, "Tasks", "rtf", "rtf", newProject},
    {&OutputWizard::TasksRadioButton, "Tasks", "html", "html", newProject},
    {&OutputWizard::TasksRadioButton, "Tasks", "pdf", "pdf", newProject},
    {&OutputWizard::ArcRadioButton, "Arc", "text", "txt", emptyStepChosen},
    {&OutputWizard::ArcRadioButton, "Arc", "rtf", "rtf", emptyStepChosen},
    {&OutputWizard::ArcRadioButton, "Arc", "html", "html", emptyStepChosen},
    {&OutputWizard::ArcRadioButton, "Arc", "pdf", "pdf", emptyStepChosen},
};

const QByteArray older("an older export the writer keeps");

// The texts of the Text elements inside the element of that name, one paragraph after another.
QString fdxTextUnder(const QByteArray& bytes, const QString& element)
{
    QXmlStreamReader xml(bytes);
    QStringList texts;
    bool inside = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.name() == element)
            inside = xml.isStartElement();
        else if (inside && xml.isStartElement() && xml.name() == QLatin1String("Text"))
            texts << xml.readElementText();
    }
    return texts.join(u' ');
}

} // namespace

class NothingToExportSession : public PrintDaySession
{
protected:
    // Every row of the project, each exported through the wizard over an older file of its name: a row
    // refused there keeps that file, a row written there replaces it with a file its reader takes, which
    // holds the words.
    void expectEveryExportAnswered(Project project, const QString& words = {},
                                   const std::function<void(OutputWizard&)>& onEachPage = {})
    {
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        for (const Row& r : rows) {
            if (!((r.refusedIn | r.writtenIn) & project))
                continue;
            SCOPED_TRACE(
                QStringLiteral("%1 as %2").arg(QLatin1String(r.name), QLatin1String(r.format)).toStdString());
            // A file written is read with the pages it was split into, in a folder of its own.
            const QDir folder(QDir(documents()).filePath(QLatin1String(r.name) + QLatin1String(r.format)));
            QDir().mkpath(folder.path());
            const QString path = folder.filePath(QLatin1String(r.name) + u'.' + QLatin1String(r.extension));
            writeBytes(path, older);
            const QStringList files = folder.entryList(QDir::Files);
            const Told told = exportThroughWizard(r.kind, QLatin1String(r.format), path, {}, onEachPage);
            if (r.writtenIn & project) {
                EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
                if (told.title == QLatin1String("File Export Successful.")) {
                    const QString read = readBack(QLatin1String(r.format), path);
                    EXPECT_TRUE(read.contains(words)) << read.toStdString();
                }
                continue;
            }
            EXPECT_EQ(told.title, QStringLiteral("Export Failed."));
            EXPECT_EQ(told.text,
                      QStringLiteral("There is nothing to export for the chosen characters and steps."));
            EXPECT_EQ(bytesOf(path), older);
            EXPECT_EQ(folder.entryList(QDir::Files), files);
        }
    }

    // The written file's text as its own reader finds it, blanks run together; what the reader finds
    // wrong is a failure.
    QString readBack(const QString& format, const QString& path)
    {
        const QByteArray bytes = bytesOf(path);
        if (format == QLatin1String("rtf")) {
            WindowImportTarget progress(window());
            return RtfTextReader::GetRTFText(bytes, progress).simplified();
        }
        if (format == QLatin1String("pdf")) {
            const PdfText pdf(path);
            EXPECT_TRUE(pdf.isValid());
            EXPECT_EQ(pdf.readerComplaints(), QStringList());
            QStringList pages;
            for (int page = 1; page <= pdf.pageCount(); ++page)
                pages << pdf.pageText(page);
            return pages.join(u' ').simplified();
        }
        if (format == QLatin1String("fdx")) {
            EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}), 0);
            return fdxTextUnder(bytes, QStringLiteral("TitlePage")).simplified();
        }
        if (format == QLatin1String("html")) {
            const WrittenPages written(QFileInfo(path).path());
            EXPECT_EQ(written.faults, QStringList());
            return written.text.simplified();
        }
        return QString::fromUtf8(bytes).simplified();
    }

    QString titlePageText() const { return window().titlePagePanel().TPField->Text().simplified(); }

    // Options > Title Page, all of it selected and typed over.
    void typeTitlePage(const QString& text)
    {
        ASSERT_TRUE(choose(QStringLiteral("OptionsTitlePage")));
        settle();
        clickToEnd(*window().titlePagePanel().TPField);
        hold(Qt::Key_A, Qt::ControlModifier);
        type(text);
        settle();
    }
};

// A new project holds one empty step, one empty story task and no character.
WRITER_SCENARIO_OF(NothingToExportSession, NothingToExport, aNewProjectExportsNothingInAnyKindOrFormat)
{
    ASSERT_EQ(window().OutlineList->ListCount(), 1);
    ASSERT_EQ(window().STList->ListCount(), 1);
    expectEveryExportAnswered(newProject);
}

// The sample with an empty step added after its last, the only step the writer chooses; none of the
// sample's steps holds an arc answer. The title page is written where the format has one, and the
// profile of a character holds that character.
WRITER_SCENARIO_OF(NothingToExportSession, NothingToExport, anEmptyChosenStepExportsItsTitlePageAlone)
{
    openSample(OutlinePages::outline);
    Listbox& steps = *window().OutlineList;
    clickRow(steps, steps.ListCount() - 1);
    answerTipOfTheDay();
    hold(Qt::Key_K, Qt::ControlModifier);
    settle();
    const int empty = steps.ListCount() - 1;
    ASSERT_EQ(steps.ListIndex(), empty);
    expectEveryExportAnswered(emptyStepChosen, titlePageText(), [this, empty](OutputWizard& wizard) {
        QCheckBox& all = *wizard.checkAllCheckbox;
        if (wizard.shownList() != wizard.StepListbox || !all.isChecked())
            return;
        tick(all, false);
        clickCheckBox(*wizard.StepListbox, empty);
    });

    const QString profile = QDir(documents()).filePath(QStringLiteral("Profile.rtf"));
    EXPECT_EQ(exportThroughWizard(&OutputWizard::ProfileRadioButton, QStringLiteral("rtf"), profile).title,
              QStringLiteral("File Export Successful."));
    EXPECT_FALSE(bytesOf(profile).isEmpty());
}

// A new project whose one step the writer titled, then gave a note of one line: the outline, and the
// notes without their step titles, are reports of one line, written in every format.
WRITER_SCENARIO_OF(NothingToExportSession, NothingToExport, aReportOfOneLineIsWrittenInEveryFormat)
{
    OutlineWindow& w = window();
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral("Opening"));
    settle();
    expectEveryExportAnswered(oneTitledStep, QStringLiteral("Opening"));

    showPage(OutlinePages::notes);
    clickToEnd(*w.stepFields().NotesField);
    type(QStringLiteral("Storm coming."));
    settle();
    expectEveryExportAnswered(oneLineNote, QStringLiteral("Storm coming."), [this](OutputWizard& wizard) {
        if (wizard.optionsCanvas->isVisible())
            tickOption(*wizard.optionsCanvas, QStringLiteral("content"));
    });
}

// A new project's blank step under a title page the writer typed, exported with the step numbers left
// out: the title page is the whole report, and the PDF is that page alone, as its reader finds it.
WRITER_SCENARIO_OF(NothingToExportSession, NothingToExport,
                   aTitlePageOverABlankStepIsWrittenWithoutStepNumbers)
{
    typeTitlePage(QStringLiteral("THE LAST FERRY"));
    ASSERT_EQ(titlePageText(), QStringLiteral("THE LAST FERRY"));
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    // The Final Draft export numbers no steps.
    const Row written[] = {
        {&OutputWizard::OutlineRadioButton, "Outline", "pdf", "pdf", 0},
        {&OutputWizard::OutlineRadioButton, "Outline", "rtf", "rtf", 0},
        {&OutputWizard::ScriptRadioButton, "Script", "pdf", "pdf", 0},
        {&OutputWizard::ScriptRadioButton, "Script", "rtf", "rtf", 0},
        {&OutputWizard::ScriptRadioButton, "Script", "fdx", "fdx", 0},
    };
    for (const Row& r : written) {
        SCOPED_TRACE(
            QStringLiteral("%1 as %2").arg(QLatin1String(r.name), QLatin1String(r.format)).toStdString());
        const QString format = QLatin1String(r.format);
        const QString path =
            QDir(documents()).filePath(QLatin1String(r.name) + u'.' + QLatin1String(r.extension));
        const Told told =
            exportThroughWizard(r.kind, format, path, {}, [this, &format](OutputWizard& wizard) {
                if (wizard.optionsCanvas->isVisible() && format != QLatin1String("fdx"))
                    tickOption(*wizard.optionsCanvas, QStringLiteral("numbering"), false);
            });
        ASSERT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
        const QString read = readBack(format, path);
        EXPECT_TRUE(read.startsWith(QStringLiteral("THE LAST FERRY"))) << read.toStdString();
        if (format == QLatin1String("pdf")) {
            EXPECT_EQ(read, QStringLiteral("THE LAST FERRY"));
            EXPECT_EQ(PdfText(path).pageCount(), 1);
        }
    }

    // The Final Draft file of the title page alone comes back as a new project of that title page.
    typeTitlePage(QStringLiteral("ANOTHER PAGE"));
    const Told imported =
        importThroughDialog(QDir(documents()).filePath(QStringLiteral("Script.fdx")), finalDraftRow, true);
    EXPECT_EQ(imported.text, QString());
    EXPECT_EQ(titlePageText(), QStringLiteral("THE LAST FERRY"));
    EXPECT_EQ(window().OutlineList->ListCount(), 1);
}
