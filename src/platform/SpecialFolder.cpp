#include "platform/SpecialFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QStandardPaths>

namespace SpecialFolder {
namespace {

QHash<Kind, QString>& overrides()
{
    static QHash<Kind, QString> folders;
    return folders;
}

QString standardPath(QStandardPaths::StandardLocation location)
{
    const QStringList paths = QStandardPaths::standardLocations(location);
    return paths.isEmpty() ? QString() : QDir::cleanPath(paths.first());
}

// The desktop's configuration folder comes from the environment alone (XDG_CONFIG_HOME, else ~/.config),
// which the program never changes while it runs, so it is read once: it is asked for many times a
// second.
QString configFolder()
{
    static const QString folder = standardPath(QStandardPaths::GenericConfigLocation);
    return folder;
}

QString applicationFolder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    return dir.isEmpty() ? QDir::currentPath() : dir;
}

// Installed as prefix/bin/storyloom with data in prefix/share/storyloom; in the build tree the data
// sits beside the executable.
QString resourcesFolder()
{
    const QDir app(applicationFolder());
    const QString installed = app.absoluteFilePath(QStringLiteral("../share/storyloom"));
    if (QDir(installed).exists())
        return QDir::cleanPath(installed);
    return app.absoluteFilePath(QStringLiteral("resources"));
}

} // namespace

QString path(Kind kind)
{
    if (const auto it = overrides().constFind(kind); it != overrides().constEnd())
        return *it;
    switch (kind) {
    case Kind::Preferences:
        return configFolder();
    case Kind::ApplicationData:
        return standardPath(QStandardPaths::GenericDataLocation);
    case Kind::Documents:
        return standardPath(QStandardPaths::DocumentsLocation);
    case Kind::Temporary:
        return standardPath(QStandardPaths::TempLocation);
    case Kind::Trash: {
        const QString data = standardPath(QStandardPaths::GenericDataLocation);
        return data.isEmpty() ? QString() : data + QStringLiteral("/Trash");
    }
    case Kind::Application:
        return applicationFolder();
    case Kind::Resources:
        return resourcesFolder();
    }
    return {};
}

void setOverride(Kind kind, const QString& folder)
{
    overrides().insert(kind, folder.isEmpty() ? QString() : QDir::cleanPath(folder));
}

void clearOverrides()
{
    overrides().clear();
}

} // namespace SpecialFolder
