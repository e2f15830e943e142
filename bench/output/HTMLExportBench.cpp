/*
 * Times the HTML export of a long script in memory, the same export with its pages written to
 * disk, and the escaping of a megabyte of accented text. ScriptExport gathers the text, lays it
 * out in lines and leaves the result in the shared job, so it must be built before an HTMLRun is
 * made for a script. It must also outlive the timed loop, because the export path lies in its
 * temporary folder. measure runs the loop and hands one sample per pass to report.
 */
#include "../../tests/output/PrintGatherHost.h"
#include "OutlineFixture.h"
#include "ProgressOnlyBar.h"
#include "app/PrefContainer.h"
#include "output/ExportJob.h"
#include "output/ExportModule.h"
#include "output/HTMLModule.h"
#include "output/PrintModule.h"
#include "platform/AtomicFileWriter.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The export the benchmarks time, as its writer finds it.
ExportJob job;

constexpr int lineColumns = 60;

// The long outline's script gathered as a "Script" export in screenplay layout, with the PowerView blocks
// of its steps, split into pages, and laid out in lines of at most sixty characters broken at blanks.
class ScriptExport
{
public:
    ScriptExport()
    {
        const OutlineFixture::Outline& outline = OutlineFixture::longOutline();
        for (const QStringList& row : outline.rows)
            window->outline->AddRow(row);
        window->script.ScriptFormat = true;
        window->statusBarOverride = &bar;
        for (int step = 0; step < outline.rows.size(); step += 3)
            window->stepColours.insert(step, QColor(200, 120, 40));
        PrintRun run;
        run.printSteps = QList<bool>(outline.rows.size(), true);
        run.gathered.clear();
        run.gathered.action = QStringLiteral("Script");
        run.gathered.options = {};
        run.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
        const QStringList options{QStringLiteral("titlecontent"), QStringLiteral("powerviewblock"),
                                  QStringLiteral("html")};
        for (const QString& key : options)
            run.gathered.options.setValue(key, true);
        PrintModule::buildOutlineData(run, 6, 1);
        job.gathered = run.gathered;
        job.gathered.propsCount = job.gathered.upperBound();
        job.exportFont = QStringLiteral("Courier");
        job.exportSize = 12;
        job.lineHeight = 14;
        job.spaceWidth = 7;
        job.bracketWidth = 7;
        job.ExportFile = FolderItem(folder.filePath(QStringLiteral("Story.html")));
        App::instance().prefs().PutInteger(QStringLiteral("ExportEncoding"), 10000);
        layOut();
    }

    // Fills nLines with the 1-based start of each line. Entry 0 is a filler, so line k starts at
    // nLines[k], and one closing entry past the text lets a line's length be read as the
    // difference to its successor. For 100 characters in one paragraph with the last early blank
    // at index 57, the list is {0, 1, 59, 101} and lines is 2.
    void layOut()
    {
        const QString& text = job.gathered.text;
        job.nLines = {0, 1};
        qsizetype lineStart = 0;
        qsizetype lastBlank = -1;
        for (qsizetype p = 0; p < text.size(); ++p) {
            if (text[p] == u' ')
                lastBlank = p;
            const bool paragraphEnd = text[p] == paragraphBreak;
            if (!paragraphEnd && p - lineStart < lineColumns)
                continue;
            // A blank at the very start of a line does not count as a place to break, since the
            // line would then hold nothing but that blank. With lineStart 0 and a blank at 57, the
            // test at p = 60 gives next = 58, so the blank stays at the end of the line it closes.
            const qsizetype next = paragraphEnd || lastBlank <= lineStart ? p + 1 : lastBlank + 1;
            // A break that falls on the end of the text opens no further line; the closing entry
            // after the loop covers it.
            if (next < text.size())
                job.nLines << static_cast<int>(next) + 1;
            lineStart = next;
            // No blank can lie between the chosen one and p, so forgetting it loses no break for
            // the new line.
            lastBlank = -1;
        }
        job.nLines << static_cast<int>(text.size()) + 1;
        job.lines = static_cast<int>(job.nLines.size()) - 2;
    }

    QTemporaryDir folder;
    // Declared before window, which holds a pointer to it, so that it is destroyed after window.
    ProgressOnlyBar bar;
    InstalledPrintGatherWindow window;
};

// The export writer's part: every page as UTF-8, each written whole.
void writePages(const HTMLRun& run)
{
    const QString first = job.ExportFile.AbsolutePath();
    // Cuts off the five characters of ".html", so the export path must end in them. Three pages
    // become Story.html, Story2.html and Story3.html.
    const QString stem = first.chopped(5);
    for (qsizetype k = 0; k < run.htmlPages.size(); ++k) {
        const QString path = k == 0 ? first : stem + QString::number(k + 1) + QStringLiteral(".html");
        AtomicFileWriter::writeWhole(path, run.htmlPages[k].toUtf8());
    }
}

void report(benchmark::State& state, std::vector<double> samples)
{
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
}

template <typename Run> void measure(benchmark::State& state, Run run)
{
    std::vector<double> samples;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        run();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}

void BM_BuildHTMLScriptSplitWithBlocks(benchmark::State& state)
{
    const ScriptExport script;
    qsizetype pages = 0;
    measure(state, [&pages] {
        // The run is made anew in each pass, so no pages carry over, and its construction is part
        // of the time.
        HTMLRun run{job};
        HTMLModule::buildHTML(run, QStringLiteral("Story Script by Author"));
        pages = run.htmlPages.size();
    });
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_BuildHTMLScriptSplitWithBlocks)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_HTMLExportScriptWhole(benchmark::State& state)
{
    const ScriptExport script;
    measure(state, [] {
        HTMLRun run{job};
        HTMLModule::buildHTML(run, QStringLiteral("Story Script by Author"));
        writePages(run);
    });
}
BENCHMARK(BM_HTMLExportScriptWhole)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_HTMLescapeTableModeOneMegabyte(benchmark::State& state)
{
    const QString accented = QStringLiteral("Àçcéntëd “wörds” — naïve Œuvre façade… ");
    // The count divides by the UTF-8 size, not by the number of characters: 55 bytes go 19,065
    // times into 1,048,576, which gives 1,048,575 bytes.
    const QString text = accented.repeated(1024 * 1024 / accented.toUtf8().size());
    HTMLRun run{job};
    run.useEscapeDictionary = true;
    measure(state, [&] { benchmark::DoNotOptimize(HTMLModule::HTMLescape(run, text)); });
}
BENCHMARK(BM_HTMLescapeTableModeOneMegabyte)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
