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

struct KindFormat
{
    const char* kind;
    const char* format;
    const char* extension;
    const char* service;
};

const KindFormat everyExport[] = {
    {"Outline", "text", ".txt", "exportOutlineTXT"},
    {"Outline", "rtf", ".rtf", "exportOutlineRTF"},
    {"Outline", "pdf", ".pdf", "exportOutlinePDF"},
    {"Outline", "html", ".html", "exportOutlineHTML"},
    {"Outline", "slr", ".slr", "exportReference"},
    {"Script", "text", ".txt", "exportOutlineTXT"},
    {"Script", "rtf", ".rtf", "exportOutlineRTF"},
    {"Script", "pdf", ".pdf", "exportOutlinePDF"},
    {"Script", "html", ".html", "exportOutlineHTML"},
    {"Script", "fdx", ".fdx", "exportScriptFDX"},
    {"Script", "sex", ".sex", "exportScriptSEX"},
    {"Notes", "text", ".txt", "exportOutlineTXT"},
    {"Notes", "rtf", ".rtf", "exportOutlineRTF"},
    {"Notes", "pdf", ".pdf", "exportOutlinePDF"},
    {"Notes", "html", ".html", "exportOutlineHTML"},
    {"Tasks", "text", ".txt", "exportTasksTXT"},
    {"Tasks", "rtf", ".rtf", "exportTasksRTF"},
    {"Tasks", "pdf", ".pdf", "exportTasksPDF"},
    {"Tasks", "html", ".html", "exportTasksHTML"},
    {"Profile", "text", ".txt", "exportProfileTXT"},
    {"Profile", "rtf", ".rtf", "exportProfileRTF"},
    {"Profile", "pdf", ".pdf", "exportProfilePDF"},
    {"Profile", "html", ".html", "exportProfileHTML"},
    {"Arc", "text", ".txt", "exportArcTXT"},
    {"Arc", "rtf", ".rtf", "exportArcRTF"},
    {"Arc", "pdf", ".pdf", "exportArcPDF"},
    {"Arc", "html", ".html", "exportArcHTML"},
    {"Spotlight", "text", ".txt", "exportSpotlightTXT"},
    {"Spotlight", "rtf", ".rtf", "exportSpotlightRTF"},
    {"Spotlight", "pdf", ".pdf", "exportSpotlightPDF"},
    {"Spotlight", "html", ".html", "exportSpotlightHTML"},
    {"ZeruDezeri", "jpg", ".jpg", "exportZeruDezeri"},
    {"ZeruDezeri", "bmp", ".bmp", "exportZeruDezeri"},
};

const QStringList formatKeys = {QStringLiteral("text"), QStringLiteral("rtf"), QStringLiteral("pdf"),
                                QStringLiteral("html"), QStringLiteral("fdx"), QStringLiteral("sex"),
                                QStringLiteral("slr"),  QStringLiteral("jpg"), QStringLiteral("bmp")};

// The kind's options as the wizard opens them, with the one format chosen.
void chooseExport(const KindFormat& e, const QString& folder)
{
    const PrefContainer& prefs = App::instance().prefs();
    const QString kind = QLatin1String(e.kind);
    ExportModule::exportAction = kind;
    ExportModule::exportDictionary =
        ExportOptions::values(kind, prefs.GetString(OptionFlags::exportPreference(kind)),
                              prefs.GetColor(QStringLiteral("ExportColor")));
    for (const QString& key : formatKeys)
        if (ExportModule::exportDictionary.HasKey(key))
            ExportModule::exportDictionary.Remove(key);
    ExportModule::exportDictionary.setValue(QLatin1String(e.format), true);
    ExportModule::exportExtension = QLatin1String(e.extension);
    ExportModule::ExportFile = FolderItem(folder + QLatin1Char('/') + kind + QLatin1Char('-') +
                                          QLatin1String(e.format) + e.extension);
}

void tickEverything(const OutlineWindow& window)
{
    ExportModule::exportSteps = QList<bool>(window.OutlineList->ListCount(), true);
    ExportModule::exportCharacterTicks = QList<bool>(window.CharacterList->ListCount(), true);
    ExportModule::exportTaskTicks = QList<bool>(window.STList->ListCount(), true);
    ExportModule::exportFactors.fill(true);
}

// The spotlight's lines as the wizard's spotlight page collects them before its export: everything the
// long script's first speaker says, to anyone.
void collectSpotlight(const OutlineWindow& window)
{
    QStringList names;
    std::vector<charProps> props;
    SpotlightCollector::Owner owner{QStringLiteral("ExportWindow"), names, props, false, true};
    SpotlightCollector collector(owner, SpotlightSource::scriptMetrics(window, 453));
    SpotlightFilters filters;
    filters.character = QStringLiteral("ANNA");
    ExportModule::spotlightLines =
        collector.collect(SpotlightSource::outlineRows(window), filters, 453, 318).lines;
    ExportModule::exportSpotlightCharacter = filters.character;
    ExportModule::exportSpotlightListener.clear();
}

// The kind's export as the main window runs it. The reference outline's export belongs to the reference
// page, whose services the benchmarks' window leaves out.
void runExport(OutlineWindow& window, const KindFormat& e)
{
    if (qstrcmp(e.service, "exportReference") == 0)
        ReferenceOutlines::exportReference(window);
    else
        window.services.call<void>(QStringLiteral("ExportModule.") + QLatin1String(e.service));
}

void BM_EveryKindInEveryFormat(benchmark::State& state)
{
    OutlineWindow& window = DialogBench::outlineWindow();
    collectSpotlight(window);
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    ExportModule::showExportMessage = [](const QString&, const QString&) {};
    tickEverything(window);
    ExportModule::setPVDicts();
    QTemporaryDir folder;
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const KindFormat& e : everyExport) {
            chooseExport(e, folder.path());
            runExport(window, e);
        }
        timings.add(clock);
    }
    ExportModule::showExportMessage = nullptr;
    state.counters["exports"] = static_cast<double>(std::size(everyExport));
    state.counters["spotlight_lines"] = static_cast<double>(ExportModule::spotlightLines.size());
    timings.report(state);
    state.SetLabel("target < 2 s");
}
BENCHMARK(BM_EveryKindInEveryFormat)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
