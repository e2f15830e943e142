/*
 * Times PreviewWindow::setZoom on an open report, once with the zoom changing in each pass and
 * once with it staying the same. PreviewMain fills a fake main window and opens the preview; the
 * benchmarks then reach that window through PreviewWindow::instance(), so PreviewMain has to live
 * as long as they use it.
 */
#include "../../tests/app/FakeMainWindow.h"
#include "../../tests/output/StandInPageSetup.h"
#include "ScriptFixture.h"
#include "app/Methods.h"
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"
#include "output/ZeruDezeri.h"
#include "platform/ImplicitInstance.h"

#include <QElapsedTimer>

#include <random>

#include <benchmark/benchmark.h>

namespace {

// An outline of 300 steps with seeded levels, every factor ticked, its preview open on a Letter page.
class PreviewMain
{
public:
    PreviewMain()
    {
        FakeMainWindow& window = installFakeMainWindow();
        // The fixed seed makes the levels the same in each run, so times can be compared. Each
        // level is 0 to 10, and a row's levels are joined by colons, one for each factor.
        std::mt19937 random(107);
        for (int row = 0; row < 300; ++row) {
            QStringList levels;
            for (int f = 0; f < ZeruDezeri::factorCount; ++f)
                levels << QString::number(random() % 11);
            window.outline->AddRow(QString::number(row + 1));
            window.outline->setCell(row, ZeruDezeri::userLevelsColumn, levels.join(QLatin1Char(':')));
        }
        standInPageSetup().page = {};
        auto run = std::make_shared<PrintRun>();
        run->gathered.action = QStringLiteral("ZeruDezeri");
        run->gathered.options.setValue(QStringLiteral("user"), true);
        // The preview flag and the ticked factors have to be in place before printZeruDezeri is
        // called with the run.
        run->printPreview = true;
        run->printFactors.fill(true);
        PrintModule::printZeruDezeri(run);
    }
    ~PreviewMain()
    {
        // The preview is released while the main window host is still set.
        ImplicitInstance<PreviewWindow>::release();
        App::instance().setMainWindowHost(nullptr);
    }
};

void report(benchmark::State& state, std::vector<double> samples)
{
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
}

// A render at zoom 3.0 from a page made at another zoom: page and graph are made again.
void BM_PreviewZoomThree(benchmark::State& state)
{
    const PreviewMain main;
    PreviewWindow& preview = PreviewWindow::instance();
    std::vector<double> samples;
    for (auto _ : state) {
        // Set directly and not through setZoom, so going back to 1.0 renders nothing. Without it
        // the second pass would find 3.0 already shown and measure the case of BM_PreviewSameZoom.
        preview.zoomRatio = 1.0;
        preview.lastZoomRatio = 1.0;
        QElapsedTimer clock;
        clock.start();
        preview.setZoom(3.0);
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}
BENCHMARK(BM_PreviewZoomThree)->Iterations(20)->Unit(benchmark::kMillisecond);

// A render at the zoom already shown: only the scroll bars and the canvas.
void BM_PreviewSameZoom(benchmark::State& state)
{
    const PreviewMain main;
    PreviewWindow& preview = PreviewWindow::instance();
    // Brings the preview to 3.0 outside the samples, so that even the first pass finds its zoom
    // unchanged.
    preview.setZoom(3.0);
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        preview.setZoom(3.0);
        samples.push_back(clock.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}
BENCHMARK(BM_PreviewSameZoom)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace
