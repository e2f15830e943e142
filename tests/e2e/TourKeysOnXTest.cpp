#include "WriterSession.h"
#include "WritersKeyboard.h"
#include "XServerRuns.h"

#include "dialogs/tips/TipWindow.h"
#include "dialogs/tour/GettingStartedWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

// A first start puts the getting-started tour over the new main window. Once the writer closes it by keys,
// the main window has the keyboard again, whatever the desktop does with it: the letters typed next land in
// the field that had the caret and the menus answer their keys.

namespace {

// How the writer closes the tour.
enum class Closing
{
    escape,
    // The window manager's own key for closing the window in front.
    altF4,
};

class TourClosedByKeysSession : public WriterSession
{
public:
    explicit TourClosedByKeysSession(Closing closing) : mClosing(closing) {}

protected:
    void beforeStart() override
    {
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        // The start closes a tour still open once the window stands; the writer's keys close it first.
        mTourWatch.setInterval(0);
        QObject::connect(&mTourWatch, &QTimer::timeout, [this] {
            if (!GettingStartedWindow::isOpen())
                return;
            mTourWatch.stop();
            closeTheTourByKeys();
        });
        mTourWatch.start();
    }

    void play() override
    {
        ASSERT_TRUE(mTourClosed) << "the first start showed no tour";
        writerReachesTheMainWindow();
        // The tour opened again from the Help menu leaves the keyboard where it found it.
        ASSERT_TRUE(choose(QStringLiteral("HelpGettingStarted")));
        ASSERT_TRUE(waitUntil([] { return GettingStartedWindow::isOpen(); })) << "Help opened no tour";
        closeTheTourByKeys();
        writerReachesTheMainWindow();
        // So does the tip of the day, a modal window of its own.
        answerModal(
            QStringLiteral("the tip of the day"),
            [](QWidget& modal) { return qobject_cast<TipWindow*>(&modal) != nullptr; },
            [this](QWidget& tip) {
                ASSERT_TRUE(waitUntil([&tip] { return tip.isActiveWindow(); }))
                    << "the tip never had the keyboard";
                pressClosing();
                EXPECT_TRUE(waitUntil([&tip] { return !tip.isVisible(); })) << "the keys left the tip open";
            });
        ASSERT_TRUE(choose(QStringLiteral("HelpTipOfTheDay")));
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "Help opened no tip";
        writerReachesTheMainWindow();
    }

    // The tips come with the program's resources.
    bool usesBuiltResources() const override { return true; }

private:
    void closeTheTourByKeys()
    {
        GettingStartedWindow& tour = GettingStartedWindow::instance();
        ASSERT_TRUE(waitUntil([&tour] { return tour.isActiveWindow(); })) << "the tour never had the keyboard";
        pressClosing();
        mTourClosed = waitUntil([] { return !GettingStartedWindow::isOpen(); });
        EXPECT_TRUE(mTourClosed) << "the keys left the tour open";
    }

    void pressClosing() const
    {
        if (mClosing == Closing::escape)
            mKeyboard.chord({KeySymbol::Escape});
        else
            mKeyboard.chord({KeySymbol::Alt, KeySymbol::F4});
    }

    void writerReachesTheMainWindow()
    {
        OutlineWindow& main = window();
        ASSERT_TRUE(waitUntil([&main] { return main.isActiveWindow(); }))
            << "the main window never had the keyboard back";
        auto* field = qobject_cast<CanvasField*>(focused());
        ASSERT_NE(field, nullptr) << "no field of the main window has the focus";
        const QString before = field->Text();
        mKeyboard.type(QStringLiteral("Q"));
        EXPECT_TRUE(waitUntil([&] { return field->Text() == before + QLatin1Char('Q'); }))
            << "the field holds \"" << field->Text().toStdString() << '"';
        mKeyboard.chord({KeySymbol::Alt, xcb_keysym_t('f')});
        EXPECT_TRUE(waitUntil([] {
            const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->title() == QStringLiteral("&File");
        })) << "Alt+F opened no File menu";
        mKeyboard.chord({KeySymbol::Escape});
        EXPECT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }))
            << "Escape left the menu open";
    }

    const Closing mClosing;
    WritersKeyboard mKeyboard;
    QTimer mTourWatch;
    bool mTourClosed = false;
};

template <Closing closing> class ClosedBy : public TourClosedByKeysSession
{
public:
    ClosedBy() : TourClosedByKeysSession(closing) {}
};

// Without a window manager only the program moves its keyboard.
template <Closing closing> class ClosedWithoutWindowManager : public ClosedBy<closing>
{
protected:
    bool desktopFocusesNewWindows() const override { return false; }
};

} // namespace

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, reachTheMainWindowOnceTheTourIsClosedByEscape)
{
    playUnderAnXServer<ClosedWithoutWindowManager<Closing::escape>>("without a window manager (the e2e_xserver_bare test)");
}

// Run by the e2e_xserver test, under an X server with a window manager.
TEST(FirstKeysOnX, reachTheMainWindowOnceTheTourIsClosedByEscape)
{
    playUnderAnXServer<ClosedBy<Closing::escape>>("with a window manager (the e2e_xserver test)");
}

TEST(FirstKeysOnX, reachTheMainWindowOnceTheWindowManagerClosesTheTour)
{
    playUnderAnXServer<ClosedBy<Closing::altF4>>("with a window manager (the e2e_xserver test)");
}
