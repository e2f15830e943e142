#include "ScriptFixture.h"

#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "editor/EditorLayer.h"
#include "undo/UndoStack.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Every "ANNA" of the full script of the row's pages becomes "JOANNA", whole words, letter case kept; then
// the one entry is undone. The report is answered at once. For instruction counts, run one row under
// callgrind with --collect-atstart=no --toggle-collect='FieldEditing::replaceAll*': twice the pages should
// cost at most 2.05 times the instructions.
void replaceAllInTheFullScript(benchmark::State& state)
{
    EditorLayer::install();
    MsgWindow::setModalRunner([](MsgWindow& box) { box.Button1->click(); });
    const ScriptFixture::Script& script = ScriptFixture::script(static_cast<int>(state.range(0)));
    ScriptFixture::FieldWindow shown;
    CanvasField& field = *shown.field;
    shown.window.show();
    field.Event_Open();
    field.FullContentMode = true;
    std::vector<double> replacing, undoing;
    for (auto _ : state) {
        field.setTextAndStyle(script.fullText, script.fullStyle);
        ScriptFixture::numberSteps(field);
        shown.window.uMgr->Reset();
        QElapsedTimer timer;
        timer.start();
        field.replaceAll(QStringLiteral("ANNA"), QStringLiteral("JOANNA"), true, true,
                         QStringLiteral("Find"));
        replacing.push_back(ScriptFixture::elapsedMs(timer));
        timer.restart();
        shown.window.uMgr->Undo();
        undoing.push_back(ScriptFixture::elapsedMs(timer));
    }
    state.counters["replace_median_ms"] = ScriptFixture::percentile(replacing, 0.5);
    state.counters["undo_median_ms"] = ScriptFixture::percentile(undoing, 0.5);
    state.counters["characters"] = field.textLength();
    state.SetLabel("target: 1,200 pages at most 2.05 times the instructions of 600");
    MsgWindow::setModalRunner({});
}
BENCHMARK(replaceAllInTheFullScript)
    ->Arg(150)
    ->Arg(600)
    ->Arg(1200)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
