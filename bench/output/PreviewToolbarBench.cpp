#include "../../tests/output/StandInPageSetup.h"
#include "GatheredOutline.h"
#include "output/PreviewWindow.h"
#include "platform/ImplicitInstance.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

using namespace GatheredOutline;

// The 150-page script as a Script job on a Letter page in Courier 12 with scene numbers, its preview
// set up from the script field as the program's page set-up reads it.
class ScriptPreview
{
public:
    ScriptPreview()
    {
        main.useLetterCourierScript();
        const CanvasField& script = main.window->script;
        standInPageSetup().page = {script.PageWidth,   script.PageHeight, script.LeftMargin,
                                   script.RightMargin, script.TopMargin,  script.BottomMargin};
    }
    ~ScriptPreview()
    {
        close();
        printRun->g.reset();
        standInPageSetup().page = {};
    }
    ScriptPreview(const ScriptPreview&) = delete;
    ScriptPreview& operator=(const ScriptPreview&) = delete;

    // What a Script print entry runs in preview mode: set-up, reset, gathering, the opening.
    void open()
    {
        printRun->printPreview = true;
        printRun->gathered.action = QStringLiteral("Script");
        PrintModule::setUpPrinter(*printRun);
        PrintModule::resetPrint(*printRun);
        gather("Script", {QStringLiteral("content"), QStringLiteral("scenenumbering")}, 6);
        PrintModule::showPreview(printRun);
    }

    static void close()
    {
        if (PreviewWindow::exists())
            ImplicitInstance<PreviewWindow>::release();
    }

    GatherMain main;
};

void BM_PreviewOpening(benchmark::State& state)
{
    ScriptPreview job;
    timeEach(state, [&] {
        job.open();
        state.PauseTiming();
        ScriptPreview::close();
        state.ResumeTiming();
    });
}
BENCHMARK(BM_PreviewOpening)->Unit(benchmark::kMillisecond)->Iterations(10);

// Next in the fitted one-page view: the new page rendered, the bars fitted, the canvas composed.
void BM_PreviewPageTurn(benchmark::State& state)
{
    ScriptPreview job;
    job.open();
    PreviewWindow& preview = PreviewWindow::instance();
    preview.currentPage = 40;
    preview.Update();
    timeEach(state, [&] { preview.PreviewToolbar_Action(QStringLiteral("Next")); });
    state.counters["pages"] = preview.pageCount;
}
BENCHMARK(BM_PreviewPageTurn)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_PreviewZoomTo300(benchmark::State& state)
{
    ScriptPreview job;
    job.open();
    PreviewWindow& preview = PreviewWindow::instance();
    preview.currentPage = 60;
    std::vector<double> samples;
    for (auto _ : state) {
        state.PauseTiming();
        preview.setZoom(1.0);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        preview.setZoom(3.0);
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}
BENCHMARK(BM_PreviewZoomTo300)->Unit(benchmark::kMillisecond)->Iterations(15);

// One line of the bar at 300 %: the page pictures stay, the canvas is composed again.
void BM_PreviewScrollStepAt300(benchmark::State& state)
{
    ScriptPreview job;
    job.open();
    PreviewWindow& preview = PreviewWindow::instance();
    preview.setZoom(3.0);
    QScrollBar& bar = *preview.vScrollbar;
    timeEach(state, [&] {
        const int next = bar.value() + bar.singleStep();
        bar.setValue(next > bar.maximum() ? bar.minimum() : next);
    });
}
BENCHMARK(BM_PreviewScrollStepAt300)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
