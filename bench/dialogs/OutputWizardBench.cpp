#include "dialogs/DialogBench.h"
#include "dialogs/output/ExportWindow.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

// The 300-step outline with 200 characters and 300 story tasks.
OutlineWindow& fullProject()
{
    OutlineWindow& window = DialogBench::outlineWindow();
    if (window.characterPanel().CharacterList->ListCount() == 0) {
        for (int row = 0; row < 200; ++row)
            window.characterPanel().CharacterList->AddRow(
                {QStringLiteral("Character %1").arg(row), QString(),
                 QStringLiteral("KEY%1").arg(row, 7, 10, QChar(u'0'))});
        window.STList->DeleteAllRows();
        for (int row = 0; row < 300; ++row)
            window.STList->AddRow({QString(), QStringLiteral("Task number %1 of the story").arg(row)});
    }
    return window;
}

void closeWizard(ExportWindow& wizard)
{
    wizard.endWindow();
    QApplication::processEvents();
}

// Opening the export wizard: the four lists filled and checked, the first page and its header.
void BM_ExportWizardOpen(benchmark::State& state)
{
    fullProject();
    Timings timings;
    DialogBench::timeOpen(
        state, timings, []() -> ExportWindow& { return ExportWindow::instance(); }, closeWizard);
    timings.report(state);
}
BENCHMARK(BM_ExportWizardOpen)->Iterations(30)->Unit(benchmark::kMillisecond);

// Check All over a 2,000-row step list, and the box's scan when the page shows again.
void BM_CheckAllTwoThousandSteps(benchmark::State& state)
{
    fullProject();
    ExportWindow& wizard = ExportWindow::instance();
    for (int row = 0; row < 2000; ++row)
        wizard.StepListbox->AddRow({QString(), QStringLiteral("%1.").arg(row + 1), QStringLiteral("Step")});
    wizard.setPanel(1);
    Timings toggles;
    Timings scans;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        wizard.checkAllCheckbox->click();
        toggles.add(clock);
        clock.restart();
        wizard.setCheckbox();
        scans.add(clock);
    }
    toggles.report(state);
    state.counters["scan_median_ms"] = scans.quantile(0.5);
    closeWizard(wizard);
}
BENCHMARK(BM_CheckAllTwoThousandSteps)->Iterations(30)->Unit(benchmark::kMillisecond);

// A page change: the page shown, Next, the header redrawn, the options and the box.
void BM_PageChange(benchmark::State& state)
{
    fullProject();
    ExportWindow& wizard = ExportWindow::instance();
    Timings timings;
    int position = 0;
    for (auto _ : state) {
        position = (position + 1) % int(wizard.indexArray.size());
        QElapsedTimer clock;
        clock.start();
        wizard.setPanel(position);
        timings.add(clock);
    }
    timings.report(state);
    closeWizard(wizard);
}
BENCHMARK(BM_PageChange)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
