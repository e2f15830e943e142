#include "WriterSession.h"

#include "mainwindow/OutlineWindow.h"

#include <QDir>
#include <QFile>
#include <QProcess>

// The writer removes the open project's folder from a terminal (rm -r), scenes and all: the folder goes
// whole, the mark beside the project with it, and the mark does not come back.
WRITER_SCENARIO(ProjectFolderRemoved, theOpenProjectsFolderGoesWholeWithItsMark)
{
    const QString folder = documents() + QStringLiteral("/Film");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Enough files that the program hears the folder change while rm is still at work in it.
    for (int scene = 1; scene <= 2000; ++scene) {
        QFile file(folder + QStringLiteral("/Scene %1.txt").arg(scene));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    clickToEnd(*window().stepFields().TitleField);
    type(QStringLiteral("A film in a folder."));
    saveAs(folder + QStringLiteral("/Draft.slp"));
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/.Draft.slp.lock")));

    QProcess rm;
    rm.start(QStringLiteral("rm"), {QStringLiteral("-r"), folder});
    // The program goes on with its event loop while rm runs, as it does beside a terminal.
    ASSERT_TRUE(waitUntil([&rm] { return rm.state() == QProcess::NotRunning; }));
    EXPECT_EQ(rm.exitCode(), 0) << rm.readAllStandardError().toStdString();
    // A mark made again while rm is at work leaves the folder behind: rm then fails with "Directory not
    // empty", and the folder stays.
    EXPECT_FALSE(QFileInfo::exists(folder));
}
