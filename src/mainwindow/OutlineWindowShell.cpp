#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/HPSocket.h"
#include "app/MenuBar1.h"
#include "app/MethodsCheckUpdate.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsFolders.h"
#include "app/MethodsMessages.h"
#include "app/MethodsRecent.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/RecentMenuItem.h"
#include "app/ShellServices.h"
#include "app/SplashWindow.h"
#include "app/UpdateWindow.h"
#include "controls/StatusBarClass.h"
#include "platform/CommandRouter.h"
#include "platform/FailureTrail.h"
#include "platform/SpecialFolder.h"
#include "undo/UndoMenuItems.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

namespace {

QString runningVersion()
{
    return QStringLiteral(STORYLOOM_VERSION);
}

} // namespace

void OutlineWindow::setUpShell()
{
    HPSocket1 = new HPSocket(this);
    AutoSaveTimer = new QTimer(this);
    setMenuBar(App::instance().takeMenuBar().release());
    App::instance().menuBar().addEnabler([this] { Event_EnableMenuItems(); });
    bindMenuHandlers();
    connect(StatusBar, &StatusBarClass::MouseClick, this, &OutlineWindow::StatusBar_MouseClick);
    // Centred on the main screen from the start, so the splash shown over it sits in the middle too; the
    // menu bar sits above the content area.
    QRect bounds(0, 0, designWidth, designHeight + menuBar()->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        bounds.moveCenter(screen->geometry().center());
    setGeometry(bounds);
    handCompanions();

    mGlitchTimer = new QTimer(this);
    mGlitchTimer->setSingleShot(true);
    mGlitchTimer->setInterval(1);
    connect(mGlitchTimer, &QTimer::timeout, this, &OutlineWindow::GlitchTimer_Action);
    KeyboardTimer = new QTimer(this);
    KeyboardTimer->setInterval(100);
    connect(KeyboardTimer, &QTimer::timeout, this, &OutlineWindow::KeyboardTimer_Action);
    KeyboardTimer->start();
}

// The handlers are queued: windows they open must not run inside the key or mouse handler that chose
// the item.
void OutlineWindow::bindMenuHandlers()
{
    MenuBar1& bar = App::instance().menuBar();
    const auto bind = [&](const char* name, auto handler) {
        connect(bar.findItem(QString::fromLatin1(name)), &QAction::triggered, this, handler,
                Qt::QueuedConnection);
    };
    UndoMenuItems::EditUndo = bar.findItem(QStringLiteral("EditUndo"));
    UndoMenuItems::EditRedo = bar.findItem(QStringLiteral("EditRedo"));
    UndoMenuItems::FileSave = bar.findItem(QStringLiteral("FileSave"));
    bind("EditUndo", [this] { EditUndo(); });
    // The text fields carry these out themselves, the one with the focus.
    for (const char* command : {"EditClear", "EditPaste", "EditCut", "EditCopy", "EditSelectAll"})
        bind(command, [name = QLatin1String(command)] { CommandRouter::dispatch(name); });
    bind("EditRedo", [this] { EditRedo(); });
    bind("HelpAbout", [this] {
        SaveData();
        Methods::About = true;
        Methods::showWindow(&SplashWindow::instance(), false);
    });
    bind("HelpCheckForUpdate", [this] {
        if (!Methods::Controls)
            return;
        SaveData();
        ShellServices::ACOff();
        Methods::showWindow(&UpdateWindow::instance(), true);
    });
}

void OutlineWindow::startUpThread()
{
    Methods::startingUp = true;
    QTimer::singleShot(0, this, [this] { startUpSteps(0); });
}

// The start-up runs as a few steps on the event loop, so the splash keeps animating between them.
void OutlineWindow::startUpSteps(int step)
{
    withTrail("OutlineWindow.startUpThread", [&] {
        switch (step) {
        case 0:
            Methods::Steps = 1;
            setControls();
            Methods::Controls = true;
            setWindowTitle(QStringLiteral("Storyloom - Untitled Project"));
            Methods::CurrentProject = QStringLiteral("Untitled Project");
            Methods::CurrentDate = Methods::shortDateText(QDate::currentDate());
            Methods::CreationDate = Methods::CurrentDate;
            Methods::charDict.Clear();
            Methods::setViews = {{0, true}, {1, true}, {2, true}, {7, false}, {8, false}};
            Methods::PVUserView = true;
            if (!Methods::setFolders())
                return; // the program is quitting; start-up stays unfinished
            break;
        case 1:
            Methods::createRecentMenu();
            break;
        default: {
            const bool controlHeld = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
            if (Methods::ClickedFile)
                runGlitchTimer(QStringLiteral("OpenClickedFile"));
            else if (App::instance().prefs().GetBoolean(QStringLiteral("OpenLastProject")) && !controlHeld)
                runGlitchTimer(QStringLiteral("OpenLastProject"));
            App::instance().prefs().PutString(QStringLiteral("Version"), runningVersion());
            Methods::startingUp = false;
            return;
        }
        }
        QTimer::singleShot(0, this, [this, step] { startUpSteps(step + 1); });
    });
}

void OutlineWindow::runGlitchTimer(const QString& action)
{
    GlitchAction = action;
    mGlitchTimer->start();
}

void OutlineWindow::GlitchTimer_Action()
{
    if (GlitchAction == QLatin1String("OpenFile")) {
        ShellServices::openOutline(Methods::FiletoLoad, Methods::FileCall);
    } else if (GlitchAction == QLatin1String("OpenClickedFile")) {
        if (Methods::ClickedFile)
            ShellServices::openOutline(Methods::ClickedFile, QStringLiteral("ClickedFile"));
    } else if (GlitchAction == QLatin1String("OpenLastProject")) {
        if (!Methods::Recents.isEmpty()) {
            const FolderItem last = FolderItem::fromSaveInfo(Methods::Recents.first()->SaveInfo);
            if (last.Exists())
                ShellServices::openOutline(last, QStringLiteral("ClickedFile"));
        }
    } else if (GlitchAction == QLatin1String("GettingStarted")) {
        ShellServices::showGettingStarted();
    }
}

void OutlineWindow::OpenFile(const QString& saveInfo, const QString& tag)
{
    withTrail("OutlineWindow.OpenFile", [&] {
        const FolderItem file = FolderItem::fromSaveInfo(saveInfo);
        if (!file.Exists()) {
            Methods::showMsgBox(QStringLiteral("Can't Open File."), QStringLiteral("Can't Open File."),
                                QStringLiteral("The file path no longer exists."), 0, QStringLiteral("&OK"),
                                this, false);
            return;
        }
        Methods::FiletoLoad = file;
        Methods::FileCall = tag;
        runGlitchTimer(QStringLiteral("OpenFile"));
    });
}

void OutlineWindow::SaveData()
{
    // The step fields store themselves into the step list once they exist; nothing to keep yet.
}

void OutlineWindow::Event_EnableMenuItems()
{
    Methods::buildRecentMenu();
}

void OutlineWindow::StatusBar_MouseClick(const QString&)
{
    // The pages that react to a click on their sections bring their own handling.
}

void OutlineWindow::KeyboardTimer_Action()
{
    const QString preferences = SpecialFolder::path(SpecialFolder::Kind::Preferences);
    if (!preferences.isEmpty()) {
        const QFileInfo signal(preferences + QStringLiteral("/btf.tmp"));
        if (signal.exists() && signal.isWritable() && QFile::remove(signal.absoluteFilePath())) {
            show();
            raise();
            activateWindow();
        }
    }
    if (Methods::UpdateError && !Methods::updateOpen) {
        Methods::UpdateError = false;
        Methods::showMsgBox(QStringLiteral("Update Connection Unavailable."),
                            QStringLiteral("Update Connection Unavailable."),
                            QStringLiteral("Please ensure you are connected to the internet and try again."),
                            0, QStringLiteral("&OK"), this, false);
    }
}

void OutlineWindow::closeEvent(QCloseEvent* event)
{
    PrefContainer& prefs = App::instance().prefs();
    if (!prefs.GetBoolean(QStringLiteral("maximized"))) {
        const QRect bounds = geometry();
        prefs.PutString(QStringLiteral("winSettings"), QStringLiteral("%1:%2:%3:%4")
                                                           .arg(bounds.top())
                                                           .arg(bounds.left())
                                                           .arg(bounds.width())
                                                           .arg(bounds.height()));
    }
    prefs.PutString(QStringLiteral("Version"), runningVersion());
    try {
        Methods::ensurePreferenceFolder();
        prefs.Write();
    } catch (const RuntimeException& failure) {
        Methods::showMsgBox(QStringLiteral("Preferences Not Saved."),
                            QStringLiteral("Preferences Not Saved."), failure.Message, 1,
                            QStringLiteral("&OK"), this, false);
    }
    KeyboardTimer->stop();
    event->accept();
}
