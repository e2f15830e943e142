/*
 * Benchmarks the option pages of the export and print wizards: switching the kind, rebuilding and
 * painting the options, saving the choices and setting the values. openWizard() opens either
 * wizard through the main window's dialogs host, as the application does, and hands back its
 * single instance. The benchmarks then call the wizard's own methods directly and keep the same
 * window for all rounds, so state set before the loop holds throughout it.
 */
#include "controls/PreferencePane.h"
#include "dialogs/DialogBench.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/output/PrintWindow.h"
#include "mainwindow/OutputDialogsHost.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// The opening method comes in as a pointer to member, so one body serves both wizards. The caller
// must pair the type with its method: instance() is asked for the type named in the template,
// whatever window the method has opened.
template <class Wizard> Wizard& openWizard(void (OutputDialogsHost::*wizardOpening)())
{
    OutlineWindow& window = DialogBench::outlineWindow();
    // Called before upperLayers() is used, since the dialogs are reached through those layers.
    DialogBench::installLayers();
    (window.upperLayers().outputDialogs().*wizardOpening)();
    Wizard& wizard = Wizard::instance();
    // Handles the events the opening has queued, so they do not fall into the first timed round.
    QApplication::processEvents();
    return wizard;
}

ExportWindow& exportWizard()
{
    return openWizard<ExportWindow>(&OutputDialogsHost::showExportWindow);
}

PrintWindow& printWizard()
{
    return openWizard<PrintWindow>(&OutputDialogsHost::showPrintWindow);
}

// The fullest export page: a script to PDF. The kind opens with the format its last export stored, which
// an export row before may have left at any of them.
void showScriptToPdf(ExportWindow& wizard)
{
    wizard.chooseKind(QStringLiteral("Script"));
    // Removes the other five formats if present, so "pdf" is the only one of the six left in the
    // dictionary. Without this the page would depend on which benchmarks ran earlier.
    for (const char* format : {"text", "rtf", "html", "fdx", "sex"})
        if (wizard.exportDictionary.HasKey(QLatin1String(format)))
            wizard.exportDictionary.Remove(QLatin1String(format));
    wizard.exportDictionary.setValue(QStringLiteral("pdf"), true);
    wizard.setPanel(2);
}

// A kind switch as the user makes it: new options, the page list, the format page built and drawn.
void BM_ExportKindSwitch(benchmark::State& state)
{
    ExportWindow& wizard = exportWizard();
    Timings timings;
    int turn = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Odd turns choose Script and even turns Outline, so from the second round on each call is
        // a real change of kind.
        wizard.chooseKind((++turn % 2) ? QStringLiteral("Script") : QStringLiteral("Outline"));
        // repaint() paints at once, while update() would only queue the painting and leave it
        // outside the clock.
        wizard.formatCanvas->repaint();
        timings.add(clock);
    }
    timings.report(state);
}
BENCHMARK(BM_ExportKindSwitch)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ExportScriptPdfOptionsPage(benchmark::State& state)
{
    ExportWindow& wizard = exportWizard();
    // Sets kind, format and page once; the loop then rebuilds the options for that same choice
    // every round.
    showScriptToPdf(wizard);
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        wizard.setOptions();
        wizard.optionsCanvas->repaint();
        timings.add(clock);
    }
    timings.report(state);
}
BENCHMARK(BM_ExportScriptPdfOptionsPage)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_PrintOutlineOptionsPage(benchmark::State& state)
{
    PrintWindow& wizard = printWizard();
    // The kind is chosen before the page is shown, so the options page is set up for the outline.
    wizard.chooseKind(QStringLiteral("Outline"));
    wizard.setPanel(1);
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        wizard.setOptions();
        wizard.optionsCanvas->repaint();
        timings.add(clock);
    }
    timings.report(state);
}
BENCHMARK(BM_PrintOutlineOptionsPage)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ExportSaveData(benchmark::State& state)
{
    ExportWindow& wizard = exportWizard();
    showScriptToPdf(wizard);
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        wizard.saveData();
        timings.add(clock);
    }
    timings.report(state);
}
BENCHMARK(BM_ExportSaveData)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_ExportSetValues(benchmark::State& state)
{
    ExportWindow& wizard = exportWizard();
    // Assigned directly rather than through chooseKind(), so the kind is set without running a
    // switch first.
    wizard.exportAction = QStringLiteral("Outline");
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        wizard.setValues();
        timings.add(clock);
    }
    timings.report(state);
}
BENCHMARK(BM_ExportSetValues)->Unit(benchmark::kMillisecond)->Iterations(1000);

} // namespace
