/*
 * Exercises the update check from version parsing up to the windows it opens, with a local version
 * server answering the requests. The fixture swaps modal display, message boxes and the browser
 * for recorders, so a test sets the server's reply and the preferences, starts a check, and then
 * compares the recorded lists. Preferences and the static members of Methods are shared state,
 * which is why cases reset what they depend on before they run. Replies arrive through the event
 * loop, so those tests wait with a time limit.
 */
#include "FakeMainWindow.h"
#include "VersionServer.h"

#include "app/HPSocket.h"
#include "app/MethodsCheckUpdate.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/UpdateWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Holds the server and the recordings for one test. GoogleTest builds a new fixture object for
// each test, so the lists start empty there, but cases looping inside one test must clear them
// themselves.
class UpdateCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The preferences have to exist before the server address can be stored in them further
        // down.
        App::instance().MakePreferences();
        window = &installFakeMainWindow();
        App::instance().prefs().PutString(QStringLiteral("updateServer"), server.address());
        Methods::UpdateError = false;
        Methods::updateOpen = false;
        // Only the class name is noted and nothing is shown, so a window that would block in its
        // own modal loop cannot hold up the test.
        Methods::setModalShow([this](QWidget& shown) { modalWindows << shown.metaObject()->className(); });
        // Title, explanation and first button are joined into one string, so a single comparison
        // covers the whole box. Clicking the button afterwards answers the box as a user would,
        // which also sets off what follows, such as opening the download page.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            boxes << box.TitleText->text() + QStringLiteral(" | ") + box.ExplanationText->text() +
                         QStringLiteral(" | ") + box.Button1->text();
            box.Button1->click();
        });
        UpdateWindow::setBrowser([this](const QUrl& address) { opened << address.toString(); });
    }

    void TearDown() override { Methods::setModalShow({}); }

    // Opens the update window as the Help menu does and waits until it has closed.
    void runUpdateWindow()
    {
        // The window is destroyed after it closes, and QPointer turns null at that moment, so the
        // waits below never touch a dead object. Waiting for the release as well as the closing
        // keeps the next call of instance() from meeting the old window.
        QPointer<UpdateWindow> updateWindow = &UpdateWindow::instance();
        updateWindow->show();
        EXPECT_TRUE(Methods::updateOpen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !updateWindow || !updateWindow->isVisible(); }, 5000));
        EXPECT_FALSE(Methods::updateOpen);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !updateWindow; }, 5000)); // released on a later pass
    }

    // Runs the quiet check from the stored date and switch, then reads whether it asked the server and
    // which date it left behind.
    void expectQuietCheck(const QString& stored, bool wanted, const std::function<void()>& check, bool checks,
                          const QString& storedAfter)
    {
        // Actions left by an earlier case would otherwise be counted as this one's.
        window->actions.clear();
        PrefContainer& prefs = App::instance().prefs();
        prefs.PutString(QStringLiteral("updateChecked"), stored);
        prefs.PutBoolean(QStringLiteral("checkUpdate"), wanted);
        // The check comes in as a function so that the same expectations serve both the real clock
        // and a given time.
        check();
        // A check that is due must ask exactly once; one that is not due must leave no action of
        // any kind.
        EXPECT_EQ(window->actions, checks ? QStringList{QStringLiteral("checkUpdate")} : QStringList());
        // A case that should not store a date passes its own stored text here, which proves the
        // preference was left alone.
        EXPECT_EQ(prefs.GetString(QStringLiteral("updateChecked")), storedAfter);
    }

    VersionServer server;
    // Points at the window installed by SetUp; the fixture does not delete it.
    FakeMainWindow* window = nullptr;
    QStringList modalWindows;
    QStringList boxes;
    QStringList opened;
};

} // namespace

TEST(UpdateVersion, readingAndComparing)
{
    struct Case
    {
        QString content;
        HPSocket::Version running;
        bool newer;
    };
    // The first differing part decides: 3.1.9 is not newer than 3.2.0, because the minor number
    // settles it before the 9 is looked at. Text without a version must not count as newer even
    // than 0.0.0. The prefixes are recognised in either case.
    const Case cases[] = {
        {QStringLiteral("3.1.2"), {3, 1, 1}, true},
        {QStringLiteral("3.1.2"), {3, 1, 2}, false},
        {QStringLiteral("3.1.9"), {3, 2, 0}, false},
        {QStringLiteral("3.9.9"), {4, 0, 0}, false},
        {QStringLiteral("WEB UPDATE3.2"), {3, 1, 0}, true},
        {QStringLiteral("DIRECT UPDATE3.2"), {3, 1, 0}, true},
        {QStringLiteral("web update3.2"), {3, 1, 0}, true},
        {QStringLiteral("<html>"), {0, 0, 0}, false},
        {QString(), {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        const HPSocket::Version server = HPSocket::readVersion(HPSocket::stripPrefix(c.content, false));
        EXPECT_EQ(HPSocket::isNewer(server, c.running), c.newer);
    }
    // A missing third part reads as 0 and a fourth part is ignored.
    EXPECT_EQ(HPSocket::readVersion(QStringLiteral("3.2")), (HPSocket::Version{3, 2, 0}));
    EXPECT_EQ(HPSocket::readVersion(QStringLiteral("3.2.1.7")), (HPSocket::Version{3, 2, 1}));
    // Only the prefix itself is cut, so the space after it stays in the result.
    EXPECT_EQ(HPSocket::stripPrefix(QStringLiteral("WEB UPDATE 3.2"), false), QStringLiteral(" 3.2"));
    // With the second argument true, text made up of nothing but the prefix comes back whole.
    EXPECT_EQ(HPSocket::stripPrefix(QStringLiteral("WEB UPDATE"), true), QStringLiteral("WEB UPDATE"));
}

TEST_F(UpdateCheck, quietCheckOpensTheWindowOnlyForANewerVersion)
{
    // The texts are derived from the running version, so the cases stay right when the program's
    // version changes. Adding 1 to the last part gives the smallest step that counts as newer.
    const HPSocket::Version running = HPSocket::runningVersion();
    const QString current =
        QStringLiteral("%1.%2.%3").arg(running.major).arg(running.minor).arg(running.bugfix);
    const QString newer =
        QStringLiteral("%1.%2.%3").arg(running.major).arg(running.minor).arg(running.bugfix + 1);
    struct Case
    {
        int status;
        QString content;
        bool opens;
    };
    // The last case offers a newer version with status 404: the status must win over the content.
    for (const Case& c : {Case{200, newer, true}, Case{200, QStringLiteral("WEB UPDATE") + newer, true},
                          Case{200, current, false}, Case{404, newer, false}}) {
        SCOPED_TRACE(c.content.toStdString());
        modalWindows.clear();
        server.status = c.status;
        server.content = c.content;
        HPSocket socket;
        QStringList received;
        // The connection is made before the check starts, so the reply cannot slip past
        // unrecorded.
        QObject::connect(
            &socket, &HPSocket::PageReceived,
            [&](const QUrl&, int, const QString&, const QString& content) { received << content; });
        socket.checkUpdate();
        // This has to be an ASSERT, since received.first() below needs an entry in the list.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 5000));
        EXPECT_EQ(modalWindows, c.opens ? QStringList{QStringLiteral("UpdateWindow")} : QStringList());
        // Listeners get the content with the prefix already removed.
        EXPECT_FALSE(received.first().startsWith(QStringLiteral("WEB")));
    }
}

// Each outcome is judged by its one message box, the page opened and the date stored. A higher
// major version offers "Upgrade" and the release page, while a smaller step offers "Update" and
// the updates page.
TEST_F(UpdateCheck, updateWindowOutcomes)
{
    const HPSocket::Version running = HPSocket::runningVersion();
    const QString version =
        QStringLiteral("%1.%2.%3").arg(running.major).arg(running.minor).arg(running.bugfix);
    const QString inUse = QStringLiteral("You are using version ") + version + QLatin1Char('.');
    const QString nextBug =
        QStringLiteral("%1.%2.%3").arg(running.major).arg(running.minor).arg(running.bugfix + 1);
    const QString nextMajor = QStringLiteral("%1.0.0").arg(running.major + 1);
    const QString site = server.address() + QLatin1Char('/');
    struct Case
    {
        int status;
        QString content;
        QString box;
        QStringList opened;
    };
    // A line end after the version is tolerated. Status 200 alone is not enough: an HTML page or a
    // bare prefix holds no version and is reported as a communication error, just like 404 and
    // 500.
    const Case cases[] = {
        {200,
         version + QLatin1Char('\n'),
         QStringLiteral("No update is available. | You are using the current version. | &OK"),
         {}},
        {200,
         nextBug,
         QStringLiteral("Version ") + nextBug + QStringLiteral(" is now available. | ") + inUse +
             QStringLiteral(" | &Update"),
         {site + QStringLiteral("software-updates.aspx")}},
        {200,
         nextMajor,
         QStringLiteral("Version ") + nextMajor + QStringLiteral(" is now available. | ") + inUse +
             QStringLiteral(" | &Upgrade"),
         {site + QStringLiteral("newrelease.html")}},
        {200,
         QStringLiteral("WEB UPDATE") + nextBug,
         QStringLiteral("Version ") + nextBug + QStringLiteral(" is now available. | ") + inUse +
             QStringLiteral(" | &Update"),
         {site + QStringLiteral("software-updates.aspx")}},
        {404, version, QStringLiteral("Communication Error. | Please try again later. | &OK"), {}},
        {500, nextBug, QStringLiteral("Communication Error. | Please try again later. | &OK"), {}},
        {200,
         QStringLiteral("<html><body>Not here</body></html>"),
         QStringLiteral("Communication Error. | Please try again later. | &OK"),
         {}},
        {200,
         QStringLiteral("WEB UPDATE"),
         QStringLiteral("Communication Error. | Please try again later. | &OK"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString() + " " + std::to_string(c.status));
        boxes.clear();
        opened.clear();
        server.status = c.status;
        server.content = c.content;
        // Emptying the date first proves that this pass wrote it. Today's date is expected after
        // error replies too, so a server that answers badly also counts as checked.
        App::instance().prefs().PutString(QStringLiteral("updateChecked"), QString());
        runUpdateWindow();
        // Comparing with a one-element list also rules out a second box.
        EXPECT_EQ(boxes, QStringList{c.box});
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(App::instance().prefs().GetString(QStringLiteral("updateChecked")),
                  Methods::shortDateText(QDate::currentDate()));
        EXPECT_TRUE(Methods::Controls);
    }
}

TEST_F(UpdateCheck, aFailedRequestClosesTheWindowAndIsReportedLater)
{
    // The port must be read before the server closes, because a QTcpServer that is not listening
    // reports port 0.
    const quint16 closedPort = server.server.serverPort();
    server.server.close();
    App::instance().prefs().PutString(QStringLiteral("updateServer"),
                                      QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    // With nothing listening, the request fails without an HTTP status. Unlike a 404, which shows
    // a box at once, this leaves only the UpdateError flag behind.
    runUpdateWindow();
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(Methods::UpdateError);
}

TEST_F(UpdateCheck, quietCheckIsDueAfterFiveDays)
{
    struct Case
    {
        const char* name;
        QString stored;
        bool wanted;
        bool checks;
        bool storesToday;
    };
    const QDate today = QDate::currentDate();
    // Unreadable text does not trigger a check but is replaced by today's date, so the waiting
    // time starts afresh. When the check is switched off, an empty date stays empty.
    const Case cases[] = {
        {"never checked", QString(), true, true, true},
        {"six days ago", Methods::shortDateText(today.addDays(-6)), true, true, true},
        {"three days ago", Methods::shortDateText(today.addDays(-3)), true, false, false},
        {"switched off", QString(), false, false, false},
        {"unreadable", QStringLiteral("soon"), true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectQuietCheck(
            c.stored, c.wanted, [] { Methods::checkUpdate(); }, c.checks,
            c.storesToday ? Methods::shortDateText(today) : c.stored);
    }
    // Writing a date and reading it back must give the same day, with 2031 not landing in another
    // century.
    EXPECT_EQ(Methods::readShortDate(Methods::shortDateText(QDate(2031, 1, 2))), QDate(2031, 1, 2));

    // Without an update server nothing is checked and no date is stored.
    window->actions.clear();
    App::instance().prefs().PutString(QStringLiteral("updateServer"), QString());
    // Date and switch are set as in the first case above, where a check is due, so only the server
    // setting can hold it back.
    App::instance().prefs().PutString(QStringLiteral("updateChecked"), QString());
    App::instance().prefs().PutBoolean(QStringLiteral("checkUpdate"), true);
    Methods::checkUpdate();
    EXPECT_TRUE(window->actions.isEmpty());
    EXPECT_EQ(App::instance().prefs().GetString(QStringLiteral("updateChecked")), QString());
}

TEST_F(UpdateCheck, theScheduleCountsWholeDaysFromTheStartOfTheStoredDay)
{
    struct Case
    {
        const char* name;
        QString stored;
        bool wanted;
        QDateTime now;
        bool checks;
        bool storesToday;
    };
    // Counting starts at midnight on 1 March. At 23:59:59 on the 6th only five whole days have
    // passed and nothing happens; one second later, at the start of the 7th, six have passed and
    // the check is due.
    const QString first = Methods::shortDateText(QDate(2031, 3, 1));
    const QDateTime seventh(QDate(2031, 3, 7), QTime(0, 0));
    const QDateTime endOfSixth(QDate(2031, 3, 6), QTime(23, 59, 59));
    // A stored date in the future is neither due nor corrected. Unreadable text is replaced even
    // while the check is switched off, whereas a readable or empty date is then left as it is.
    const Case cases[] = {
        {"from the start of the 7th", first, true, seventh, true, true},
        {"not on the 6th", first, true, endOfSixth, false, false},
        {"the same day", first, true, QDateTime(QDate(2031, 3, 1), QTime(23, 0)), false, false},
        {"a date ahead of the clock", Methods::shortDateText(QDate(2031, 3, 20)), true, seventh, false,
         false},
        {"switched off, however old", Methods::shortDateText(QDate(2029, 1, 1)), false, seventh, false,
         false},
        {"unreadable while switched off", QStringLiteral("31.31.31"), false, seventh, false, true},
        {"never checked", QString(), true, seventh, true, true},
        {"never checked, switched off", QString(), false, seventh, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The date expected afterwards comes from the given time, not from the computer's clock.
        expectQuietCheck(
            c.stored, c.wanted, [&c] { Methods::checkUpdateAt(c.now); }, c.checks,
            c.storesToday ? Methods::shortDateText(c.now.date()) : c.stored);
    }
}

TEST_F(UpdateCheck, aFailingQuietCheckLetsStartUpGoOn)
{
    App::instance().prefs().PutString(QStringLiteral("updateChecked"), QString());
    App::instance().prefs().PutBoolean(QStringLiteral("checkUpdate"), true);
    // The check is due by date and switch but has no main window host to turn to; whatever goes
    // wrong then must not leave checkUpdate() as an exception.
    App::instance().setMainWindowHost(nullptr);
    EXPECT_NO_THROW(Methods::checkUpdate());
}
