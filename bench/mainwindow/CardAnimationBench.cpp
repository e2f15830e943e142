#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "controls/DragCanvas.h"
#include "controls/DragTimer.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"

#include <benchmark/benchmark.h>

namespace {

// One tick of the card animation on the cards page of the 300-step outline, canvas 1000 x 800: cards
// grow and shrink in turn, the grow's last tick building the enlarged card.
void BM_CardAnimationTick(benchmark::State& state)
{
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    Methods::Controls = true;
    OutlineWindow& window = OutlineWindow::instance();
    OutlineFixture::fill(window, OutlineFixture::longOutline());
    DragCanvas& canvas = *window.stepCardsPanel().CardCanvas;
    canvas.setGeometry(0, 0, 1000, 800);
    canvas.Event_Open();
    window.stepCardsPanel().loadCards(true);
    int card = 0;
    for (auto _ : state) {
        if (!canvas.animating) {
            state.PauseTiming();
            if (canvas.maximized) {
                canvas.animateCard();
            } else {
                card = (card + 7) % 300;
                canvas.setIndex(card, true, true);
                canvas.maximizeCard();
            }
            state.ResumeTiming();
        }
        canvas.myTimer->Action();
    }
    canvas.reset(true);
}
BENCHMARK(BM_CardAnimationTick)->Unit(benchmark::kMillisecond);

} // namespace
