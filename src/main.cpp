/*
 * Starts the program in a fixed order: the application object, its window host and the failure
 * handler come first, then the layers, the named documents and the opening event. A failure on the
 * way is reported and ends with 1; a refused opening ends with 0.
 */
#include "app/App.h"
#include "app/FileTypes.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/FolderItem.h"
#include "program/ProgramLayers.h"

#include <QFileInfo>

namespace {

// The desktop hands documents over on the command line: each project file named there.
void openCommandLineDocuments(App& app)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        // Arguments with a leading dash are skipped as options; relative paths are resolved
        // against the current directory.
        if (!argument.startsWith(QLatin1Char('-')))
            app.Event_OpenDocument(FolderItem(QFileInfo(argument).absoluteFilePath()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    FileTypes::declare();
    App app(argc, argv);
    app.menuBar();
    app.setMainWindowHost(std::make_unique<OutlineWindowHost>());
    GuardedApplication::setFailureHandler(
        [&app](const std::exception_ptr& failure) { return app.handleUnhandledFailure(failure); });
    try {
        ProgramLayers::install();
        openCommandLineDocuments(app);
        if (!app.Event_Open())
            return 0;
    } catch (...) {
        GuardedApplication::reportFailure(std::current_exception());
        return 1;
    }
    return app.exec();
}
