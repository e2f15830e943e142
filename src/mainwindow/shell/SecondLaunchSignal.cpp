#include "mainwindow/shell/SecondLaunchSignal.h"

#include "platform/SpecialFolder.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

bool SecondLaunchSignal::take()
{
    const QString preferences = SpecialFolder::path(SpecialFolder::Kind::Preferences);
    if (preferences.isEmpty())
        return false;
    if (preferences != mFolder) {
        mFolder = preferences;
        mEncodedPath = QFile::encodeName(preferences + QStringLiteral("/btf.tmp"));
    }
    // Only the file is looked for, with no look at its folder first: it cannot exist unless the folder does.
    if (::access(mEncodedPath.constData(), F_OK) != 0)
        return false;
    const QFileInfo signal(QFile::decodeName(mEncodedPath));
    if (!signal.isWritable())
        return false;
    return QFile::remove(signal.absoluteFilePath());
}
