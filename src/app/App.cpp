#include "app/App.h"

#include "app/MainWindowHost.h"
#include "app/MenuBar1.h"
#include "app/PrefContainer.h"
#include "app/ShellServices.h"
#include "app/SingleInstance.h"
#include "platform/FlagGuard.h"
#include "platform/RuntimeException.h"
#include "platform/ShutdownSignals.h"

#include <QDialog>
#include <QSessionManager>
#include <QWindow>

#include <utility>

App::App(int& argc, char** argv) : FailureGuarded(argc, argv)
{
    ShellServices::installDefaults();
    connect(this, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (!quitApplication())
            session.cancel();
    });
}

bool App::quitApplication()
{
    {
        const FlagGuard quitting(mQuitting, true);
        closeAllWindows();
    }
    if (std::exchange(mShutdownWaiting, false)) {
        shutDown();
        return true;
    }
    const QWindowList windows = topLevelWindows();
    return std::none_of(windows.begin(), windows.end(),
                        [](const QWindow* window) { return window->isVisible(); });
}

void App::shutDown()
{
    if (mQuitting) {
        waitForTheQuit();
        return;
    }
    const FlagGuard shuttingDown(mShuttingDown, true);
    // The system that ends the program waits for nobody: a program left running would only be killed,
    // so a failure here is logged and the end goes on.
    try {
        if (mainWindowIfOpen())
            mainWindowHost().keepUnsavedWork();
    } catch (const RuntimeException& failure) {
        writeErrorReport(QStringLiteral("Shutdown"), failure.Message);
    }
    quitApplication();
    ShellServices::endProgram(0);
}

// The quit is asking its own question (save first?), which nobody may be there to answer: the question
// ends as Cancel would, which ends the quit, and the shutdown follows from there, where no question is on
// the stack beneath it any more.
void App::waitForTheQuit()
{
    mShutdownWaiting = true;
    if (QWidget* question = activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(question))
            dialog->reject();
        else
            question->close();
    }
}

App::~App() = default;

App& App::instance()
{
    auto* app = qobject_cast<App*>(QCoreApplication::instance());
    return requireObject(app, "App");
}

PrefContainer& App::prefs() const
{
    return requireObject(mPrefs.get(), "App.mPrefs");
}

void App::setPrefs(std::unique_ptr<PrefContainer> store)
{
    mPrefs = std::move(store);
}
