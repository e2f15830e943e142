#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/PreferencePaneSection.h"
#include "dialogs/DialogBench.h"
#include "dialogs/output/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutputDialogsHost.h"
#include "output/PreviewWindow.h"
#include "output/PrintModule.h"

#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

// The print wizard over the main window holding the 150-page script and a title page, the script alone with
// the title page, the header and scene numbers, on its last page where Preview is offered.
PrintWindow& scriptWizard()
{
    OutlineWindow& window = DialogBench::outlineWindow();
    // The layer that brings the wizards, the preview's zoom box and the script's page set-up, as at start-up.
    DialogBench::installLayers();
    window.titlePagePanel().TPField->setTextAndStyle(
        QStringLiteral("THE LONG NIGHT\r\rWritten by\r\rA. Writer"), QString());
    window.upperLayers().outputDialogs().showPrintWindow();
    PrintWindow& wizard = PrintWindow::instance();
    wizard.ScriptRadioButton->click();
    while (wizard.NextButton->text() != QLatin1String("&Print"))
        wizard.NextButton->click();
    const QStringList ticked = {"content", "titlepage", "header", "scenenumbering"};
    for (const auto& section : wizard.optionsCanvas->Sections)
        for (const auto& item : section->Items)
            if (ticked.contains(item->Name) || item->Name == QLatin1String("titlecontent"))
                item->Value = ticked.contains(item->Name);
    return wizard;
}

// Preview in the print wizard until the preview window shows its first page: the page set-up, the
// gathering of 300 steps, the wrap of the title page and the script, the first render.
void BM_ScriptPreviewFromTheWizard(benchmark::State& state)
{
    PrintWindow& wizard = scriptWizard();
    Timings timings;
    int pages = 0;
    int titlePages = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        wizard.PreviewButton->click();
        timings.add(clock);
        state.PauseTiming();
        pages = PreviewWindow::exists() ? PreviewWindow::instance().pageCount : 0;
        titlePages = PreviewWindow::exists() ? PreviewWindow::instance().run->titlePageCount : 0;
        DialogBench::release<PreviewWindow>();
        state.ResumeTiming();
    }
    timings.report(state);
    state.counters["pages"] = pages;
    state.counters["title_pages"] = titlePages;
    state.SetLabel("target < 200 ms");
    wizard.endWindow();
    QApplication::processEvents();
}
BENCHMARK(BM_ScriptPreviewFromTheWizard)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
