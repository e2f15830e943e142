#pragma once

#include "../../tests/output/PrintGatherHost.h"
#include "OutlineFixture.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <vector>

// The long outline in the main window the output benchmarks gather from.
namespace GatheredOutline {

// The run the print wizard would start, with the steps GatherMain ticks.
inline const std::shared_ptr<PrintRun> printRun = std::make_shared<PrintRun>();
// The job the export wizard would post, with the same steps ticked.
inline ExportJob exportRun;

// The outline of the script of that many pages (150 unless told) in the step list, every row ticked for
// print and export, a structure of five acts with two points each, the acts spread over the steps.
class GatherMain
{
public:
    explicit GatherMain(int pages = 150)
    {
        const OutlineFixture::Outline& outline = OutlineFixture::outline(pages);
        const auto steps = static_cast<int>(outline.rows.size());
        for (const QStringList& row : outline.rows)
            window->outline->AddRow(row);
        printRun->printSteps = QList<bool>(outline.rows.size(), true);
        exportRun.exportSteps = printRun->printSteps;
        const QString points =
            QStringLiteral("Turn\t000000255\t10\t5\t\t<||>\t<||>Push\t000255000\t30\t5\t\t<||>\t<||>");
        for (int act = 0; act < 5; ++act) {
            window->structure->AddRow(QStringLiteral("Act %1").arg(act + 1));
            window->structure->setCell(act, 1, QString::number(act * steps / 5 + 1));
            window->structure->setCell(act, 4, QStringLiteral("100200000"));
            window->structure->setCell(act, 5, points);
        }
        // Each wizard builds its own run's dictionaries before it gathers.
        printRun->gathered.setPVDicts();
        exportRun.gathered.setPVDicts();
    }

    // A Letter page in Courier 12 with inch margins, the script field in script format with smart breaks.
    void useLetterCourierScript()
    {
        CanvasField& script = window->script;
        script.TextFont = window->title.TextFont = QStringLiteral("Courier");
        script.TextSize = window->title.TextSize = 12;
        script.PageWidth = 612;
        script.PageHeight = 792;
        script.LeftMargin = script.RightMargin = script.TopMargin = script.BottomMargin = 72;
        script.ScriptFormat = script.SmartBreaks = true;
    }

    InstalledPrintGatherWindow window;
};

inline void gather(const char* action, const QStringList& on, int column)
{
    printRun->gathered.clear();
    printRun->gathered.action = QLatin1String(action);
    printRun->gathered.options = {};
    printRun->gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
    for (const QString& key : on)
        printRun->gathered.options.setValue(key, true);
    PrintModule::buildOutlineData(*printRun, column, 1);
}

inline void report(benchmark::State& state, std::vector<double> samples)
{
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
}

// Times body once per iteration and reports the median and 95th percentile in milliseconds.
template <typename Body> void timeEach(benchmark::State& state, Body&& body)
{
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        body();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}

} // namespace GatheredOutline
