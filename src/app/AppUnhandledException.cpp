/*
 * Turns a failure that nothing else caught into a log entry and a message box.
 * handleUnhandledFailure converts the exception into a RuntimeException and passes it to
 * Event_UnhandledException, which has the report written and extends the message. The box then
 * shows that extended message. The report includes a snapshot of the window, taken only if the
 * window already exists.
 */
#include "app/App.h"

#include "app/ErrorLog.h"
#include "app/MainWindowHost.h"
#include "app/MethodsMessages.h"
#include "app/MethodsState.h"
#include "app/ShellServices.h"
#include "app/UtilityModule.h"
#include "platform/Listbox.h"
#include "platform/RuntimeException.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

ErrorLog::WindowSnapshot snapshot(App& app)
{
    // Fields not reached before an early return keep the values the structure was created with, so
    // a report without a window still carries the steps and the screen size.
    ErrorLog::WindowSnapshot window;
    window.steps = Methods::Steps;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window.screenWidth = screen->geometry().width();
        window.screenHeight = screen->geometry().height();
    }
    // A window still being built may be what failed, so a missing one is never made here.
    if (!app.hasMainWindowHost() || !app.mainWindowHost().exists())
        return window;
    MainWindowHost& host = app.mainWindowHost();
    Listbox& steps = host.outlineList();
    for (int row = 0; row < steps.ListCount(); ++row) {
        // Adds up text lengths in UTF-16 units, not bytes: cells of 10 and 5 units add 15 to
        // outline.
        window.outline += steps.Cell(row, 1).size() + steps.Cell(row, 3).size();
        window.script += steps.Cell(row, 6).size();
        window.notes += steps.Cell(row, 8).size();
    }
    window.scenes = host.sceneList().ListCount();
    window.view = host.visiblePage();
    window.field = host.focusedField();
    window.outlineIndex = steps.ListIndex();
    window.sceneIndex = host.sceneList().ListIndex();
    window.fullContentMode = host.scriptFullContentMode();
    return window;
}

} // namespace

bool App::Event_UnhandledException(RuntimeException& failure)
{
    // Copied before the support sentence is added, so the log gets the original message and only
    // the box shows the longer one.
    const QString message = failure.Message;
    failure.Message = message + QStringLiteral("\r\r") + ErrorLog::supportSentence();
    writeErrorReport(ErrorLog::kindLabel(failure), message);
    return false;
}

void App::writeErrorReport(const QString& kind, const QString& message)
{
    const QDateTime now = QDateTime::currentDateTime();
    // A throw out of here would end the program; a report that cannot be made is given up.
    try {
        const QString info = UtilityModule::GetSystemInformation();
        const QString report = ErrorLog::buildReport(now, info, snapshot(*this), kind, message);
        ErrorLog::appendReport(ErrorLog::logFilePath(), report);
    } catch (...) {
        qWarning("The failure report could not be written.");
    }
}

// The pointer must hold an exception, since rethrowing a null one is undefined. Rethrowing is how
// its type is found.
bool App::handleUnhandledFailure(const std::exception_ptr& failure)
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
    // Has to run before the box, because it changes report.Message in place.
    Event_UnhandledException(report);
    Methods::showMsgBox(QStringLiteral("Storyloom"), QStringLiteral("An error occurred."), report.Message, 2,
                        QStringLiteral("&OK"), nullptr, false);
    // A failure before the launch is complete ends the program with code 1; a later one lets it
    // carry on.
    if (!Methods::ApplicationLaunched)
        ShellServices::endProgram(1);
    return true;
}
