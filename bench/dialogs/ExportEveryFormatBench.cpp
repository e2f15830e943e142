#include "dialogs/DialogBench.h"

#include "app/PrefContainer.h"
#include "dialogs/output/ExportOptions.h"
#include "output/ExportModule.h"
#include "output/OptionFlags.h"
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

void BM_EveryKindInEveryFormat(benchmark::State& state)
{
    OutlineWindow& window = DialogBench::outlineWindow();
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
            window.services.call<void>(QStringLiteral("ExportModule.") + QLatin1String(e.service));
        }
        timings.add(clock);
    }
    ExportModule::showExportMessage = nullptr;
    state.counters["exports"] = static_cast<double>(std::size(everyExport));
    timings.report(state);
}
BENCHMARK(BM_EveryKindInEveryFormat)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
