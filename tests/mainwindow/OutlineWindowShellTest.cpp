#include "../app/VersionServer.h"

#include "app/App.h"
#include "app/HPSocket.h"
#include "app/MenuBar1.h"
#include "app/MethodsCheckUpdate.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/Listbox.h"
#include "platform/SpecialFolder.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnvironment.h"
#include "support/UpperLayerStandIns.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Gives an empty string when the file cannot be opened, so a check for stored text then fails
// instead of stopping the test.
QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Creates an empty file, or empties an existing one. The parent folder must exist. A failed
// assertion leaves only this helper: the calling test is marked as failed but goes on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// One program run after another in the same process: each test starts from a fresh preferences and
// documents folder, as a first run on a new account would.
class StartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests close the main window again and again; by default Qt would quit the
        // application when the last window closes.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        root = TestEnvironment::makeFolder(QStringLiteral("startup"));
        preferences = root + QStringLiteral("/config");
        // Only the preferences folder is made here. The documents folder is left to the program,
        // and the first-run test checks that it appears.
        QDir().mkpath(preferences);
        SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, preferences);
        SpecialFolder::setOverride(SpecialFolder::Kind::Documents, root + QStringLiteral("/Documents"));
        channel = root + QStringLiteral("/lock");
        // Tests use the same name to play the first copy or to forward a path to it, so it has to
        // be set before Event_Open runs.
        App::setSingleInstanceName(channel);
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        UpperLayerStandIns::provideMissing();
        UpperLayerStandIns::calls().clear();
        // Stands in for the user: it notes the title and presses the first button, so no box waits
        // for input. The messages therefore hold the boxes in the order they appeared, and
        // comparing the whole list also proves that no other box came up.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            messages << box.TitleText->text();
            box.Button1->click();
        });
        resetRun();
    }

    void TearDown() override
    {
        // Nothing may reach this fixture once it is gone, no later test writes to its folders, and a
        // window the test closed for good is gone before the next test looks for it.
        MsgWindow::setModalRunner({});
        resetRun();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Clears the static state that would vanish with a real process. Calling it between two
    // launches in one test makes the second launch count as a new run over the same folders.
    static void resetRun()
    {
        Methods::ApplicationLaunched = false;
        Methods::startingUp = false;
        Methods::MustQuit = false;
        Methods::About = false;
        Methods::PreferenceFile = FolderItem();
        Methods::ClickedFile = FolderItem();
    }

    // Starts the program and turns the event loop until start-up is complete. Event_Open only
    // begins the work; timers finish it, so checking straight after that call would be too early.
    // Each wait gives up after ten seconds, and a failed assertion returns from this helper but
    // not from the test.
    void launch()
    {
        ASSERT_TRUE(App::instance().Event_Open());
        ASSERT_TRUE(QTest::qWaitFor([] { return Methods::ApplicationLaunched; }, 10000));
        // The last start-up step (Getting Started, or opening a project) runs on the glitch timer.
        const auto* glitch = OutlineWindow::instance().findChild<QTimer*>(QStringLiteral("GlitchTimer"));
        // The wait below reads through this pointer, so it must be known to exist.
        ASSERT_NE(glitch, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([glitch] { return !glitch->isActive(); }, 10000));
        // The splash goes once the keyboard has left it for the main window.
        ASSERT_TRUE(QTest::qWaitFor([] { return !SplashWindow::exists(); }, 10000));
    }

    QString preferenceFile() const { return preferences + QStringLiteral("/Storyloom 3.0/Prefs.dat"); }

    QString root;
    QString preferences;
    QString channel;
    QStringList messages;
    // The times the window asked the dialogs layer for the getting-started tour.
    static qsizetype gettingStarted()
    {
        return UpperLayerStandIns::calls().count(QStringLiteral("showGettingStarted"));
    }
    // The projects the window asked the project layer to open, each as its name and source.
    static QStringList opened()
    {
        QStringList projects;
        // The prefix with its space is 12 characters long, so "openOutline Launch.slp ClickedFile"
        // becomes "Launch.slp ClickedFile". Other recorded calls are passed over.
        for (const QString& call : UpperLayerStandIns::calls())
            if (call.startsWith(QLatin1String("openOutline ")))
                projects << call.mid(12);
        return projects;
    }
};

} // namespace

TEST_F(StartUp, firstRunThenSecondRun)
{
    launch();
    OutlineWindow& window = OutlineWindow::instance();
    EXPECT_TRUE(window.isVisible());
    // The [*] is Qt's placeholder for the modified mark; windowTitle() returns it as it was set.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Storyloom - Untitled Project[*]"));
    EXPECT_EQ(Methods::CurrentProject, QStringLiteral("Untitled Project"));
    // Centred on the offscreen screen, half pixels dropped.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // On a screen of 800 by 800 this gives (10, 137): the 137.5 of the height loses its half in
    // the integer division.
    EXPECT_EQ(window.geometry().topLeft(), QPoint((screen.width() - 780) / 2, (screen.height() - 525) / 2));
    // The menu bar sits in the window, above the content area of the design size.
    EXPECT_EQ(window.centralWidget()->size(), QSize(780, 525));
    EXPECT_FALSE(SplashWindow::exists());
    // The help comes from a timer of its own, which a busy machine may not have run within the launch.
    EXPECT_TRUE(QTest::qWaitFor([] { return gettingStarted() == 1; }, 2000));
    // The first run asks for no update check, so no date is stored; the second run below stores
    // today's.
    EXPECT_EQ(App::instance().prefs().GetString(QStringLiteral("updateChecked")), QString());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Documents/Storyloom Documents/Projects")).isDir());
    EXPECT_EQ(window.menuBar(), &App::instance().menuBar());

    window.setGeometry(60, 40, 1000, 560);
    // An update server without a version file: the quiet check ends without a word.
    VersionServer server;
    server.status = 404;
    App::instance().prefs().PutString(QStringLiteral("updateServer"), server.address());
    // Listens before the second launch, so an answer that arrives during start-up is not missed.
    QSignalSpy answers(window.HPSocket1, &HPSocket::PageReceived);
    window.close();
    // Stored as top, left, width, height: the window at x 60 and y 40 becomes 40:60.
    EXPECT_TRUE(readFile(preferenceFile()).contains(QStringLiteral("40:60:1000:560")));
    EXPECT_TRUE(messages.isEmpty());

    resetRun();
    launch();
    // Still one: the tour belongs to the first run and must not come back in the second.
    EXPECT_EQ(gettingStarted(), 1);
    EXPECT_EQ(window.geometry(), QRect(60, 40, 1000, 560));
    EXPECT_EQ(App::instance().prefs().GetString(QStringLiteral("updateChecked")),
              Methods::shortDateText(QDate::currentDate()));
    // Silence means something only after the server has answered, so the messages are checked once
    // the reply is in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !answers.isEmpty(); }, 5000));
    EXPECT_TRUE(messages.isEmpty());
    // The preferences outlive the local server, so its address must not stay behind for a later
    // launch.
    App::instance().prefs().PutString(QStringLiteral("updateServer"), QString());
    window.close();
}

TEST_F(StartUp, aDamagedPreferenceFileIsSetAsideWithAMessage)
{
    QDir().mkpath(preferences + QStringLiteral("/Storyloom 3.0"));
    QFile damaged(preferenceFile());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // Four mebibytes of zero bytes (4 shifted by 20 is 4194304), which hold no readable
    // preference.
    damaged.write(QByteArray(4 << 20, '\0'));
    damaged.close();
    launch();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Preferences Reset.")});
    // A default nothing at start-up writes (the window's place is stored as soon as it moves).
    EXPECT_EQ(App::instance().prefs().GetInteger(QStringLiteral("AutoSaveIndex")), 1);
    // The damaged file is kept under another name rather than deleted.
    EXPECT_TRUE(QFileInfo::exists(preferences + QStringLiteral("/Storyloom 3.0/Prefs (damaged).dat")));
    OutlineWindow::instance().close();
}

TEST_F(StartUp, aSecondCopySignalsTheFirstAndEnds)
{
    // The test itself plays the first copy by taking the channel, so the application started below
    // finds it occupied.
    SingleInstance first(channel);
    ASSERT_TRUE(first.tryEnter());
    QStringList forwarded;
    first.setDocumentHandler([&](const QString& path) { forwarded << path; });
    const QString project = root + QStringLiteral("/Clicked.SLP");
    touch(project);
    touch(preferences + QStringLiteral("/btf.tmp"));
    // Named before Event_Open, as a double-clicked document would be. The path has to be
    // remembered and then sent to the first copy, and the upper-case ending must be accepted.
    App::instance().Event_OpenDocument(FolderItem(project));
    EXPECT_FALSE(App::instance().Event_Open());
    EXPECT_TRUE(Methods::MustQuit);
    EXPECT_FALSE(SplashWindow::exists());
    // The ending copy leaves the signal file alone; picking it up is the first copy's part, as the
    // next test shows.
    EXPECT_TRUE(QFileInfo::exists(preferences + QStringLiteral("/btf.tmp")));
    // The path arrives through the event loop, so it cannot be there yet when Event_Open returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !forwarded.isEmpty(); }, 5000));
    EXPECT_EQ(forwarded, QStringList{project});
}

TEST_F(StartUp, theFirstCopyAnswersTheSignalAndForwardedProjects)
{
    launch();
    OutlineWindow& window = OutlineWindow::instance();
    window.hide();
    touch(preferences + QStringLiteral("/btf.tmp"));
    // Called directly instead of waiting for the timer. One pass must take the signal file away
    // and bring the hidden window back.
    window.KeyboardTimer_Action();
    EXPECT_FALSE(QFileInfo::exists(preferences + QStringLiteral("/btf.tmp")));
    EXPECT_TRUE(window.isVisible());

    const QString project = root + QStringLiteral("/Forwarded.slp");
    touch(project);
    // Only the third path may be opened: the first has the wrong ending, and the second has the
    // right one but no file behind it.
    for (const QString& path :
         QStringList{root + QStringLiteral("/notes.txt"), root + QStringLiteral("/Missing.slp"), project})
        ASSERT_TRUE(SingleInstance::forward(channel, path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened().isEmpty(); }, 5000));
    // Every forward was written whole before it returned: what is left of the others is read within a
    // few passes of the event loop.
    for (int pass = 0; pass < 5; ++pass)
        QCoreApplication::processEvents();
    // The word after the name tells where the request came from: Recent for a forwarded project,
    // ClickedFile for one named at launch.
    EXPECT_EQ(opened(), QStringList{QStringLiteral("Forwarded.slp Recent")});
    window.close();
}

TEST_F(StartUp, aProjectNamedAtLaunchIsOpenedWhenStartUpEnds)
{
    const QString project = root + QStringLiteral("/Launch.slp");
    touch(project);
    App::instance().Event_OpenDocument(FolderItem(project));
    // The second document is no project and must not displace the one already remembered.
    App::instance().Event_OpenDocument(FolderItem(root + QStringLiteral("/Other.txt")));
    launch();
    EXPECT_EQ(opened(), QStringList{QStringLiteral("Launch.slp ClickedFile")});
    OutlineWindow::instance().close();
}

TEST_F(StartUp, quitClosesTheMainWindowAndStoresItsBounds)
{
    launch();
    OutlineWindow& window = OutlineWindow::instance();
    window.setGeometry(20, 30, 800, 580);
    App::instance().menuBar().findItem(QStringLiteral("FileQuit"))->trigger();
    // Lets whatever the quit command has queued run before the window is looked at.
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(readFile(preferenceFile()).contains(QStringLiteral("30:20:800:580")));
}

TEST_F(StartUp, helpMenuAboutBoxAndAFailedUpdateIsReportedOnceTheWindowHasClosed)
{
    launch();
    OutlineWindow& window = OutlineWindow::instance();
    App::instance().menuBar().findItem(QStringLiteral("HelpAbout"))->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(SplashWindow::exists());
    EXPECT_TRUE(Methods::About);
    EXPECT_TRUE(SplashWindow::instance().isVisible());
    // The About box is the splash window shown again, this time standing still.
    EXPECT_FALSE(SplashWindow::instance().animationTimer->isActive());
    SplashWindow::instance().close();

    Methods::UpdateError = true;
    Methods::updateOpen = true;
    // While the update window is open the error is held back, and the flag stays set for a later
    // pass.
    window.KeyboardTimer_Action();
    EXPECT_TRUE(messages.isEmpty());
    Methods::updateOpen = false;
    // The next pass after the closing reports the error and clears the flag, which is what keeps
    // it from being reported on every pass.
    window.KeyboardTimer_Action();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Update Connection Unavailable.")});
    EXPECT_FALSE(Methods::UpdateError);
    window.close();
}

TEST_F(StartUp, openingAVanishedFileSaysSo)
{
    launch();
    OutlineWindow& window = OutlineWindow::instance();
    // No such file was made; the window must answer with a message and not pass the path on.
    window.OpenFile(FolderItem(root + QStringLiteral("/Vanished.slp")).SaveInfo(), QStringLiteral("Recent"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Can't Open File.")});
    window.close();
}

TEST_F(StartUp, closingKeepsMaximizedBoundsAndClosesEvenWhenPreferencesCannotBeWritten)
{
    launch();
    OutlineWindow& window = OutlineWindow::instance();
    PrefContainer& prefs = App::instance().prefs();
    // With this set, closing must leave the stored bounds alone, so they are given values that
    // differ from the window's real place.
    prefs.PutBoolean(QStringLiteral("maximized"), true);
    prefs.PutString(QStringLiteral("winSettings"), QStringLiteral("1:2:900:600"));
    touch(root + QStringLiteral("/blocked"));
    // A plain file stands where the folder would have to be, so nothing can be written below it,
    // whatever rights the user has. The path is replaced after the launch because start-up assigns
    // its own.
    Methods::PreferenceFile = FolderItem(root + QStringLiteral("/blocked/Prefs.dat"));
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(prefs.GetString(QStringLiteral("winSettings")), QStringLiteral("1:2:900:600"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Preferences Not Saved.")});
    // The container is shared with later tests, which expect the bounds to be stored.
    prefs.PutBoolean(QStringLiteral("maximized"), false);
}

TEST_F(StartUp, closingOnAFullDiskKeepsTheOldPreferencesAndSaysSo)
{
    launch();
    QDir().mkpath(preferences + QStringLiteral("/Storyloom 3.0"));
    QFile old(preferenceFile());
    // The old contents are written before the limit below begins, so they are whole on disk.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("SplitterPos = 300\n");
    old.close();
    {
        // The limit lives as long as this block: it covers the saving on close and is gone before
        // the file is read back.
        const FileSizeLimit limit(16);
        OutlineWindow::instance().close();
    }
    EXPECT_FALSE(OutlineWindow::instance().isVisible());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Preferences Not Saved.")});
    // A save that fails must not cut the existing file short or replace it.
    EXPECT_EQ(readFile(preferenceFile()), QStringLiteral("SplitterPos = 300\n"));
}

TEST_F(StartUp, statusBarHoverShowsTheHelpTextAndPutsTheTextsBack)
{
    launch();
    OutlineWindow& window = OutlineWindow::instance();
    // Typed into the title, which writes itself into the step's row as the page changes.
    window.stepFields().TitleField->setTextAndStyle(QStringLiteral("Opening"), QString());
    // Leaving the first page is what moves the title into the step's row, from which the status
    // bar takes its text.
    window.TabsPanel->setCurrentIndex(1);
    Methods::ShowStatusBar(true);
    StatusBarClass& bar = *window.StatusBar;
    EXPECT_EQ(bar.label(), QStringLiteral("1.  Opening"));
    // Asserted, because front() on an empty list is undefined.
    ASSERT_FALSE(bar.sections().empty());
    EXPECT_EQ(bar.sections().front().label, QStringLiteral("Step Mode"));
    // Ten pixels from the right edge lies over the mode section, so the main label gives way to
    // that section's help.
    QTest::mouseMove(&bar, QPoint(bar.width() - 10, 10));
    EXPECT_EQ(bar.label(), QStringLiteral("Switch Mode"));
    // Sent by hand, since the simulated pointer does not move off the bar.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&bar, &leave);
    EXPECT_EQ(bar.label(), QStringLiteral("1.  Opening"));
    window.TabsPanel->setCurrentIndex(0);
    window.close();
}

TEST_F(StartUp, aNewAccountGetsItsPreferencesFolder)
{
    // Two levels are absent here, the account's folder and .config in it, so start-up has to
    // create the whole path.
    const QString missing = root + QStringLiteral("/fresh/.config");
    SpecialFolder::setOverride(SpecialFolder::Kind::Preferences, missing);
    launch();
    EXPECT_EQ(Methods::PreferenceFile.AbsolutePath(), missing + QStringLiteral("/Storyloom 3.0/Prefs.dat"));
    OutlineWindow::instance().close();
    EXPECT_TRUE(QFileInfo::exists(missing + QStringLiteral("/Storyloom 3.0/Prefs.dat")));
}

TEST_F(StartUp, withoutItsOwnFolderTheProgramSaysSoAndEnds)
{
    // The fixture does not redirect this folder in SetUp, so the test remembers the path and puts
    // it back itself.
    const QString application = SpecialFolder::path(SpecialFolder::Kind::Application);
    SpecialFolder::setOverride(SpecialFolder::Kind::Application, root + QStringLiteral("/nowhere"));
    // Expected rather than asserted, so the folder is restored below even if the check fails.
    EXPECT_FALSE(App::instance().Event_Open());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Application Must Quit: Cannot Assign Folders")});
    EXPECT_FALSE(SplashWindow::exists());
    SpecialFolder::setOverride(SpecialFolder::Kind::Application, application);
}
