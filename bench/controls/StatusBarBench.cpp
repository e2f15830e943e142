/*
 * Times the status bar in three situations: a long progress run, a redraw of its texts and the
 * shortening of an overlong label. Only the progress run shows the bar, since it counts real
 * paints and needs an exposed window for them. The text redraw times each call itself through
 * timed and hands the samples to reportSpread, because the benchmark's own figure is a mean and
 * hides slow outliers.
 */
#include "../../tests/controls/PaintCounter.h"

#include "controls/StatusBarClass.h"
#include "platform/Picture.h"

#include <QCoreApplication>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void waitForExposure(QWidget& widget)
{
    widget.show();
    // The window handle can be null until the native window exists, so it is tested first. After
    // 100 passes the wait gives up and the caller goes on, exposed or not.
    for (int pass = 0; pass < 100 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++pass)
        QCoreApplication::processEvents();
}

// Median and 99th percentile of a set of timings, in milliseconds.
void reportSpread(benchmark::State& state, std::vector<double> milliseconds)
{
    std::sort(milliseconds.begin(), milliseconds.end());
    // With 2000 samples these are the sorted entries 1000 and 1980. At least one sample is needed.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

template <typename Body> double timed(Body&& body)
{
    const auto start = std::chrono::steady_clock::now();
    body();
    // Converting to a double count of milliseconds keeps the fraction, which a whole-number
    // duration would drop for redraws far below a millisecond.
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A long operation reporting every unit against a maximum of 100,000 on a shown 1,600-pixel bar.
void BM_statusBarProgressRun(benchmark::State& state)
{
    StatusBarClass bar;
    bar.resize(1600, 22);
    waitForExposure(bar);
    PaintCounter counter(bar);
    for (auto _ : state) {
        bar.reset();
        bar.setMaximum(100'000);
        // The count starts again on each iteration, so the counter reports the paints of the last
        // run and not a sum that grows with the iterations.
        counter.paints = 0;
        for (int value = 1; value <= 100'000; ++value)
            bar.setValue(value);
    }
    state.counters["redraws"] = counter.paints;
}
BENCHMARK(BM_statusBarProgressRun)->Unit(benchmark::kMillisecond);

// The main window's texts: a label and four sections, the mode section highlighted.
void BM_statusBarTextRedraw(benchmark::State& state)
{
    StatusBarClass bar;
    bar.resize(1600, 22);
    bar.setLabel(QStringLiteral("Step 12:  The heist goes wrong in the vault"), 0);
    bar.addSection(QStringLiteral("Step Mode"), 1, 115, true, false, true, QStringLiteral("Switch Mode"),
                   true, QString(), QStringLiteral("Purple"));
    bar.addSection(QStringLiteral("Step 12 of 40"), 2, 115, true, false, false, QString(), false, QString(),
                   QString());
    bar.addSection(QStringLiteral("Page 3 of 9"), 3, 100, true, false, false, QString(), false, QString(),
                   QString());
    bar.addSection(QStringLiteral("Act Two (Midpoint)"), 4, 160, true, true, false, QString(), false,
                   QString(), QString());
    std::vector<double> times;
    for (auto _ : state)
        times.push_back(timed([&] { bar.updateCanvas(); }));
    reportSpread(state, times);
}
// The fixed count gives the spread 2000 samples to rest on. Its two counters are in milliseconds,
// while the benchmark's own time is in microseconds.
BENCHMARK(BM_statusBarTextRedraw)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_statusBarTruncateLongLabel(benchmark::State& state)
{
    StatusBarClass bar;
    bar.resize(1600, 22);
    // The phrase has 21 characters, so 250 copies make 5250, cut to exactly 5000.
    const QString label = QStringLiteral("A long scene summary ").repeated(250).left(5000);
    Picture surface(10, 10);
    for (auto _ : state)
        benchmark::DoNotOptimize(bar.truncateLabel(surface.graphics(), label, 0));
}
BENCHMARK(BM_statusBarTruncateLongLabel)->Unit(benchmark::kMillisecond);

} // namespace
