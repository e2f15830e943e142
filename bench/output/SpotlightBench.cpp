/*
 * Times the gathering of one speaker's speeches from the steps of a script, alone or with the
 * drawing of the bands that fill the canvas. Each benchmark builds its rows first, from the script
 * fixture or from bigRows, and hands them to collect, whose loop is the timed part. There a fresh
 * collector turns the rows into lines, and SpotlightBands takes those lines over when drawing is
 * asked for.
 */
#include "ScriptFixture.h"

#include "output/SpotlightBands.h"
#include "output/SpotlightCollector.h"
#include "output/SpotlightPicture.h"
#include "platform/Picture.h"

#include <benchmark/benchmark.h>

namespace {

// The metrics, the collector and the bands are all given this width, so a change here keeps
// measuring and drawing in step.
constexpr int canvasWidth = 453;
constexpr int canvasHeight = 318;

// The script of that many pages as one step per scene.
QList<SpotlightRow> fixtureRows(int pages)
{
    const ScriptFixture::Script& script = ScriptFixture::script(pages);
    QList<SpotlightRow> rows;
    // Texts and styles are parallel lists: index i must name the same scene in both.
    for (qsizetype i = 0; i < script.stepTexts.size(); ++i)
        rows.append({QStringLiteral("Scene %1").arg(i + 1), script.stepTexts.at(i), script.stepStyles.at(i)});
    return rows;
}

// A style record: the position, a bar, thirteen zeros, the element, a 1 with twelve zeros, and the
// character 0xAC as its end.
QString record(int position, int element)
{
    return QString::number(position) + QStringLiteral("|0000000000000") + QString::number(element) +
           QStringLiteral("1000000000000") + QChar(0xAC);
}

// 300 steps of about 4,000 characters, each with five speeches of the speaker: 1,500 speeches.
QList<SpotlightRow> bigRows()
{
    QList<SpotlightRow> rows;
    const QString speech =
        QStringLiteral("Every word of this speech counts, and the speaker knows it well. ").repeated(10);
    for (int s = 0; s < 300; ++s) {
        SpotlightRow row{QStringLiteral("Step %1").arg(s + 1), {}, {}};
        const auto add = [&row](int element, const QString& text) {
            // The style is added before the text, so the size is still that of the earlier
            // paragraphs. The first record gets 1; "INT. HALL - DAY" and its return make 16
            // characters, so the second gets 16, the place of that return.
            row.style += record(row.script.isEmpty() ? 1 : static_cast<int>(row.script.size()), element);
            row.script += text + QChar(13);
        };
        add(1, QStringLiteral("INT. HALL - DAY"));
        for (int i = 0; i < 5; ++i) {
            add(2, QStringLiteral("They wait in the hall while the rain keeps falling outside."));
            // Even rounds carry the extension, so three of a step's five speeches are found only
            // under a name with "(V.O.)".
            add(3, i % 2 ? QStringLiteral("ANNA") : QStringLiteral("ANNA (V.O.)"));
            add(5, speech);
            add(3, QStringLiteral("MR. SMITH"));
            add(5, QStringLiteral("Go on."));
        }
        // Drops the return after the last paragraph; no record points at it.
        row.script.chop(1);
        rows.append(row);
    }
    return rows;
}

const SpotlightPicture::Fonts fonts{QStringLiteral("Courier"), 12, false, QStringLiteral("Arial"),
                                    QStringLiteral("Arial")};

// With draw, the collection is shown as the canvas first shows it: the bands of its top in view drawn.
void collect(benchmark::State& state, const QList<SpotlightRow>& rows, const QString& talkingTo, bool draw)
{
    QStringList names;
    std::vector<charProps> props;
    SpotlightCollector::Owner owner{QStringLiteral("SpotlightWindow"), names, props};
    qint64 largestBytes = 0;
    for (auto _ : state) {
        // Made anew in each round, so measuring the font counts towards the time.
        SpotlightCollector collector(owner, SpotlightMetrics::forFont(fonts.scriptFont, 12, canvasWidth));
        SpotlightLines lines = collector.collect(
            rows, {QStringLiteral("Anna"), talkingTo, SpotlightFilters::Extensions::Include}, canvasWidth,
            canvasHeight);
        // Must be read before the lines are moved into the bands.
        state.counters["lines"] = static_cast<double>(lines.lines.size());
        if (!draw)
            continue;
        const SpotlightBands bands(std::move(lines), canvasWidth, fonts);
        for (int top = 0; top < canvasHeight; top += SpotlightBands::bandHeight) {
            const auto band = bands.draw(top, SpotlightBands::bandHeight);
            // Keeps the largest single band over all rounds, not their sum.
            largestBytes = std::max(largestBytes, band->image().sizeInBytes());
            benchmark::DoNotOptimize(band);
        }
    }
    if (draw)
        state.counters["largest_picture_MB"] = static_cast<double>(largestBytes) / (1024.0 * 1024.0);
}

void BM_SpotlightCollection(benchmark::State& state)
{
    collect(state, fixtureRows(static_cast<int>(state.range(0))), {}, false);
}
BENCHMARK(BM_SpotlightCollection)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond);

void BM_SpotlightCollectionWithPicture(benchmark::State& state)
{
    collect(state, fixtureRows(static_cast<int>(state.range(0))), {}, true);
}
BENCHMARK(BM_SpotlightCollectionWithPicture)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond);

void BM_SpotlightCollectionTalkingTo(benchmark::State& state)
{
    collect(state, fixtureRows(static_cast<int>(state.range(0))), QStringLiteral("Mr. Smith"), false);
}
BENCHMARK(BM_SpotlightCollectionTalkingTo)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond);

void BM_SpotlightCollectionTalkingToWithPicture(benchmark::State& state)
{
    collect(state, fixtureRows(static_cast<int>(state.range(0))), QStringLiteral("Mr. Smith"), true);
}
BENCHMARK(BM_SpotlightCollectionTalkingToWithPicture)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond);

void BM_SpotlightBigOutlineWithPicture(benchmark::State& state)
{
    // The rows are built before collect starts its loop and stay out of the time.
    collect(state, bigRows(), {}, true);
    state.SetLabel("target < 300 ms, < 64 MB");
}
BENCHMARK(BM_SpotlightBigOutlineWithPicture)->Unit(benchmark::kMillisecond);

} // namespace
