/*
 * Times a KillerToolBar driven directly by synthetic mouse events, without a main window around
 * it. topToolbar builds the bar that a benchmark keeps for its whole run, and send delivers each
 * event synchronously, so the widget's handling is over when send returns. The hover and drag
 * benchmarks aim at button centres read from ButtonsUsed once the bar has been updated. The drag
 * benchmark also changes the shared KeyboardState and clears it before it returns.
 */
#include "controls/KTBStylePlain.h"
#include "controls/KeyboardState.h"
#include "controls/KillerToolBar.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

void send(QWidget& widget, QEvent::Type type, int x, Qt::MouseButtons held)
{
    const QPointF at(x, 10);
    // A move has no button of its own, so it carries NoButton and only held tells whether a drag
    // is under way.
    QMouseEvent event(type, at, widget.mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// The main window's top toolbar as wide as a 1,920-pixel screen: 30 entries, buttons in groups between
// spacers, in "Big Icons with Labels".
std::unique_ptr<KillerToolBar> topToolbar(bool preference)
{
    auto bar = std::make_unique<KillerToolBar>();
    bar->Setup(QStringLiteral("Top Toolbar"), 0, 0, 1920, 20, false, std::make_shared<KTBStylePlain>(), 0,
               preference, 32);
    auto icon = std::make_shared<Picture>(32, 32);
    icon->graphics().ForeColor = Qt::darkBlue;
    icon->graphics().FillOval(4, 4, 24, 24);
    for (int i = 0; i < 30; ++i) {
        // Entries 5, 11, 17, 23 and 29 become spacers, which leaves 25 buttons.
        if (i % 6 == 5)
            bar->CreateSpacer(true);
        else
            bar->CreateButton(QStringLiteral("button%1").arg(i), QStringLiteral("Button %1").arg(i),
                              QStringLiteral("Help %1").arg(i), icon, icon, icon, icon, true, true, nullptr,
                              false);
    }
    bar->Update();
    return bar;
}

int middleOf(const KTBButton& button)
{
    return button.x + button.Width / 2;
}

void BM_toolbarLayoutAndRedraw(benchmark::State& state)
{
    const auto bar = topToolbar(true);
    for (auto _ : state) {
        bar->Update();
        bar->refreshToolbar();
    }
}
BENCHMARK(BM_toolbarLayoutAndRedraw)->Unit(benchmark::kMillisecond);

void BM_toolbarHoverChange(benchmark::State& state)
{
    const auto bar = topToolbar(true);
    const int first = middleOf(*bar->ButtonsUsed[1]);
    const int second = middleOf(*bar->ButtonsUsed[2]);
    bool onFirst = false;
    for (auto _ : state) {
        // Switching targets makes each move cross to another button; a repeated position would
        // leave the hover as it was.
        onFirst = !onFirst;
        send(*bar, QEvent::MouseMove, onFirst ? first : second, Qt::NoButton);
    }
}
BENCHMARK(BM_toolbarHoverChange)->Unit(benchmark::kMicrosecond);

// One move of a Command-drag that pushes the dragged button over its neighbour's far edge.
void BM_toolbarDragMoveWithExchange(benchmark::State& state)
{
    const auto bar = topToolbar(false);
    // The events themselves carry NoModifier, so the drag's modifier is supplied here. On macOS Qt
    // reports Command as ControlModifier.
    KeyboardState::instance().setModifiers(Qt::ControlModifier);
    std::vector<double> times;
    for (auto _ : state) {
        const KTBButton& dragged = *bar->ButtonsUsed[1];
        const KTBButton& neighbour = *bar->ButtonsUsed[2];
        const int from = middleOf(dragged);
        // With a neighbour 50 pixels wide the pointer travels 51, enough to carry the dragged
        // button one pixel past it if the two touch.
        const int to = from + neighbour.Width + 1;
        send(*bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
        const auto start = std::chrono::steady_clock::now();
        send(*bar, QEvent::MouseMove, to, Qt::LeftButton);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        send(*bar, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    KeyboardState::instance().clear();
    std::sort(times.begin(), times.end());
    // The fixed 200 iterations keep times from being empty; the median is the sample at index 100.
    state.counters["move_median_ms"] = times[times.size() / 2];
    state.counters["move_max_ms"] = times.back();
}
BENCHMARK(BM_toolbarDragMoveWithExchange)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
