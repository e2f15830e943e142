/*
 * Times the application's shell work at sizes large enough to show its cost: the status bar and
 * the failure report over 5000 steps, the recent files menu, a backup into a crowded folder, and a
 * splash frame with one library file to copy. projectOf fills a fake main window for the two
 * step-bound cases. The others set global state in Methods, the preferences or the special folders
 * before their loop, and their files lie in a temporary folder that goes when the function
 * returns.
 */
#include "../../tests/app/FakeMainWindow.h"

#include "app/App.h"
#include "app/ErrorLog.h"
#include "app/MethodsBackup.h"
#include "app/MethodsFolders.h"
#include "app/MethodsRecent.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "app/RecentMenuItem.h"
#include "app/SplashWindow.h"
#include "platform/EventYield.h"
#include "platform/RuntimeException.h"
#include "platform/SpecialFolder.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

App& application()
{
    return App::instance();
}

FakeMainWindow& projectOf(int steps)
{
    FakeMainWindow& window = installFakeMainWindow();
    for (int i = 1; i <= steps; ++i) {
        QStringList cells(12);
        cells[0] = QStringLiteral("%1.").arg(i);
        cells[1] = QStringLiteral("Step title %1").arg(i);
        cells[3] = QStringLiteral("What happens in step %1, told in a sentence or two.").arg(i);
        cells[6] = QStringLiteral("INT. ROOM - DAY\rSomeone speaks in step %1.").arg(i);
        // Steps 97, 194 and so on carry the key given to Ava below, which makes 51 of 5000; the
        // rest carry a key that no character has.
        cells[10] = i % 97 == 0 ? QStringLiteral("KEYALPHAAA:1") : QStringLiteral("OTHERKEYSS:1");
        window.outline->AddRow(cells);
    }
    // List indexes count from 0, so 5000 steps select row 2500, the one labelled 2501.
    window.outline->setListIndex(steps / 2);
    window.characters->AddRow({QStringLiteral("Ava"), QString(), QStringLiteral("KEYALPHAAA")});
    window.characters->setListIndex(0);
    return window;
}

void showStatusBarOnFiveThousandSteps(benchmark::State& state)
{
    application();
    FakeMainWindow& window = projectOf(5000);
    window.page = 3; // the characters page walks every step for a character found nowhere
    window.characters->setCell(0, 2, QStringLiteral("NOWHEREXXX"));
    for (auto _ : state)
        Methods::ShowStatusBar(true);
}
BENCHMARK(showStatusBarOnFiveThousandSteps)->Unit(benchmark::kMillisecond);

void buildRecentMenu(benchmark::State& state)
{
    QTemporaryDir folder;
    application().prefs().PutInteger(QStringLiteral("MaxRecents"), 10);
    for (int i = 0; i < 10; ++i)
        Methods::Recents.append(new RecentMenuItem(
            FolderItem(folder.filePath(QStringLiteral("P%1.slp").arg(i))), &application()));
    for (auto _ : state)
        Methods::buildRecentMenu();
}
BENCHMARK(buildRecentMenu)->Unit(benchmark::kMicrosecond);

void autoBackupAmongManyFiles(benchmark::State& state)
{
    application();
    QTemporaryDir folder;
    const QString backups = folder.filePath(QStringLiteral("Backup"));
    QDir().mkpath(backups);
    // The file is closed when the lambda returns, so each one is complete on disk before the next
    // is written.
    const auto write = [](const QString& path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("project");
    };
    // The number is padded with zeros to four digits, 0001 to 0061. The folder thus starts out
    // with as many backups as a run leaves, and the first timed run already has one to prune.
    for (int i = 1; i <= 61; ++i)
        write(backups + QStringLiteral("/20130507%1Old.slp").arg(i, 4, 10, QLatin1Char('0')));
    // These have another extension and aren't backups; they only make the folder longer to go
    // through.
    for (int i = 0; i < 1000; ++i)
        write(backups + QStringLiteral("/other%1.txt").arg(i));
    const QString project = folder.filePath(QStringLiteral("My Story.slp"));
    write(project);
    Methods::BackupFolder = FolderItem(backups);
    for (auto _ : state)
        Methods::AutoBackup(FolderItem(project)); // each run prunes back to 61
}
BENCHMARK(autoBackupAmongManyFiles)->Unit(benchmark::kMillisecond);

void failureReportOnFiveThousandSteps(benchmark::State& state)
{
    application();
    projectOf(5000);
    for (auto _ : state) {
        // A new exception is made on every pass, so its construction is part of the time reported.
        RuntimeException failure(QStringLiteral("boom"));
        application().Event_UnhandledException(failure);
    }
}
BENCHMARK(failureReportOnFiveThousandSteps)->Unit(benchmark::kMillisecond);

// The splash animates between start-up steps; the longest gap is one frame plus one copied item.
void splashFrameAndOneShippedItem(benchmark::State& state)
{
    application();
    QTemporaryDir folder;
    const QString shipped = folder.filePath(QStringLiteral("share/Library"));
    QDir().mkpath(shipped);
    QFile item(shipped + QStringLiteral("/Reference.slr"));
    item.open(QIODevice::WriteOnly);
    item.write(QByteArray(256 * 1024, 'x'));
    // The item stays in scope until the function ends, so it is closed by hand: buffered data
    // would otherwise not have to be on disk when the loop copies the file.
    item.close();
    Methods::MacResourcesFolder = FolderItem(folder.filePath(QStringLiteral("share")));
    Methods::About = false;
    SplashWindow& splash = SplashWindow::instance();
    for (auto _ : state) {
        // Without this removal only the first pass would find the documents folder without the
        // item. It runs inside the timed loop, so its cost is part of the figure.
        QDir(folder.filePath(QStringLiteral("docs"))).removeRecursively();
        SpecialFolder::setOverride(SpecialFolder::Kind::Documents, folder.filePath(QStringLiteral("docs")));
        splash.animate();
        Methods::setFolders();
    }
}
BENCHMARK(splashFrameAndOneShippedItem)->Unit(benchmark::kMillisecond);

} // namespace
