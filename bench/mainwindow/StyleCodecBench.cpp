#include "ScriptFixture.h"

#include "app/App.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"

#include <benchmark/benchmark.h>

namespace {

// A whole 150-page script read into the window's scratch array and written back, as replace-all does
// with each stored text.
void setPropsThenGetStyle(benchmark::State& state)
{
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    OutlineWindow& window = OutlineWindow::instance();
    const ScriptFixture::Script& script = ScriptFixture::longScript();
    for (auto _ : state) {
        window.setProps(script.text, script.style);
        benchmark::DoNotOptimize(window.getStyle());
    }
    state.counters["characters"] = static_cast<double>(script.text.size());
}
BENCHMARK(setPropsThenGetStyle)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
