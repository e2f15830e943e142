#include "PrintDaySession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QCheckBox>
#include <QDir>

// An export that holds nothing is refused alike in every kind and format: the message the web page has
// always given, no file written, and a file of the name the writer chose kept as it was.

namespace {

// The projects a row is exported from. The wizard asks a character for an arc, and the sample's story
// tasks hold words.
enum Project
{
    newProject = 1,
    emptyStepChosen = 2,
    both = newProject | emptyStepChosen,
};

struct Refused
{
    QRadioButton* OutputWizard::*kind;
    const char* name;
    const char* format;
    const char* extension;
    int projects;
};

const Refused refusals[] = {
    {&OutputWizard::OutlineRadioButton, "Outline", "text", "txt", both},
    {&OutputWizard::OutlineRadioButton, "Outline", "rtf", "rtf", both},
    {&OutputWizard::OutlineRadioButton, "Outline", "html", "html", both},
    {&OutputWizard::OutlineRadioButton, "Outline", "pdf", "pdf", both},
    {&OutputWizard::ScriptRadioButton, "Script", "text", "txt", both},
    {&OutputWizard::ScriptRadioButton, "Script", "rtf", "rtf", both},
    {&OutputWizard::ScriptRadioButton, "Script", "html", "html", both},
    {&OutputWizard::ScriptRadioButton, "Script", "pdf", "pdf", both},
    {&OutputWizard::ScriptRadioButton, "Script", "fdx", "fdx", both},
    {&OutputWizard::ScriptRadioButton, "Script", "sex", "sex", both},
    {&OutputWizard::NotesRadioButton, "Notes", "text", "txt", both},
    {&OutputWizard::NotesRadioButton, "Notes", "rtf", "rtf", both},
    {&OutputWizard::NotesRadioButton, "Notes", "html", "html", both},
    {&OutputWizard::NotesRadioButton, "Notes", "pdf", "pdf", both},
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

} // namespace

class NothingToExportSession : public PrintDaySession
{
protected:
    // Every row of the project, each exported through the wizard over an older file of its name.
    void expectEveryExportRefused(Project project, const std::function<void(OutputWizard&)>& onEachPage = {})
    {
        App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
        const QDir folder(documents());
        for (const Refused& r : refusals) {
            if (!(r.projects & project))
                continue;
            SCOPED_TRACE(
                QStringLiteral("%1 as %2").arg(QLatin1String(r.name), QLatin1String(r.format)).toStdString());
            const QString path = folder.filePath(QLatin1String(r.name) + u'.' + QLatin1String(r.extension));
            writeBytes(path, older);
            const QStringList files = folder.entryList(QDir::Files);
            const Told told = exportThroughWizard(r.kind, QLatin1String(r.format), path, {}, onEachPage);
            EXPECT_EQ(told.title, QStringLiteral("Export Failed."));
            EXPECT_EQ(told.text,
                      QStringLiteral("There is nothing to export for the chosen characters and steps."));
            EXPECT_EQ(bytesOf(path), older);
            EXPECT_EQ(folder.entryList(QDir::Files), files);
        }
    }
};

// A new project holds one empty step, one empty story task and no character.
WRITER_SCENARIO_OF(NothingToExportSession, NothingToExport, aNewProjectExportsNothingInAnyKindOrFormat)
{
    ASSERT_EQ(window().OutlineList->ListCount(), 1);
    ASSERT_EQ(window().STList->ListCount(), 1);
    expectEveryExportRefused(newProject);
}

// The sample with an empty step added after its last, the only step the writer chooses; none of the
// sample's steps holds an arc answer. The profile of a character holds that character, and is written.
WRITER_SCENARIO_OF(NothingToExportSession, NothingToExport, anEmptyChosenStepExportsNothingInAnyKindOrFormat)
{
    openSample(OutlinePages::outline);
    Listbox& steps = *window().OutlineList;
    clickRow(steps, steps.ListCount() - 1);
    answerTipOfTheDay();
    hold(Qt::Key_K, Qt::ControlModifier);
    settle();
    const int empty = steps.ListCount() - 1;
    ASSERT_EQ(steps.ListIndex(), empty);
    expectEveryExportRefused(emptyStepChosen, [this, empty](OutputWizard& wizard) {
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
