#pragma once

// The program as main() makes it, for the harnesses that drive the real main window offscreen: its
// folders in a temporary folder of its own, every message box answered by its first button and every
// other modal window closed as soon as it shows. A failure that reaches the event boundary, where the
// writer would see the failure report, is a finding.
#include "FuzzSupport.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "app/ShellServices.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "output/ExportJob.h"
#include "platform/EventYield.h"
#include "platform/FolderItem.h"
#include "platform/GuardedApplication.h"
#include "platform/RuntimeException.h"
#include "platform/SpecialFolder.h"
#include "platform/WindowTimer.h"
#include "program/ProgramLayers.h"
#include "project/MethodsReader.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDevice>
#include <QPointingDevice>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace FuzzProgram {

inline QTemporaryDir& home()
{
    static QTemporaryDir dir;
    return dir;
}

inline QString folder(const QString& name)
{
    const QString path = home().filePath(name);
    QDir().mkpath(path);
    return path;
}

[[noreturn]] inline void failureReported(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeException& caught) {
        std::fprintf(stderr, "Failure report: %s\n", qPrintable(caught.Message));
    } catch (const std::exception& caught) {
        std::fprintf(stderr, "Failure report: %s\n", caught.what());
    } catch (...) {
        std::fprintf(stderr, "Failure report of an unknown kind\n");
    }
    std::abort();
}

inline std::unique_ptr<App>& application()
{
    static std::unique_ptr<App> app;
    return app;
}

// Call once from LLVMFuzzerInitialize, with the main window made when the harness drives it. The
// application object ends before the statics Qt made while it started, as it does at the end of main():
// ending after them, it would leave Qt's per-thread font caches behind as leaks.
inline void start(int* argc, char*** argv, bool withMainWindow)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"})
        qputenv(variable, folder(QLatin1String(variable)).toUtf8());
    const QString runtime = folder(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    FileTypes::declare();
    std::unique_ptr<App>& app = application();
    app = std::make_unique<App>(*argc, *argv);
    QStandardPaths::setTestModeEnabled(true);
    EventYield::setEnabled(false);
    using SpecialFolder::Kind;
    for (const auto& [kind, name] : {std::pair{Kind::Preferences, "preferences"},
                                     {Kind::ApplicationData, "appdata"},
                                     {Kind::Documents, "documents"},
                                     {Kind::Temporary, "temporary"},
                                     {Kind::Trash, "appdata/Trash"}})
        SpecialFolder::setOverride(kind, folder(QLatin1String(name)));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app->MakePreferences();
    app->menuBar();
    app->setMainWindowHost(std::make_unique<OutlineWindowHost>());
    ProgramLayers::install();
    GuardedApplication::setFailureHandler(
        [](const std::exception_ptr& failure) -> bool { failureReported(failure); });
    ShellServices::endProgram = [](int) {};
    MsgWindow::setModalRunner([](MsgWindow& box) { box.Button1->click(); });
    Methods::setModalShow([](QWidget& shown) {
        if (auto* dialog = qobject_cast<QDialog*>(&shown))
            dialog->reject();
        else
            shown.close();
    });
    if (withMainWindow)
        OutlineWindow::instance();
    // Qt's font caches and the devices synthetic key and mouse events name, made now, so that they
    // outlive the app.
    QFontMetricsF(QGuiApplication::font()).horizontalAdvance(QStringLiteral("Storyloom"));
    QInputDevice::primaryKeyboard();
    QPointingDevice::primaryPointingDevice();
    std::atexit([] { application().reset(); });
}

inline OutlineWindow& window()
{
    return OutlineWindow::instance();
}

// Writes the bytes as the file of that name in the harness's own documents folder.
inline QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(folder(QStringLiteral("documents"))).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

// Runs what the input left queued (deferred loads, timers due at once), boundedly.
inline void settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// Opens the project file as File > Open does, and what the opening left queued; the failure report it
// would show is a finding.
inline void openFromTheMenu(const QString& path)
{
    try {
        Methods::OpenOutline(FolderItem(path), QStringLiteral("Menu"));
        settle();
    } catch (...) {
        failureReported(std::current_exception());
    }
}

// Runs the window's deferred action as its timer does, then what the action left queued; an export's
// action runs the job posted with it, as the export wizard posts one.
inline void runDeferred(const QString& action, std::shared_ptr<ExportJob> job = nullptr)
{
    OutlineWindow& window = FuzzProgram::window();
    if (job)
        window.runExport(action, std::move(job));
    else
        window.runGlitchTimer(action);
    QDeadlineTimer deadline(5000);
    while (window.deferredActions().GlitchTimer->isActive() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    settle();
}

} // namespace FuzzProgram
