/*
 * Compares error reports, the log file and the message shown to the writer with exact expected
 * texts. The first tests call ErrorLog directly with a hand-filled snapshot; the later ones
 * install a fake main window and pass failures to App, which writes the report to Error.log and
 * then adds the support sentence to the failure's message. The last two replace the modal runner
 * before a failure is raised, so the message box is read and answered in code.
 */
#include "FakeMainWindow.h"

#include "app/ErrorLog.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "platform/FailureGuarded.h"
#include "platform/FailureTrail.h"
#include "platform/GuardedApplication.h"
#include "platform/RuntimeException.h"
#include "platform/SpecialFolder.h"
#include "support/InkedRows.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

const QString dashes = QStringLiteral("-------------------------------------------------------");
// Passed to buildReport as an argument, so the expected layout does not depend on the machine that
// runs the test.
const QString systemBlock = QStringLiteral(
    "OS Version:\t\tLinux\nRAM Size:\t\t8.00 GB\nCPU Type:\t\tIntel\nCPU Speed:\t\t2.40 GHz\n");

// A file that cannot be opened reads as empty text, so a missing log makes the checks for expected
// report text fail.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// ASSERT_TRUE needs a function that returns void, and it leaves only this helper, not the calling
// test. The file closes when it goes out of scope, so the text is on disk before the next reader
// opens it.
void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// A control whose click fails two methods deep, each adding its name to the failure's trail.
class FailingControl : public FailureGuarded<QWidget>
{
protected:
    // The names join the message from the inside out as the exception passes each withTrail,
    // giving "props(-11)", then CanvasField.dragText, then CanvasField.MouseUp. The exception
    // leaves before QWidget::event is reached, so only events other than a press get the ordinary
    // handling.
    bool guardedEvent(QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            withTrail("CanvasField.MouseUp", [] {
                withTrail("CanvasField.dragText",
                          [] { throw RuntimeException::nilObject(QStringLiteral("props(-11)")); });
            });
        return QWidget::event(event);
    }
};

// What the failure message showed of its explanation: the label as painted, the same label with its
// line ends written as line feeds, and whether its last inked row lay outside the place the explanation
// shows before the writer scrolled, and inside it after.
struct ToldLines
{
    QImage painted;
    QImage withLineFeeds;
    bool lastRowHiddenAtFirst = false;
    bool lastRowShownOnScrolling = false;
};

// Tests the point at the label's left edge in the given row. Mapping it to the place takes the
// current scroll position into account, so the same row can be hidden before scrolling and shown
// after it.
bool rowShown(const QLabel& label, const QWidget& place, int row)
{
    return place.rect().contains(label.mapTo(&place, QPoint(0, row)));
}

// Has to run while the box is alive, which is why it is called from the modal runner. The real
// text is painted first, then swapped for its line feed form and painted again, and put back
// before the scrolling is measured.
ToldLines readToldLines(MsgWindow& box)
{
    box.show();
    QLabel& label = *box.ExplanationText;
    ToldLines told;
    told.painted = label.grab().toImage();
    const QString text = label.text();
    label.setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    told.withLineFeeds = label.grab().toImage();
    label.setText(text);
    // The colour of the top right pixel is handed over for comparison, so that corner has to be
    // free of text. The row found in the image is then used as a label coordinate.
    const int lastRow =
        inkedRows(told.painted, told.painted.rect(), told.painted.pixelColor(told.painted.width() - 1, 0))
            .bottom;
    QWidget& place = *box.ExplanationArea->viewport();
    told.lastRowHiddenAtFirst = !rowShown(label, place, lastRow);
    // The limit of 20 notches ends the loop when the area does not scroll; lastRowShownOnScrolling
    // then stays false and the test fails instead of hanging.
    for (int notch = 0; notch < 20 && !rowShown(label, place, lastRow); ++notch) {
        const QPointF at(place.width() / 2.0, place.height() / 2.0);
        // An angle of -120 is one standard wheel notch towards the reader, which scrolls down. The
        // event goes to the viewport, where a scroll area receives its wheel events.
        QWheelEvent wheel(at, place.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&place, &wheel);
    }
    told.lastRowShownOnScrolling = rowShown(label, place, lastRow);
    return told;
}

} // namespace

TEST(ErrorLog, reportLayoutWithoutAFocusedField)
{
    const QDateTime at(QDate(2013, 5, 7), QTime(14, 3, 9));
    ErrorLog::WindowSnapshot window;
    window.steps = 3;
    window.scenes = 2;
    window.outline = 40;
    window.script = 120;
    window.notes = 0;
    window.view = 1;
    window.screenWidth = 800;
    window.screenHeight = 600;
    window.outlineIndex = 2;
    window.sceneIndex = -1;
    const QLocale locale = QLocale::system();
    // The whole report is compared, so each tab and line end counts. Date and time are formatted
    // with the same system locale, so the test is not tied to one language. The empty kind label
    // leaves two spaces between the asterisks, and the carriage return inside the message is kept
    // although the report's own lines end in line feeds.
    const QString expected =
        QStringLiteral("Report Created:\t\t") + locale.toString(at.date(), QLocale::LongFormat) +
        QStringLiteral(" at ") + locale.toString(at.time(), QLocale::LongFormat) +
        QStringLiteral("\nVersion:\t\t\t" STORYLOOM_VERSION "\n") + systemBlock + dashes +
        QStringLiteral(
            "\nSteps:\t\t3\nScenes:\t\t2\nOutline:\t\t40\nScript:\t\t120\nNotes:\t\t0\nView:\t\t1\n") +
        dashes +
        QStringLiteral(
            "\nScreen Width:\t\t800\nScreen Height:\t\t600\nOutline Index:\t\t2\nScene Index:\t\t-1\n"
            "Full Content Mode:\t\tNo\n") +
        dashes + QStringLiteral("\n***  ***\nError Message: boom\rCanvasField.WrapText\n") + dashes +
        QStringLiteral("\n");
    EXPECT_EQ(ErrorLog::buildReport(at, systemBlock, window, QString(),
                                    QStringLiteral("boom\rCanvasField.WrapText")),
              expected);
}

// Only fragments are compared because the report carries the current time. The fragment running
// from Field Height straight into Screen Width shows that no dashed line parts the two blocks.
TEST(ErrorLog, focusedFieldLinesAndScrollbar)
{
    ErrorLog::WindowSnapshot window;
    FocusedFieldState field;
    field.name = QStringLiteral("ScriptField");
    field.SelStart = 12;
    field.textLength = 30;
    field.propsUpperBound = 29;
    field.PageView = true;
    field.Zoom = 1.25f;
    field.TextFont = QStringLiteral("Courier");
    field.TextSize = 12;
    field.width = 500;
    field.height = 300;
    window.field = field;
    QString report =
        ErrorLog::buildReport(QDateTime::currentDateTime(), QString(), window, QString(), QString());
    EXPECT_TRUE(report.contains(dashes + QStringLiteral("\nField:\t\t\tScriptField\nSelstart:\t\t12\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("len(text):\t\t30\nubound(props):\t\t29\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("PageView:\t\t1\nZoom:\t\t\t1.25\nFont:\t\t\tCourier\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Field Height:\t\t300\nScreen Width:")));
    EXPECT_FALSE(report.contains(QStringLiteral("Scroll Value:")));
    // The scroll lines appear only with hasScrollbar set, between PageView and Zoom. The changed
    // field has to be put into the snapshot again before the second report is built.
    field.hasScrollbar = true;
    field.scrollValue = 4;
    field.scrollMaximum = 90;
    window.field = field;
    report = ErrorLog::buildReport(QDateTime::currentDateTime(), QString(), window, QString(), QString());
    EXPECT_TRUE(
        report.contains(QStringLiteral("PageView:\t\t1\nScroll Value:\t\t4\nScroll Max:\t\t90\nZoom:")));
    EXPECT_TRUE(report.contains(QStringLiteral("\nError Message: \n")));
}

// Failures of the io kind and those without a stated kind have an empty label, not a fallback
// word.
TEST(ErrorLog, kindLabels)
{
    const std::pair<RuntimeException, QString> cases[] = {
        {RuntimeException::nilObject(), QStringLiteral("Nil Object Exception")},
        {RuntimeException::outOfBounds(), QStringLiteral("Out of Bounds")},
        {RuntimeException::typeMismatch(), QStringLiteral("Type Mismatch")},
        {RuntimeException::keyNotFound(), QStringLiteral("KeyNotFoundException")},
        {RuntimeException(QString(), RuntimeException::Kind::UnsupportedFormat),
         QStringLiteral("UnsupportedFormatException")},
        {RuntimeException::io(), QString()},
        {RuntimeException(), QString()},
    };
    for (const auto& [failure, label] : cases)
        EXPECT_EQ(ErrorLog::kindLabel(failure), label);
}

// The limit is inclusive and applies to the earlier text alone: 10000 characters are kept and grow
// to 10003 with "NEW", while 10001 are dropped and the file holds just "NEW".
TEST(ErrorLog, earlierReportsAreKeptUpToTenThousandCharacters)
{
    const QString path = TestEnvironment::makeFolder(QStringLiteral("log")) + QStringLiteral("/Error.log");
    const struct
    {
        int earlier;
        bool kept;
    } cases[] = {{10000, true}, {10001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earlier);
        const QString earlier(c.earlier, QLatin1Char('x'));
        writeText(path, earlier);
        ASSERT_TRUE(ErrorLog::appendReport(path, QStringLiteral("NEW")));
        EXPECT_EQ(readText(path), c.kept ? earlier + QStringLiteral("NEW") : QStringLiteral("NEW"));
    }
    // The loop leaves a file behind, so it is removed first to show that appendReport creates a
    // missing one.
    QFile::remove(path);
    ASSERT_TRUE(ErrorLog::appendReport(path, QStringLiteral("FIRST")));
    EXPECT_EQ(readText(path), QStringLiteral("FIRST"));
}

TEST(ErrorLog, unhandledFailureGetsTheSupportSentenceNotTheReport)
{
    FakeMainWindow& window = installFakeMainWindow();
    // The expected counts come from this row: "abc" and "de" give 3 + 2 = 5 for Outline, "script"
    // gives 6 and "n" gives 1 for Notes. The step number "1." is not counted.
    window.outline->AddRow({QStringLiteral("1."), QStringLiteral("abc"), QString(), QStringLiteral("de"),
                            QString(), QString(), QStringLiteral("script"), QString(), QStringLiteral("n")});
    const QString log = SpecialFolder::path(SpecialFolder::Kind::ApplicationData) +
                        QStringLiteral("/Storyloom 3.0/Error.log");
    // Starting without a log means that the text read below can come only from this failure.
    QFile::remove(log);
    RuntimeException failure = RuntimeException::outOfBounds(QStringLiteral("Index 5"));
    try {
        withTrail("Outer.Caller", [] {
            withTrail("Inner.Raiser", [] { throw RuntimeException::outOfBounds(QStringLiteral("Index 5")); });
        });
    } catch (RuntimeException& raised) {
        // Copies the failure out of the handler with its trail, because the caught object ends
        // with the catch block. The starting value has no trail, so the message check would fail
        // if nothing were thrown.
        failure = raised;
    }
    // The failure is changed in place: its message gains the support sentence, while the report in
    // the log ends the message at the last trail line.
    EXPECT_FALSE(App::instance().Event_UnhandledException(failure));
    EXPECT_EQ(failure.Message,
              QStringLiteral("Index 5\rInner.Raiser\rOuter.Caller\r\rIf you continue to receive this "
                             "message, please contact Storyloom Support."));
    const QString report = readText(log);
    EXPECT_TRUE(report.contains(
        QStringLiteral("*** Out of Bounds ***\nError Message: Index 5\rInner.Raiser\rOuter.Caller\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Outline:\t\t5\nScript:\t\t6\nNotes:\t\t1\n")));
    EXPECT_FALSE(report.contains(QStringLiteral("contact Storyloom Support")));
}

TEST(ErrorLog, noMainWindowReportsWhatANewOneWouldShow)
{
    FakeMainWindow& window = installFakeMainWindow();
    window.windowExists = false;
    // The row's text would raise the Outline count if the list were read. With windowExists false
    // the report must show zero counts and -1 for both indexes instead.
    window.outline->AddRow({QStringLiteral("1."), QStringLiteral("not read")});
    const QString log = SpecialFolder::path(SpecialFolder::Kind::ApplicationData) +
                        QStringLiteral("/Storyloom 3.0/Error.log");
    QFile::remove(log);
    Methods::Steps = 0;
    RuntimeException failure(QStringLiteral("early"));
    App::instance().Event_UnhandledException(failure);
    EXPECT_TRUE(
        readText(log).contains(QStringLiteral("Outline:\t\t0\nScript:\t\t0\nNotes:\t\t0\nView:\t\t0\n")));
    EXPECT_TRUE(readText(log).contains(
        QStringLiteral("Outline Index:\t\t-1\nScene Index:\t\t-1\nFull Content Mode:\t\tNo\n")));
}

TEST(ErrorLog, theUserIsToldWithTheSupportSentence)
{
    installFakeMainWindow();
    QStringList shown;
    // Stands in for the writer: it notes the text and presses Button1.
    MsgWindow::setModalRunner([&](MsgWindow& box) {
        shown << box.ExplanationText->text();
        box.Button1->click();
    });
    Methods::ApplicationLaunched = true;
    EXPECT_TRUE(
        App::instance().handleUnhandledFailure(std::make_exception_ptr(std::runtime_error("disk full"))));
    // A standard exception brings its what() text and no trail, so the blank line follows "disk
    // full" directly. Comparing the whole list also proves that exactly one message was shown.
    EXPECT_EQ(shown, QStringList{QStringLiteral(
                         "disk full\r\rIf you continue to receive this message, please contact "
                         "Storyloom Support.")});
}

// A failure a click raises reaches the program's boundary, which tells the writer: every line of its trail
// and of the support sentence stands on a line of its own, as line feeds would place them, and the
// message scrolls to its last line where the place of the explanation holds fewer.
TEST(ErrorLog, aFailureAtTheBoundaryIsToldLineByLine)
{
    installFakeMainWindow();
    Methods::ApplicationLaunched = true;
    GuardedApplication::setFailureHandler(
        [](const std::exception_ptr& failure) { return App::instance().handleUnhandledFailure(failure); });
    // Clears the handler on every way out of the test, including an early return from ASSERT_EQ.
    const auto handlerBack = qScopeGuard([] { GuardedApplication::setFailureHandler({}); });
    QStringList explanations;
    ToldLines told;
    MsgWindow::setModalRunner([&](MsgWindow& box) {
        explanations << box.ExplanationText->text();
        told = readToldLines(box);
        box.Button1->click();
    });
    FailingControl control;
    control.resize(40, 40);
    QTest::mouseClick(&control, Qt::LeftButton);
    // Stops the test unless exactly one message was shown. Without a message both images in told
    // would be null and compare equal, so the check of the line ends would pass without proof.
    ASSERT_EQ(explanations, QStringList{QStringLiteral(
                                "props(-11)\rCanvasField.dragText\rCanvasField.MouseUp\r\rIf you continue to "
                                "receive this message, please contact Storyloom Support.")});
    EXPECT_EQ(told.painted, told.withLineFeeds);
    EXPECT_TRUE(told.lastRowHiddenAtFirst);
    EXPECT_TRUE(told.lastRowShownOnScrolling);
}
