#include "controls/KTBStyleFudge.h"
#include "controls/KTBWindow.h"
#include "controls/KillerToolBar.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"
#include "platform/Picture.h"

#include <QPushButton>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

std::shared_ptr<Picture> icon(int size)
{
    auto picture = std::make_shared<Picture>(size, size);
    picture->graphics().ForeColor = QColor(40, 90, 160);
    picture->graphics().FillRect(2, 2, size - 4, size - 4);
    return picture;
}

// A 785 x 29 toolbar in the program's style with the given buttons, every other one disabled.
struct FudgeToolbar
{
    explicit FudgeToolbar(int buttons, bool preference = true)
    {
        window.resize(800, 100);
        bar = new KillerToolBar(&window);
        bar->Setup(QStringLiteral("Top Toolbar"), 0, 0, 785, 29, false, style, 3, preference, 16);
        for (int i = 0; i < buttons; ++i)
            bar->CreateButton(QStringLiteral("b%1").arg(i), QStringLiteral("Button %1").arg(i), QString(),
                              icon(32), icon(32), icon(16), icon(16), true, i % 2 == 0, nullptr, false);
        bar->resize(785, 29);
        bar->Update();
    }

    QWidget window;
    std::shared_ptr<KTBStyleFudge> style = std::make_shared<KTBStyleFudge>();
    KillerToolBar* bar = nullptr;
};

void BM_FudgeToolbarFullRepaint(benchmark::State& state)
{
    FudgeToolbar fixture(30);
    for (auto _ : state)
        fixture.bar->refreshToolbar();
}
BENCHMARK(BM_FudgeToolbarFullRepaint)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FudgeHoverRepaint(benchmark::State& state)
{
    FudgeToolbar fixture(30);
    fixture.bar->refreshToolbar();
    KTBButton& button = *fixture.bar->ButtonsUsed.front();
    Graphics& g = fixture.bar->buffer()->graphics();
    for (auto _ : state)
        fixture.style->ButtonOver(g, button, *fixture.bar);
}
BENCHMARK(BM_FudgeHoverRepaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A spelling stop selects its word and the next stop moves on: the cut and copy buttons are enabled and
// disabled again, each change drawn at once, among fourteen other disabled buttons. Under callgrind
// (--toggle-collect='*stateChanges*') the count over the calls gives a stop's.
[[gnu::noinline]] void stateChanges(KillerToolBar& bar)
{
    for (const bool selected : {true, false})
        for (const char* name : {"b1", "b3"})
            bar.EnableButton(QLatin1String(name), selected, true);
}

void BM_FudgeCutAndCopyAtASpellingStop(benchmark::State& state)
{
    FudgeToolbar fixture(30);
    fixture.bar->refreshToolbar();
    for (auto _ : state)
        stateChanges(*fixture.bar);
    state.SetLabel("target: the two buttons drawn again, not the bar");
}
BENCHMARK(BM_FudgeCutAndCopyAtASpellingStop)->Unit(benchmark::kMicrosecond)->Iterations(50);

void BM_FudgeBackgroundWide(benchmark::State& state)
{
    FudgeToolbar fixture(0);
    Picture buffer(2000, 64);
    for (auto _ : state)
        fixture.style->ToolbarBackground(buffer.graphics(), *fixture.bar);
}
BENCHMARK(BM_FudgeBackgroundWide)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A Move Down in the customise dialog on a 40-entry catalogue: the catalogue, both lists and the toolbar
// are rebuilt.
void BM_CustomizeMoveDown(benchmark::State& state)
{
    FudgeToolbar fixture(40, false);
    KTBWindow* dialog = KTBWindow::openFor(*fixture.bar, QStringLiteral("Customize Top Toolbar"),
                                           KillerToolBar::styleNames(), 3);
    for (auto _ : state) {
        state.PauseTiming();
        dialog->ListUsed->setListIndex(0);
        state.ResumeTiming();
        dialog->BtnMoveDown->click();
    }
    dialog->close();
}
BENCHMARK(BM_CustomizeMoveDown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
