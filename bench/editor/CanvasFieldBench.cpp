#include "ScriptFixture.h"

#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"

#include <QWidget>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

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

} // namespace
