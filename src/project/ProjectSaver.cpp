#include "project/ProjectSaver.h"

#include "app/App.h"
#include "app/MethodsBackup.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsRecent.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectChoosers.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "project/MethodsProjectRecords.h"
#include "project/MethodsSections.h"
#include "project/ProjectCodec.h"
#include "project/SectionText.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

const QString projectSuffix = QStringLiteral(".slp");

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// The status bar shows the current panel's texts again on every way out of a save.
struct StatusBarBack
{
    ~StatusBarBack() { Methods::ShowStatusBar(true); }
};

} // namespace

ProjectSaver::ProjectSaver(OutlineWindow& window) : mWindow(window) {}

FolderItem ProjectSaver::projectFileFor(const FolderItem& chosen)
{
    if (chosen.isNull() || chosen.Name().endsWith(projectSuffix, Qt::CaseInsensitive))
        return chosen;
    return FolderItem(chosen.AbsolutePath() + projectSuffix);
}

bool ProjectSaver::canWrite(const FolderItem& file)
{
    if (file.isNull())
        return false;
    const QFileInfo info(file.AbsolutePath());
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return false;
    return !info.exists() || (info.isFile() && info.isWritable());
}

QString ProjectSaver::getListboxData(const Listbox& list, bool showProgress)
{
    return withTrail("OutlineWindow.getOutlineData", [&] {
        const int rows = list.ListCount();
        const int columns = list.ColumnCount();
        SectionText section;
        for (int row = 0; row < rows; ++row) {
            if (showProgress)
                Methods::updateProgressBar(1);
            for (int column = 0; column < columns; ++column) {
                if (list.isCheckboxCell(row, column))
                    section.addText(list.CellCheck(row, column) ? QStringLiteral("TRUE")
                                                                : QStringLiteral("FALSE"));
                else
                    section.addText(list.Cell(row, column));
            }
        }
        return section.text();
    });
}

FolderItem ProjectSaver::saveFolder()
{
    const FolderItem stored = FolderItem::fromSaveInfo(prefs().GetString(QStringLiteral("SaveToDirectory")));
    if (stored.Directory())
        return stored;
    const FolderItem projects = Methods::ProjectFolder;
    if (projects.isNull())
        return {};
    projects.CreateAsFolder();
    prefs().PutString(QStringLiteral("SaveToDirectory"), projects.SaveInfo());
    return projects;
}

// The dialog's answer made the final file first, so that nothing is renamed after writing; a name the
// user did not type themselves is only replaced after asking.
FolderItem ProjectSaver::askForFile()
{
    ProjectChoosers& choosers = ProjectChoosers::current();
    const QString suggested = UtilityModule::ValidateFileName(Methods::ProjectTitle + projectSuffix);
    const FolderItem chosen = choosers.chooseSaveFile(&mWindow, saveFolder(), suggested);
    const FolderItem file = projectFileFor(chosen);
    if (file != chosen && file.Exists() && !choosers.confirmReplace(&mWindow, file))
        return {};
    return file;
}

QString ProjectSaver::loadedReference() const
{
    const Listbox& library = requireObject(mWindow.referencePanel().LibraryList);
    for (int row = 0; row < library.ListCount(); ++row) {
        if (library.Cell(row, 7).compare(QLatin1String("Loaded"), Qt::CaseInsensitive) != 0)
            continue;
        // The library keeps the file's path where older lists kept its save info.
        const QString cell = library.Cell(row, 6);
        const FolderItem file = FolderItem::fromAbsolutePath(cell);
        return FolderItem::base64Lines((file ? file.SaveInfo() : cell).toUtf8());
    }
    return {};
}

QStringList ProjectSaver::bodySections() const
{
    const OutlineWindow& w = mWindow;
    return {
        Methods::getProjectData(),
        QString::number(w.OutlineList->ListCount()),
        QString::number(w.OutlineList->ListIndex()),
        QString::number(w.STList->ListIndex()),
        QString::number(w.ActiveField),
        Methods::getSelStartData(w),
        loadedReference(),
        getListboxData(*w.OutlineList, true),
        getListboxData(*w.STList, false),
        w.powerViewPanel().projectStructure(),
        getListboxData(*w.characterPanel().CharacterList, false),
        Methods::getTPData(),
        Methods::getElementData(),
        Methods::getHFData(),
        Methods::getMCData(),
        Methods::getLayoutData(),
        Methods::getACData(),
        Methods::getSettingsData(),
        Methods::getFontData(),
    };
}

void ProjectSaver::cannotSave(const QString& reason)
{
    const QString explanation = QStringLiteral("Please try again or choose another location to save to.");
    UtilityModule::DisplayMessage(QStringLiteral("There was an error saving the file."),
                                  reason.isEmpty() ? explanation : explanation + u'\n' + reason, &mWindow);
}

// The backup comes before the save, so the file to overwrite is kept first; without it the save stops,
// and the writer learns where and why, and how to go on.
void ProjectSaver::cannotBackUp(const QString& reason)
{
    UtilityModule::DisplayMessage(
        QStringLiteral("The project was not saved."),
        QStringLiteral("Its backup copy could not be written to the folder \"") +
            QDir::toNativeSeparators(Methods::BackupFolder.AbsolutePath()) + QStringLiteral("\": ") + reason +
            QStringLiteral(". Make room there, choose another Auto-Backup Directory or turn Auto-Backup off "
                           "in the preferences, then save again."),
        &mWindow);
}

std::optional<QString> ProjectSaver::writeFile(const FolderItem& file, const QStringList& sections)
{
    AtomicFileWriter writer(file.AbsolutePath());
    writer.write(ProjectCodec::encode(sections, ProjectCodec::Version::running(), ProjectCodec::password()));
    if (writer.commit())
        return std::nullopt;
    return writer.errorString();
}

void ProjectSaver::SaveFile(bool saveAs)
{
    withTrail("Save Project File: Failed - OutlineWindow.SaveFile", [&] {
        mWindow.SaveData();
        const StatusBarBack statusBarBack;
        const FlagGuard processing(Methods::ProcessingData, true);
        if (Methods::ProjectTitle.isEmpty())
            Methods::ProjectTitle = QStringLiteral("Untitled Project");

        // The window keeps its file until the project is really in the new one, so that the title and
        // the next save never name a file that does not hold it.
        FolderItem target = mWindow.Document;
        FolderItem chosen;
        if (target.isNull() || saveAs || !canWrite(target)) {
            chosen = askForFile();
            if (chosen)
                target = chosen;
        }
        if (saveAs && chosen.isNull())
            return;
        if (!canWrite(target)) {
            if (chosen)
                cannotSave(AtomicFileWriter::writeRefusal(target.AbsolutePath()));
            return;
        }

        if (prefs().GetBoolean(QStringLiteral("autoBackup"))) {
            if (const QString failure = Methods::AutoBackup(target); !failure.isEmpty()) {
                cannotBackUp(failure);
                return;
            }
        }
        Methods::ShowStatusBar(false);
        mWindow.StatusBar->setMaximum(mWindow.OutlineList->ListCount());
        if (const std::optional<QString> failure = writeFile(target, bodySections())) {
            cannotSave(*failure);
            return;
        }
        mWindow.Document = target;
        // "[*]" lets the window show the modified mark again after the next edit.
        mWindow.setWindowTitle(QStringLiteral("Storyloom - ") + mWindow.Document.Name() +
                               QStringLiteral("[*]"));
        Methods::ProjectModified = false;
        mWindow.dropHeldAutoSave();
        Methods::addRecent(mWindow.Document);
        Methods::setProxyIcon(true);
    });
}
