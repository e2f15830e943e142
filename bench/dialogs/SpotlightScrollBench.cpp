/*
 * Measures how long the spotlight takes to show the next band while scrolling. It lays out 400
 * made-up lines by hand, gives the canvas the bands built from them and moves the offset by 5 each
 * round, keeping one sample per step for the median and the 99th percentile.
 */
#include "ScriptFixture.h"

#include "dialogs/spotlight/SpotlightCanvas.h"
#include "output/SpotlightBands.h"
#include "output/SpotlightCollector.h"
#include "output/SpotlightPicture.h"
#include "platform/Picture.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// One scroll step of the spotlight: the band at the new offset drawn onto a shown 453 x 318 canvas.
void BM_SpotlightScrollStep(benchmark::State& state)
{
    SpotlightCanvas canvas;
    canvas.resize(453, 318);
    canvas.show();
    SpotlightLines lines;
    lines.lineHeight = 15;
    for (int i = 0; i < 400; ++i) {
        lines.lines << QStringLiteral(
                           "\"A line of dialogue, number %1, long enough to wrap once or twice in the "
                           "spotlight's picture.\"")
                           .arg(i);
        // Lines start 45 apart and are 30 high, which leaves a gap of 15. The last one starts at
        // 17,975 and ends at 18,005, inside the picture height of 18,020.
        lines.ys << 20 + i * 45;
        lines.heights << 30;
    }
    lines.pictureHeight = 20 + 400 * 45;
    canvas.setBands(std::make_shared<const SpotlightBands>(
        lines, 453,
        SpotlightPicture::Fonts{QStringLiteral("Courier"), 12, false, QStringLiteral("Arial"),
                                QStringLiteral("Arial")}));
    std::vector<double> samples;
    int offset = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The modulus is 18,020 - 318 = 17,702, so a full canvas height always remains below the
        // offset. The 2,000 steps end at 10,000 and never wrap.
        offset = (offset + 5) % (lines.pictureHeight - 318);
        canvas.showBand(offset);
        samples.push_back(ScriptFixture::elapsedMs(timer));
    }
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p99_ms"] = ScriptFixture::percentile(samples, 0.99);
}
BENCHMARK(BM_SpotlightScrollStep)->Iterations(2000);

} // namespace
