#pragma once

#include "platform/AfterModalWindows.h"
#include "platform/FailureGuarded.h"
#include "platform/GuardedApplication.h"

#include <QPointer>

#include <exception>
#include <memory>

class PrefContainer;
class FolderItem;
class MainWindowHost;
class MenuBar1;
class RuntimeException;
class ShutdownSignals;
class SingleInstance;

// The application object. Reached through App::instance(); holds the program's single preference store.
class App : public FailureGuarded<GuardedApplication>
{
    Q_OBJECT

public:
    App(int& argc, char** argv);
    ~App() override;

    static App& instance();

    // The program's preference store; made at start-up and never replaced while the program runs.
    PrefContainer& prefs() const;
    void setPrefs(std::unique_ptr<PrefContainer> store);

    // Makes the preference store filled with the defaults of a first run (the store is read afterwards).
    void MakePreferences();

private:
    std::unique_ptr<PrefContainer> mPrefs;

    // The application shell: start-up, the single-instance lock, desktop documents, failures, and the
    // main window and menu bar that the higher layers register.
public:
    // Runs the open event; False when this process must end (a second copy, or no usable folders).
    bool Event_Open();
    void Event_OpenDocument(const FolderItem& file);
    // Offers the recovered copies once no modal window is open, so that the offer never stands over
    // another question the writer has yet to answer.
    void offerRecoveredCopies();
    // Adds the support sentence to the failure's message and writes "Error.log"; always False.
    bool Event_UnhandledException(RuntimeException& failure);
    // Adds a report of the program's state and the message to "Error.log"; the kind names the failure
    // where it has a name. A report that cannot be written is given up.
    void writeErrorReport(const QString& kind, const QString& message);
    // The default handling after the report: the user is told; a failure during start-up ends the
    // program (start-up cannot go on and the splash must not stay up), a later one does not.
    bool handleUnhandledFailure(const std::exception_ptr& failure);

    void setMainWindowHost(std::unique_ptr<MainWindowHost> host);
    MainWindowHost& mainWindowHost() const;
    bool hasMainWindowHost() const;
    // The main window once it exists; null before (and in tests of the lower layers).
    QWidget* mainWindowIfOpen() const;

    // The one menu bar, made on first request; the main window takes it over when it lays itself out.
    MenuBar1& menuBar();
    std::unique_ptr<MenuBar1> takeMenuBar();

    // File > Quit and the end of the desktop session: every window is asked to close while appQuitting()
    // holds. False when a window stayed open (its owner cancelled), so the program goes on.
    bool quitApplication();
    bool appQuitting() const { return mQuitting; }
    // A shutdown signal's quit: the open project's unsaved changes are kept without a question nobody
    // may be there to answer (saved, or written as a recovered copy), then every window closes and the
    // program ends, whatever failed on the way. One that comes while the quit asks its own question ends
    // the question as Cancel would and runs once the quit has given up.
    void shutDown();
    // While a shutdown runs, what would wait for an answer goes into the error log instead.
    bool shuttingDown() const { return mShuttingDown; }

    // The name of the single-instance channel; tests give each run its own.
    static QString singleInstanceName();
    static void setSingleInstanceName(const QString& name);

private:
    void signalFirstCopy();
    bool assignApplicationFolders();
    void openHandedOver(const FolderItem& file);
    void waitForTheQuit();

    std::unique_ptr<SingleInstance> mMutex;
    std::unique_ptr<ShutdownSignals> mShutdownSignals;
    std::unique_ptr<MainWindowHost> mHost;
    std::unique_ptr<MenuBar1> mMenuBar;
    QPointer<MenuBar1> mMenuBarInstance;
    AfterModalWindows mAfterModals;
    AfterModalWindows mRecoveredCopyOffer;
    bool mQuitting = false;
    bool mShuttingDown = false;
    // A shutdown signal came while the quit was asking a question; it runs once the quit has given up.
    bool mShutdownWaiting = false;
};
