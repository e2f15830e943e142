#include "ScriptFixture.h"

#include "editor/CanvasField.h"
#include "undo/DragAction.h"
#include "undo/UndoStack.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The drop caret as a mouse drag leaves it over a position.
void dropCaretAt(CanvasField& f, int drop)
{
    f.currentline = f.getLine(drop);
    f.charPos = drop - f.nLines.value(f.currentline, 1) + 1;
}

// The 150-page script as the full script in page view: one step per scene, numbered.
struct FullScript : ScriptFixture::FieldWindow
{
    FullScript()
    {
        field->ScriptFormat = field->PageView = true;
        window.show();
        field->Event_Open();
        field->setTextAndStyle(ScriptFixture::longScript().fullText, ScriptFixture::longScript().fullStyle);
        field->FullContentMode = true;
        ScriptFixture::numberSteps(*field);
        window.uMgr->Reset();
    }

    int stepStart(int step) const
    {
        for (int p = 1; p <= field->propsBound(); ++p)
            if (field->characterFields(p).stepNumber == step)
                return p;
        return 1;
    }

    // The three paragraphs after the first one of step 2: the dragged speech.
    void selectSpeech()
    {
        const int from = field->getBreakAfter(stepStart(2)) + 1;
        int to = from;
        for (int k = 0; k < 3; ++k)
            to = field->getBreakAfter(to) + 1;
        field->setSelection(from, to - from, false);
    }
};

// A speech of three paragraphs moved from step 2 to step 290, mouse-up to redrawn selection; then its
// Undo and Redo.
void speechMoveInFullScript(benchmark::State& state)
{
    FullScript shown;
    std::vector<double> moves, undos, redos;
    for (auto _ : state) {
        shown.selectSpeech();
        dropCaretAt(*shown.field, shown.stepStart(290));
        QElapsedTimer timer;
        timer.start();
        shown.field->input().dragText();
        moves.push_back(elapsedMs(timer));
        timer.restart();
        shown.window.uMgr->Undo();
        undos.push_back(elapsedMs(timer));
        timer.restart();
        shown.window.uMgr->Redo();
        redos.push_back(elapsedMs(timer));
        shown.window.uMgr->Undo();
    }
    const auto entry = std::dynamic_pointer_cast<DragAction>(shown.window.uMgr->actions.front());
    // Two texts of two bytes a character and two packed snapshots.
    const double bytes = static_cast<double>(entry->oldContents.toString().size() * 2 +
                                             entry->newContents.toString().size() * 2 +
                                             entry->oldstyle.bytes() + entry->newStyle.bytes());
    state.counters["move_median_ms"] = ScriptFixture::percentile(moves, 0.5);
    state.counters["undo_median_ms"] = ScriptFixture::percentile(undos, 0.5);
    state.counters["redo_median_ms"] = ScriptFixture::percentile(redos, 0.5);
    state.counters["entry_MB"] = bytes / (1024.0 * 1024.0);
    state.counters["characters"] = shown.field->textLength();
}
BENCHMARK(speechMoveInFullScript)->Iterations(15)->Unit(benchmark::kMillisecond);

// A word moved 1,500 characters on in a content field of 2,000 characters, and back by Undo.
void wordMoveInContentField(benchmark::State& state)
{
    ScriptFixture::FieldWindow shown;
    CanvasField& f = *shown.field;
    f.SmartReplace = true;
    shown.window.show();
    f.Event_Open();
    QString text;
    while (text.size() < 2000)
        text += QStringLiteral("The quick brown fox jumps over the lazy dog again. ");
    f.setText(text.left(2000), true);
    std::vector<double> samples;
    for (auto _ : state) {
        f.setSelection(5, 5, false); // "quick"
        dropCaretAt(f, 1500);
        QElapsedTimer timer;
        timer.start();
        f.input().dragText();
        samples.push_back(elapsedMs(timer));
        shown.window.uMgr->Undo();
    }
    // The same word moved within its line: only that line is drawn again.
    std::vector<double> near;
    for (int k = 0; k < 100; ++k) {
        f.setSelection(5 + (k % 2) * 10, 5, false);
        dropCaretAt(f, k % 2 ? 5 : 20);
        QElapsedTimer timer;
        timer.start();
        f.input().dragText();
        near.push_back(elapsedMs(timer));
    }
    state.counters["within_line_median_ms"] = ScriptFixture::percentile(near, 0.5);
    state.counters["median_ms"] = ScriptFixture::percentile(samples, 0.5);
    state.counters["p99_ms"] = ScriptFixture::percentile(samples, 0.99);
    state.SetLabel("target < 2 ms");
}
BENCHMARK(wordMoveInContentField)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
