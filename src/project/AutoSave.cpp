#include "project/AutoSave.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectFileHost.h"
#include "platform/FailureTrail.h"
#include "project/AutoSaveWindow.h"

namespace AutoSave {

void AutoSaveTimer_Action(OutlineWindow& window)
{
    // A tick inside a save, an open or a new project (a modal save dialog lets timers run) waits for
    // the next one: a save must never start inside another.
    if (Methods::ProcessingData)
        return;
    if (Methods::ProjectModified)
        AutoSave(window);
}

void AutoSave(OutlineWindow& window)
{
    withTrail("OutlineWindow.AutoSave", [&] {
        // No tick arrives while this auto-save asks or is held back.
        window.AutoSaveTimer->setMode(WindowTimer::Mode::Off);
        const bool ask =
            App::instance().prefs().GetBoolean(QStringLiteral("askAutoSave")) || !window.Document;
        if (ask) {
            if (window.autoSaveQuestionWaits()) {
                window.askAutoSave = true;
                return;
            }
            AutoSaveWindow prompt(window);
            Methods::showWindow(&prompt, true);
            return;
        }
        window.upperLayers().projectFile().autoSaveFile();
        window.AutoSaveTimer->setMode(WindowTimer::Mode::Multiple);
    });
}

} // namespace AutoSave
