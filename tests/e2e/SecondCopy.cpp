/*
 * Runs the built program as a child process whose environment points into the given home, where a
 * link leads back to the running program's channel. Call start() before endedWell(), which judges
 * the exit; the destructor ends a child still running.
 */
#include "SecondCopy.h"

#include "app/App.h"
#include "app/MethodsFolders.h"

#include <QDir>
#include <QFile>
#include <QTest>

SecondCopy::~SecondCopy()
{
    if (mProcess.state() == QProcess::NotRunning)
        return;
    mProcess.kill();
    mProcess.waitForFinished();
}

bool SecondCopy::start(const QString& home, const QString& file)
{
    const QDir folder(home);
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    // The link never replaces an existing entry, so a second start over the same home returns
    // false.
    if (!QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
        !QFile::link(App::singleInstanceName(), QDir(runtime).filePath(Methods::programFolderName())))
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(variable), folder.filePath(QStringLiteral("second copy")));
    mProcess.setProcessEnvironment(environment);
    mProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    mProcess.start(QStringLiteral(STORYLOOM_PROGRAM), {file});
    // True means only that the launch was requested.
    return true;
}

bool SecondCopy::endedWell()
{
    // Waiting up to a minute while processing events lets this process answer the copy; after a
    // timeout, ended stays false despite the kill.
    const bool ended = QTest::qWaitFor([this] { return mProcess.state() == QProcess::NotRunning; }, 60'000);
    if (!ended)
        mProcess.kill();
    mProcess.waitForFinished();
    return ended && mProcess.exitStatus() == QProcess::NormalExit && mProcess.exitCode() == 0;
}

bool doubleClickOpens(const QString& home, const QString& file)
{
    SecondCopy copy;
    return copy.start(home, file) && copy.endedWell();
}
