#include "app/RecoveredCopy.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/MethodsFolders.h"
#include "app/MethodsMessages.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/ProjectWords.h"
#include "app/RecentMenuItem.h"
#include "app/UtilityModule.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FailureTrail.h"
#include "platform/FolderItem.h"
#include "platform/RuntimeException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace RecoveredCopy {
namespace {

// Each copy is the numbered triple of these keys; a program of the time before kept one copy under
// the first two names without a number.
const QString copyKey = QStringLiteral("RecoveredCopy");
const QString projectKey = QStringLiteral("RecoveredProject");
const QString failureKey = QStringLiteral("RecoveredFailure");
const QString savedKey = QStringLiteral("RecoveredSaved");
const QString projectSuffix = QStringLiteral(".slp");

struct Entry
{
    QString copy; // the copy's save information; empty when it could not be written
    QString project;
    QString failure;
    QString saved; // the project file's save information; empty when unknown

    friend bool operator==(const Entry&, const Entry&) = default;
};

PrefContainer& prefs()
{
    return App::instance().prefs();
}

QString numbered(const QString& key, int number)
{
    return key + u'(' + QString::number(number) + u')';
}

// The list as the preference file holds it now, which another copy of the program may have changed.
QList<Entry> stored()
{
    const std::unique_ptr<PrefContainer> file = prefs().readFile();
    QList<Entry> entries;
    if (const QString copy = file->GetString(copyKey); !copy.isEmpty())
        entries.append({copy, file->GetString(projectKey), {}, {}});
    for (int number = 1; file->Exists(numbered(projectKey, number)); ++number)
        entries.append(
            {file->GetString(numbered(copyKey, number)), file->GetString(numbered(projectKey, number)),
             file->GetString(numbered(failureKey, number)), file->GetString(numbered(savedKey, number))});
    return entries;
}

// The list goes into the preference file at once, where the other copies running read it. It only saves
// the next start a search: a copy it could not take is found again in its folder (unlistedCopies).
void store(const QList<Entry>& entries)
{
    const std::unique_ptr<PrefContainer> changed = prefs().readFile();
    changed->Delete(copyKey);
    changed->Delete(projectKey);
    for (int number = 1; changed->Exists(numbered(projectKey, number)); ++number)
        for (const QString& key : {copyKey, projectKey, failureKey, savedKey})
            changed->Delete(numbered(key, number));
    for (int i = 0; i < entries.size(); ++i) {
        changed->PutString(numbered(copyKey, i + 1), entries.at(i).copy);
        changed->PutString(numbered(projectKey, i + 1), entries.at(i).project);
        changed->PutString(numbered(failureKey, i + 1), entries.at(i).failure);
        changed->PutString(numbered(savedKey, i + 1), entries.at(i).saved);
    }
    try {
        Methods::ensurePreferenceFolder();
        prefs().writeShared(*changed);
    } catch (const RuntimeException& failure) {
        qWarning("The list of recovered copies could not be stored: %s", failure.what());
    }
}

// The note is written into the preference file at once, since the program is ending.
void remember(const Entry& entry)
{
    QList<Entry> entries = stored();
    entries.append(entry);
    store(entries);
}

const QRegularExpression& copyPattern()
{
    static const QRegularExpression recovered(
        QStringLiteral("^Recovered (.+) \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d(?: \\(\\d+\\))?$"));
    return recovered;
}

// The folders a copy may have gone into: the backups' folder, the folders of the recent projects, the
// program's own.
QStringList searchedFolders()
{
    QStringList folders{Methods::BackupFolder.AbsolutePath(),
                        QDir(Methods::programDataFolder()).filePath(QStringLiteral("Recovered Copies"))};
    for (const RecentMenuItem* recent : std::as_const(Methods::Recents))
        folders << FolderItem::fromSaveInfo(recent->SaveInfo).Parent().AbsolutePath();
    folders.removeAll(QString());
    folders.removeDuplicates();
    return folders;
}

// When the preference file the start read was written; invalid when there was none.
QDateTime listWritten;

// The copies written after the preference file last took the list, which a shutdown that could not write
// it left unlisted; oldest first, as the list keeps them. Every copy counts when there was no file.
QList<Entry> unlistedCopies(const QList<Entry>& listed)
{
    QStringList known;
    for (const Entry& entry : listed)
        known << FolderItem::fromSaveInfo(entry.copy).AbsolutePath();
    QFileInfoList found;
    for (const QString& folder : searchedFolders())
        for (const QFileInfo& file :
             QDir(folder).entryInfoList({QStringLiteral("Recovered *") + projectSuffix}, QDir::Files)) {
            const bool newer = !listWritten.isValid() || file.lastModified() > listWritten;
            if (newer && !known.contains(file.absoluteFilePath()) &&
                copyPattern().match(file.completeBaseName()).hasMatch()) {
                known << file.absoluteFilePath();
                found << file;
            }
        }
    std::sort(found.begin(), found.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
    QList<Entry> entries;
    for (const QFileInfo& file : std::as_const(found))
        entries.append({FolderItem(file.absoluteFilePath()).SaveInfo(),
                        copyPattern().match(file.completeBaseName()).captured(1) + projectSuffix,
                        {},
                        {}});
    return entries;
}

// The folders a copy may go into, best first, each made only as far as its owner allows: the backups'
// folder on a disk that has gone is not made again under the mount point, the project's own folder is
// never made, the program's own is.
QList<FolderItem> copyFolders(const FolderItem& projectFile)
{
    QList<FolderItem> folders;
    const FolderItem backups = Methods::BackupFolder;
    const FolderItem above = backups.Parent();
    if (backups.Directory() ||
        (backups && above.Directory() && QDir(above.AbsolutePath()).mkdir(backups.Name())))
        folders.append(backups);
    if (projectFile && projectFile.Parent().Directory())
        folders.append(projectFile.Parent());
    const FolderItem own(QDir(Methods::programDataFolder()).filePath(QStringLiteral("Recovered Copies")));
    if (QDir().mkpath(own.AbsolutePath()))
        folders.append(own);
    return folders;
}

// A name no file in the folder has yet, so that a copy never replaces another.
QString unusedName(const QDir& folder, const QString& name)
{
    const QString base = name.chopped(projectSuffix.size());
    QString unused = name;
    for (int number = 2; folder.exists(unused); ++number)
        unused = base + QStringLiteral(" (%1)").arg(number) + projectSuffix;
    return unused;
}

// The heading is one line; the project's name and the reasons, which may be long, wrap below it, every
// line of them shown.
void sayNotKept(const Entry& entry)
{
    MsgWindow::instance().growsToFit = true;
    UtilityModule::DisplayFailure(QStringLiteral("Unsaved Changes Lost."),
                                  QStringLiteral("Storyloom was closed with unsaved changes to \"") +
                                      entry.project + QStringLiteral("\" that could not be kept. ") +
                                      entry.failure,
                                  &App::instance().mainWindowHost().window());
}

QString wordsText(int words)
{
    return words == 1 ? QStringLiteral("1 word") : QString::number(words) + QStringLiteral(" words");
}

// How the copy's words stand against the saved project's; nothing when the project's file is unknown.
QString change(int words, const QString& saved)
{
    if (saved.isEmpty())
        return {};
    const FolderItem file = FolderItem::fromSaveInfo(saved);
    if (!file.Exists())
        return QStringLiteral("; the saved project is missing");
    const std::optional<int> savedWords = ProjectWords::current().count(file);
    if (!savedWords)
        return QStringLiteral("; the saved project cannot be read");
    const int more = words - *savedWords;
    if (more == 0)
        return QStringLiteral(", as many as the saved project");
    return QStringLiteral(", ") + QString::number(std::abs(more)) +
           (more > 0 ? QStringLiteral(" more") : QStringLiteral(" fewer")) +
           QStringLiteral(" than the saved project");
}

// What the copy holds, so that copies of one project tell apart by more than the time in their names.
QString holdings(const FolderItem& copy, const Entry& entry)
{
    const QString made =
        QStringLiteral("The copy of \"") + entry.project + QStringLiteral("\" made ") +
        QFileInfo(copy.AbsolutePath()).lastModified().toString(QStringLiteral("d MMMM yyyy 'at' h:mm"));
    const std::optional<int> words = ProjectWords::current().count(copy);
    if (!words)
        return made + QStringLiteral(" cannot be read.");
    return made + QStringLiteral(" holds ") + wordsText(*words) + change(*words, entry.saved) + u'.';
}

enum class Answer
{
    Open,
    NotNow,
    Delete,
};

Answer ask(const FolderItem& copy, const Entry& entry)
{
    QMessageBox dialog(&App::instance().mainWindowHost().window());
    dialog.setIcon(QMessageBox::Question);
    dialog.setTextFormat(Qt::PlainText);
    dialog.setWindowTitle(QStringLiteral("Recovered Changes"));
    dialog.setText(QStringLiteral("Storyloom was closed with unsaved changes to \"") + entry.project +
                   QStringLiteral("\". Open the recovered copy?"));
    dialog.setInformativeText(QStringLiteral("The copy is kept as \"") +
                              QDir::toNativeSeparators(copy.AbsolutePath()) + QStringLiteral("\".\n") +
                              holdings(copy, entry));
    QPushButton* open = dialog.addButton(QStringLiteral("&Open"), QMessageBox::AcceptRole);
    QPushButton* later = dialog.addButton(QStringLiteral("&Not Now"), QMessageBox::RejectRole);
    QPushButton* remove = dialog.addButton(QStringLiteral("&Delete"), QMessageBox::DestructiveRole);
    dialog.setDefaultButton(open);
    dialog.setEscapeButton(later);
    Methods::runQuestion(dialog);
    if (dialog.clickedButton() == open)
        return Answer::Open;
    return dialog.clickedButton() == remove ? Answer::Delete : Answer::NotNow;
}

// Deletes the copy, or says why it stays, every line of the reason shown.
bool deleted(const FolderItem& copy)
{
    QFile file(copy.AbsolutePath());
    if (file.remove())
        return true;
    MsgWindow::instance().growsToFit = true;
    UtilityModule::DisplayFailure(QStringLiteral("Can't Delete Recovered Copy."),
                                  QStringLiteral("The recovered copy \"") +
                                      QDir::toNativeSeparators(copy.AbsolutePath()) +
                                      QStringLiteral("\" could not be deleted: ") + file.errorString() +
                                      QStringLiteral(". It is offered again at the next start."),
                                  &App::instance().mainWindowHost().window());
    return false;
}

// The list may have been changed by hand or by another program: only a file with a copy's name, in a
// folder copies go into, is offered, and so only such a file is ever deleted.
bool namesACopy(const FolderItem& copy, const Entry& entry)
{
    QStringList folders = searchedFolders();
    if (!entry.saved.isEmpty())
        folders << FolderItem::fromSaveInfo(entry.saved).Parent().AbsolutePath();
    const QFileInfo file(copy.AbsolutePath());
    return file.fileName().endsWith(projectSuffix, Qt::CaseInsensitive) &&
           copyPattern().match(file.completeBaseName()).hasMatch() &&
           folders.contains(copy.Parent().AbsolutePath());
}

// Says or offers the entry's copy; true while the writer has not decided on it. The copy the writer
// opens is noted: it stays listed until it has opened (forget), so that one that cannot be read is
// offered again, if only to delete it.
bool staysListed(const Entry& entry, std::optional<FolderItem>& opened)
{
    if (!entry.failure.isEmpty()) {
        sayNotKept(entry);
        return false;
    }
    const FolderItem copy = FolderItem::fromSaveInfo(entry.copy);
    if (copy.isNull() || !namesACopy(copy, entry))
        return false;
    // A copy gone from its folder was deleted by hand; one whose folder is not there (a disk not put in)
    // waits for it.
    if (!copy.Exists())
        return !copy.Parent().Directory();
    switch (ask(copy, entry)) {
    case Answer::Open:
        opened = copy;
        return true;
    case Answer::NotNow:
        return true;
    case Answer::Delete:
        return !deleted(copy);
    }
    return true;
}

} // namespace

QString copyName(const QString& projectName, const QDateTime& madeAt)
{
    QString base = projectName;
    if (base.endsWith(projectSuffix, Qt::CaseInsensitive))
        base.chop(projectSuffix.size());
    if (const QRegularExpressionMatch match = copyPattern().match(base); match.hasMatch())
        base = match.captured(1);
    return QStringLiteral("Recovered ") + base + u' ' +
           madeAt.toString(QStringLiteral("yyyy-MM-dd hh.mm.ss")) + projectSuffix;
}

bool keep(const QByteArray& project, const FolderItem& projectFile, const QString& projectName)
{
    return withTrail("RecoveredCopy.keep", [&] {
        const QString name = copyName(projectName, QDateTime::currentDateTime());
        QStringList refusals;
        for (const FolderItem& folder : copyFolders(projectFile)) {
            const QDir dir(folder.AbsolutePath());
            const FolderItem copy(dir.filePath(unusedName(dir, name)));
            AtomicFileWriter writer(copy.AbsolutePath());
            writer.write(project);
            if (writer.commit()) {
                remember({copy.SaveInfo(), projectName, {}, projectFile.SaveInfo()});
                return true;
            }
            refusals << QStringLiteral("\"") + QDir::toNativeSeparators(folder.AbsolutePath()) +
                            QStringLiteral("\": ") + writer.errorString();
        }
        const QString failure =
            refusals.isEmpty() ? QStringLiteral("No folder could be made to write the recovered copy into.")
                               : QStringLiteral("The recovered copy could not be written to ") +
                                     refusals.join(QStringLiteral("; ")) + u'.';
        App::instance().writeErrorReport(QStringLiteral("Recovered Copy"),
                                         QStringLiteral("The unsaved changes to \"") + projectName +
                                             QStringLiteral("\" could not be kept. ") + failure);
        remember({{}, projectName, failure, projectFile.SaveInfo()});
        return false;
    });
}

void offer()
{
    withTrail("RecoveredCopy.offer", [&] {
        const QList<Entry> listed = stored();
        QList<Entry> entries = listed;
        entries.append(unlistedCopies(entries));
        QList<Entry> waiting;
        std::optional<FolderItem> opened;
        // The newest first: the last shutdown holds the latest words.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (opened || staysListed(*entry, opened))
                waiting.prepend(*entry);
        if (waiting != listed)
            store(waiting);
        if (opened)
            App::instance().mainWindowHost().OpenFile(opened->SaveInfo(), QStringLiteral("Recent"));
    });
}

QRegularExpression listNames()
{
    return QRegularExpression(QStringLiteral("^Recovered(?:Copy|Project|Failure|Saved)(?:\\(\\d+\\))?$"),
                              QRegularExpression::CaseInsensitiveOption);
}

void noteListRead()
{
    const QFileInfo file(Methods::PreferenceFile.AbsolutePath());
    listWritten = file.isFile() ? file.lastModified() : QDateTime();
}

void forget(const FolderItem& copy)
{
    QList<Entry> entries = stored();
    if (entries.removeIf([&copy](const Entry& entry) {
            return FolderItem::fromSaveInfo(entry.copy).AbsolutePath() == copy.AbsolutePath();
        }))
        store(entries);
}

} // namespace RecoveredCopy
