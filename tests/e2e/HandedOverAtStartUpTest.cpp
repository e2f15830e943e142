#include "SecondCopy.h"
#include "WriterSession.h"
#include "XServerRuns.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/SplashWindow.h"
#include "dialogs/tour/GettingStartedWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/steps/StepFields.h"
#include "platform/GuiThread.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace {

// How the desktop hands the draft to the program that is starting.
enum class HandedOver
{
    // Named on the command line, before the start-up begins; the splash's poll comes before the start-up's
    // opening has had its turn, as on a machine busy just then.
    onTheCommandLine,
    // By a second copy whose call is read once the start-up has chosen what to open and before the window
    // stands.
    onceTheStartUpChoseItsOpen,
    // By a real second copy started as the start-up begins, its call read whenever it comes.
    byASecondCopy,
};

// Whether the program has run on this machine before: a first start shows the getting-started tour, a
// later one opens the last project by itself.
enum class Start
{
    first,
    later,
};

// The writer double-clicks the draft while the program is starting: the window that stands shows the
// draft, and a first start shows the tour as well, over it.
class HandedOverAtStartUpSession : public WriterSession
{
public:
    HandedOverAtStartUpSession(HandedOver handedOver, Start start) : mHandedOver(handedOver), mStart(start) {}

protected:
    void beforeStart() override
    {
        if (stage() != 2)
            return;
        watchForTheTour();
        if (mHandedOver == HandedOver::onTheCommandLine)
            App::instance().Event_OpenDocument(FolderItem(draft()));
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](const QWindow* now) {
            if (mSplashSeen || !now || !SplashWindow::exists() ||
                now != SplashWindow::instance().windowHandle())
                return;
            mSplashSeen = true;
            // Behind the splash's own handler, which starts the start-up.
            SplashWindow& splash = SplashWindow::instance();
            QObject::connect(
                splash.SplashTimer, &QTimer::timeout, &splash, [this, &splash] { duringTheStartUp(splash); },
                Qt::SingleShotConnection);
        });
    }

    void play() override
    {
        if (stage() == 1) {
            writeTheDrafts();
            EXPECT_TRUE(playNextStage());
            return;
        }
        ASSERT_TRUE(mSplashSeen) << "the splash never showed";
        if (mSecondCopy) {
            EXPECT_TRUE(mSecondCopy->endedWell()) << "the second copy did not hand the draft over and end";
        }
        EXPECT_TRUE(waitUntil([this] { return windowTitle() == QStringLiteral("Storyloom - Draft.slp"); }))
            << "the window shows " << windowTitle().toStdString();
        EXPECT_EQ(window().stepFields().TitleField->Text(), QStringLiteral("A ribbon tied to a key."));
        if (mStart == Start::later) {
            EXPECT_TRUE(mTourShownOver.isEmpty()) << "the tour showed on a later start";
        } else if (mHandedOver == HandedOver::byASecondCopy) {
            // The second copy's call may come once the window stands, after the tour.
            EXPECT_FALSE(mTourShownOver.isEmpty()) << "the tour never showed";
        } else {
            EXPECT_EQ(mTourShownOver, QStringLiteral("Storyloom - Draft.slp"))
                << "the tour never showed over the draft";
        }
    }

private:
    QString draft() const { return QDir(documents()).filePath(QStringLiteral("Draft.slp")); }

    // The draft, and for a later start another project saved after it, which the start opens by itself.
    void writeTheDrafts()
    {
        clickToEnd(*window().stepFields().TitleField);
        type(QStringLiteral("A ribbon tied to a key."));
        saveAs(draft());
        if (mStart == Start::later)
            saveAs(QDir(documents()).filePath(QStringLiteral("Other.slp")));
        ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
        ASSERT_TRUE(waitUntil([this] { return !window().isVisible(); }));
        if (mStart == Start::first) {
            ASSERT_TRUE(QFile::remove(Methods::PreferenceFile.AbsolutePath()));
        }
    }

    void duringTheStartUp(SplashWindow& splash)
    {
        if (mHandedOver == HandedOver::byASecondCopy) {
            mSecondCopy = std::make_unique<SecondCopy>();
            ASSERT_TRUE(mSecondCopy->start(home(), draft()));
            return;
        }
        window().startUpThread->finish();
        // As the program's channel hands over the second copy's call.
        if (mHandedOver == HandedOver::onceTheStartUpChoseItsOpen)
            App::instance().Event_OpenDocument(FolderItem(draft()));
        splash.startUpTimer_Action();
    }

    // The main window's title when the tour first shows, which the start then closes.
    void watchForTheTour()
    {
        mTourWatch.setInterval(0);
        QObject::connect(&mTourWatch, &QTimer::timeout, [this] {
            if (!GettingStartedWindow::isOpen())
                return;
            mTourShownOver = windowTitle();
            mTourWatch.stop();
        });
        mTourWatch.start();
    }

    const HandedOver mHandedOver;
    const Start mStart;
    bool mSplashSeen = false;
    std::unique_ptr<SecondCopy> mSecondCopy;
    QTimer mTourWatch;
    QString mTourShownOver;
};

template <HandedOver handedOver, Start start> class Session : public HandedOverAtStartUpSession
{
public:
    Session() : HandedOverAtStartUpSession(handedOver, start) {}
};

} // namespace

TEST(HandedOverAtStartUp, onTheCommandLineAtAFirstStartTheDraftOpensUnderTheTour)
{
    WriterSession::run<Session<HandedOver::onTheCommandLine, Start::first>>(
        "HandedOverAtStartUp.onTheCommandLineAtAFirstStartTheDraftOpensUnderTheTour");
}

TEST(HandedOverAtStartUp, onceTheStartUpChoseItsOpenAtAFirstStartTheDraftOpensUnderTheTour)
{
    WriterSession::run<Session<HandedOver::onceTheStartUpChoseItsOpen, Start::first>>(
        "HandedOverAtStartUp.onceTheStartUpChoseItsOpenAtAFirstStartTheDraftOpensUnderTheTour");
}

TEST(HandedOverAtStartUp, onceTheStartUpChoseItsOpenAtALaterStartTheDraftOpensInPlaceOfTheLastProject)
{
    WriterSession::run<Session<HandedOver::onceTheStartUpChoseItsOpen, Start::later>>(
        "HandedOverAtStartUp.onceTheStartUpChoseItsOpenAtALaterStartTheDraftOpensInPlaceOfTheLastProject");
}

TEST(HandedOverAtStartUp, byASecondCopyAtAFirstStartTheDraftOpensUnderTheTour)
{
    WriterSession::run<Session<HandedOver::byASecondCopy, Start::first>>(
        "HandedOverAtStartUp.byASecondCopyAtAFirstStartTheDraftOpensUnderTheTour");
}

// Run by the e2e_xserver test, under an X server with a window manager.
TEST(FirstKeysOnX, aDraftHandedOverOnTheCommandLineAtAFirstStartOpensUnderTheTour)
{
    playUnderAnXServer<Session<HandedOver::onTheCommandLine, Start::first>>(
        "with a window manager (e2e_xserver)");
}

TEST(FirstKeysOnX, aDraftHandedOverOnceTheStartUpChoseItsOpenAtAFirstStartOpensUnderTheTour)
{
    playUnderAnXServer<Session<HandedOver::onceTheStartUpChoseItsOpen, Start::first>>(
        "with a window manager (e2e_xserver)");
}

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, aDraftHandedOverOnTheCommandLineAtAFirstStartOpensUnderTheTour)
{
    playUnderAnXServer<Session<HandedOver::onTheCommandLine, Start::first>>(
        "without a window manager (e2e_xserver_bare)");
}

TEST(KeysWithoutWindowManager, aDraftHandedOverOnceTheStartUpChoseItsOpenAtAFirstStartOpensUnderTheTour)
{
    playUnderAnXServer<Session<HandedOver::onceTheStartUpChoseItsOpen, Start::first>>(
        "without a window manager (e2e_xserver_bare)");
}
