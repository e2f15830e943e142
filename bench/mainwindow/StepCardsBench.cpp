#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "controls/DragCanvas.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "undo/UndoableListbox.h"

#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// The main window with the 300-step outline, its card canvas 1000 x 800.
struct CardsPage
{
    CardsPage()
    {
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        Methods::Controls = true;
        window = &OutlineWindow::instance();
        OutlineFixture::fill(*window, OutlineFixture::longOutline());
        canvas = window->CardCanvas;
        canvas->setGeometry(0, 0, 1000, 800);
        canvas->Event_Open();
    }
    OutlineWindow* window = nullptr;
    DragCanvas* canvas = nullptr;
};

CardsPage& shared()
{
    static CardsPage cards;
    return cards;
}

// Filling the cards page and composing its first picture.
void BM_FillCardsAndDraw(benchmark::State& state)
{
    CardsPage& cards = shared();
    for (auto _ : state)
        cards.window->loadCards(true);
}
BENCHMARK(BM_FillCardsAndDraw)->Unit(benchmark::kMillisecond);

// One drag step of a card over 500 cards.
void BM_DragStep(benchmark::State& state)
{
    CardsPage& cards = shared();
    DragCanvas& canvas = *cards.canvas;
    canvas.reset(false);
    for (int i = 0; i < 500; ++i)
        canvas.createCard(150, 100, QStringLiteral("Step"), QStringLiteral("Some content of the step."),
                          Qt::white, 0, 0, i, false);
    canvas.drawPic();
    canvas.Event_MouseDown(60, 60, false);
    int x = 60;
    for (auto _ : state) {
        x = x == 60 ? 400 : 60;
        canvas.Event_MouseDrag(x, 300);
    }
    canvas.Event_MouseUp(x, 300);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);

// SmartSearch of a word no script holds, whole words, case ignored.
void BM_SmartSearchAbsentWord(benchmark::State& state)
{
    CardsPage& cards = shared();
    for (auto _ : state)
        benchmark::DoNotOptimize(SmartSearch::matchingRows(*cards.window->OutlineList, true,
                                                           QStringLiteral("Script"),
                                                           QStringLiteral("xylophone"), true, false));
}
BENCHMARK(BM_SmartSearchAbsentWord)->Unit(benchmark::kMillisecond);

} // namespace
