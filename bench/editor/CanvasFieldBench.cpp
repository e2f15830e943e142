#include "ScriptFixture.h"

#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

const ScriptFixture::Script& script(int pages)
{
    static std::map<int, ScriptFixture::Script> made;
    auto it = made.find(pages);
    if (it == made.end())
        it = made.emplace(pages, ScriptFixture::makeScript(pages)).first;
    return it->second;
}

// A script field in page layout with smart breaks, holding the fixture script, caret in the middle.
struct ScriptWindow
{
    explicit ScriptWindow(int pages)
    {
        window.resize(700, 800);
        field = new CanvasField(&window);
        field->setGeometry(0, 0, 680, 780);
        bar = new VerticalScrollbar(&window);
        bar->setGeometry(680, 0, 16, 780);
        field->myVerticalScrollbar = bar;
        field->Multiline = field->ScriptFormat = field->PrintWrap = field->SmartBreaks = true;
        field->LeftMargin = field->RightMargin = field->TopMargin = field->BottomMargin = 72;
        field->Event_Open();
        field->setTextAndStyle(script(pages).text, script(pages).style);
        placeCaret(field->textLength() / 2);
    }

    void placeCaret(int position)
    {
        field->SelStart = position;
        field->currentline = field->getLine(position);
        field->scrollCheck(0);
    }

    // Backspace of the character before the caret, through the same records and wrap as typing.
    void backspace()
    {
        QString text = field->Text();
        field->SelStart -= 1;
        text.remove(field->SelStart - 1, 1);
        field->setTextValue(text);
        field->buildCharProps(QString(), QStringLiteral("delete"));
        field->wrapText(QStringLiteral("backspace"), QString(), false, 0);
        field->currentline = field->getLine(field->SelStart);
    }

    QWidget window;
    CanvasField* field = nullptr;
    VerticalScrollbar* bar = nullptr;
};

void keystroke(benchmark::State& state)
{
    ScriptWindow shown(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        shown.field->addText(QStringLiteral("x"));
        state.PauseTiming();
        shown.backspace();
        state.ResumeTiming();
    }
    state.counters["characters"] = shown.field->textLength();
}
BENCHMARK(keystroke)->Arg(15)->Arg(150)->Unit(benchmark::kMicrosecond);

void returnAndJoin(benchmark::State& state)
{
    ScriptWindow shown(150);
    for (auto _ : state) {
        shown.field->addText(QStringLiteral("\r"));
        shown.backspace();
    }
}
BENCHMARK(returnAndJoin)->Unit(benchmark::kMicrosecond);

void fullWrap(benchmark::State& state)
{
    ScriptWindow shown(150);
    for (auto _ : state) {
        shown.field->Pages = 0;
        shown.field->wrapText(QString(), QString(), false, shown.field->textLength());
    }
    state.counters["pages"] = shown.field->Pages;
}
BENCHMARK(fullWrap)->Unit(benchmark::kMillisecond);

void styledLoad(benchmark::State& state)
{
    ScriptWindow shown(150);
    const ScriptFixture::Script& loaded = script(150);
    for (auto _ : state)
        shown.field->setTextAndStyle(loaded.text, loaded.style);
}
BENCHMARK(styledLoad)->Unit(benchmark::kMillisecond);

void styleString(benchmark::State& state)
{
    ScriptWindow shown(150);
    for (auto _ : state)
        benchmark::DoNotOptimize(shown.field->getStyle());
}
BENCHMARK(styleString)->Unit(benchmark::kMillisecond);

// A 1000 by 800 page-view field over the 150-page script.
struct PageViewWindow : ScriptWindow
{
    PageViewWindow() : ScriptWindow(150)
    {
        window.resize(1020, 820);
        field->setGeometry(0, 0, 1000, 800);
        field->PageView = true;
        field->setZoom(1.0F);
    }

    // An insert in mid-text as the key handler leaves it before the render: records and wrap done.
    void insertTyped()
    {
        QString text = field->Text();
        text.insert(field->SelStart - 1, QLatin1Char('x'));
        field->setTextValue(text);
        field->buildCharProps(QStringLiteral("x"), QStringLiteral("add"));
        field->SelStart += 1;
        field->wrapText(QStringLiteral("add"), QStringLiteral("x"), false, 0);
        field->currentline = field->getLine(field->SelStart);
    }
};

// Milliseconds of each timed round, reported as median and 95th percentile.
void reportPercentiles(benchmark::State& state, std::vector<double> samples)
{
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p95_ms"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
}

void typingPass(benchmark::State& state)
{
    PageViewWindow shown;
    std::vector<double> samples;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            shown.insertTyped();
            QElapsedTimer clock;
            clock.start();
            shown.field->typing = true;
            shown.field->renderText(true);
            shown.field->typing = false;
            shown.field->updatePic(false);
            samples.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    reportPercentiles(state, samples);
}
BENCHMARK(typingPass)->Iterations(1)->Unit(benchmark::kMillisecond);

void fullRedraw(benchmark::State& state)
{
    PageViewWindow shown;
    for (auto _ : state)
        shown.field->updatePic(true);
}
BENCHMARK(fullRedraw)->Unit(benchmark::kMillisecond);

void wheelStep(benchmark::State& state)
{
    PageViewWindow shown;
    int step = 3;
    for (auto _ : state) {
        const int top = shown.bar->value();
        shown.bar->setValue(top + step > shown.bar->maximum() || top + step < 1 ? top - step : top + step);
        if (shown.bar->value() <= 3 || shown.bar->value() + 3 >= shown.bar->maximum())
            step = -step;
    }
}
BENCHMARK(wheelStep)->Unit(benchmark::kMillisecond);

void zoomChange(benchmark::State& state)
{
    PageViewWindow shown;
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        shown.field->setZoom(larger ? 1.5F : 1.0F);
    }
}
BENCHMARK(zoomChange)->Unit(benchmark::kMillisecond);

void validScrollFar(benchmark::State& state)
{
    PageViewWindow shown;
    for (auto _ : state)
        shown.field->validScroll(1000000);
}
BENCHMARK(validScrollFar)->Unit(benchmark::kMillisecond);

void chopLongPaste(benchmark::State& state)
{
    QWidget window;
    auto* field = new CanvasField(&window);
    field->setGeometry(0, 0, 400, 24);
    field->Event_Open();
    field->setText(QStringLiteral("Title"), true);
    field->currentline = 1;
    QString paste;
    while (paste.size() < 100 * 1024)
        paste += QStringLiteral("A long pasted paragraph of words. ");
    for (auto _ : state)
        benchmark::DoNotOptimize(field->chopText(paste));
}
BENCHMARK(chopLongPaste)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
