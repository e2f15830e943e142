/*
 * Asks about unsaved changes and starts the replacement of the open project by a new, chosen,
 * recent or sample one. No project is read at this point: both requests end in runGlitchTimer with
 * a task name, and OpenFile first leaves the file and its tag in Methods. saveFirst comes before
 * either request, so a refused question keeps the current project as it is. The sample project
 * goes through OpenFile like a recent file and meets the same question.
 */
#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/MethodsFolders.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/ProjectChoosers.h"
#include "mainwindow/ProjectFileHost.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

#include <QFileInfo>

// True lets the caller go on: nothing was modified, the save went through, or answer 1 passed over
// the changes without saving.
bool OutlineWindow::saveFirst(const QString& question)
{
    return withTrail("OutlineWindow.saveFirst", [&] {
        if (!Methods::ProjectModified)
            return true;
        switch (Methods::SaveChanges(question)) {
        case 0:
            upperLayers().projectFile().saveFile(false);
            // A dismissed save dialog or a failed write leaves the changes unsaved: stop, as Cancel would.
            return !Methods::ProjectModified && !Document.isNull();
        case 1:
            return true;
        default:
            return false;
        }
    });
}

void OutlineWindow::requestNewFile()
{
    CanvasFieldGlobals::ACOff();
    if (saveFirst(saveFirstQuestion))
        runGlitchTimer(QStringLiteral("NewFile"));
}

void OutlineWindow::OpenFile(const QString& saveInfo, const QString& tag)
{
    withTrail("OutlineWindow.OpenFile", [&] {
        if (!saveFirst(saveFirstQuestion))
            return;
        // While this is up, ScriptField_LostFocus returns without storing, so the chooser taking
        // the focus writes nothing to the step rows.
        const FlagGuard processing(Methods::ProcessingData, true);
        SaveData();
        FolderItem file;
        const bool chosen = tag.compare(QLatin1String("Recent"), Qt::CaseInsensitive) != 0;
        if (chosen) {
            const FolderItem folder = FolderItem::fromSaveInfo(
                App::instance().prefs().GetString(QStringLiteral("SaveToDirectory")));
            file = ProjectChoosers::current().chooseOpenFile(this, folder);
        } else {
            // Only the tag "Recent", in upper or lower case, uses saveInfo; with another tag it is
            // ignored and the chooser decides.
            file = FolderItem::fromSaveInfo(saveInfo);
        }
        if (file.isNull())
            return;
        if (!file.Exists()) {
            UtilityModule::DisplayFailure(QStringLiteral("Can't Open File."),
                                          QStringLiteral("The file path no longer exists."), this,
                                          chosen ? DesktopKeyboard::Opening::forTheWriter
                                                 : DesktopKeyboard::Opening::byItself);
            return;
        }
        // Both are set before the timer call, since the task name carries neither the file nor the
        // tag.
        Methods::FiletoLoad = file;
        Methods::FileCall = tag;
        runGlitchTimer(QStringLiteral("OpenFile"));
    });
}

// The user always works on the copy in the projects folder; the shipped file is never opened or changed.
void OutlineWindow::OpenSampleProject()
{
    withTrail("OutlineWindow.OpenSampleProject", [&] {
        const FolderItem projects = Methods::ProjectFolder;
        // Looked up anew at each call, so the test after copySampleProject sees the fresh copy.
        const auto sample = [&] { return projects.Child(Methods::sampleProjectName()); };
        if (!sample().Exists())
            Methods::copySampleProject(projects);
        if (sample().Exists() && QFileInfo(sample().AbsolutePath()).isFile()) {
            OpenFile(sample().SaveInfo(), QStringLiteral("Recent"));
            return;
        }
        UtilityModule::DisplayMessage(QStringLiteral("The sample project cannot be found."),
                                      QStringLiteral("Please contact Storyloom Support."), this);
    });
}
