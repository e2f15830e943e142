/*
 * Exercises the window functions of Methods: showing a window over the main window, hiding and
 * showing the floating palettes, closing the other windows, and carrying the project's state to
 * the main window. Where a main window matters, a test installs a fake link and sets its
 * shownWindow and windowExists before it calls Methods. The proxy icon tests also depend on two
 * flags that outlive a call, Methods::ProjectModified and Methods::windowModified, whose
 * difference decides whether an update happens.
 */
#include "app/MethodsWindows.h"
#include "ExpectTrail.h"
#include "FakeMainWindow.h"
#include "app/FloatingPalettes.h"
#include "app/Methods.h"
#include "platform/FlagGuard.h"
#include "support/TestEnvironment.h"

#include <QMainWindow>
#include <QCloseEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window that counts its close events and may refuse them, as a window with its own save prompt
// answered with Cancel does.
class CountingWindow : public QMainWindow
{
public:
    explicit CountingWindow(bool refuse = false) : mRefuse(refuse) {}
    int closeEvents = 0;

protected:
    // QWidget::close() hides a window only if its close event stays accepted, so a refusing window
    // is counted and remains visible.
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        event->setAccepted(!mRefuse);
    }

private:
    bool mRefuse;
};

// Joining is what puts the palette under hideFloating and showFloating; the caller owns it and may
// destroy it while it is still joined.
std::unique_ptr<QWidget> makePalette(bool visible)
{
    auto palette = std::make_unique<QWidget>(nullptr, Qt::Tool);
    FloatingPalettes::join(palette.get());
    palette->setVisible(visible);
    return palette;
}

TEST(ShowWindow, centresOnTheMainWindowDroppingTheFractionOnce)
{
    struct Case
    {
        QRect main;
        QSize window;
        QPoint topLeft;
    };
    // Each position is main left + main width / 2 - window width / 2, cut toward zero at the very
    // end. The second row tells this from other roundings: -300 + 250.5 - 100 = -149.5 gives -149,
    // while halving 501 to 250 first, or rounding down, gives -150.
    const Case cases[] = {
        {{100, 50, 781, 600}, {400, 300}, {290, 200}},   // 100 + 390.5 - 200 = 290.5
        {{-300, -20, 501, 201}, {200, 100}, {-149, 30}}, // partly off the screen, never clamped
        {{10, 10, 300, 200}, {500, 400}, {-90, -90}},
    };
    for (const auto& c : cases) {
        InstalledFakeMainWindow link;
        QMainWindow main;
        main.setGeometry(c.main);
        link->shownWindow = &main;
        link->windowExists = true;
        QWidget dialog;
        dialog.resize(c.window);
        Methods::showWindow(&dialog, false);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.geometry(), QRect(c.topLeft, c.window));
    }
}

TEST(ShowWindow, modalWaitsUntilTheWindowIsHiddenAndRestoresItsModality)
{
    InstalledFakeMainWindow link;
    QMainWindow main;
    link->shownWindow = &main;
        link->windowExists = true;
    QWidget dialog;
    dialog.resize(100, 80);
    Qt::WindowModality modalityWhileShown = Qt::NonModal;
    bool hiddenByTimer = false;
    // Queued before the call because showWindow blocks when modal; the timer fires inside its
    // event loop, and hide() is what lets the call return.
    QTimer::singleShot(0, &dialog, [&] {
        modalityWhileShown = dialog.windowModality();
        hiddenByTimer = dialog.isVisible();
        dialog.hide();
    });
    Methods::showWindow(&dialog, true);
    EXPECT_TRUE(hiddenByTimer);
    EXPECT_EQ(modalityWhileShown, Qt::ApplicationModal);
    EXPECT_EQ(dialog.windowModality(), Qt::NonModal);
}

TEST(ShowWindow, modalReturnsWhenTheWindowIsClosedForGood)
{
    // On the heap because WA_DeleteOnClose deletes it during the call; neither showWindow after
    // its wait nor this test may touch the pointer again.
    auto* dialog = new QWidget;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QTimer::singleShot(0, dialog, &QWidget::close);
    Methods::showWindow(dialog, true);
    SUCCEED();
}

TEST(ShowWindow, missingWindowFailsWithItsTrail)
{
    expectFailureTrail([] { Methods::showWindow(nullptr, false); }, "Methods.showWindow");
}

TEST(FloatingWindows, dialogHidesVisiblePalettesAndShowsAllOfThemAgain)
{
    QWidget document;
    document.show();
    const auto shownPalette = makePalette(true);
    // Hidden beforehand, yet showFloating shows it too: the earlier visibility is not restored.
    const auto hiddenPalette = makePalette(false);

    Methods::hideFloating();
    EXPECT_FALSE(shownPalette->isVisible());
    EXPECT_FALSE(hiddenPalette->isVisible());
    EXPECT_TRUE(document.isVisible());

    Methods::showFloating();
    EXPECT_TRUE(shownPalette->isVisible());
    EXPECT_TRUE(hiddenPalette->isVisible());
    EXPECT_TRUE(document.isVisible());
}

TEST(FloatingWindows, destroyedPalettesLeaveAndNoPaletteChangesNothing)
{
    makePalette(true).reset();
    EXPECT_EQ(FloatingPalettes::at(0), nullptr);
    QWidget document;
    document.show();
    Methods::hideFloating();
    Methods::showFloating();
    EXPECT_TRUE(document.isVisible());
}

TEST(CloseWindows, closesEveryOtherWindowOnceAndKeepsThoseThatRefuse)
{
    InstalledFakeMainWindow link;
    CountingWindow main;
    link->shownWindow = &main;
        link->windowExists = true;
    CountingWindow first;
    CountingWindow refusing(true);
    // Never shown, to prove that a hidden window still gets its close event.
    CountingWindow hiddenPalette;
    for (QWidget* window :
         {static_cast<QWidget*>(&main), static_cast<QWidget*>(&first), static_cast<QWidget*>(&refusing)})
        window->show();

    Methods::closeWindows();

    EXPECT_EQ(main.closeEvents, 0);
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(first.closeEvents, 1);
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(refusing.closeEvents, 1);
    EXPECT_TRUE(refusing.isVisible());
    EXPECT_EQ(hiddenPalette.closeEvents, 1);
}

class ProxyIcon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main.setWindowTitle("Outline[*]");
        main.show();
        link->shownWindow = &main;
        link->windowExists = true;
        // The file has to exist on disk, since setProxyIcon leaves the shown document alone when
        // its file is missing.
        savedFile = TestEnvironment::makeFolder("proxy") + "/Draft.sl";
        QFile file(savedFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    InstalledFakeMainWindow link;
    QMainWindow main;
    QString savedFile;
    FlagGuard<bool> shownState{Methods::windowModified, false};
    FlagGuard<bool> projectState{Methods::ProjectModified, false};
};

TEST_F(ProxyIcon, followsTheModifiedStateAndTheProjectFile)
{
    struct Case
    {
        const char* name;
        bool projectModified;
        bool hasDocument;
        bool force;
        bool markAfter;
        bool documentShown;
    };
    // Each step starts from the state the one before left behind.
    const Case steps[] = {
        {"unchanged, not forced: nothing", false, true, false, false, false},
        {"modified: the mark and the file", true, true, false, true, true},
        {"forced with no file: the generic document", true, false, true, true, false},
        {"unchanged again: nothing, though the file came back", true, true, false, true, false},
        {"saved: the mark goes", false, true, false, false, true},
    };
    // setProxyIcon acts if it is forced or ProjectModified differs from windowModified. Step two
    // has true against false, so mark and file are set; step four has true against true, so the
    // path emptied in step three stays empty; step five has false against true and updates both.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Methods::ProjectModified = step.projectModified;
        link->documentFile = step.hasDocument ? FolderItem(savedFile) : FolderItem();
        Methods::setProxyIcon(step.force);
        EXPECT_EQ(main.isWindowModified(), step.markAfter);
        EXPECT_EQ(main.windowFilePath(), step.documentShown ? savedFile : QString());
        EXPECT_EQ(Methods::windowModified, step.projectModified);
    }
}

TEST_F(ProxyIcon, fileThatDoesNotExistLeavesTheDocumentAsItWas)
{
    link->documentFile = FolderItem(savedFile);
    Methods::setProxyIcon(true);
    // Unlike a null FolderItem, which clears the path, a path to nothing is ignored even when
    // forced.
    link->documentFile = FolderItem(savedFile + ".gone");
    Methods::setProxyIcon(true);
    EXPECT_EQ(main.windowFilePath(), savedFile);
}

TEST_F(ProxyIcon, failedUpdateIsTriedAgainOnTheNextTick)
{
    link->windowExists = false;
    Methods::ProjectModified = true;
    expectFailureTrail([] { Methods::setProxyIcon(false); }, "Methods.setProxyIcon");
    // windowModified may change only after the update succeeded. Were it already true here, the
    // next unforced call would see no difference and the mark would never appear.
    EXPECT_FALSE(Methods::windowModified);
    link->shownWindow = &main;
        link->windowExists = true;
    Methods::setProxyIcon(false);
    EXPECT_TRUE(main.isWindowModified());
    EXPECT_TRUE(Methods::windowModified);
}

} // namespace
