#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoStack.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

using ScriptFixture::elapsedMs;

// Undo and Redo of "Format Elements" on the 300-step outline in full-script mode: every step's style
// string, the element table and the preferences go back, and the whole script is joined again.
void formatElementsInTheFullScript(benchmark::State& state)
{
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    Methods::Controls = true;
    OutlineWindow& window = OutlineWindow::instance();
    window.show();
    OutlineFixture::fill(window, OutlineFixture::longOutline());
    window.TabsPanel->setCurrentIndex(1);
    CanvasField& script = *window.scriptPage().ScriptField;
    script.FullContentMode = true;
    window.scriptPage().setScriptMode(true, true, true, false, true, false, 1);
    script.elementDict.setValue(QStringLiteral("DialogueLM"), QStringLiteral("2.25"));
    script.updateElements();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        window.uMgr->Undo();
        state.counters["undo_ms"] = elapsedMs(timer);
        timer.restart();
        window.uMgr->Redo();
        state.counters["redo_ms"] = elapsedMs(timer);
    }
    state.counters["characters"] = script.textLength();
    ImplicitInstance<OutlineWindow>::release();
}
BENCHMARK(formatElementsInTheFullScript)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
