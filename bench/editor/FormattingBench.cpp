/*
 * Times caret movement and formatting commands on one field, most of them on the fixture's long
 * script. ScriptWindow opens a styled field, puts the caret mid-script and clears the history, and
 * the benchmarks then call the field's commands directly or send it keys. The commands over Select
 * All share one function that receives the command as a callable and times it and its Undo
 * separately. For those rows the counters are the figures to read, since the loop time also covers
 * building the window.
 */
#include "ScriptFixture.h"

#include "editor/CanvasField.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

using ScriptFixture::longScript;

struct ScriptWindow : ScriptFixture::FieldWindow
{
    ScriptWindow()
    {
        // Set before the field opens and before the styled text arrives.
        field->Styled = true;
        window.show();
        field->Event_Open();
        field->setTextAndStyle(longScript().text, longScript().style);
        field->updateCharPos(field->textLength() / 2, false);
        window.uMgr->Reset();
    }
};

double elapsedMs(const QElapsedTimer& timer)
{
    // Nanoseconds to milliseconds with the fraction kept: 250,000 ns gives 0.25, where
    // QElapsedTimer's elapsed() would give whole milliseconds only.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A caret key mid-script: the placement runs the typing style's reload and paragraph walk.
void caretKeyWithTypingStyle(benchmark::State& state)
{
    ScriptWindow shown;
    std::vector<double> samples;
    for (auto _ : state) {
        // Right and left alternate, so each pair of keys brings the caret back and the 400 samples
        // are taken around the same spot rather than drifting through the script.
        for (int k = 0; k < 400; ++k) {
            QElapsedTimer timer;
            timer.start();
            shown.field->input().Event_KeyDown(QString(QChar(k % 2 == 0 ? 29 : 28))); // right, left
            samples.push_back(elapsedMs(timer));
        }
    }
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p99_ms"] = ScriptFixture::percentile(samples, 0.99);
}
BENCHMARK(caretKeyWithTypingStyle)->Iterations(1)->Unit(benchmark::kMillisecond);

// The walk back to the paragraph's break from the end of a 20,000-character paragraph.
void setStyleAtTheEndOfALongParagraph(benchmark::State& state)
{
    ScriptFixture::FieldWindow shown;
    shown.window.show();
    shown.field->Event_Open();
    // Five characters 4,000 times over, with no break between them, make one paragraph of 20,000.
    shown.field->setText(QStringLiteral("word ").repeated(4000), true);
    // Positions count from 1, so the length plus 1 is the place after the last character, the
    // furthest from the paragraph's start.
    shown.field->updateCharPos(shown.field->textLength() + 1, false);
    for (auto _ : state) {
        // Raised again before each call, so an iteration does not depend on what the previous
        // setStyle left in the flag.
        shown.field->ForcesetStyle = true;
        shown.field->formatting().setStyle();
    }
}
BENCHMARK(setStyleAtTheEndOfALongParagraph)->Unit(benchmark::kMicrosecond);

// A command over Select All, then its Undo, each timed once (the counters; the time includes the set-up).
void overSelectAll(benchmark::State& state, const std::function<void(CanvasField&)>& command)
{
    for (auto _ : state) {
        // A new window for each pass, so the command meets unformatted-by-us text and an empty
        // history. Undo is called once below, so undo_ms stands for the command only if it leaves
        // a single entry.
        ScriptWindow shown;
        shown.field->caret().SelectAll();
        QElapsedTimer timer;
        timer.start();
        command(*shown.field);
        state.counters["command_ms"] = elapsedMs(timer);
        timer.restart();
        shown.window.uMgr->Undo();
        state.counters["undo_ms"] = elapsedMs(timer);
    }
    state.SetLabel("target command < 60 ms, undo < 60 ms");
}
// Each capture adds a row named after its second argument, such as overSelectAll/bold. A new
// command needs only another capture with a lambda taking the field.
BENCHMARK_CAPTURE(overSelectAll, bold, [](CanvasField& f) { f.ToggleSelectionBold(); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overSelectAll, textColor, [](CanvasField& f) { f.SetSelColor(0xFF0000); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overSelectAll, plainText, [](CanvasField& f) { f.formatting().PlainText(); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overSelectAll, uppercase, [](CanvasField& f) { f.formatting().Uppercase(); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overSelectAll, titlecase, [](CanvasField& f) { f.formatting().TitleCase(); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overSelectAll, toggleCase, [](CanvasField& f) { f.ToggleCase(); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overSelectAll, alignment, [](CanvasField& f) { f.setAlignment(1); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(overSelectAll, leftIndent, [](CanvasField& f) { f.setLM(2.0F); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void lineSpacingOfOneParagraph(benchmark::State& state)
{
    ScriptWindow shown;
    int value = 0;
    for (auto _ : state) {
        // Cycles 1, 2, 0, 1 and so on, so consecutive calls never ask for the spacing that the
        // call before has just set. Without a selection, the call works from the caret left
        // mid-script.
        value = value == 2 ? 0 : value + 1;
        shown.field->setLineSpacing(value);
    }
}
BENCHMARK(lineSpacingOfOneParagraph)->Unit(benchmark::kMillisecond);

} // namespace
