/*
 * Measures the factor slider and the PowerView list inside the main window, with four benchmarks
 * that each build a FactorMain before their loop and drop it afterwards. The step of interest is
 * bracketed by a QElapsedTimer, its readings pile up in a sample vector, and report turns that
 * into median and 95th percentile counters. Preparation inside the loop, such as refilling the
 * list, stays out of those counters but still counts in the benchmark library's own time column.
 * The fixture works on the process-wide window instance and Methods flags, so two of them must not
 * be alive together.
 */
#include "OutlineFixture.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsState.h"
#include "controls/CustomBevelButton.h"
#include "controls/CustomSlider.h"
#include "controls/ListCanvas.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "output/LSLineGraph.h"
#include "output/ZeruDezeri.h"
#include "platform/Canvas.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoableListbox.h"

#include <QElapsedTimer>

#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The main window holding the 300-step outline with seeded levels, the graph canvas 1000 x 700.
class FactorMain
{
public:
    FactorMain()
    {
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
        OutlineWindow& window = OutlineWindow::instance();
        window.show();
        OutlineFixture::fill(window, OutlineFixture::longOutline());
        // The fixed seed gives the same levels on each run, so timings stay comparable. A draw of
        // 25 becomes 25 % 11 = 3, which keeps levels within 0 to 10, and a cell's text starts like
        // 3:0:10.
        std::mt19937 random(38);
        // Lives to the end of the constructor, so the row selection, the panel opening and the
        // resizes below also run under it, not just the cell writes.
        const FlagGuard byCode(Methods::ProcessingData, true);
        for (int row = 0; row < window.OutlineList->ListCount(); ++row) {
            QStringList levels;
            for (int f = 0; f < ZeruDezeri::factorCount; ++f)
                levels << QString::number(random() % 11);
            window.OutlineList->setCell(row, ZeruDezeri::userLevelsColumn, levels.join(QLatin1Char(':')));
        }
        window.OutlineList->setListIndex(150);
        window.zeruDezeriPanel().FactorButton_Open();
        window.zeruDezeriPanel().FactorCanvas->resize(1000, 700);
        window.powerViewPanel().PVCanvas->resize(800, 600);
    }
    // References taken through operator* must not outlive the fixture. The benchmarks declare it
    // before those references and the release comes last, as locals are destroyed in reverse
    // order.
    ~FactorMain() { ImplicitInstance<OutlineWindow>::release(); }
    OutlineWindow& operator*() const { return OutlineWindow::instance(); }
};

void report(benchmark::State& state, const std::string& name, std::vector<double> samples)
{
    state.counters[name + "_median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters[name + "_p95_ms"] = ScriptFixture::percentile(samples, 0.95);
}

double elapsedMs(const QElapsedTimer& clock)
{
    // A reading of 2,500,000 ns gives 2.5.
    return clock.nsecsElapsed() / 1e6;
}

// One live change of the slider mid-drag: the key swatch and the whole graph again.
void liveChange(benchmark::State& state, int view)
{
    const FactorMain main;
    OutlineWindow& window = *main;
    // Set after the fixture has run FactorButton_Open, so the open handler cannot override the
    // view being measured.
    window.zeruDezeriPanel().FactorButton->CheckedMenu = view;
    CustomSlider& slider = *window.zeruDezeriPanel().FactorSlider;
    slider.InitialValue = slider.value();
    std::vector<double> samples;
    int value = 0;
    for (auto _ : state) {
        // Runs 1, 2 and on to 10, then 0, so within the loop the slider is never handed the value
        // of the turn before.
        value = (value + 1) % 11;
        QElapsedTimer clock;
        clock.start();
        slider.setValue(value);
        samples.push_back(elapsedMs(clock));
    }
    report(state, "change", samples);
}

void BM_FactorSliderLiveChange(benchmark::State& state)
{
    liveChange(state, 2);
}
BENCHMARK(BM_FactorSliderLiveChange)->Iterations(60)->Unit(benchmark::kMillisecond);

void BM_FactorSliderLiveChangeSplit(benchmark::State& state)
{
    liveChange(state, 4);
}
BENCHMARK(BM_FactorSliderLiveChangeSplit)->Iterations(60)->Unit(benchmark::kMillisecond);

// The release of a drag: the undo record, the levels written and the graph from the stored text.
void BM_FactorSliderMouseUp(benchmark::State& state)
{
    const FactorMain main;
    OutlineWindow& window = *main;
    CustomSlider& slider = *window.zeruDezeriPanel().FactorSlider;
    std::vector<double> samples;
    for (auto _ : state) {
        // The drag is staged before the clock starts: InitialValue keeps the old level while the
        // slider moves on by 3 modulo 11, so 9 goes to 1. Only the release is timed.
        slider.InitialValue = slider.value();
        slider.setValue((slider.value() + 3) % 11);
        QElapsedTimer clock;
        clock.start();
        Q_EMIT slider.MouseUp(0, 0, true);
        samples.push_back(elapsedMs(clock));
    }
    report(state, "mouseUp", samples);
}
BENCHMARK(BM_FactorSliderMouseUp)->Iterations(40)->Unit(benchmark::kMillisecond);

// The PowerView list filled as the step loader fills it, 800 x 600, in the script view.
void fillPowerView(OutlineWindow& window)
{
    ListCanvas& list = *window.powerViewPanel().PVCanvas;
    list.Event_Open();
    list.reset(false);
    list.setFonts(QStringLiteral("Arial"), QStringLiteral("Courier"), QStringLiteral("Arial"), false);
    const QChar tab(9);
    for (int row = 0; row < window.OutlineList->ListCount(); ++row)
        list.addRow(QString::number(row + 1) + QStringLiteral(". ") + window.OutlineList->Cell(row, 1) + tab +
                        window.OutlineList->Cell(row, 3) + tab + window.OutlineList->Cell(row, 6) + tab +
                        window.OutlineList->Cell(row, 8) + tab + window.OutlineList->Cell(row, 7),
                    false);
    list.viewIndex = 1;
}

void BM_PowerViewScriptExpandAllAndSetView(benchmark::State& state)
{
    const FactorMain main;
    OutlineWindow& window = *main;
    std::vector<double> expands, views, passes;
    for (auto _ : state) {
        // Refilled on each iteration and outside the clock, since expandAll would otherwise meet
        // the list the previous iteration had already expanded.
        fillPowerView(window);
        ListCanvas& list = *window.powerViewPanel().PVCanvas;
        QElapsedTimer clock;
        clock.start();
        list.expandAll(true);
        expands.push_back(elapsedMs(clock));
        clock.restart();
        list.setView(1, true);
        views.push_back(elapsedMs(clock));
        list.setScrollbar(list.ListCount / 2, false);
        // Twenty passes over five iterations give 100 samples, against five each for expandAll and
        // setView, so those two percentiles rest on far fewer readings.
        for (int pass = 0; pass < 20; ++pass) {
            clock.restart();
            list.updateList();
            passes.push_back(elapsedMs(clock));
        }
    }
    report(state, "expandAll", expands);
    report(state, "setView", views);
    report(state, "pass", passes);
}
BENCHMARK(BM_PowerViewScriptExpandAllAndSetView)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
