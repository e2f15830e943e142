#include "app/App.h"

#include "app/MainWindowHost.h"
#include "app/MenuBar1.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsFolders.h"
#include "app/MethodsMessages.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/OpenableFile.h"
#include "app/PrefContainer.h"
#include "app/RecoveredCopy.h"
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "app/UtilityModule.h"
#include "platform/FailureTrail.h"
#include "platform/ShutdownSignals.h"
#include "platform/SpecialFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>

namespace {

QString& singleInstanceNameOverride()
{
    static QString name;
    return name;
}

// A new account may not have its preferences folder yet; it is the user's own standard folder, so it is
// made rather than falling back to the program's folder, which the user usually cannot write.
FolderItem preferencesFolder()
{
    const QString path = SpecialFolder::path(SpecialFolder::Kind::Preferences);
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
    return FolderItem(path);
}

// Only a project file's path is taken from another process: anything else is not ours to open. One that
// has gone, or names a folder, is still the writer's request, and the open says why it cannot be met.
bool isForwardedProject(const QString& path)
{
    return QFileInfo(path).isAbsolute() && path.endsWith(QLatin1String(".slp"), Qt::CaseInsensitive);
}

bool isOpenProject(const FolderItem& open, const FolderItem& file)
{
    if (open.isNull())
        return false;
    const QString shown = QFileInfo(open.AbsolutePath()).canonicalFilePath();
    return !shown.isEmpty() && shown == QFileInfo(file.AbsolutePath()).canonicalFilePath();
}

} // namespace

QString App::singleInstanceName()
{
    if (!singleInstanceNameOverride().isEmpty())
        return singleInstanceNameOverride();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = Methods::programFolderName();
    if (runtime.isEmpty())
        return name + QLatin1Char('-') + qEnvironmentVariable("USER");
    return QDir(runtime).filePath(name);
}

void App::setSingleInstanceName(const QString& name)
{
    singleInstanceNameOverride() = name;
}

bool App::Event_Open()
{
    return withTrail("App.Open", [&] {
        try {
            mMutex = std::make_unique<SingleInstance>(singleInstanceName());
            Methods::MustQuit = !mMutex->tryEnter();
        } catch (...) {
            Methods::MustQuit = false; // the lock is a convenience; without it we run as the first copy
        }
        if (!Methods::MustQuit && !mShutdownSignals)
            mShutdownSignals = std::make_unique<ShutdownSignals>([this](int) { shutDown(); });
        if (mMutex && !Methods::MustQuit) {
            mMutex->setDocumentHandler([this](const QString& path) {
                if (isForwardedProject(path))
                    Event_OpenDocument(FolderItem(QDir::cleanPath(path)));
            });
        }

        const FolderItem preferences = preferencesFolder();
        if (preferences)
            Methods::PreferenceFile =
                preferences.Child(Methods::programFolderName()).Child(QStringLiteral("Prefs.dat"));

        Methods::doubleClickTime = QApplication::doubleClickInterval() * 60 / 1000;

        if (!assignApplicationFolders())
            return false;

        Methods::DefaultSystemEncoding = UtilityModule::GetSystemLanguageEncoding().name();

        if (!preferences && Methods::MacApplicationFolder)
            Methods::PreferenceFile = Methods::MacApplicationFolder.Child(QStringLiteral("Prefs.dat"));

        MakePreferences();
        prefs().Read();
        if (!prefs().setAsideFile().isEmpty())
            Methods::showMsgBox(
                QStringLiteral("Preferences Reset."), QStringLiteral("Preferences Reset."),
                QStringLiteral("The preferences file could not be read. It has been set aside as \"") +
                    prefs().setAsideFile() +
                    QStringLiteral("\" and Storyloom starts with its default preferences."),
                1, QStringLiteral("&OK"), nullptr, false);

        Methods::windowSettings = prefs().GetString(QStringLiteral("winsettings"));
        Methods::setDisplayFont();

        if (Methods::MustQuit) {
            signalFirstCopy();
            return false;
        }
        SplashWindow& splash = SplashWindow::instance();
        splash.createBallPic();
        Methods::showWindow(&splash, false);
        splash.startUpAfterFirstPaint();
        return true;
    });
}

bool App::assignApplicationFolders()
{
    const QString application = SpecialFolder::path(SpecialFolder::Kind::Application);
    if (application.isEmpty() || !QDir(application).exists()) {
        UtilityModule::DisplayMessage(
            QStringLiteral("Application Must Quit: Cannot Assign Folders"),
            QStringLiteral(
                "Please ensure you have full administration access and have installed Storyloom within "
                "the Applications folder.\r\rContact Quorvane if you continue to receive this message."),
            nullptr);
        return false;
    }
    // There is no bundle here: the program's folder stands for the bundle's folders, and what the
    // program ships lies in the install's data folder.
    Methods::MacApplicationFolder = FolderItem(application);
    Methods::MacBundleFolder = Methods::MacApplicationFolder;
    Methods::MacContentsFolder = Methods::MacApplicationFolder;
    Methods::MacOSFolder = Methods::MacApplicationFolder;
    const QString resources = SpecialFolder::path(SpecialFolder::Kind::Resources);
    Methods::MacResourcesFolder = resources.isEmpty() ? FolderItem() : FolderItem(resources);
    return true;
}

void App::signalFirstCopy()
{
    if (const FolderItem preferences = preferencesFolder()) {
        const QString signal = preferences.Child(QStringLiteral("btf.tmp")).AbsolutePath();
        if (QFileInfo(signal).isWritable())
            QFile::remove(signal);
        QFile file(signal);
        if (file.open(QIODevice::WriteOnly))
            file.close();
    }
    if (Methods::ClickedFile)
        SingleInstance::forward(singleInstanceName(), Methods::ClickedFile.AbsolutePath());
}

void App::Event_OpenDocument(const FolderItem& file)
{
    withTrail("App.OpenDocument", [&] {
        if (!file.Name().endsWith(QLatin1String(".slp"), Qt::CaseInsensitive))
            return;
        Methods::ClickedFile = file;
        if (!Methods::ApplicationLaunched)
            return;
        mAfterModals.run([this, file] { openHandedOver(file); });
    });
}

void App::offerRecoveredCopies()
{
    mRecoveredCopyOffer.run([] { RecoveredCopy::offer(); });
}

void App::openHandedOver(const FolderItem& file)
{
    withTrail("App.OpenHandedOver", [&] {
        MainWindowHost& host = mainWindowHost();
        // A path that cannot be opened is said before anything is asked about the open project's changes.
        // The project the window shows already, handed over by a double-click on its file: the writer is
        // looking for its window, and nothing is asked or read again.
        if (const QString refused = OpenableFile::refusal(file); !refused.isEmpty())
            UtilityModule::DisplayFailure(QStringLiteral("Can't Open File."), refused, &host.window());
        else if (!isOpenProject(host.document(), file))
            host.OpenFile(file.SaveInfo(), QStringLiteral("Recent"));
        QMainWindow& window = host.window();
        // A double-click brings the window back from the dock as well.
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
        window.raise();
        window.activateWindow();
    });
}

void App::setMainWindowHost(std::unique_ptr<MainWindowHost> host)
{
    mHost = std::move(host);
}

MainWindowHost& App::mainWindowHost() const
{
    return requireObject(mHost.get(), "App.mainWindowHost");
}

bool App::hasMainWindowHost() const
{
    return mHost != nullptr;
}

QWidget* App::mainWindowIfOpen() const
{
    return mHost && mHost->exists() ? &mHost->window() : nullptr;
}

MenuBar1& App::menuBar()
{
    if (!mMenuBarInstance) {
        mMenuBar = std::make_unique<MenuBar1>();
        mMenuBarInstance = mMenuBar.get();
    }
    return *mMenuBarInstance;
}

std::unique_ptr<MenuBar1> App::takeMenuBar()
{
    menuBar();
    return std::move(mMenuBar);
}
