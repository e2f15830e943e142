/*
 * Checks that a closing window learns whether it closes alone or because the program quits, and
 * that a window which stays open stops the quit. The window notes each question and answers with
 * its keepOpen flag.
 */
#include "app/App.h"
#include "app/MenuBar1.h"
#include "undo/UndoWindow.h"

#include <gtest/gtest.h>

namespace {

class QuitWatchingWindow : public UndoWindow
{
public:
    QList<bool> quittingAsked;
    bool keepOpen = false;

protected:
    bool CancelClose(bool appQuitting) override
    {
        quittingAsked << appQuitting;
        return keepOpen;
    }
};

} // namespace

TEST(UndoWindow, cancelCloseIsToldWhetherTheProgramQuits)
{
    const bool quitOnLastWindow = QGuiApplication::quitOnLastWindowClosed();
    // Otherwise closing the only window could itself make Qt quit, blurring the difference between
    // close() and FileQuit. The old setting is put back at the end.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QuitWatchingWindow window;
    window.show();
    window.close();
    window.show();
    App::instance().menuBar().findItem(QStringLiteral("FileQuit"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.quittingAsked, (QList<bool>{false, true}));
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(App::instance().appQuitting()) << "only while the windows are asked";

    window.keepOpen = true;
    window.show();
    EXPECT_FALSE(App::instance().quitApplication()) << "a window kept open stops the quit";
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.quittingAsked.last(), true);
    window.keepOpen = false;
    window.close();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindow);
}
