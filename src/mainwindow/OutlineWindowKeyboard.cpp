#include "mainwindow/OutlineWindow.h"

#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/UtilityModule.h"
#include "controls/KeyboardState.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/shell/DeferredActionRunner.h"
#include "platform/FailureTrail.h"
#include "platform/WindowTimer.h"

#include <QCursor>

namespace {

const KeyboardState& keys()
{
    return KeyboardState::instance();
}

} // namespace

void OutlineWindow::KeyboardTimer_Action()
{
    withTrail("OutlineWindow.K-Timer", [&] {
        housekeeping();
        Methods::ControlFlag = keys().command();
        mShortcuts->commandDisplays();
    });
}

void OutlineWindow::housekeeping()
{
    // Only once the file is really gone, and never onto a window still being built.
    if (mSecondLaunch.take() && !Methods::startingUp) {
        show();
        raise();
        activateWindow();
    }
    Methods::setProxyIcon(false);
    if (Methods::UpdateError && !Methods::updateOpen) {
        Methods::UpdateError = false;
        Methods::showMsgBox(QStringLiteral("Update Connection Unavailable."),
                            QStringLiteral("Update Connection Unavailable."),
                            QStringLiteral("Please ensure you are connected to the internet and try again."),
                            0, QStringLiteral("&OK"), this, false);
    }
    if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::AutoCompleteWin)
        CanvasFieldGlobals::AutoCompleteWin->followMouse(QCursor::pos());
    // The auto-save question held back is asked once nothing makes it wait; never over another deferred
    // action, which it would replace, nor inside a save or an open.
    if (askAutoSave && !autoSaveQuestionWaits() && !Methods::ProcessingData &&
        !deferredActions().GlitchTimer->isActive()) {
        askAutoSave = false;
        runGlitchTimer(QStringLiteral("askAutoSave"));
    }
}
