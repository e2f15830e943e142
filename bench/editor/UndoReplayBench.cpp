/*
 * Times what the undo history costs while it grows and when it is replayed. One benchmark types a
 * long run and compares its first keys with its last, to show whether the cost rises with the
 * length of the run. The others pass a change to undoRedo, which applies it to a new ScriptWindow
 * off the clock and then times one Undo and one Redo. Those two steps must stay in that order, as
 * Redo needs the entry that Undo has just taken back.
 */
#include "ScriptFixture.h"

#include "editor/CanvasField.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

namespace {

using ScriptFixture::elapsedMs;
using ScriptFixture::longScript;

// The fixture script in its window, opened, with the caret in the middle and an empty history.
struct ScriptWindow : ScriptFixture::FieldWindow
{
    ScriptWindow()
    {
        window.show();
        field->Event_Open();
        field->setTextAndStyle(longScript().text, longScript().style);
        field->updateCharPos(field->textLength() / 2, false);
        window.uMgr->Reset();
    }
};

double mean(const std::vector<double>& samples, std::size_t from, std::size_t count)
{
    // Averages count samples starting at from: 4900 and 100 cover indices 4900 to 4999. The range
    // must lie within the vector and count must not be 0. The 0.0 start value makes the sum a
    // double.
    return std::accumulate(samples.begin() + static_cast<std::ptrdiff_t>(from),
                           samples.begin() + static_cast<std::ptrdiff_t>(from + count), 0.0) /
           static_cast<double>(count);
}

// 5,000 keys of words in one typing run: the open entry grows in place, so the last keys cost what the
// first did.
void typingRunGrowth(benchmark::State& state)
{
    ScriptWindow shown;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int k = 0; k < 5000; ++k) {
            QElapsedTimer timer;
            timer.start();
            // Five letters and then a space, giving words of five.
            shown.field->input().Event_KeyDown(k % 6 == 5 ? QStringLiteral(" ") : QStringLiteral("e"));
            milliseconds.push_back(elapsedMs(timer));
        }
    }
    // index is the zero-based place of the current entry, so adding 1 gives the number of entries
    // up to it.
    state.counters["entries"] = static_cast<double>(shown.window.uMgr->index + 1);
    state.counters["first100_ms"] = mean(milliseconds, 0, 100);
    // The subtraction is unsigned and needs at least 100 samples; the loop above leaves 5,000.
    state.counters["last100_ms"] = mean(milliseconds, milliseconds.size() - 100, 100);
    // A ratio near 1 means the cost stayed flat, while 3 would mean the last keys took three times
    // as long.
    state.counters["last_to_first"] =
        mean(milliseconds, milliseconds.size() - 100, 100) / mean(milliseconds, 0, 100);
}
BENCHMARK(typingRunGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

// Undo and Redo of one entry made by the change, timed apart.
template <typename Change> void undoRedo(benchmark::State& state, Change change)
{
    for (auto _ : state) {
        state.PauseTiming();
        ScriptWindow shown;
        // Applied while the clock is paused. It has to leave one entry, since a single Undo and a
        // single Redo are timed.
        change(*shown.field);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        shown.window.uMgr->Undo();
        state.counters["undo_ms"] = elapsedMs(timer);
        timer.restart();
        shown.window.uMgr->Redo();
        state.counters["redo_ms"] = elapsedMs(timer);
    }
}

void pasteOf100000Characters(benchmark::State& state)
{
    undoRedo(state, [](CanvasField& f) {
        // left() returns the whole text if it is shorter, so the paste has the stated size only
        // when the script reaches 100,000 characters.
        f.Insert(longScript().text.left(100000), QStringLiteral("Paste"), false);
    });
}
BENCHMARK(pasteOf100000Characters)->Iterations(3)->Unit(benchmark::kMillisecond);

void typingRunOf200Characters(benchmark::State& state)
{
    undoRedo(state, [](CanvasField& f) {
        for (int k = 0; k < 200; ++k)
            f.input().Event_KeyDown(k % 6 == 5 ? QStringLiteral(" ") : QStringLiteral("e"));
    });
}
BENCHMARK(typingRunOf200Characters)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
