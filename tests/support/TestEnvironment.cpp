/*
 * Keeps one temporary folder per process and hands out named sub-folders of it. The environment
 * variables are set first, since Qt reads the platform name while the application object is built;
 * the special-folder overrides follow once it exists. Fixed names give shared folders, while
 * makeFolder adds a unique suffix so that repeated names stay apart.
 */
#include "support/TestEnvironment.h"

#include "platform/EventYield.h"
#include "platform/SpecialFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUuid>

namespace TestEnvironment {
namespace {

QTemporaryDir& sandbox()
{
    // Created on the first call; the destructor deletes it, so an aborted run leaves it on disk.
    static QTemporaryDir dir;
    return dir;
}

QString sandboxFolder(const QString& name)
{
    const QString path = sandbox().filePath(name);
    // An existing folder also counts as success, so a repeated name gives the same folder,
    // contents kept.
    QDir().mkpath(path);
    return path;
}

} // namespace

void prepareProcess()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", sandboxFolder(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", sandboxFolder(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", sandboxFolder(QStringLiteral("cache")).toUtf8());
    // Qt refuses a runtime folder that others can read.
    const QString runtime = sandboxFolder(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    qputenv("HOME", sandboxFolder(QStringLiteral("home")).toUtf8());
}

void prepareApplication()
{
    QStandardPaths::setTestModeEnabled(true);
    EventYield::setEnabled(false);
    using SpecialFolder::Kind;
    SpecialFolder::setOverride(Kind::Preferences, sandboxFolder(QStringLiteral("preferences")));
    SpecialFolder::setOverride(Kind::ApplicationData, sandboxFolder(QStringLiteral("appdata")));
    SpecialFolder::setOverride(Kind::Documents, sandboxFolder(QStringLiteral("documents")));
    SpecialFolder::setOverride(Kind::Temporary, sandboxFolder(QStringLiteral("temporary")));
    SpecialFolder::setOverride(Kind::Trash, sandboxFolder(QStringLiteral("appdata/Trash")));
}

QString sandboxRoot()
{
    return sandbox().path();
}

QString makeFolder(const QString& name)
{
    return sandboxFolder(name + QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128));
}

QString unwritableFolder()
{
    const QString folder = makeFolder(QStringLiteral("locked"));
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not show what the superuser may do, so creating a file is tried.
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return folder;
    probe.remove();
    return QStringLiteral("/proc");
}

QString copyOf(const QString& path)
{
    const QFileInfo original(path);
    // For "a.b.txt" the folder is "a.b-" and 32 hex digits, and the copy in it is "a.b.txt".
    const QString copy = makeFolder(original.completeBaseName()) + QLatin1Char('/') + original.fileName();
    return QFile::copy(path, copy) ? copy : QString();
}

} // namespace TestEnvironment
