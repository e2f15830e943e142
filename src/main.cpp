#include "app/App.h"
#include "app/FileTypes.h"
#include "app/MethodsMessages.h"
#include "app/MethodsState.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/FolderItem.h"
#include "platform/RuntimeException.h"

#include <QFileInfo>

namespace {

// The desktop hands documents over on the command line: each project file named there.
void openCommandLineDocuments(App& app)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1Char('-')))
            app.Event_OpenDocument(FolderItem(QFileInfo(argument).absoluteFilePath()));
    }
}

// After the report is written the user is told; a failure during start-up ends the program, since
// start-up cannot go on and the splash must not stay up.
bool handleFailure(App& app, const std::exception_ptr& failure)
{
    RuntimeException report;
    try {
        std::rethrow_exception(failure);
    } catch (const RuntimeException& raised) {
        report = raised;
    } catch (const std::exception& raised) {
        report = RuntimeException(QString::fromLocal8Bit(raised.what()));
    } catch (...) {
        report = RuntimeException(QStringLiteral("An unknown failure occurred."));
    }
    app.Event_UnhandledException(report);
    Methods::showMsgBox(QStringLiteral("Storyloom"), QStringLiteral("An error occurred."), report.Message, 2,
                        QStringLiteral("&OK"), nullptr, false);
    if (!Methods::ApplicationLaunched)
        QCoreApplication::exit(1);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    FileTypes::declare();
    App app(argc, argv);
    app.menuBar();
    app.setMainWindowHost(std::make_unique<OutlineWindowHost>());
    GuardedApplication::setFailureHandler([&app](const std::exception_ptr& failure) {
        return handleFailure(app, failure);
    });
    try {
        openCommandLineDocuments(app);
        if (!app.Event_Open())
            return 0;
    } catch (...) {
        GuardedApplication::reportFailure(std::current_exception());
        return 1;
    }
    return app.exec();
}
