#include "project/ProjectSaver.h"

#include "app/App.h"
#include "app/MethodsBackup.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsRecent.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/RecoveredCopy.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectChoosers.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "project/MethodsProjectRecords.h"
#include "project/MethodsSections.h"
#include "project/OpenElsewhere.h"
#include "project/ProjectCodec.h"
#include "project/ProjectFileLock.h"
#include "project/ProjectFileStamp.h"
#include "project/SectionText.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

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
    if (file.isNull() || ProjectFileLock::readOnlyHere(file))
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

// The open project's own folder, where it still exists: the writer saves beside the project, not in
// whatever folder a save last went to.
FolderItem ProjectSaver::saveFolder()
{
    if (const FolderItem own = mWindow.Document.Parent(); mWindow.Document && own.Directory())
        return own;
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
// user did not type themselves is only replaced after asking, and so is a file another copy has open,
// whose changes and these would meet in it unawares.
ProjectSaver::Target ProjectSaver::askForFile()
{
    ProjectChoosers& choosers = ProjectChoosers::current();
    const QString suggested = UtilityModule::ValidateFileName(Methods::ProjectTitle + projectSuffix);
    const FolderItem chosen = choosers.chooseSaveFile(&mWindow, saveFolder(), suggested);
    const FolderItem file = projectFileFor(chosen);
    if (file != chosen && file.Exists() && !choosers.confirmReplace(&mWindow, file))
        return {};
    const ProjectFileLock::Holder holder = canWrite(file) ? ProjectFileLock::heldElsewhere(file)
                                                          : ProjectFileLock::Holder();
    if (!holder)
        return {file};
    if (!askReplaceOpenElsewhere(file, holder))
        return {};
    return {file, ProjectFileLock::Hold::TakeOver};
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

// Every failure said in a box answers the writer's own save or the chooser the writer just closed (the
// auto-save of a file already named says its failures in the status line), so the box takes the keyboard
// even where the desktop gave it elsewhere as the chooser closed.
void ProjectSaver::sayFailure(const QString& title, const QString& explanation)
{
    UtilityModule::DisplayFailure(title, explanation, &mWindow, DesktopKeyboard::Opening::forTheWriter);
}

void ProjectSaver::cannotSave(const QString& reason, Request request)
{
    const QString explanation = QStringLiteral("Please try again or choose another location to save to.");
    sayFailure(request == Request::AutoSaveNew ? QStringLiteral("The auto-save could not save the file.")
                                               : QStringLiteral("There was an error saving the file."),
               reason.isEmpty() ? explanation : explanation + u'\n' + reason);
}

// The backup comes before the old file is replaced, so it is kept first; without it the save stops,
// and the writer learns where and why, and how to go on.
void ProjectSaver::cannotBackUp(const QString& reason)
{
    sayFailure(QStringLiteral("The project was not saved."),
               QStringLiteral("Its backup copy could not be written to the folder \"") +
                   QDir::toNativeSeparators(Methods::BackupFolder.AbsolutePath()) + QStringLiteral("\": ") +
                   reason +
                   QStringLiteral(". Make room there, choose another Auto-Backup Directory or turn Auto-Backup "
                                  "off in the preferences, then save again."));
}

// A save the writer asked for says why the project's own file will not do before the dialog offers
// another place, so that the dialog's answer is not taken for a save of the same file. The reason goes
// below the one-line heading, where a long one wraps.
void ProjectSaver::cannotSaveThere(const FolderItem& file)
{
    sayFailure(QStringLiteral("\"") + file.Name() + QStringLiteral("\" cannot be saved there."),
               refusal(file) + QStringLiteral(". Choose another place."));
}

// Said in the status line, where it takes no keys from the writer, who may be typing on; the last
// sentence says what comes next.
void ProjectSaver::autoSaveFailed(const QString& reason, const QString& next)
{
    Methods::AutoSaveNote =
        QStringLiteral("The last auto-save failed: ") + reason + QStringLiteral(". ") + next;
}

void ProjectSaver::noteGoneFolder(const QString& folder)
{
    mGoneFolderNote = Methods::AutoSaveNote;
    mGoneFolder.follow(folder);
}

// The disk is plugged in again: the note would say the folder is gone until the next auto-save, which
// saves there.
void ProjectSaver::goneFolderChanged()
{
    if (!QFileInfo(mGoneFolder.folder()).isDir())
        return;
    mGoneFolder.follow({});
    if (Methods::AutoSaveNote != mGoneFolderNote)
        return;
    Methods::AutoSaveNote.clear();
    Methods::ShowStatusBar(true);
}

QString ProjectSaver::refusal(const FolderItem& file)
{
    const QFileInfo folder(QFileInfo(file.AbsolutePath()).absolutePath());
    if (!folder.exists())
        return QStringLiteral("The folder \"") + QDir::toNativeSeparators(folder.absoluteFilePath()) +
               QStringLiteral("\" is gone");
    if (ProjectFileLock::readOnlyHere(file))
        return QStringLiteral("It was opened read-only");
    const QString reason = AtomicFileWriter::writeRefusal(file.AbsolutePath());
    if (!reason.isEmpty() || canWrite(file))
        return reason;
    return QStringLiteral("The file cannot be written");
}

QByteArray ProjectSaver::encodedProject() const
{
    return ProjectCodec::encode(bodySections(), ProjectCodec::Version::running(), ProjectCodec::password());
}

std::optional<ProjectSaver::Failure> ProjectSaver::writeFile(const FolderItem& file)
{
    AtomicFileWriter writer(file.AbsolutePath());
    Methods::ShowStatusBar(false);
    mWindow.StatusBar->setMaximum(mWindow.OutlineList->ListCount());
    writer.write(encodedProject());
    // A failed write backs nothing up: a copy of the same old file at every failed try would push the
    // distinct older backups out.
    if (!writer.flush())
        return Failure{writer.errorString()};
    if (prefs().GetBoolean(QStringLiteral("autoBackup"))) {
        if (const QString failure = Methods::AutoBackup(file); !failure.isEmpty())
            return Failure{failure, true};
    }
    if (!writer.commit())
        return Failure{writer.errorString()};
    return std::nullopt;
}

// Another program (another copy of this one) wrote the file since this one last read or wrote it:
// replacing it silently would lose that program's changes.
ProjectSaver::ChangedElsewhere ProjectSaver::askChangedElsewhere(const FolderItem& file)
{
    QMessageBox question(&mWindow);
    question.setIcon(QMessageBox::Warning);
    question.setTextFormat(Qt::PlainText);
    question.setWindowTitle(QStringLiteral("File Changed"));
    question.setText(QStringLiteral("\"") + file.Name() +
                     QStringLiteral("\" has been changed by another program since you opened it. Save anyway "
                                    "and replace those changes, save as a new file, or cancel?"));
    QPushButton* replace = question.addButton(QStringLiteral("Save A&nyway"), QMessageBox::DestructiveRole);
    QPushButton* saveAs = question.addButton(QStringLiteral("Save &As..."), QMessageBox::AcceptRole);
    QPushButton* cancel = question.addButton(QStringLiteral("&Cancel"), QMessageBox::RejectRole);
    question.setDefaultButton(saveAs);
    question.setEscapeButton(cancel);
    Methods::runQuestion(question);
    if (question.clickedButton() == replace)
        return ChangedElsewhere::Replace;
    return question.clickedButton() == saveAs ? ChangedElsewhere::SaveAsNew : ChangedElsewhere::Cancel;
}

bool ProjectSaver::askReplaceOpenElsewhere(const FolderItem& file, const ProjectFileLock::Holder& holder)
{
    return OpenElsewhere::ask(mWindow, file, holder, QStringLiteral("Replace it anyway, or cancel?"),
                              {{QStringLiteral("&Replace Anyway"), QMessageBox::DestructiveRole},
                               {QStringLiteral("&Cancel"), QMessageBox::RejectRole}},
                              1, DesktopKeyboard::Opening::forTheWriter) == 0;
}

// The auto-save writes the project's own file or nothing, and never asks: the writer may be typing on.
std::optional<FolderItem> ProjectSaver::autoSaveTarget()
{
    const FolderItem target = mWindow.Document;
    if (const QString refused = refusal(target); !refused.isEmpty()) {
        autoSaveFailed(refused);
        if (const QFileInfo folder(QFileInfo(target.AbsolutePath()).absolutePath()); !folder.exists())
            noteGoneFolder(folder.absoluteFilePath());
        return std::nullopt;
    }
    // No later try can succeed: only the writer's own save may replace the other program's changes.
    if (ProjectFileStamp::changedElsewhere(target)) {
        autoSaveFailed(QStringLiteral("\"") + target.Name() +
                           QStringLiteral("\" has been changed by another program since you opened it"),
                       QStringLiteral("Your changes are kept here. Save to choose which changes to keep."));
        return std::nullopt;
    }
    return target;
}

std::optional<ProjectSaver::Target> ProjectSaver::target(Request request)
{
    if (request == Request::AutoSave) {
        if (const std::optional<FolderItem> own = autoSaveTarget())
            return Target{*own};
        return std::nullopt;
    }
    // The window keeps its file until the project is really in the new one, so that the title and the
    // next save never name a file that does not hold it.
    Target target{mWindow.Document};
    bool saveAs = request == Request::SaveAs;
    if (!saveAs && target.file && canWrite(target.file) && ProjectFileStamp::changedElsewhere(target.file)) {
        const ChangedElsewhere answer = askChangedElsewhere(target.file);
        if (answer == ChangedElsewhere::Cancel)
            return std::nullopt;
        saveAs = answer == ChangedElsewhere::SaveAsNew;
    }
    Target chosen;
    if (target.file.isNull() || saveAs || !canWrite(target.file)) {
        if (target.file && !saveAs)
            cannotSaveThere(target.file);
        chosen = askForFile();
        if (chosen.file)
            target = chosen;
    }
    if (saveAs && chosen.file.isNull())
        return std::nullopt;
    if (!canWrite(target.file)) {
        if (chosen.file)
            cannotSave(refusal(target.file), request);
        return std::nullopt;
    }
    return target;
}

void ProjectSaver::SaveFile(bool saveAs)
{
    save(saveAs ? Request::SaveAs : Request::Save);
}

void ProjectSaver::AutoSaveFile()
{
    save(mWindow.Document ? Request::AutoSave : Request::AutoSaveNew);
}

void ProjectSaver::KeepUnsavedWork()
{
    withTrail("ProjectSaver.KeepUnsavedWork", [&] {
        if (!Methods::ProjectModified)
            return;
        if (mWindow.Document && prefs().GetBoolean(QStringLiteral("AutoSave")))
            save(Request::AutoSave);
        if (Methods::ProjectModified)
            writeRecoveredCopy();
    });
}

// The project's own file stays as the writer last saved it. The project counts as kept even when no
// copy could be written: a shutdown waits for no answer, and the next start says what was lost.
void ProjectSaver::writeRecoveredCopy()
{
    mWindow.SaveData();
    // A project without a file is named as it goes by, with no extension: no such file was ever written.
    const QString name = mWindow.Document
                             ? mWindow.Document.Name()
                             : UtilityModule::ValidateFileName(Methods::ProjectTitle.isEmpty()
                                                                   ? QStringLiteral("Untitled Project")
                                                                   : Methods::ProjectTitle);
    RecoveredCopy::keep(encodedProject(), mWindow.Document, name);
    Methods::ProjectModified = false;
}

void ProjectSaver::save(Request request)
{
    withTrail("Save Project File: Failed - OutlineWindow.SaveFile", [&] {
        mWindow.SaveData();
        const StatusBarBack statusBarBack;
        const FlagGuard processing(Methods::ProcessingData, true);
        if (Methods::ProjectTitle.isEmpty())
            Methods::ProjectTitle = QStringLiteral("Untitled Project");
        const std::optional<Target> chosen = target(request);
        if (!chosen)
            return;
        const FolderItem& file = chosen->file;
        if (const std::optional<Failure> failure = writeFile(file)) {
            if (request == Request::AutoSave)
                autoSaveFailed(failure->backup ? QStringLiteral("Its backup copy could not be written: ") +
                                                     failure->reason
                                               : failure->reason);
            else if (failure->backup)
                cannotBackUp(failure->reason);
            else
                cannotSave(failure->reason, request);
            return;
        }
        Methods::AutoSaveNote.clear();
        ProjectFileStamp::take(file);
        ProjectFileLock::hold(file, chosen->hold);
        mWindow.Document = file;
        // "[*]" lets the window show the modified mark again after the next edit.
        mWindow.setWindowTitle(QStringLiteral("Storyloom - ") + mWindow.Document.Name() +
                               QStringLiteral("[*]"));
        Methods::ProjectModified = false;
        mWindow.dropHeldAutoSave();
        Methods::addRecent(mWindow.Document);
        Methods::setProxyIcon(true);
    });
}
