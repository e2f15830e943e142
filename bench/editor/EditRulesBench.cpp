/*
 * Times edits, redraws and ruler work on a generated script held in one field in full-script mode.
 * FullScriptWindow sets up the field, loads text and styles, numbers the steps and then empties
 * the undo history, so an Undo in a benchmark reverts only what that benchmark did. RulerWindow
 * wraps a page-view FullScriptWindow and links a ruler to its field. The two editing benchmarks
 * send keys through the field's input handler and publish their own stopwatch readings as
 * counters, while the others rely on the library's loop time.
 */
#include "ScriptFixture.h"

#include "../../tests/support/StoredFormat.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "editor/Ruler.h"
#include "editor/VerticalScrollbar.h"
#include "platform/Picture.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using ScriptFixture::elapsedMs;

// Element numbers as storedFormat returns them in its element member; numberSteps and the cue
// search compare against these.
constexpr int SceneHeading = 1;
constexpr int Character = 3;

using ScriptFixture::percentile;

// The script of that many pages in full-script mode, one step per scene, in an undo window of 1000 x 800.
struct FullScriptWindow
{
    explicit FullScriptWindow(bool pageView = false, int pages = 150)
    {
        const ScriptFixture::Script& loaded = ScriptFixture::script(pages);
        App::instance().prefs().PutBoolean(QStringLiteral("retainFormat"), true);
        window.resize(1020, 820);
        field = new CanvasField(&window);
        field->setGeometry(0, 0, 1000, 800);
        bar = new VerticalScrollbar(&window);
        bar->myCanvas = field;
        field->viewport().setVerticalScrollbar(bar);
        field->Multiline = field->ScriptFormat = field->Undoable = field->AllowSelection = true;
        field->FullContentMode = true;
        field->PrintWrap = field->PageView = pageView;
        field->LeftMargin = field->RightMargin = field->TopMargin = field->BottomMargin = 72;
        FieldPageSettings& page = field->pageSettings();
        page.hasHeader = page.hasFooter = pageView;
        field->Event_Open();
        page.ShowHeader = page.ShowFooter = pageView;
        page.HFontSize = page.FFontSize = 12;
        page.HLM = page.FLM = 90;
        page.HRM = page.FRM = 54;
        field->setHTextAndStyle(QStringLiteral("<Page>."),
                                QStringLiteral("1|00000000000021100000.000.00\u00ac"));
        field->setFTextAndStyle(QStringLiteral("<Title> - <Page X of Y>"),
                                QStringLiteral("1|00000000000011100000.000.00\u00ac"));
        // The text must end in a paragraph break (character 13), so one is added when the
        // fixture's text lacks it. The copy is changed, not the shared script.
        QString text = loaded.text;
        if (!text.endsWith(QChar(13)))
            text += QChar(13);
        field->setTextAndStyle(text, loaded.style);
        // The records exist only once the text is set, so numbering comes after it. The history is
        // reset last, leaving none of this set-up for a benchmark's Undo to meet.
        numberSteps();
        if (pageView)
            field->setZoom(1.0F);
        window.uMgr->Reset();
    }

    // A scene heading's break ends the step before it; everything after it is the next step.
    void numberSteps()
    {
        // Steps count from 1, so entry 0 is padding and stepStarts.at(n) is the start of step n.
        // Step 1 starts at position 1.
        int step = 1;
        stepStarts = {0, 1};
        for (int k = 1; k <= field->propsBound(); ++k) {
            // The number is written before the break is examined, so a heading's break still gets
            // the old step. If the break at 240 belongs to a scene heading while step is 4, record
            // 240 gets 4, step becomes 5 and its start is stored as 241. A break at position 1
            // opens no new step, and neither does one on the last record, which would leave a step
            // with nothing in it.
            RecordEdits(*field)[k].stepNumber = step;
            if (k > 1 && field->characterFields(k).isLineBreak &&
                storedFormat(field->wholeRecord(k)).element == SceneHeading && k < field->propsBound()) {
                ++step;
                stepStarts.push_back(k + 1);
            }
        }
    }

    // The middle of a step's first paragraph after its heading.
    int midStep(int step) const { return stepStarts.at(step) + 5; }

    UndoWindow window;
    CanvasField* field = nullptr;
    VerticalScrollbar* bar = nullptr;
    std::vector<int> stepStarts;
};

void backspaceAcrossNinetySevenSteps(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FullScriptWindow shown;
        CanvasField& f = *shown.field;
        // The selection is given as a start and a length. It runs from inside step 2 to the same
        // offset inside step 99, 97 steps further on, so many scene breaks fall within it.
        const int from = shown.midStep(2);
        f.setSelection(from, shown.midStep(99) - from, false);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        f.input().Event_KeyDown(QString(QChar(8)));
        // A counter is overwritten on each pass, so the report shows the last iteration's value.
        // The library's own time is wider than delete_ms: it also takes in the Undo and the
        // destruction of the window at the end of the pass.
        state.counters["delete_ms"] = elapsedMs(timer);
        timer.restart();
        shown.window.uMgr->Undo();
        state.counters["undo_ms"] = elapsedMs(timer);
    }
}
BENCHMARK(backspaceAcrossNinetySevenSteps)->Iterations(3)->Unit(benchmark::kMillisecond);

void letterOverCharacterIntoDialogue(benchmark::State& state)
{
    FullScriptWindow shown(state.range(0) != 0, static_cast<int>(state.range(1)));
    CanvasField& f = *shown.field;
    int cue = 0;
    // Starts halfway through the text and stops at the first break whose paragraph is a Character
    // element. cue holds the position of that break, with 0 meaning not found yet.
    for (int k = f.textLength() / 2; k <= f.propsBound() && cue == 0; ++k)
        if (f.characterFields(k).isLineBreak && storedFormat(f.wholeRecord(k)).element == Character)
            cue = k;
    std::vector<double> samples;
    for (auto _ : state) {
        for (int round = 0; round < 200; ++round) {
            // Starts just past the cue's break and ends inside the paragraph after next. With cue
            // at 100 and the next break at 108, the start is 102 and the length 10, which carries
            // the selection beyond 108.
            f.setSelection(cue + 2, f.getBreakAfter(cue) - cue + 2, false);
            QElapsedTimer timer;
            timer.start();
            f.input().Event_KeyDown(QStringLiteral("x"));
            samples.push_back(elapsedMs(timer));
            // Undone after the sample is taken, so the cost stays out of the figures and the next
            // round selects the same text at the same positions.
            shown.window.uMgr->Undo();
        }
    }
    state.counters["median_ms"] = percentile(samples, 0.5);
    state.counters["p99_ms"] = percentile(samples, 0.99);
    state.SetLabel("target < 1 ms (p99 < 3 ms)");
}
// The product gives four rows: page view off and on, each with 15 and 150 pages.
BENCHMARK(letterOverCharacterIntoDialogue)
    ->ArgsProduct({{0, 1}, {15, 150}})
    ->ArgNames({"page_view", "pages"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void pageViewRedrawWithBands(benchmark::State& state)
{
    FullScriptWindow shown(true);
    for (auto _ : state)
        shown.field->updatePic(true);
}
BENCHMARK(pageViewRedrawWithBands)->Unit(benchmark::kMillisecond);

void fullWrapWithBands(benchmark::State& state)
{
    FullScriptWindow shown(true);
    for (auto _ : state) {
        shown.field->Pages = 0;
        shown.field->wrapText(QString(), false, shown.field->textLength());
    }
}
BENCHMARK(fullWrapWithBands)->Unit(benchmark::kMillisecond);

struct RulerWindow
{
    // The member field is built in the initializer list, so its window and canvas already exist
    // when the ruler is created and linked to them.
    RulerWindow() : field(true)
    {
        ruler = new Ruler(&field.window);
        ruler->setGeometry(0, 0, 1000, Ruler::designedHeight);
        field.field->viewport().rulerLink().setRuler(ruler);
        ruler->Event_Open();
    }
    FullScriptWindow field;
    Ruler* ruler = nullptr;
};

void buildRulerAtZoomThree(benchmark::State& state)
{
    RulerWindow shown;
    shown.ruler->rulerWidth = 612;
    shown.ruler->zoom = 3;
    for (auto _ : state)
        shown.ruler->buildRuler();
    state.counters["pixels"] = shown.ruler->ruler->image().width();
}
BENCHMARK(buildRulerAtZoomThree)->Unit(benchmark::kMicrosecond);

void dragStepWithFieldLine(benchmark::State& state)
{
    RulerWindow shown;
    Ruler& r = *shown.ruler;
    r.renderRuler();
    // Pressing at LeftPos less XOffset turns the marker's position into the ruler's own mouse
    // coordinate. The drags below depend on this press coming first.
    r.Event_MouseDown(r.LeftPos - r.XOffset, 8);
    int x = r.LeftPos - r.XOffset;
    for (auto _ : state) {
        // Alternates between 300 and 301, so each pass hands the drag a position different from
        // the last one.
        x = x == 300 ? 301 : 300;
        r.Event_MouseDrag(x, 8);
    }
    r.Event_MouseUp(x, 8);
}
BENCHMARK(dragStepWithFieldLine)->Unit(benchmark::kMillisecond);

} // namespace
