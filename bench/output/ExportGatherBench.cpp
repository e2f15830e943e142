/*
 * Times two steps of the export gatherer on the shared exportRun job: building the script content
 * of a whole outline, and setting one header full of tags. chooseOptions puts the action and
 * switches into the job before the loop, the timed body calls ExportModule, and report files the
 * median and 95th percentile under names ending in the unit, milliseconds for the first and
 * microseconds for the second.
 */
#include "GatheredOutline.h"

#include "app/MethodsState.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// Replaces the whole option set, so switches an earlier benchmark left in the shared job are gone,
// and the colour has to be put in again. Gathered text is not cleared here.
void chooseOptions(const char* action, const QStringList& on)
{
    GatheredOutline::exportRun.gathered.action = QLatin1String(action);
    GatheredOutline::exportRun.gathered.options = {};
    GatheredOutline::exportRun.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
    for (const QString& key : on)
        GatheredOutline::exportRun.gathered.options.setValue(key, true);
}

void report(benchmark::State& state, std::vector<double> samples, const char* unit)
{
    state.counters[std::string("median_") + unit] = ScriptFixture::percentile(samples, 0.5);
    state.counters[std::string("p95_") + unit] = ScriptFixture::percentile(samples, 0.95);
}

void BM_ExportGatherScriptContent(benchmark::State& state)
{
    const GatheredOutline::GatherMain main(static_cast<int>(state.range(0)));
    chooseOptions("Script", {QStringLiteral("content")});
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Counts towards the measured time, and keeps the previous iteration's result out of the
        // new build.
        GatheredOutline::exportRun.gathered.clear();
        ExportModule::buildOutlineData(GatheredOutline::exportRun, 6, 1);
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(state, samples, "ms");
}
BENCHMARK(BM_ExportGatherScriptContent)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

// A 150-character RTF header of five tags, with a record at every tenth character.
void BM_SetHFFiveTags(benchmark::State& state)
{
    Methods::ProjectTitle = QStringLiteral("The Long Way Round");
    Methods::Author = QStringLiteral("A. Writer");
    chooseOptions("Script", {QStringLiteral("rtf")});
    QString header = QStringLiteral("<Title> by <Author>, draft of <Current Date>, page <Page X of Y>, "
                                    "<Copyright>; confidential, not for distribution. ");
    // The text above holds 115 characters, so 35 x's bring it to 150.
    while (header.size() < 150)
        header += u'x';
    QString style;
    // Positions count from 1 and run 1, 11, 21 up to 141, which makes 15 records.
    for (int position = 1; position <= 150; position += 10)
        style += QString::number(position) + QStringLiteral("|10000000000000010000.000.00\u00AC");
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        ExportModule::setHF(GatheredOutline::exportRun, header, style, QStringLiteral("header"));
        samples.push_back(timer.nsecsElapsed() / 1e3);
    }
    benchmark::DoNotOptimize(GatheredOutline::exportRun.gathered.headerText);
    report(state, samples, "us");
}
BENCHMARK(BM_SetHFFiveTags)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
