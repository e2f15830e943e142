#include "BenchApplication.h"

#include "app/App.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The application's benchmarks run under the real application object with its default preferences and
// its menu bar, offscreen, with every folder it writes to in a temporary folder.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir sandbox;
    App app(argc, argv);
    prepareBenchApplication(app, sandbox.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
