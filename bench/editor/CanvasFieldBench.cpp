/*
 * Benchmarks the text field at work on long scripts: typing, wrapping, loading, drawing,
 * scrolling, zooming, pasting, selecting and moving the caret. ScriptWindow holds the fixture
 * script with the caret in the middle, PageViewWindow adds a large page view to it, and
 * LongLineWindow holds two very wide lines. Several helpers set the field's public state directly
 * in place of sending events, so they have to keep the text, the records, the wrapped lines,
 * SelStart and currentline in step themselves. Benchmarks that need percentiles collect their own
 * samples and pass them to reportPercentiles().
 */
#include "ScriptFixture.h"

#include "editor/CanvasField.h"
#include "editor/VerticalScrollbar.h"
#include "platform/Picture.h"

#include <QElapsedTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using ScriptFixture::script;

// A script field in page layout with smart breaks, holding the fixture script, caret in the middle.
struct ScriptWindow : ScriptFixture::PageFieldWindow
{
    explicit ScriptWindow(int pages)
    {
        field->setTextAndStyle(script(pages).text, script(pages).style);
        placeCaret(field->textLength() / 2);
    }

    void placeCaret(int position)
    {
        // SelStart and currentline are separate fields, so the line has to be looked up again
        // whenever the position is set by hand; scrollCheck() then runs with both up to date.
        field->SelStart = position;
        field->currentline = field->getLine(position);
        field->viewport().scrollCheck(0);
    }

    // Backspace of the character before the caret, through the same records and wrap as typing.
    void backspace()
    {
        // SelStart counts from 1 and the string from 0. With the caret at 10, SelStart drops to 9
        // and index 8 is removed, which is the ninth character. The caret must stand behind at
        // least one character. The records are updated before the wrap, and the line is looked up
        // last because the wrap can move it.
        QString text = field->Text();
        field->SelStart -= 1;
        text.remove(field->SelStart - 1, 1);
        field->setTextValue(text);
        field->buildCharProps(QString(), QStringLiteral("delete"));
        field->wrapText(QStringLiteral("backspace"), false, 0);
        field->currentline = field->getLine(field->SelStart);
    }
};

void keystroke(benchmark::State& state)
{
    ScriptWindow shown(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        shown.field->addText(QStringLiteral("x"));
        state.PauseTiming();
        // Takes the typed letter out again with the timer paused, so every round starts from the
        // same length.
        shown.backspace();
        state.ResumeTiming();
    }
    state.counters["characters"] = shown.field->textLength();
}
BENCHMARK(keystroke)->Arg(15)->Arg(150)->Unit(benchmark::kMicrosecond);

void returnAndJoin(benchmark::State& state)
{
    ScriptWindow shown(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Both halves are timed here: the paragraph is split, and removing the return joins it
        // again, which leaves the text unchanged for the next round.
        shown.field->addText(QStringLiteral("\r"));
        shown.backspace();
    }
}
BENCHMARK(returnAndJoin)->Arg(15)->Arg(150)->Unit(benchmark::kMicrosecond);

void fullWrap(benchmark::State& state)
{
    ScriptWindow shown(150);
    for (auto _ : state) {
        // Cleared before each wrap, so the counter reported at the end comes from the last wrap
        // and is not left over from the load.
        shown.field->Pages = 0;
        shown.field->wrapText(QString(), false, shown.field->textLength());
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

// A 1000 by 800 page-view field over the script, 150 pages unless told.
struct PageViewWindow : ScriptWindow
{
    // The base class has loaded the text and placed the caret before this body runs, so the size,
    // page view and zoom apply to a filled field.
    explicit PageViewWindow(int pages = 150) : ScriptWindow(pages)
    {
        window.resize(1020, 820);
        field->setGeometry(0, 0, 1000, 800);
        field->PageView = true;
        field->setZoom(1.0F);
    }

    // An insert in mid-text as the key handler leaves it before the render: records and wrap done.
    void insertTyped()
    {
        // With SelStart at 10 the letter goes in at index 9, in front of the tenth character, and
        // the caret moves on to 11. Unlike in backspace(), SelStart changes after the records are
        // built, so buildCharProps() still sees the position of the insert.
        QString text = field->Text();
        text.insert(field->SelStart - 1, QLatin1Char('x'));
        field->setTextValue(text);
        field->buildCharProps(QStringLiteral("x"), QStringLiteral("add"));
        field->SelStart += 1;
        field->wrapText(QStringLiteral("add"), false, 0);
        field->currentline = field->getLine(field->SelStart);
    }
};

// Milliseconds of each timed round, reported as median and 95th percentile.
void reportPercentiles(benchmark::State& state, std::vector<double> samples)
{
    // Without samples there is no element to index, so no counters are set.
    if (samples.empty())
        return;
    std::sort(samples.begin(), samples.end());
    // Takes one element and does not average: 200 samples give index 100 for the median and index
    // 190 for the 95th percentile.
    state.counters["median_ms"] = samples[samples.size() / 2];
    state.counters["p95_ms"] = samples[std::min(samples.size() - 1, samples.size() * 95 / 100)];
}

void typingPass(benchmark::State& state)
{
    PageViewWindow shown(static_cast<int>(state.range(0)));
    std::vector<double> samples;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            // Runs before the clock starts, so the samples cover rendering and not the records or
            // the wrap. The letters are not removed, and the text grows by 200 over the pass.
            shown.insertTyped();
            QElapsedTimer clock;
            clock.start();
            // The flag is up for renderText() alone and is lowered again before updatePic().
            shown.field->editPass().typing = true;
            shown.field->renderer().renderText(true);
            shown.field->editPass().typing = false;
            shown.field->updatePic(false);
            samples.push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    reportPercentiles(state, samples);
}
BENCHMARK(typingPass)->Arg(15)->Arg(150)->Iterations(1)->Unit(benchmark::kMillisecond);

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
        // Turns back for this step if it would leave the range from 1 to the maximum. With a
        // maximum of 100, a top of 99 and a step of 3, 102 is too far and the bar goes to 96.
        shown.bar->setValue(top + step > shown.bar->maximum() || top + step < 1 ? top - step : top + step);
        // Reverses the direction within three of either end, so the wheel runs back and forth and
        // does not stick at a limit, where setting the same value would scroll nothing.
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
        // The field starts at 1.0, so the first round goes to 1.5 and every call is a real change
        // of zoom.
        larger = !larger;
        shown.field->setZoom(larger ? 1.5F : 1.0F);
    }
}
BENCHMARK(zoomChange)->Unit(benchmark::kMillisecond);

void validScrollFar(benchmark::State& state)
{
    PageViewWindow shown;
    for (auto _ : state)
        shown.field->viewport().validScroll(1000000);
}
BENCHMARK(validScrollFar)->Unit(benchmark::kMillisecond);

void chopLongPaste(benchmark::State& state)
{
    QWidget window;
    // The window is the field's parent and deletes it, so there is no delete here.
    auto* field = new CanvasField(&window);
    field->setGeometry(0, 0, 400, 24);
    field->Event_Open();
    field->setText(QStringLiteral("Title"), true);
    field->currentline = 1;
    QString paste;
    // The sentence has 34 characters, so the loop stops after 3,012 copies at 102,408 characters,
    // just past the limit.
    while (paste.size() < 100 * 1024)
        paste += QStringLiteral("A long pasted paragraph of words. ");
    for (auto _ : state)
        benchmark::DoNotOptimize(field->editing().chopText(paste));
}
BENCHMARK(chopLongPaste)->Unit(benchmark::kMillisecond);

// --- selection, mouse and caret keys ---

// Pictures of the selection's lines that a run drew anew rather than reused.
int redrawnLines(const CanvasField& field, const Dictionary<QVariant>& before)
{
    int redrawn = 0;
    for (const QString& key : field.renderer().selLinePics.Keys()) {
        // Counts a line only if its selection string holds a 1, and then only if its picture is
        // new or differs from the one stored before the step.
        if (field.renderer().seltextOnLine.Value(key).toString().contains(QLatin1Char('1')) &&
            (!before.HasKey(key) || before.Value(key) != field.renderer().selLinePics.Value(key)))
            ++redrawn;
    }
    return redrawn;
}

void dragByOneCharacter(benchmark::State& state)
{
    PageViewWindow shown;
    CanvasField& f = *shown.field;
    // Switched off so that live spell checking does not add to the drag times.
    f.spelling().liveSpell = false;
    f.AllowSelection = true;
    f.updatePic(true);
    const int line = f.firstline + 5;
    // The offsets are strings of numbers separated by colons. The mean of the second and third
    // numbers gives a height inside the line, so the drag stays on that one line.
    const int y = (f.renderer().yOffset.value(line).section(QLatin1Char(':'), 1, 1).toInt() +
                   f.renderer().yOffset.value(line).section(QLatin1Char(':'), 2, 2).toInt()) /
                  2;
    const int x0 =
        f.renderer().xOffset.value(line).section(QLatin1Char(':'), 0, 0).toInt() - f.viewport().XPageOffset;
    std::vector<double> samples;
    int mostRedrawn = 0;
    for (auto _ : state) {
        f.DeselectText();
        f.input().Event_MouseDown(x0 + 2, y);
        for (int step = 1; step < 40; ++step) {
            // Copied before the clock starts, both to keep the copy out of the sample and because
            // the drag changes the dictionary itself.
            const Dictionary<QVariant> before = f.renderer().selLinePics;
            QElapsedTimer clock;
            clock.start();
            f.input().Event_MouseDrag(x0 + 2 + step * f.renderer().regWidths.value(97), y);
            samples.push_back(clock.nsecsElapsed() / 1e6);
            // The selection only begins with the first step, so that step is left out of the count
            // of redrawn lines.
            if (step > 1)
                mostRedrawn = std::max(mostRedrawn, redrawnLines(f, before));
        }
        f.input().Event_MouseUp(x0 + 200, y);
    }
    reportPercentiles(state, samples);
    // Shows that the drag did select text; a zero here would mean the times describe drags that
    // selected nothing.
    state.counters["selected"] = f.SelLength;
    state.counters["most_lines_redrawn"] = mostRedrawn;
}
BENCHMARK(dragByOneCharacter)->Iterations(3)->Unit(benchmark::kMillisecond);

void firstRenderSelection(benchmark::State& state)
{
    PageViewWindow shown;
    CanvasField& f = *shown.field;
    f.updatePic(true);
    const int from = f.nLines.at(f.firstline + 2);
    // Limited to the number of lines, so the index stays valid if the last visible line lies
    // beyond the end of the text.
    const int to = f.nLines.at(std::min(f.lastline - 2, f.lines));
    for (auto _ : state) {
        // Drops the selection of the previous round, so each pass renders it as a first one.
        f.DeselectText();
        f.SelStart = f.originalselstart = from;
        f.SelLength = to - from;
        f.startline = f.getLine(from);
        // The selection ends before position to, where the next line starts; asking for to - 1
        // keeps endline on the last line that is really selected.
        f.endline = f.getLine(to - 1);
        f.renderer().renderSelection();
    }
}
BENCHMARK(firstRenderSelection)->Unit(benchmark::kMillisecond);

void pageTopNearTheEnd(benchmark::State& state)
{
    ScriptWindow shown(static_cast<int>(state.range(0)));
    CanvasField& f = *shown.field;
    int line = f.lines;
    while (line > 2 && f.PageAtLine.value(line - 1) == f.PageAtLine.value(line))
        --line;
    Picture pic(f.viewport().getWidth(), 800);
    for (auto _ : state)
        f.renderer().pageBands().drawPageTop(pic, 10, f.nLines.at(line), line);
    state.counters["characters"] = f.textLength();
}
BENCHMARK(pageTopNearTheEnd)->Arg(180)->Unit(benchmark::kMicrosecond);

// A wide field whose two lines hold 200 characters each.
struct LongLineWindow
{
    LongLineWindow()
    {
        window.resize(2100, 200);
        field = new CanvasField(&window);
        field->setGeometry(0, 0, 2050, 180);
        field->Multiline = true;
        field->AllowSelection = true;
        field->Event_Open();
        const QString words = QStringLiteral("word ").repeated(40);
        // The first line has 199 characters and the return as its 200th, and the second has 200
        // without a return.
        field->setText(words.left(199) + QLatin1Char('\r') + words.left(200), true);
        // Replaces the error display with nothing, so a field error cannot interrupt the run.
        field->showFieldError = [](const QString&) {};
    }

    int row(int line) const
    {
        // Two pixels past the line's first stored y value, so a mouse event lands inside the line
        // and not on its edge.
        return field->renderer().yOffset.value(line).section(QLatin1Char(':'), 1, 1).toInt() + 2;
    }

    QWidget window;
    CanvasField* field = nullptr;
};

void pressOnALongLine(benchmark::State& state)
{
    LongLineWindow shown;
    for (auto _ : state) {
        shown.field->input().Event_MouseDown(1900, shown.row(1));
        shown.field->input().Event_MouseUp(1900, shown.row(1));
        // Forgets the time of the last click, so the quick succession of presses at one spot is
        // not taken for a double click.
        shown.field->input().lastClickTicks = 0;
    }
}
BENCHMARK(pressOnALongLine)->Unit(benchmark::kMicrosecond);

void hoverOverALongLine(benchmark::State& state)
{
    LongLineWindow shown;
    for (auto _ : state)
        shown.field->input().Event_MouseMove(1900, shown.row(2));
}
BENCHMARK(hoverOverALongLine)->Unit(benchmark::kMicrosecond);

void upAndDownOnLongLines(benchmark::State& state)
{
    LongLineWindow shown;
    CanvasField& f = *shown.field;
    f.currentline = 1;
    f.charPos = 190;
    f.SelStart = 190;
    for (auto _ : state) {
        // Set again in each round, so every move aims at the same far column and does not depend
        // on where the previous one ended.
        f.viewport().XPos = 1850;
        f.currentline == 1 ? f.input().Down() : f.input().Up();
    }
}
BENCHMARK(upAndDownOnLongLines)->Unit(benchmark::kMicrosecond);

} // namespace
