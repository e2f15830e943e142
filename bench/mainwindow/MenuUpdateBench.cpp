#include "../../tests/controls/PaintCounter.h"
#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MethodsState.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QStackedWidget>

#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The main window on its script page, the 150-page script in the focused script field, a megabyte of
// text on the clipboard.
OutlineWindow& scriptWindow()
{
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    Methods::Controls = true;
    OutlineWindow& window = OutlineWindow::instance();
    window.show();
    OutlineFixture::fill(window, OutlineFixture::longOutline());
    window.TabsPanel->setCurrentIndex(1);
    window.scriptPage().ScriptField->ScriptFormat = true;
    window.scriptPage().ScriptField->setText(ScriptFixture::longScript().text, true);
    window.scriptPage().ScriptField->setSelection(100, 40, false);
    window.scriptPage().ScriptField->setFocus();
    CanvasFieldGlobals::WorkingCanvasField = window.scriptPage().ScriptField;
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('x')));
    QApplication::processEvents();
    return window;
}

// Median and 99th percentile of each pass, in microseconds.
void reportPercentiles(benchmark::State& state, std::vector<double>& micros)
{
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_OneMenuUpdate(benchmark::State& state)
{
    scriptWindow();
    MenuBar1& bar = App::instance().menuBar();
    std::vector<double> micros;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        bar.runEnablingPass();
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    reportPercentiles(state, micros);
    ImplicitInstance<OutlineWindow>::release();
}
BENCHMARK(BM_OneMenuUpdate)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// What a field's selection handler asks of the toolbar when the caret moves inside text of one style
// and alignment: nothing to change, so no relayout.
void BM_ToolbarStateOnCaretMove(benchmark::State& state)
{
    OutlineWindow& window = scriptWindow();
    CanvasField* field = window.scriptPage().ScriptField;
    window.commandSurface().updateStyleTB(field);
    window.commandSurface().updateAlignmentTB(field);
    window.commandSurface().setCutCopy(field->TextSelected);
    window.commandSurface().checkClipBoard();
    QApplication::processEvents();
    PaintCounter paints(*window.commandSurface().topToolbar); // each relayout redraws it
    for (auto _ : state) {
        window.commandSurface().checkClipBoard();
        window.commandSurface().setCutCopy(field->TextSelected);
        window.commandSurface().updateStyleTB(field);
        window.commandSurface().updateAlignmentTB(field);
    }
    QApplication::processEvents();
    state.counters["toolbar_paints"] = paints.paints;
    ImplicitInstance<OutlineWindow>::release();
}
BENCHMARK(BM_ToolbarStateOnCaretMove)->Unit(benchmark::kMicrosecond);

} // namespace
