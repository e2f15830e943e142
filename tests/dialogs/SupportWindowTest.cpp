/*
 * Checks the support window's version text, log button and links, and the log viewer's text and
 * copying. The fixture turns modal showing into a plain show and collects opened links in a list,
 * so a test keeps control while a window is up. Log tests write the file first and then open the
 * window that reads it; link tests store the settings before showing the window. TearDown releases
 * whichever of the two windows still exists before the main window's own teardown.
 */
#include "../mainwindow/ShellFixture.h"

#include "app/ErrorLog.h"
#include "dialogs/DialogsLayer.h"
#include "dialogs/support/LogWindow.h"
#include "dialogs/support/SupportWindow.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/UpperLayers.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The support window and the log viewer over a real main window, the application data in the test's own
// folder.
class SupportWindowTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        // The dialogs layer is installed before the base SetUp, and requireAll runs once the main
        // window is there.
        DialogsLayer::install();
        ShellFixture::SetUp();
        UpperLayers::requireAll();
        SpecialFolder::setOverride(SpecialFolder::Kind::ApplicationData, root + QStringLiteral("/data"));
        // show() returns at once where a modal loop would block, yet the window really becomes
        // visible, which the isVisible checks need.
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        SupportWindow::setLinkOpener([this](const QUrl& address) { opened << address.toString(); });
    }

    void TearDown() override
    {
        if (ImplicitInstance<LogWindow>::exists())
            ImplicitInstance<LogWindow>::release();
        if (ImplicitInstance<SupportWindow>::exists())
            ImplicitInstance<SupportWindow>::release();
        // The opener captures this fixture, so it must not outlive it.
        SupportWindow::setLinkOpener({});
        ShellFixture::TearDown();
    }

    void writeLog(const QByteArray& text)
    {
        // WriteOnly replaces earlier content, and without the Text flag the line endings reach the
        // disk exactly as given. The file closes when the helper returns, so the bytes are there
        // before a window reads them.
        QFile log(ErrorLog::logFilePath());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(text);
    }

    QStringList opened;
};

TEST(SupportWindowRules, versionAndThirtyDayRule)
{
    EXPECT_EQ(SupportWindow::versionText(3, 10, 0), "Version:   3.10.0");
    const QDateTime now(QDate(2026, 12, 18), QTime(12, 0));
    // Thirty days are 30 * 86400 = 2592000 seconds. One second less still counts as recent,
    // exactly thirty days does not, and a time one hour ahead of now does.
    EXPECT_TRUE(SupportWindow::recentLog(now, now.addSecs(-2591999)));
    EXPECT_FALSE(SupportWindow::recentLog(now, now.addSecs(-2592000)));
    EXPECT_TRUE(SupportWindow::recentLog(now, now.addSecs(-10 * 86400)));
    EXPECT_TRUE(SupportWindow::recentLog(now, now.addSecs(3600)));
}

TEST_F(SupportWindowTest, theLogButtonShowsForARecentLogOnly)
{
    window->upperLayers().dialogs().showSupportWindow();
    EXPECT_FALSE(SupportWindow::instance().LogButton->isVisible()) << "no program folder, no log";
    SupportWindow::instance().OKButton->click();
    // Lets events queued by the closing run before the window is asked for again; the second
    // showing must decide anew about the button.
    QCoreApplication::processEvents();

    writeLog("report\n");
    window->upperLayers().dialogs().showSupportWindow();
    SupportWindow& support = SupportWindow::instance();
    EXPECT_TRUE(support.LogButton->isVisible());
    EXPECT_TRUE(support.VersionText->text().startsWith(QStringLiteral("Version:   ")));
}

TEST_F(SupportWindowTest, theViewerShowsTheWholeLogAndCopiesAllOfIt)
{
    {
        // The block keeps this reference from being used after OK has closed the window. Without a
        // log, the viewer is empty and copying leaves no text on the clipboard.
        LogWindow& empty = LogWindow::instance();
        EXPECT_EQ(empty.LogField->toPlainText(), "");
        empty.CopyButton_Action();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
        empty.OKButton->click();
        QCoreApplication::processEvents();
    }
    // The three line ending styles, CR LF, lone CR and lone LF, must each come out as one line
    // break.
    writeLog("first report\r\nline two\rsecond report\n");
    LogWindow& viewer = LogWindow::instance();
    EXPECT_EQ(viewer.LogField->toPlainText(), "first report\nline two\nsecond report\n");
    viewer.LogField->selectAll();
    QTextCursor cursor = viewer.LogField->textCursor();
    // Moving the cursor to 3 drops the selection just made, so the copy can't be relying on
    // selected text. textCursor() returns a copy, which is why it has to be set back.
    cursor.setPosition(3);
    viewer.LogField->setTextCursor(cursor);
    viewer.CopyButton_Action();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), viewer.LogField->toPlainText());
}

TEST_F(SupportWindowTest, linksAreBuiltFromTheSettingsAndOpenOnThePress)
{
    prefs().PutString(QStringLiteral("SupportEmail"), QStringLiteral("help@storyloom.example"));
    prefs().PutString(QStringLiteral("SupportWebHost"), QStringLiteral("storyloom.example"));
    window->upperLayers().dialogs().showSupportWindow();
    SupportWindow& support = SupportWindow::instance();
    // There is a press but no release, so the link has to open on the press itself.
    QTest::mousePress(support.EmailText, Qt::LeftButton);
    QTest::mousePress(support.WebText, Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{"mailto:help@storyloom.example", "http://storyloom.example/support"}));
    EXPECT_EQ(support.EmailText->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The enter event is sent directly, so the hover look doesn't depend on where the real pointer
    // is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(support.WebText, &enter);
    EXPECT_EQ(support.WebText->palette().color(QPalette::WindowText), QColor(142, 0, 142));
    EXPECT_TRUE(support.WebText->font().underline());
    EXPECT_EQ(support.WebText->cursor().shape(), Qt::PointingHandCursor);

    // The host setting now carries a path and a query of its own. Either an empty address or one
    // whose path is exactly /support passes, so "/x" may not end up in the path.
    prefs().PutString(QStringLiteral("SupportWebHost"), QStringLiteral("evil.example/x?y"));
    EXPECT_TRUE(SupportWindow::webAddress().isEmpty() ||
                SupportWindow::webAddress().path() == QStringLiteral("/support"));
}

} // namespace
