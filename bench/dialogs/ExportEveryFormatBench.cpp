/*
 * Runs a table of 33 exports through a single ExportJob and times each full pass over the table.
 * The job's spotlight lines, ticks and dictionaries are prepared once, before the clock starts.
 * For each table row chooseExport then replaces the action, options, extension and target file,
 * and the row's writer is called on the job. The files go to a temporary directory that is removed
 * when the benchmark returns, and each pass writes the same file names again.
 */
#include "dialogs/DialogBench.h"

#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "dialogs/output/ExportOptions.h"
#include "dialogs/spotlight/SpotlightSource.h"
#include "output/ExportModule.h"
#include "output/OptionFlags.h"
#include "output/SpotlightCollector.h"
#include "project/reference/ReferenceOutlines.h"
#include "undo/UndoableListbox.h"

#include <QTemporaryDir>

// Every kind the export wizard offers in every format it offers for it, written one after another from
// the 300-step outline of the 150-page script: the figure is the whole run.

namespace {

// The kind's export as the main window runs it: the export module's writer, or the window's own for the
// factor graph and the reference outline, over the job the wizard posted.
using Export = void (*)(OutlineWindow& window, ExportJob& run);

// Taking the writer as a template argument turns each one into a plain function of the Export
// type, so the table can hold it beside the two that need the window. The window is ignored here.
template <void (*writer)(ExportJob&)> void moduleWriter(OutlineWindow&, ExportJob& run)
{
    writer(run);
}

void zeruDezeri(OutlineWindow& window, ExportJob& run)
{
    window.exportZeruDezeri(run);
}

void reference(OutlineWindow& window, ExportJob& run)
{
    ReferenceOutlines::exportReference(window, run);
}

// One line of the table. The format is both the option key that chooseExport switches on and a
// part of the file name, so it has to be spelled as the options spell it.
struct KindFormat
{
    const char* kind;
    const char* format;
    const char* extension;
    Export run;
};

// Script and Notes share the outline writers for text, rtf, pdf and html; what tells those exports
// apart is the action and options that chooseExport puts in the job. A new format also needs its
// key in formatKeys.
const KindFormat everyExport[] = {
    {"Outline", "text", ".txt", moduleWriter<ExportModule::exportOutlineTXT>},
    {"Outline", "rtf", ".rtf", moduleWriter<ExportModule::exportOutlineRTF>},
    {"Outline", "pdf", ".pdf", moduleWriter<ExportModule::exportOutlinePDF>},
    {"Outline", "html", ".html", moduleWriter<ExportModule::exportOutlineHTML>},
    {"Outline", "slr", ".slr", reference},
    {"Script", "text", ".txt", moduleWriter<ExportModule::exportOutlineTXT>},
    {"Script", "rtf", ".rtf", moduleWriter<ExportModule::exportOutlineRTF>},
    {"Script", "pdf", ".pdf", moduleWriter<ExportModule::exportOutlinePDF>},
    {"Script", "html", ".html", moduleWriter<ExportModule::exportOutlineHTML>},
    {"Script", "fdx", ".fdx", moduleWriter<ExportModule::exportScriptFDX>},
    {"Script", "sex", ".sex", moduleWriter<ExportModule::exportScriptSEX>},
    {"Notes", "text", ".txt", moduleWriter<ExportModule::exportOutlineTXT>},
    {"Notes", "rtf", ".rtf", moduleWriter<ExportModule::exportOutlineRTF>},
    {"Notes", "pdf", ".pdf", moduleWriter<ExportModule::exportOutlinePDF>},
    {"Notes", "html", ".html", moduleWriter<ExportModule::exportOutlineHTML>},
    {"Tasks", "text", ".txt", moduleWriter<ExportModule::exportTasksTXT>},
    {"Tasks", "rtf", ".rtf", moduleWriter<ExportModule::exportTasksRTF>},
    {"Tasks", "pdf", ".pdf", moduleWriter<ExportModule::exportTasksPDF>},
    {"Tasks", "html", ".html", moduleWriter<ExportModule::exportTasksHTML>},
    {"Profile", "text", ".txt", moduleWriter<ExportModule::exportProfileTXT>},
    {"Profile", "rtf", ".rtf", moduleWriter<ExportModule::exportProfileRTF>},
    {"Profile", "pdf", ".pdf", moduleWriter<ExportModule::exportProfilePDF>},
    {"Profile", "html", ".html", moduleWriter<ExportModule::exportProfileHTML>},
    {"Arc", "text", ".txt", moduleWriter<ExportModule::exportArcTXT>},
    {"Arc", "rtf", ".rtf", moduleWriter<ExportModule::exportArcRTF>},
    {"Arc", "pdf", ".pdf", moduleWriter<ExportModule::exportArcPDF>},
    {"Arc", "html", ".html", moduleWriter<ExportModule::exportArcHTML>},
    {"Spotlight", "text", ".txt", moduleWriter<ExportModule::exportSpotlightTXT>},
    {"Spotlight", "rtf", ".rtf", moduleWriter<ExportModule::exportSpotlightRTF>},
    {"Spotlight", "pdf", ".pdf", moduleWriter<ExportModule::exportSpotlightPDF>},
    {"Spotlight", "html", ".html", moduleWriter<ExportModule::exportSpotlightHTML>},
    {"ZeruDezeri", "jpg", ".jpg", zeruDezeri},
    {"ZeruDezeri", "bmp", ".bmp", zeruDezeri},
};

// The keys cleared before one is chosen. A format left out of this list could stay switched on
// from the saved preference, beside the chosen one.
const QStringList formatKeys = {QStringLiteral("text"), QStringLiteral("rtf"), QStringLiteral("pdf"),
                                QStringLiteral("html"), QStringLiteral("fdx"), QStringLiteral("sex"),
                                QStringLiteral("slr"),  QStringLiteral("jpg"), QStringLiteral("bmp")};

// The kind's options as the wizard opens them, with the one format chosen.
void chooseExport(const KindFormat& e, const QString& folder, ExportJob& run)
{
    const PrefContainer& prefs = App::instance().prefs();
    const QString kind = QLatin1String(e.kind);
    run.gathered.action = kind;
    // Built anew for each export from the saved preference of the kind and the export colour, so
    // nothing of the previous row's options remains, but the stored preferences do influence the
    // run.
    run.gathered.options = ExportOptions::values(kind, prefs.GetString(OptionFlags::exportPreference(kind)),
                                                 prefs.GetColor(QStringLiteral("ExportColor")));
    // A kind offers only some of the formats, so each key is looked up before it is removed.
    for (const QString& key : formatKeys)
        if (run.gathered.options.HasKey(key))
            run.gathered.options.Remove(key);
    run.gathered.options.setValue(QLatin1String(e.format), true);
    run.exportExtension = QLatin1String(e.extension);
    // Kind and format together keep the names apart where extensions repeat, as in
    // Outline-text.txt and Script-text.txt.
    run.ExportFile = FolderItem(folder + QLatin1Char('/') + kind + QLatin1Char('-') +
                                QLatin1String(e.format) + e.extension);
}

void tickEverything(const OutlineWindow& window, ExportJob& run)
{
    // Each list gets one tick per row as counted now, so the rows must be in place before this
    // call. Since outlineWindow empties the character and task lists, their tick lists have length
    // zero here, while the steps get 300.
    run.exportSteps = QList<bool>(window.OutlineList->ListCount(), true);
    run.exportCharacterTicks = QList<bool>(window.characterPanel().CharacterList->ListCount(), true);
    run.exportTaskTicks = QList<bool>(window.STList->ListCount(), true);
    run.exportFactors.fill(true);
}

// The spotlight's lines as the wizard's spotlight page collects them before its export: everything the
// long script's first speaker says, to anyone.
void collectSpotlight(const OutlineWindow& window, ExportJob& run)
{
    // These two start empty and serve only the collector; just the lines and the character's name
    // are passed on to the job.
    QStringList names;
    std::vector<charProps> props;
    SpotlightCollector::Owner owner{QStringLiteral("ExportWindow"), names, props, false, true};
    // The same 453 goes to the metrics here and to collect below, so the two should be changed
    // together.
    SpotlightCollector collector(owner, SpotlightSource::scriptMetrics(window, 453));
    SpotlightFilters filters;
    filters.character = QStringLiteral("ANNA");
    run.spotlightLines = collector.collect(SpotlightSource::outlineRows(window), filters, 453, 318).lines;
    // Takes the name from the filter, so the job's character matches the one whose lines were
    // collected.
    run.exportSpotlightCharacter = filters.character;
}

void BM_EveryKindInEveryFormat(benchmark::State& state)
{
    // Puts the outline in place and clears the other lists first, because the spotlight lines and
    // the ticks are both taken from this window.
    OutlineWindow& window = DialogBench::outlineWindow();
    ExportJob run;
    collectSpotlight(window, run);
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    tickEverything(window, run);
    run.gathered.setPVDicts();
    QTemporaryDir folder;
    Timings timings;
    for (auto _ : state) {
        // The clock spans the whole table, so preparing each job's options counts towards the
        // figure along with the writing.
        QElapsedTimer clock;
        clock.start();
        for (const KindFormat& e : everyExport) {
            chooseExport(e, folder.path(), run);
            e.run(window, run);
        }
        timings.add(clock);
    }
    state.counters["exports"] = static_cast<double>(std::size(everyExport));
    // A count of zero would reveal that the Spotlight exports had no lines to write and that the
    // time covers less work than it seems.
    state.counters["spotlight_lines"] = static_cast<double>(run.spotlightLines.size());
    // With three samples the median is the middle one, index 1, and the 95th percentile is the
    // slowest: 0.95 times 3 is 2.85, cut to index 2.
    timings.report(state);
    // The label is only printed beside the result; a slower run does not fail.
    state.SetLabel("target < 2 s");
}
BENCHMARK(BM_EveryKindInEveryFormat)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
