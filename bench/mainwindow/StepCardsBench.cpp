/*
 * Times the step cards: filling the page, drawing faces, dragging, wheel scrolling, and the text
 * that goes on a card, along with a SmartSearch over the same outline. All benchmarks share one
 * window and one card canvas, built on first use and kept until the program ends. Cards left by
 * one are met by the next: BM_DragStep replaces the outline's cards with 500 of its own, so the
 * paint and wheel benchmarks call loadCards() before they start.
 */
#include "OutlineFixture.h"

#include "../../tests/support/StoredFormat.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "controls/DragCanvas.h"
#include "controls/DragPic.h"
#include "editor/CanvasField.h"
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
        canvas = window->stepCardsPanel().CardCanvas;
        // The size is set before the opening handler is called, so the canvas opens at 1000 x 800.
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
        cards.window->stepCardsPanel().loadCards(true);
}
BENCHMARK(BM_FillCardsAndDraw)->Unit(benchmark::kMillisecond);

// One drag step of a card over 500 cards.
void BM_DragStep(benchmark::State& state)
{
    CardsPage& cards = shared();
    DragCanvas& canvas = *cards.canvas;
    canvas.reset(false);
    // All the cards are created first and the picture is drawn once after them, before the press.
    for (int i = 0; i < 500; ++i)
        canvas.createCard(150, 100, QStringLiteral("Step"), QStringLiteral("Some content of the step."),
                          Qt::white, 0, 0, i, false);
    canvas.drawPic();
    // One press starts the drag and one release after the loop ends it, so the passes time nothing
    // but drag events.
    canvas.Event_MouseDown(60, 60, false);
    int x = 60;
    for (auto _ : state) {
        // The pointer jumps between 400 and 60, so each event brings a new position, 340 away from
        // the last. The release uses the last x.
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
    // DoNotOptimize keeps the compiler from dropping a search whose result is not used.
    for (auto _ : state)
        benchmark::DoNotOptimize(SmartSearch::matchingRows(*cards.window->OutlineList, true,
                                                           QStringLiteral("Script"),
                                                           QStringLiteral("xylophone"), true, false));
}
BENCHMARK(BM_SmartSearchAbsentWord)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// 300 cards three across, their faces dropped and the visible ones drawn again: the first paint.
void BM_CardsFirstPaint(benchmark::State& state)
{
    CardsPage& cards = shared();
    cards.window->stepCardsPanel().loadCards(true);
    DragCanvas& canvas = *cards.canvas;
    canvas.setCardsAcross(3);
    for (auto _ : state) {
        // Drops the faces on each pass; without it, passes after the first would draw faces
        // already built.
        canvas.updateCards();
        canvas.drawPic();
    }
}
BENCHMARK(BM_CardsFirstPaint)->Unit(benchmark::kMillisecond);

// One wheel step over the 300 cards once their faces are built.
void BM_CardsWheelStep(benchmark::State& state)
{
    CardsPage& cards = shared();
    cards.window->stepCardsPanel().loadCards(true);
    DragCanvas& canvas = *cards.canvas;
    canvas.setCardsAcross(3);
    // Twenty untimed steps of 40 scroll 800, the height of the canvas, and build faces on the way.
    for (int step = 0; step < 20; ++step)
        canvas.verticalScroll(40);
    int delta = 40;
    int steps = 0;
    for (auto _ : state) {
        // The direction turns on every twentieth step, so the view swings instead of running to
        // one end. From 800 after the warm-up it goes up to 1560 on step 19, down to 760 on step
        // 39 and up again, unless an end of the cards stops it.
        if (++steps % 20 == 0)
            delta = -delta;
        canvas.verticalScroll(delta);
    }
}
BENCHMARK(BM_CardsWheelStep)->Unit(benchmark::kMillisecond);

// One card face with 20,000 characters of content.
void BM_DrawCardLongContent(benchmark::State& state)
{
    CardsPage& cards = shared();
    // The card is never added to the canvas; it only carries the size and texts that drawCard() is
    // given.
    DragPic card;
    card.width = 320;
    card.height = 213;
    card.title = QStringLiteral("12. A step with a title long enough to be shortened on its card");
    QString content;
    while (content.size() < 20000)
        content += QStringLiteral("He waits by the door, counting, while the rain keeps on. ");
    // The loop above stops at the first length of 20,000 or more, and this cuts the text to
    // exactly that.
    card.content = content.left(20000);
    for (auto _ : state)
        cards.canvas->drawCard(card);
}
BENCHMARK(BM_DrawCardLongContent)->Unit(benchmark::kMicrosecond);

// The card text of every scene of the 150-page script.
void BM_SceneContentEveryScene(benchmark::State& state)
{
    CardsPage& cards = shared();
    CanvasField& script = *cards.window->scriptPage().ScriptField;
    const ScriptFixture::Script& fixture = ScriptFixture::longScript();
    script.setTextAndStyle(fixture.text, fixture.style);
    std::vector<int> starts;
    // Characters are numbered from 1. A scene starts where a line break's stored format has
    // element 1; the line break is tested first, so other characters' formats are not decoded.
    for (int k = 1; k <= script.propsBound(); ++k)
        if (script.characterFields(k).isLineBreak && storedFormat(script.wholeRecord(k)).element == 1)
            starts.push_back(k);
    const int length = int(script.Text().size());
    for (auto _ : state) {
        // A scene runs to the character before the next start, and the last one to the end of the
        // text. Starts 1, 120 and 300 in a text of 450 give 1 to 119, 120 to 299 and 300 to 450.
        for (size_t s = 0; s < starts.size(); ++s)
            benchmark::DoNotOptimize(
                cards.canvas->getSceneContent(starts[s], s + 1 < starts.size() ? starts[s + 1] - 1 : length));
    }
    state.counters["scenes"] = double(starts.size());
}
BENCHMARK(BM_SceneContentEveryScene)->Unit(benchmark::kMillisecond);

} // namespace
