#include "OutlineFixture.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsHelp.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "platform/WindowSplitter.h"

#include <QElapsedTimer>

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// The shown main window holding the 300-step outline, ZuzodIvud on; the mouse goes back and forth
// inside the splitter, the last control in creation order, so every move walks them all.
class HelpMain
{
public:
    HelpMain()
    {
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
        OutlineWindow& window = OutlineWindow::instance();
        window.resize(1000, 700);
        window.show();
        OutlineFixture::fill(window, OutlineFixture::longOutline());
        Methods::HelpOpen = true;
        const QWidget* splitter = window.WindowSplitter1;
        mFirst = splitter->mapTo(window.contentArea(), QPoint(3, splitter->height() / 2));
    }
    ~HelpMain()
    {
        Methods::HelpOpen = false;
        ImplicitInstance<OutlineWindow>::release();
    }
    OutlineWindow& operator*() const { return OutlineWindow::instance(); }
    // Alternates between two points a pixel apart.
    QPoint next() { return mFirst + QPoint(mFlip = !mFlip, 0); }

private:
    QPoint mFirst;
    bool mFlip = false;
};

void report(benchmark::State& state, const std::string& name, std::vector<double> samples)
{
    state.counters[name + "_median_us"] = ScriptFixture::percentile(samples, 0.5);
    state.counters[name + "_p99_us"] = ScriptFixture::percentile(samples, 0.99);
}

// The walk, the key and its text: everything the move does before the panel is drawn.
void BM_ZuzodIvudLookup(benchmark::State& state)
{
    HelpMain main;
    OutlineWindow& window = *main;
    std::vector<double> samples;
    for (auto _ : state) {
        const QPoint at = main.next();
        QElapsedTimer clock;
        clock.start();
        const QString text = window.zuzodIvudPanel().getText(window.zuzodIvudPanel().helpKeyAt(at));
        samples.push_back(clock.nsecsElapsed() / 1e3);
        benchmark::DoNotOptimize(text);
    }
    report(state, "lookup", samples);
}
BENCHMARK(BM_ZuzodIvudLookup)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The whole move: position test, walk, text and the panel drawn into the status bar.
void BM_ZuzodIvudMouseMove(benchmark::State& state)
{
    HelpMain main;
    OutlineWindow& window = *main;
    std::vector<double> samples;
    for (auto _ : state) {
        const QPoint at = main.next();
        QElapsedTimer clock;
        clock.start();
        window.Event_MouseMove(at.x(), at.y());
        samples.push_back(clock.nsecsElapsed() / 1e3);
    }
    if (!Methods::zuzodIvudText.startsWith(QLatin1String("View Divider - |")))
        state.SkipWithError("the move did not explain the splitter");
    report(state, "move", samples);
}
BENCHMARK(BM_ZuzodIvudMouseMove)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace
