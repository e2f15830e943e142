/*
 * Times the last stage of several exports, plain text, split HTML pages and the schedule, and also
 * the arc report and the wrapping of a title page. The three script exports start from a
 * ScriptExport, which gathers through printRun, hands the result to exportRun and points the job
 * at a temporary folder; the other two fill a window of their own. Whatever a writer needs
 * beforehand, such as font arrays or built HTML, is made before timeEach, so only its body is
 * measured. printRun and exportRun are shared by the benchmarks, so each one has to set the
 * options it depends on.
 */
#include "GatheredOutline.h"
#include "app/Methods.h"
#include "editor/RecordEdits.h"
#include "output/ExportRun.h"
#include "output/HTMLModule.h"
#include "output/HtmlPageFiles.h"
#include "output/PlainTextReport.h"
#include "output/PrintPage.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Picture.h"

#include <QTemporaryDir>

namespace {

using namespace GatheredOutline;

// The progress as a plain value: the test window's recording bar writes a line per call.
class ProgressOnlyBar : public RecordingStatusBar
{
public:
    // Value hands back the last number set, so code that reads the bar to work out its next step
    // still gets a true answer.
    void setValue(int value) override { progress = value; }
    int Value() const override { return progress; }

private:
    int progress = 0;
};

// The script of that many pages (150 unless told) gathered as a Script export in Courier 12 on a Letter page,
// as a writer finds it once the gatherer has run.
class ScriptExport
{
public:
    // The order matters: the window's fields are set first, the print run gathers, and only then
    // is the export job filled from it. The window keeps a pointer to bar, so the fixture must
    // stay in place while it is in use.
    ScriptExport(const char* format, const char* file, int pages = 150) : main(pages)
    {
        main.window->statusBarOverride = &bar;
        CanvasField& script = main.window->script;
        script.TextFont = QStringLiteral("Courier");
        script.TextSize = 12;
        script.PageWidth = 612;
        script.PageHeight = 792;
        // Sizes are in points, 72 to the inch: 612 by 792 is 8.5 by 11 inches, and these margins
        // leave a column 612 - 144 = 468 wide.
        script.LeftMargin = script.RightMargin = script.TopMargin = script.BottomMargin = 72;
        script.ScriptFormat = true;
        // gather sets the action too, but only after resetPrint has run on this one.
        printRun->gathered.action = QStringLiteral("Script");
        PrintModule::resetPrint(*printRun);
        gather("Script", {QStringLiteral("content"), QStringLiteral("scenenumbering")}, 6);
        // Overwrites the job's gathered data as a whole, options included, so the format switch
        // has to be set after this line or it would be lost.
        exportRun.gathered = printRun->gathered;
        exportRun.gathered.action = QStringLiteral("Script");
        exportRun.gathered.options.setValue(QLatin1String(format), true);
        ExportModule::chopPropsBreak(exportRun);
        exportRun.exportFont = QStringLiteral("Courier");
        exportRun.exportSize = 12;
        exportRun.pageWidth = 612;
        exportRun.pageHeight = 792;
        exportRun.leftMargin = exportRun.rightMargin = exportRun.TopMargin = exportRun.BottomMargin = 72;
        exportRun.exportSceneNumbers = exportRun.exportSceneNumberLeft = exportRun.exportSceneNumberRight =
            true;
        // The folder is removed together with the fixture, so the written files last only as long
        // as the benchmark.
        exportRun.ExportFile = FolderItem(folder.filePath(QLatin1String(file)));
    }

    GatherMain main;
    ProgressOnlyBar bar;
    QTemporaryDir folder;
};

// The plain-text writer's share: layout, the lines in their columns and the file written whole.
void writePlainText(bool layout)
{
    // The same flag picks the wrapping and goes on to reportLines, so the two must agree. Wrapping
    // is repeated in each call and is part of the measured time.
    if (layout)
        ExportModule::pageWrap(exportRun);
    else
        ExportModule::plainWrap(exportRun);
    const QString text =
        PlainTextReport::reportLines(exportRun, layout, true, PlainTextReport::Progress::perLine);
    AtomicFileWriter::writeWhole(exportRun.ExportFile.AbsolutePath(),
                                 ExportRun::plainText(exportRun, text, false));
}

void BM_PlainTextScriptWithLayout(benchmark::State& state)
{
    const ScriptExport script("text", "Story.txt", static_cast<int>(state.range(0)));
    exportRun.gathered.options.setValue(QStringLiteral("layout"), true);
    // Made before pageWrap first runs and left outside the timing. The variant without layout goes
    // through plainWrap and makes no such call.
    ExportModule::createFontArrays(exportRun, QStringLiteral("Courier"), 12);
    timeEach(state, [] { writePlainText(true); });
    state.counters["lines"] = exportRun.lines;
}
BENCHMARK(BM_PlainTextScriptWithLayout)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_PlainTextScriptWithoutLayout(benchmark::State& state)
{
    const ScriptExport script("text", "Story.txt", static_cast<int>(state.range(0)));
    timeEach(state, [] { writePlainText(false); });
    state.counters["lines"] = exportRun.lines;
}
BENCHMARK(BM_PlainTextScriptWithoutLayout)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

// The HTML writer's share beside buildHTML: the split pages committed as one set.
void BM_HtmlScriptSplitPagesWritten(benchmark::State& state)
{
    const ScriptExport script("html", "Story.html", static_cast<int>(state.range(0)));
    ExportModule::createFontArrays(exportRun, exportRun.exportFont, exportRun.exportSize);
    ExportModule::pageWrap(exportRun);
    // Wrapping and building happen once. The timed body then writes the same pages to the same
    // path again and again, so after the first iteration it meets files that already exist.
    HTMLRun run{exportRun};
    HTMLModule::buildHTML(run, QStringLiteral("Story Script by Author"));
    timeEach(state, [&run] { HtmlPageFiles::write(exportRun.ExportFile.AbsolutePath(), run.htmlPages); });
    state.counters["pages"] = static_cast<double>(run.htmlPages.size());
}
BENCHMARK(BM_HtmlScriptSplitPagesWritten)->Arg(15)->Arg(150)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_SchedulingExport(benchmark::State& state)
{
    // No page count is passed, so the default of 150 applies.
    const ScriptExport script("sex", "Story.sex");
    timeEach(state, [] { ExportModule::buildSchedule(exportRun); });
    state.counters["pages"] = exportRun.Pages;
}
BENCHMARK(BM_SchedulingExport)->Unit(benchmark::kMillisecond)->Iterations(15);

// Thirty characters, each answering all four arc questions in each of 500 steps, grouped by question.
void BM_ArcReport30CharactersOver500StepsJoined(benchmark::State& state)
{
    constexpr int characters = 30;
    constexpr int steps = 500;
    InstalledPrintGatherWindow window;
    ProgressOnlyBar bar;
    window->statusBarOverride = &bar;
    // Both separators are three characters long with a NUL in the middle, so they are put together
    // with QChar(0) instead of being written as one literal.
    const QString field = QStringLiteral("^") + QChar(0) + u'^';
    const QString record = QStringLiteral("|") + QChar(0) + u'|';
    QStringList stepCharacters;
    for (int c = 0; c < characters; ++c) {
        // The number is padded with zeros to seven digits, from KEY0000000 to KEY0000029. The same
        // key goes into the character list, charDict and the step's record, and ties the three
        // together.
        const QString key = QStringLiteral("KEY%1").arg(c, 7, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("Character %1").arg(c);
        window->characters->AddRow(QStringList{name, QString(), key});
        Methods::charDict.setValue(key, name);
        stepCharacters << QStringList{name,
                                      "Wants the door open.",
                                      "Finds it locked.",
                                      "Breaks it down.",
                                      "Walks through.",
                                      key,
                                      QString()}
                              .join(field);
    }
    // Every step gets this same cell of 30 records, so the report has 500 x 30 x 4 = 60,000
    // answers to gather.
    const QString cell = stepCharacters.join(record);
    for (int s = 0; s < steps; ++s) {
        window->outline->AddRow(QStringLiteral("%1.").arg(s + 1));
        window->outline->setCell(s, 1, QStringLiteral("Step %1").arg(s + 1));
        window->outline->setCell(s, 10, cell);
    }
    ExportJob run;
    // One tick per row in the step and character lists, so both sizes must follow the constants
    // above.
    run.exportSteps = QList<bool>(steps, true);
    run.exportCharacterTicks = QList<bool>(characters, true);
    run.gathered.action = QStringLiteral("Arc");
    run.gathered.options = {};
    run.gathered.options.setValue(QStringLiteral("joined"), true);
    run.gathered.options.setValue(QStringLiteral("numbering"), true);
    timeEach(state, [&run] {
        run.gathered.clear();
        ExportModule::buildArcData(run);
    });
    state.counters["text_length"] = static_cast<double>(run.gathered.text.size());
}
BENCHMARK(BM_ArcReport30CharactersOver500StepsJoined)->Unit(benchmark::kMillisecond)->Iterations(10);

// A title page of 2,000 characters in paragraphs of words, Courier 12 between inch margins, every tenth
// paragraph centred and bold.
void BM_TitlePageWrapOf2000Characters(benchmark::State& state)
{
    InstalledPrintGatherWindow window;
    CanvasField& field = window->titlePage;
    field.TextFont = QStringLiteral("Courier");
    field.TextSize = 12;
    field.LeftMargin = field.RightMargin = 72;
    QString text;
    // A word chunk is 15 characters, so the remainder by 97 drops below 5 only at sizes 0, 485,
    // 970, 1455 and 1940. Each time five returns follow in a row, which makes 25 in the text.
    while (text.size() < 2000)
        text += text.size() % 97 < 5 ? QStringLiteral("\r") : QStringLiteral("word and title ");
    text.truncate(2000);
    field.setTextValue(text);
    RecordEdits(field).assign({});
    // A blank record goes in ahead of the text's own, so the first character's record is at index
    // 1 and the list ends with 2,001 records.
    RecordEdits(field).append(charProps{});
    int paragraph = 0;
    for (const QChar c : text) {
        charProps record;
        record.setLM(QStringLiteral("0.00"));
        record.setRM(QStringLiteral("0.00"));
        record.isLineBreak = c == QChar(13);
        // A return already belongs to the paragraph it opens. The tenth is at index 489, so
        // indexes 489 to 969 are bold and centred, and again 1459 to 1939 for paragraph 20.
        paragraph += record.isLineBreak ? 1 : 0;
        record.bold = paragraph % 10 == 0;
        record.setAlignment(paragraph % 10 == 0 ? 1 : 3);
        RecordEdits(field).append(record);
    }
    printRun->gathered.action = QStringLiteral("Outline");
    printRun->gathered.options = {};
    printRun->gathered.options.setValue(QStringLiteral("titlepage"), true);
    PrintModule::resetPrint(*printRun);
    printRun->printPreview = true;
    printRun->previewPic = std::make_shared<Picture>(612, 792);
    // The page draws into previewPic, so the picture has to exist first.
    printRun->g = std::make_unique<PicturePage>(printRun->previewPic);
    PrintModule::createFontArrays(*printRun, true);
    printRun->titlePage.setTPProps();
    timeEach(state, [] { PrintModule::wrapTitlePage(*printRun); });
    state.counters["lines"] = printRun->lines;
    // printRun outlives this benchmark, so the page, its picture and the options are taken out
    // again; the page goes first because it was built on the picture.
    printRun->g.reset();
    printRun->previewPic.reset();
    printRun->gathered.options = {};
}
BENCHMARK(BM_TitlePageWrapOf2000Characters)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
