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
#include <functional>
#include <optional>
#include <tuple>

namespace RecoveredCopy {
namespace {

// Each copy is the numbered set of these keys; a program of the time before kept one copy under
// the first two names without a number.
const QString copyKey = QStringLiteral("RecoveredCopy");
const QString projectKey = QStringLiteral("RecoveredProject");
const QString failureKey = QStringLiteral("RecoveredFailure");
const QString savedKey = QStringLiteral("RecoveredSaved");
// The copies the writer has opened, which stay in their folders as the writer's own files.
const QString openedKey = QStringLiteral("RecoveredOpened");
const QString projectSuffix = QStringLiteral(".slp");

struct Entry
{
    QString copy; // the copy's save information; empty when it could not be written
    QString project;
    QString failure;
    QString saved; // the project file's save information; empty when unknown

    friend bool operator==(const Entry&, const Entry&) = default;
};

struct List
{
    QList<Entry> entries; // oldest first
    QStringList opened;   // save information
};

PrefContainer& prefs()
{
    return App::instance().prefs();
}

QString numbered(const QString& key, int number)
{
    return key + u'(' + QString::number(number) + u')';
}

QList<Entry> entriesOf(const PrefContainer& file)
{
    QList<Entry> entries;
    if (const QString copy = file.GetString(copyKey); !copy.isEmpty())
        entries.append({copy, file.GetString(projectKey), {}, {}});
    for (int number = 1; file.Exists(numbered(projectKey, number)); ++number)
        entries.append(
            {file.GetString(numbered(copyKey, number)), file.GetString(numbered(projectKey, number)),
             file.GetString(numbered(failureKey, number)), file.GetString(numbered(savedKey, number))});
    return entries;
}

QStringList openedOf(const PrefContainer& file)
{
    QStringList opened;
    for (int number = 1; file.Exists(numbered(openedKey, number)); ++number)
        opened << file.GetString(numbered(openedKey, number));
    return opened;
}

// The list as the preference file holds it now, which another copy of the program may have changed.
List stored()
{
    const std::unique_ptr<PrefContainer> file = prefs().readFile();
    return {entriesOf(*file), openedOf(*file)};
}

void put(PrefContainer& file, const List& list)
{
    file.Delete(copyKey);
    file.Delete(projectKey);
    for (int number = 1; file.Exists(numbered(projectKey, number)); ++number)
        for (const QString& key : {copyKey, projectKey, failureKey, savedKey})
            file.Delete(numbered(key, number));
    for (int number = 1; file.Exists(numbered(openedKey, number)); ++number)
        file.Delete(numbered(openedKey, number));
    for (int i = 0; i < list.entries.size(); ++i) {
        file.PutString(numbered(copyKey, i + 1), list.entries.at(i).copy);
        file.PutString(numbered(projectKey, i + 1), list.entries.at(i).project);
        file.PutString(numbered(failureKey, i + 1), list.entries.at(i).failure);
        file.PutString(numbered(savedKey, i + 1), list.entries.at(i).saved);
    }
    for (int i = 0; i < list.opened.size(); ++i)
        file.PutString(numbered(openedKey, i + 1), list.opened.at(i));
}

// The list is changed in the preference file at once, where the other copies running read it, as one
// step that no other copy's change falls into. It only saves the next start a search: a copy it could
// not take is found again in its folder (unlistedCopies).
void changeList(const std::function<void(List&)>& edit)
{
    try {
        Methods::ensurePreferenceFolder();
        prefs().changeShared([&edit](PrefContainer& file) {
            List list{entriesOf(file), openedOf(file)};
            edit(list);
            put(file, list);
        });
    } catch (const RuntimeException& failure) {
        qWarning("The list of recovered copies could not be stored: %s", failure.what());
    }
}

// The note is written into the preference file at once, since the program is ending.
void remember(const Entry& entry)
{
    changeList([&entry](List& list) { list.entries.append(entry); });
}

const QRegularExpression& copyPattern()
{
    static const QRegularExpression recovered(
        QStringLiteral("^Recovered (.+) (\\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d)(?: \\(\\d+\\))?$"));
    return recovered;
}

const QString nameTimeFormat = QStringLiteral("yyyy-MM-dd hh.mm.ss");

// When the copy was made, as its name says; a file touched since keeps the time of its making.
QDateTime timeMade(const QFileInfo& copy)
{
    const QRegularExpressionMatch match = copyPattern().match(copy.completeBaseName());
    const QDateTime named =
        match.hasMatch() ? QDateTime::fromString(match.captured(2), nameTimeFormat) : QDateTime();
    return named.isValid() ? named : copy.lastModified();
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

QString pathOf(const QString& saveInfo)
{
    return FolderItem::fromSaveInfo(saveInfo).AbsolutePath();
}

// The copies the writer has opened, which are the writer's own files from then on: those the list notes,
// and those among the recent projects (opened before the list noted them).
QStringList openedCopies(const List& list)
{
    QStringList opened;
    for (const QString& copy : list.opened)
        opened << pathOf(copy);
    for (const RecentMenuItem* recent : std::as_const(Methods::Recents))
        opened << pathOf(recent->SaveInfo);
    return opened;
}

// The saved project the copy is told against: the one its entry names, else the one of the copy's project
// name beside the copy or the latest among the recent projects, for a copy found in its folder or an
// entry an older program renumbered without it; empty when there is none, as for a project that had no
// file.
QString savedProject(const FolderItem& copy, const Entry& entry)
{
    if (!entry.saved.isEmpty() && FolderItem::fromSaveInfo(entry.saved).Name() == entry.project)
        return entry.saved;
    if (!entry.project.endsWith(projectSuffix, Qt::CaseInsensitive))
        return {};
    if (const FolderItem beside = copy.Parent().Child(entry.project); beside.Exists())
        return beside.SaveInfo();
    for (const RecentMenuItem* recent : std::as_const(Methods::Recents))
        if (FolderItem::fromSaveInfo(recent->SaveInfo).Name() == entry.project)
            return recent->SaveInfo;
    return {};
}

// The project a copy found in its folder was made of: the file of its name beside it or among the recent
// projects, else a project that had no file, which goes by the name without the extension.
QString projectOfFoundCopy(const FolderItem& copy)
{
    const QString name = copyPattern().match(QFileInfo(copy.AbsolutePath()).completeBaseName()).captured(1);
    const Entry asSaved{copy.SaveInfo(), name + projectSuffix, {}, {}};
    return savedProject(copy, asSaved).isEmpty() ? name : asSaved.project;
}

// The copies in their folders that the list lacks, whatever their age: a shutdown that could not write
// the list left them out. Oldest first, as the list keeps them.
QList<Entry> unlistedCopies(const List& list)
{
    QStringList known = openedCopies(list);
    for (const Entry& entry : list.entries)
        known << pathOf(entry.copy);
    QFileInfoList found;
    for (const QString& folder : searchedFolders())
        for (const QFileInfo& file :
             QDir(folder).entryInfoList({QStringLiteral("Recovered *") + projectSuffix}, QDir::Files)) {
            if (!known.contains(file.absoluteFilePath()) &&
                copyPattern().match(file.completeBaseName()).hasMatch()) {
                known << file.absoluteFilePath();
                found << file;
            }
        }
    // Names tell the second; copies made within one second are told apart by when their files were written.
    std::sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return std::tuple(timeMade(a), a.lastModified(), a.fileName()) <
               std::tuple(timeMade(b), b.lastModified(), b.fileName());
    });
    QList<Entry> entries;
    for (const QFileInfo& file : std::as_const(found)) {
        const FolderItem copy(file.absoluteFilePath());
        entries.append({copy.SaveInfo(), projectOfFoundCopy(copy), {}, {}});
    }
    return entries;
}

// The note of an opened copy that has gone from its folder, the folder there, guards nothing any more.
bool deletedSince(const QString& copy)
{
    const FolderItem file = FolderItem::fromSaveInfo(copy);
    return !file.Exists() && file.Parent().Directory();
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

struct ClaimedName
{
    QString path;
    bool made = false; // false when the folder takes no new file
};

// A name of the copy in the folder, claimed by making an empty file of it, so that a copy never replaces
// another: one ending in the same second finds the name taken and numbers its own.
ClaimedName claimName(const QDir& folder, const QString& name)
{
    const QString base = name.chopped(projectSuffix.size());
    QString candidate = name;
    for (int number = 2;; ++number) {
        QFile file(folder.filePath(candidate));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {file.fileName(), true};
        if (!file.exists())
            return {file.fileName(), false};
        candidate = base + QStringLiteral(" (%1)").arg(number) + projectSuffix;
    }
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
        timeMade(QFileInfo(copy.AbsolutePath())).toString(QStringLiteral("d MMMM yyyy 'at' h:mm"));
    const std::optional<int> words = ProjectWords::current().count(copy);
    if (!words)
        return made + QStringLiteral(" cannot be read.");
    return made + QStringLiteral(" holds ") + wordsText(*words) + change(*words, savedProject(copy, entry)) +
           u'.';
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
    return QStringLiteral("Recovered ") + base + u' ' + madeAt.toString(nameTimeFormat) + projectSuffix;
}

bool keep(const QByteArray& project, const FolderItem& projectFile, const QString& projectName)
{
    return withTrail("RecoveredCopy.keep", [&] {
        const QString name = copyName(projectName, QDateTime::currentDateTime());
        QStringList refusals;
        for (const FolderItem& folder : copyFolders(projectFile)) {
            const ClaimedName claimed = claimName(QDir(folder.AbsolutePath()), name);
            AtomicFileWriter writer(claimed.path);
            writer.write(project);
            if (writer.commit()) {
                remember({FolderItem(claimed.path).SaveInfo(), projectName, {}, projectFile.SaveInfo()});
                return true;
            }
            if (claimed.made)
                QFile::remove(claimed.path);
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
        const List listed = stored();
        QList<Entry> entries = listed.entries;
        entries.append(unlistedCopies(listed));
        QList<Entry> waiting;
        std::optional<FolderItem> opened;
        // The newest first: the last shutdown holds the latest words.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
            if (opened || staysListed(*entry, opened))
                waiting.prepend(*entry);
        // What the writer decided on goes and the copies found in their folders come in; the list may have
        // changed since it was read (another copy ending meanwhile listed its own), and that stays.
        if (waiting != listed.entries ||
            std::any_of(listed.opened.begin(), listed.opened.end(), deletedSince))
            changeList([&](List& list) {
                list.entries.removeIf(
                    [&](const Entry& entry) { return entries.contains(entry) && !waiting.contains(entry); });
                for (const Entry& entry : std::as_const(waiting))
                    if (!listed.entries.contains(entry) && !list.entries.contains(entry))
                        list.entries.append(entry);
                list.opened.removeIf(deletedSince);
            });
        if (opened)
            App::instance().mainWindowHost().OpenFile(opened->SaveInfo(), QStringLiteral("Recent"));
    });
}

QRegularExpression listNames()
{
    return QRegularExpression(
        QStringLiteral("^Recovered(?:Copy|Project|Failure|Saved|Opened)(?:\\(\\d+\\))?$"),
        QRegularExpression::CaseInsensitiveOption);
}

void forget(const FolderItem& copy)
{
    const auto isTheCopy = [&copy](const Entry& entry) { return pathOf(entry.copy) == copy.AbsolutePath(); };
    const List listed = stored();
    // Most projects opened are no copy at all, and leave the preference file alone.
    if (std::none_of(listed.entries.begin(), listed.entries.end(), isTheCopy) &&
        !copyPattern().match(QFileInfo(copy.AbsolutePath()).completeBaseName()).hasMatch())
        return;
    changeList([&](List& list) {
        list.entries.removeIf(isTheCopy);
        if (!list.opened.contains(copy.SaveInfo()))
            list.opened.append(copy.SaveInfo());
    });
}

} // namespace RecoveredCopy
