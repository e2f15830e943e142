/*
 * Times the RTF writer on a script, the gathering of a task report and a profile report, and two
 * parts of the RTF reader: skipping a group and parsing a colour table. The script benchmark works
 * on the shared job, which ScriptExport fills; the reports use a PrintRun of their own that is
 * reset before each pass. Test data is built ahead of the loop, and timeEach collects the samples
 * and passes them to report.
 */
#include "../../tests/output/PrintGatherHost.h"
#include "ScriptFixture.h"
#include "app/MethodsOutlineState.h"
#include "app/ProfileRecord.h"
#include "output/ExportJob.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "output/RTFModule.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// The export the benchmarks time, as its writer finds it.
ExportJob job;

const QChar CR(13);

void report(benchmark::State& state, std::vector<double> samples)
{
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p95_ms"] = ScriptFixture::percentile(samples, 0.95);
}

// Times body alone; prepare (the job's reset) runs before each sample, outside the timing.
template <class Body, class Prepare = void (*)()>
void timeEach(
    benchmark::State& state, Body&& body, Prepare&& prepare = [] {})
{
    std::vector<double> samples;
    for (auto _ : state) {
        // Left out of the sample but not of the library's own time, so the two can differ where a
        // benchmark has a reset.
        prepare();
        QElapsedTimer timer;
        timer.start();
        body();
        samples.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(state, samples);
}

// The script of that many pages gathered as a screenplay export, every 500th letter one Mac Roman lacks.
class ScriptExport
{
public:
    explicit ScriptExport(int pages)
    {
        CanvasField& script = window->script;
        script.ScriptFormat = true;
        script.PageWidth = 612;
        script.PageHeight = 792;
        script.LeftMargin = script.RightMargin = script.TopMargin = script.BottomMargin = 72;
        for (const char* element :
             {"General", "Slug", "Action", "Character", "Parenthetical", "Dialogue", "Transition", "Shot"}) {
            // The keys join the element's name and the side, as in SlugLM and SlugRM.
            script.elementDict.setValue(QLatin1String(element) + QLatin1String("LM"), QStringLiteral("1.50"));
            script.elementDict.setValue(QLatin1String(element) + QLatin1String("RM"), QStringLiteral("1.00"));
        }
        const ScriptFixture::Script& fixture = ScriptFixture::script(pages);
        QString text = fixture.text;
        // Looks at positions 250, 750, 1250 and so on. One letter replaces another and blanks or
        // breaks are left alone, so the text keeps its length and the fixture's style still fits
        // it.
        for (qsizetype i = 250; i < text.size(); i += 500)
            if (text[i].isLetter())
                text[i] = QChar(0x0141);
        job.gathered.clear();
        job.gathered.action = QStringLiteral("Script");
        job.exportFont = QStringLiteral("Courier");
        job.titlePageFont = QStringLiteral("Courier");
        job.exportSize = 12;
        ExportModule::setProps(job, text, fixture.style);
    }

    InstalledPrintGatherWindow window;
};

void BM_BuildRtfOfTheScript(benchmark::State& state)
{
    const ScriptExport scriptExport(static_cast<int>(state.range(0)));
    timeEach(state, [] {
        // A new run in each pass keeps the output of one build out of the next; job itself is
        // filled only once.
        RTFRun run(job);
        benchmark::DoNotOptimize(RTFModule::buildRTF(run, false, false, false));
    });
}
BENCHMARK(BM_BuildRtfOfTheScript)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

// Brings a reused run back to an empty text with just the given options on, so that each pass
// starts from the same state.
void resetPrintJob(PrintRun& run, std::initializer_list<const char*> keys)
{
    run.gathered.clear();
    run.gathered.options = {};
    for (const char* key : keys)
        run.gathered.options.setValue(QLatin1String(key), true);
}

// Builds one style record as text. record(1, 1, 7) starts with "1|100007": the position, a bar,
// the bold digit, two zeros and the colour padded to three digits. Colours must stay within 0 to
// 999, or the digits after them would shift. The closing sign ends the record, so several can be
// joined in one cell.
QString record(int position, int bold, int colour)
{
    return QString::number(position) + u'|' + QString::number(bold) + QStringLiteral("00") +
           QStringLiteral("%1").arg(colour, 3, 10, QChar(u'0')) +
           QStringLiteral("00000000010000.000.00\u00AC");
}

void BM_TaskReportOf500StyledTasks(benchmark::State& state)
{
    const InstalledPrintGatherWindow window;
    Listbox& tasks = *window->tasks;
    tasks.setColumnCount(6);
    for (int row = 0; row < 500; ++row) {
        const QString title = QStringLiteral("Task number %1 to finish").arg(row);
        const QString info = QStringLiteral("Rewrite the scene so that the turn lands.") + CR +
                             QStringLiteral("Check the dialogue of the second half.");
        // Each text is followed by its styles. In the title the second record begins at 6, the n
        // of "number"; in the notes it begins at 9, the t of "the", counting from 1.
        tasks.AddRow(QStringList{QString(), title, record(1, 1, row % 200) + record(6, 0, 0), info,
                                 record(1, 0, 0) + record(9, 1, 120), QString()});
        // Ticks rows 0, 3, 6 and so on, 167 of the 500.
        tasks.setCellCheck(row, 0, row % 3 == 0);
    }
    PrintRun run;
    timeEach(
        state, [&run] { PrintModule::buildTaskData(run, 1); },
        [&run] {
            resetPrintJob(run, {"color", "all", "group", "label", "default"});
        });
}
BENCHMARK(BM_TaskReportOf500StyledTasks)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ProfileReportOf100Characters(benchmark::State& state)
{
    const InstalledPrintGatherWindow window;
    Listbox& characters = *window->characters;
    // The dictionary is shared by the whole program, so names left from elsewhere are removed
    // first.
    Methods::charDict.Clear();
    for (int c = 0; c < 100; ++c) {
        const QString key = QStringLiteral("KEY%1").arg(c, 7, 10, QChar(u'0'));
        ProfileRecord::Profile profile;
        for (int field = 1; field <= ProfileRecord::textFieldCount; ++field)
            profile.texts << (field == 4 ? QString::number(c % 2)
                                         : QStringLiteral("Field %1 of %2").arg(field).arg(c));
        for (int line = 1; line <= 85; ++line)
            profile.answers << QStringLiteral("An answer to line %1, long enough to matter.").arg(line);
        // Ten relationships for each character, to keys KEY0000000, KEY0000010 up to KEY0000090.
        // All of them are in charDict by the time the report is built.
        for (int other = 0; other < 100; other += 10)
            profile.relationships.push_back(
                {QStringLiteral("KEY%1").arg(other, 7, 10, QChar(u'0')), QStringLiteral("Met at 10:30")});
        characters.AddRow(QStringList{QStringLiteral("Name %1").arg(c), ProfileRecord::build(profile), key});
        Methods::charDict.setValue(key, QStringLiteral("Name %1").arg(c));
    }
    PrintRun run;
    // One tick for each of the 100 rows added above; the two counts must be changed together.
    run.printCharacterTicks = QList<bool>(100, true);
    timeEach(
        state, [&run] { PrintModule::buildProfileData(run); },
        [&run] {
            resetPrintJob(run, {"color", "basic", "bio", "arc", "notes", "interview", "relationships"});
        });
}
BENCHMARK(BM_ProfileReportOf100Characters)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_IgnoreGroupOfOneMegabyte(benchmark::State& state)
{
    QString group;
    // Each piece holds a nested group, control words and escaped braces, which are plain text and
    // neither open nor close a group. At 52 characters a piece, 19,231 pieces are needed to pass a
    // million.
    while (group.size() < 1'000'000)
        group += QStringLiteral("{\\b bold \\'e9 text} \\par\\li-720 plain\\{ \\} \\\\ words ");
    // Closes the group whose opening brace is not in the text. It is the first brace without a
    // partner, so the skip has to read to the end.
    group += u'}';
    timeEach(state, [&] {
        qsizetype position = 0;
        RTFModule::RtfIgnoreGroup(group, position);
        benchmark::DoNotOptimize(position);
    });
}
BENCHMARK(BM_IgnoreGroupOfOneMegabyte)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ColourTableOf10000Entries(benchmark::State& state)
{
    RtfColor table;
    // The factor spreads the entries without repeating one: the last is 9,999 * 1667 = 16,668,333,
    // still below the 24-bit limit of 16,777,216.
    for (int i = 0; i < 10'000; ++i)
        table.addcolor(static_cast<ColorValue>(i * 1667));
    const QString text = table.getstring().mid(1);
    timeEach(state, [&] {
        // A new table in each pass, so that entries do not pile up from one parse to the next.
        RtfColor read;
        benchmark::DoNotOptimize(read.parse(text));
    });
}
BENCHMARK(BM_ColourTableOf10000Entries)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
