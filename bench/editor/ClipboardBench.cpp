#include "ScriptFixture.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/SystemClipboard.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

using ScriptFixture::longScript;

// The fixture script in its window, opened, styled, with "retainFormat" on and an empty history.
struct ScriptWindow : ScriptFixture::FieldWindow
{
    ScriptWindow()
    {
        App::instance().prefs().PutBoolean(QStringLiteral("retainFormat"), true);
        field->Styled = true;
        window.show();
        field->Event_Open();
        field->setTextAndStyle(longScript().text, longScript().style);
        window.uMgr->Reset();
    }
};

// The pages the process has touched for the first time so far: a paste of a whole script makes its undo
// copies in fresh memory, whose first touch costs as much as the copying.
double minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_minflt);
}

// Select All and Copy of the 150-page script.
void copyWholeScript(benchmark::State& state)
{
    ScriptWindow shown;
    for (auto _ : state) {
        shown.field->caret().SelectAll();
        shown.field->Copy();
    }
    state.counters["clip_chars"] = static_cast<double>(CanvasFieldGlobals::clipText.size());
}
BENCHMARK(copyWholeScript)->Unit(benchmark::kMillisecond)->Iterations(5);

// The styled paste of the whole script's copy over the whole text, and its Undo.
void pasteWholeScript(benchmark::State& state)
{
    ScriptWindow shown;
    shown.field->caret().SelectAll();
    shown.field->Copy();
    double faults = 0;
    for (auto _ : state) {
        shown.field->caret().SelectAll();
        const double before = minorFaults();
        shown.field->Paste();
        faults += minorFaults() - before;
        state.PauseTiming();
        shown.window.uMgr->Undo();
        state.ResumeTiming();
    }
    state.counters["page_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
    state.SetLabel("target < 60 ms");
}
BENCHMARK(pasteWholeScript)->Unit(benchmark::kMillisecond)->Iterations(3);

void undoWholeScriptPaste(benchmark::State& state)
{
    ScriptWindow shown;
    shown.field->caret().SelectAll();
    shown.field->Copy();
    for (auto _ : state) {
        state.PauseTiming();
        shown.field->caret().SelectAll();
        shown.field->Paste();
        state.ResumeTiming();
        shown.window.uMgr->Undo();
    }
}
BENCHMARK(undoWholeScriptPaste)->Unit(benchmark::kMillisecond)->Iterations(3);

// Copy and paste of a 300-character fragment in the middle of the script.
void copyAndPasteFragment(benchmark::State& state)
{
    ScriptWindow shown;
    const int middle = shown.field->textLength() / 2;
    for (auto _ : state) {
        shown.field->setSelection(middle, 300, false);
        shown.field->Copy();
        shown.field->DeselectText();
        shown.field->updateCharPos(middle + 1000, false);
        shown.field->Paste();
    }
}
BENCHMARK(copyAndPasteFragment)->Unit(benchmark::kMillisecond)->Iterations(20);

// Paste as script of a 6,000-line plain script, each line classified by the neutral classifier, into
// an empty script field; its Undo untimed.
void pasteAsScript(benchmark::State& state)
{
    ScriptWindow shown;
    shown.field->setText(QString(), true);
    shown.window.uMgr->Reset();
    QStringList lines;
    for (int i = 0; i < 6000; ++i)
        lines << (i % 3 == 0 ? QStringLiteral("JOHN") : QStringLiteral("  He walks to the door and waits."));
    const QString plain = lines.join(QStringLiteral("\r\n"));
    for (auto _ : state) {
        state.PauseTiming();
        SystemClipboard::setText(plain);
        state.ResumeTiming();
        shown.field->pasteScript();
        state.PauseTiming();
        shown.window.uMgr->Undo();
        state.ResumeTiming();
    }
    state.SetLabel("target < 60 ms");
}
BENCHMARK(pasteAsScript)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
