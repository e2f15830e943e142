#include "../../tests/app/FakeMainWindow.h"

#include "app/MethodsHelp.h"
#include "app/MethodsSounds.h"

#include <benchmark/benchmark.h>

namespace {

// One ZuzodIvud redraw, as every mouse move to a new spot asks for: range(0) is the bar's width.
void showHelpOnMouseMove(benchmark::State& state)
{
    Methods::setDisplayFont();
    RecordingStatusBar bar(static_cast<int>(state.range(0)), 22);
    InstalledFakeMainWindow window;
    window->statusBarOverride = &bar;
    const QString text = QStringLiteral(
        "Status Bar - |Relevant information is displayed here about your outline and the current feature.");
    for (auto _ : state)
        Methods::showHelp(text);
}
BENCHMARK(showHelpOnMouseMove)->Arg(1200)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
