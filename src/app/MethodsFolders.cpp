/*
 * Settles at start-up where the user's projects, backups, templates and library live, and fills
 * them with what the program ships. setFolders drives it: stored references are read into the
 * global folder properties first, then the user folder is found or made, then defaults fill the
 * properties still nil, and shipped items are copied last. Preferences and properties are updated
 * together, so a reference that proves unusable is cleared in the one and left unset in the other.
 * The remaining functions name the program's folders and decode stored references.
 */
#include "app/MethodsFolders.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/ShellServices.h"
#include "app/SplashWindow.h"
#include "app/UtilityModule.h"
#include "platform/AtomicFileWriter.h"
#include "platform/EventYield.h"
#include "platform/FailureTrail.h"
#include "platform/SpecialFolder.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace Methods {
namespace {

const QString userFolderName = QStringLiteral("Storyloom Documents");

// Ties a preference key to the global property it fills and to the name of its default folder. The
// pointer refers to a namespace-level global, so copies of the entry stay valid.
struct FolderKey
{
    QString key;
    FolderItem* property;
    QString defaultName;
};

// The order matters: setFolders picks the entries by index, 0 for projects, 1 for backup and 2 for
// templates.
std::array<FolderKey, 3> folderKeys()
{
    return {{{QStringLiteral("SaveToDirectory"), &ProjectFolder, QStringLiteral("Projects")},
             {QStringLiteral("BackupDirectory"), &BackupFolder, QStringLiteral("Backup")},
             {QStringLiteral("TemplateDirectory"), &TemplateFolder, QStringLiteral("Templates")}}};
}

// A chosen folder that went missing is made again, but only its last component: a path on an
// unmounted drive must not be recreated under the mount point.
bool makeLastComponent(const FolderItem& folder)
{
    const FolderItem parent = folder.Parent();
    return parent.Directory() && QDir(parent.AbsolutePath()).mkdir(folder.Name());
}

void ensureFolder(const FolderItem& folder)
{
    if (!folder.Directory())
        folder.CreateAsFolder();
}

// Must run only on references in the old plain-path form, since it decodes without looking at what
// form the value has. A reference that names nothing usable becomes an empty string.
void convertOldReference(PrefContainer& prefs, const QString& key)
{
    const FolderItem item = usableItem(decodeStoredReference(prefs.GetString(key), false));
    prefs.PutString(key, item ? item.SaveInfo() : QString());
}

// Reads one folder key into its property; a key that names nothing usable is cleared, so that the
// default folder takes its place further on.
void readFolderKey(PrefContainer& prefs, const FolderKey& entry, bool current)
{
    const QString value = prefs.GetString(entry.key);
    if (value.isEmpty())
        return;
    const FolderItem item = usableItem(decodeStoredReference(value, current));
    // An existing folder is taken as it is and a missing one is made again. A plain file at that
    // path fails both tests, so its key is cleared.
    const bool usable = item && (item.Directory() || (!item.Exists() && makeLastComponent(item)));
    if (!usable) {
        prefs.PutString(entry.key, QString());
        return;
    }
    *entry.property = item;
    // A value in the old form is rewritten as save information, the form that later reads expect
    // once the version counts as current.
    if (!current)
        prefs.PutString(entry.key, item.SaveInfo());
}

// Falls back to "Documents" in the home folder when the system names no documents folder. Nothing
// is created here.
FolderItem perUserFolder()
{
    const QString documents = SpecialFolder::path(SpecialFolder::Kind::Documents);
    const QDir base(documents.isEmpty() ? QDir::home().filePath(QStringLiteral("Documents")) : documents);
    return FolderItem(base.filePath(userFolderName));
}

FolderItem lastResortUserFolder()
{
    return FolderItem(QDir(programDataFolder()).filePath(userFolderName));
}

// Making an entry in a folder takes both write and search permission, hence the two owner bits.
// They are added to the existing permissions, so no other right is lost.
void makeParentWritable(const FolderItem& folder)
{
    const QString parent = folder.Parent().AbsolutePath();
    const QFileInfo info(parent);
    if (info.exists() && !info.isWritable())
        QFile::setPermissions(parent, info.permissions() | QFile::WriteOwner | QFile::ExeOwner);
}

// Tells the user and asks the program to end; False so that start-up goes no further.
bool cannotCreateFolders()
{
    QWidget* parent = SplashWindow::exists() ? &SplashWindow::instance() : nullptr;
    UtilityModule::DisplayMessage(
        QStringLiteral("Application Must Quit: Cannot Create Folders"),
        QStringLiteral("Please ensure you have full administration access with read and "
                       "write permissions for your hard drive and Documents folder."),
        parent);
    ShellServices::endProgram(0);
    return false;
}

// Tries three times: in the documents folder, there again after its permissions are widened, and
// then in the program's data folder. Each try is judged by whether the folder exists afterwards. A
// nil result means that all of them failed.
FolderItem settleUserFolder()
{
    FolderItem folder = perUserFolder();
    folder.CreateAsFolder();
    if (!folder.Directory()) {
        makeParentWritable(folder);
        folder.CreateAsFolder();
    }
    if (!folder.Directory()) {
        folder = lastResortUserFolder();
        folder.CreateAsFolder();
    }
    return folder.Directory() ? folder : FolderItem();
}

// Needs UserFolder to be settled, because a property still nil gets its default below it. A folder
// the user chose is kept, and the key is written only when empty.
void defaultSubfolder(PrefContainer& prefs, const FolderKey& entry)
{
    if (entry.property->isNull())
        *entry.property = UserFolder.Child(entry.defaultName);
    ensureFolder(*entry.property);
    if (prefs.GetString(entry.key).isEmpty())
        prefs.PutString(entry.key, entry.property->SaveInfo());
}

// Copies a file, or a folder with all it holds, hidden entries included. The result is true only
// when every part was copied.
bool copyItem(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isDir())
        return QFile::copy(source, target);
    if (!QDir().mkpath(target))
        return false;
    bool copied = true;
    const QDir from(source);
    // The recursive call stands before "&& copied" on purpose: the other way round, one failed
    // entry would keep all later ones from being tried.
    for (const QFileInfo& entry : from.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        copied = copyItem(entry.canonicalFilePath(), QDir(target).filePath(entry.fileName())) && copied;
    return copied;
}

// Copies each shipped item the user's folder lacks; an item already there is never replaced.
void copyShipped(const FolderItem& source, const FolderItem& target)
{
    if (!source.Directory() || target.isNull())
        return;
    // Comparing cleaned paths catches a target that is the source folder itself, even when one is
    // written with redundant separators or "..".
    if (QDir::cleanPath(source.AbsolutePath()) == QDir::cleanPath(target.AbsolutePath()))
        return;
    const QFileInfoList items =
        QDir(source.AbsolutePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& item : items) {
        // Only the top level is compared: a subfolder the user already has is skipped whole, even
        // if some shipped file is missing inside it.
        const FolderItem there = target.Child(item.fileName());
        if (there && !there.Exists())
            copyItem(item.canonicalFilePath(), there.AbsolutePath());
        yieldToEventLoop();
    }
}

} // namespace

// The major version is part of the name, so a new major version gets folders of its own.
QString programFolderName()
{
    return QStringLiteral("Storyloom %1.0").arg(STORYLOOM_VERSION_MAJOR);
}

QString programDataFolder()
{
    QString data = SpecialFolder::path(SpecialFolder::Kind::ApplicationData);
    if (data.isEmpty())
        data = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(data).filePath(programFolderName());
}

QString sampleProjectName()
{
    return QStringLiteral("Sample Project.slp");
}

bool copySampleProject(const FolderItem& projects)
{
    if (MacResourcesFolder.isNull())
        return false;
    const FolderItem sample = MacResourcesFolder.Child(sampleProjectName());
    const FolderItem target = projects.Child(sampleProjectName());
    if (!sample.Exists() || target.isNull() || target.Exists() ||
        !QFileInfo(projects.AbsolutePath()).isWritable())
        return false;
    try {
        AtomicFileWriter::copyWhole(sample.AbsolutePath(), target.AbsolutePath());
    } catch (const RuntimeException&) {
        // A full disk leaves no partial copy behind; the caller finds no sample and says so.
        return false;
    }
    return true;
}

// "1.2.3" gives three fields and is current; "1.2" gives two and is not. An empty version gives
// one field, so a first start also counts as old.
bool storedReferencesAreCurrent(const QString& version)
{
    return version.split(QLatin1Char('.')).size() == 3;
}

QString decodeStoredReference(const QString& value, bool current)
{
    if (current)
        return FolderItem::fromSaveInfo(value).AbsolutePath();
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) ||
        value.contains(QLatin1Char('\t')))
        return {};
    return value;
}

FolderItem usableItem(const QString& decoded)
{
    const FolderItem item = FolderItem::fromAbsolutePath(decoded);
    if (item.isNull() || UtilityModule::IsInsideTrash(item))
        return {};
    return item;
}

void ensurePreferenceFolder()
{
    if (PreferenceFile.isNull())
        return;
    const FolderItem folder = PreferenceFile.Parent();
    if (!folder.Directory())
        makeLastComponent(folder);
}

bool setFolders()
{
    return withTrail("Methods.setFolders", [] {
        PrefContainer& prefs = App::instance().prefs();
        // Read once and used for all keys, so that every reference in this run is decoded by the
        // same rule.
        const bool current = storedReferencesAreCurrent(prefs.GetString(QStringLiteral("Version")));
        if (!current) {
            convertOldReference(prefs, QStringLiteral("DefaultTemplate"));
            convertOldReference(prefs, QStringLiteral("lastRef"));
        }
        const auto keys = folderKeys();
        for (const FolderKey& entry : keys)
            readFolderKey(prefs, entry, current);

        UserFolder = settleUserFolder();
        if (UserFolder.isNull())
            return cannotCreateFolders();

        // The default projects folder is made even when the user chose another one, because the
        // sample project goes here.
        const FolderItem projects = UserFolder.Child(QStringLiteral("Projects"));
        ensureFolder(projects);
        // The key and the property are filled separately: readFolderKey leaves both empty for an
        // unusable reference, and a chosen folder passes both tests untouched.
        if (prefs.GetString(keys[0].key).isEmpty())
            prefs.PutString(keys[0].key, projects.SaveInfo());
        if (ProjectFolder.isNull())
            ProjectFolder = projects;
        defaultSubfolder(prefs, keys[1]);
        defaultSubfolder(prefs, keys[2]);
        // The library has no preference key and always lies in the user folder, whereas shipped
        // templates go to whichever template folder is in force.
        LibraryFolder = UserFolder.Child(QStringLiteral("Library"));
        ensureFolder(LibraryFolder);

        if (MacResourcesFolder) {
            copyShipped(MacResourcesFolder.Child(QStringLiteral("Library")), LibraryFolder);
            copyShipped(MacResourcesFolder.Child(QStringLiteral("Templates")), TemplateFolder);
        }
        // The result is ignored because false is also the normal answer when the sample is already
        // there.
        copySampleProject(projects);
        return true;
    });
}

} // namespace Methods
