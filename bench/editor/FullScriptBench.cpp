/*
 * Times work on a whole script loaded as stored steps: loading, reading the steps back, typing,
 * deleting, moving a scene, leaving full-script mode, the heading animation and a ruler drag. The
 * fixture's scenes are gathered into steps once per page count and cached, then joined and fed to
 * the field step by step by FullScriptWindow. Benchmarks find their places through step numbers in
 * the field's records. Several build a new window for each pass with the library's clock paused
 * and report their own stopwatch readings as counters, because the loop time also includes tearing
 * the window down.
 */
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/FieldTimer.h"
#include "editor/FullScriptJoin.h"
#include "editor/Ruler.h"
#include "editor/StylePlaces.h"
#include "editor/VerticalScrollbar.h"
#include "undo/DragAction.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

using ScriptFixture::elapsedMs;
using ScriptFixture::percentile;

// Two stored steps a page: 300 for the 150-page script.
int stepCount(int pages)
{
    return 2 * pages;
}

// The fixture's scenes of that many pages gathered into stored steps, each step's records counted from its
// start.
QList<FullScriptJoin::StoredStep> gatherSteps(int pages)
{
    const ScriptFixture::Script& script = ScriptFixture::script(pages);
    const qsizetype scenes = script.stepTexts.size();
    const int steps = stepCount(pages);
    QList<FullScriptJoin::StoredStep> made;
    for (int k = 0; k < steps; ++k) {
        FullScriptJoin::StoredStep step;
        // Integer division shares the scenes out in order, with no gap or overlap, because one
        // step's upper bound is the next one's lower bound. With 7 scenes and 3 steps the ranges
        // are 0 to 1, 2 to 3 and 4 to 6. Were there fewer scenes than steps, some steps would stay
        // empty.
        for (qsizetype s = k * scenes / steps; s < (k + 1) * scenes / steps; ++s) {
            // Measured before the joining break is added; the shift below counts that break
            // itself.
            const int before = static_cast<int>(step.text.size());
            if (!step.text.isEmpty())
                step.text += QChar(13);
            for (StyleRecord record : readStyleRecords(script.stepStyles[s])) {
                // Record positions count from 1 within their scene. With 10 characters already in
                // the step, the joining break is at 11 and the scene's fifth character at 16, so a
                // record at 5 moves by 11. A record at 1 moves by only 10, to 11, so that the
                // scene's opening format sits on the break before it. The first text in a step
                // needs no shift.
                record.position += before == 0 ? 0 : record.position == 1 ? before : before + 1;
                step.style += writeStyleRecord(record);
            }
            step.text += script.stepTexts[s];
        }
        made.append(step);
    }
    return made;
}

// Built on first use for each page count and kept for the whole run. The returned reference stays
// valid when other page counts are added, since std::map does not move its elements.
const QList<FullScriptJoin::StoredStep>& storedSteps(int pages = 150)
{
    static std::map<int, QList<FullScriptJoin::StoredStep>> made;
    auto it = made.find(pages);
    if (it == made.end())
        it = made.emplace(pages, gatherSteps(pages)).first;
    return it->second;
}

// A page-view script field of 1000 x 800 in an undo window, holding the full script.
struct FullScriptWindow
{
    // load() comes last because it asks the open field for its format at position 1, and it uses
    // pages, which the initializer list has already set.
    explicit FullScriptWindow(int pages = 150) : pages(pages)
    {
        window.resize(1000, 800);
        field = new CanvasField(&window);
        window.setCentralWidget(field);
        bar = new VerticalScrollbar(&window);
        bar->myCanvas = field;
        field->viewport().setVerticalScrollbar(bar);
        field->Multiline = field->ScriptFormat = field->Undoable = field->AllowSelection = true;
        field->PageView = true;
        window.show();
        field->Event_Open();
        load();
    }

    void load()
    {
        // Taken from the field as it stands, before any step is replaced. On a repeated load()
        // that is the format of the script already shown.
        const FullScriptJoin::HeadingFormat heading{field->getAlignment(1), field->getSpaceBefore(1),
                                                    field->getLineSpacing(1)};
        const auto loads = FullScriptJoin::join(storedSteps(pages), heading);
        field->FullContentMode = true;
        // Steps go in ascending order and are numbered from 1, each call also giving the total, so
        // loads[0] becomes step 1.
        for (int k = 0; k < loads.size(); ++k)
            field->setStepTextAndStyle(loads[k].text, loads[k].style, k + 1, static_cast<int>(loads.size()),
                                       1);
    }

    // The first position of a step.
    int stepStart(int step) const
    {
        // A linear scan of the records, so a late step costs more to find. Keep calls out of timed
        // stretches. A step number that no record carries gives 1, the start of the script, rather
        // than an error.
        for (int p = 1; p <= field->propsBound(); ++p)
            if (field->characterFields(p).stepNumber == step)
                return p;
        return 1;
    }

    int pages;
    UndoWindow window;
    CanvasField* field = nullptr;
    VerticalScrollbar* bar = nullptr;
};

void loadWholeScript(benchmark::State& state)
{
    FullScriptWindow shown;
    // The steps were gathered when the window was built, so a pass costs the join and the field's
    // loading, not the fixture's work.
    for (auto _ : state)
        shown.load();
    state.counters["characters"] = shown.field->textLength();
}
BENCHMARK(loadWholeScript)->Unit(benchmark::kMillisecond);

void writeBackAllSteps(benchmark::State& state)
{
    FullScriptWindow shown;
    int differing = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports one pass and not a sum. It counts steps whose
        // text came back different from what was stored, and 0 means all texts survived the round
        // trip.
        differing = 0;
        for (int k = 1; k <= stepCount(shown.pages); ++k) {
            const QString text = shown.field->getStepText(k);
            const QString style = shown.field->getStepStyle(k);
            // Steps count from 1 in the field and from 0 in the list, hence k - 1.
            differing += text != storedSteps(shown.pages)[k - 1].text ? 1 : 0;
        }
    }
    state.counters["texts_differing"] = differing;
}
BENCHMARK(writeBackAllSteps)->Unit(benchmark::kMillisecond);

// Where a row's keys go: the middle of the script, or one scene, whose text the scripts of every length
// share (each longer script carries on the same generated text), so that only the script's length differs.
enum class KeysGo
{
    inTheMiddle,
    intoSceneThirteen,
};

int caretFor(KeysGo where, const FullScriptWindow& shown)
{
    // For 150 pages this is step 150 of 300, five positions past its start.
    if (where == KeysGo::inTheMiddle)
        return shown.stepStart(stepCount(shown.pages) / 2) + 5;
    // indexOf counts from 0 and caret positions from 1, so 1 is added, then 5 to land inside the
    // heading: an index of 400 gives 406. The heading has to exist in the shortest script used,
    // because a failed search returns -1 and the caret would end up at 5.
    return static_cast<int>(shown.field->Text().indexOf(QLatin1String("INT. ROOM 13 - NIGHT"))) + 1 + 5;
}

// A thousand keys in the full script of the row's pages, each timed through its handling.
void timeKeysInTheFullScript(benchmark::State& state, const std::function<QString(int)>& keyAt,
                             KeysGo where = KeysGo::inTheMiddle)
{
    FullScriptWindow shown(static_cast<int>(state.range(0)));
    shown.field->updateCharPos(caretFor(where, shown), false);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int k = 0; k < 1000; ++k) {
            // The key is made before the timer starts, so building the string is not in the
            // sample.
            const QString key = keyAt(k);
            QElapsedTimer timer;
            timer.start();
            shown.field->input().Event_KeyDown(key);
            milliseconds.push_back(elapsedMs(timer));
        }
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
    state.SetLabel("target < 0.3 ms (p99 < 2 ms)");
}

QString typedKey(int k)
{
    // Four letters, then a backspace (character 8). Over 1,000 keys that is 800 letters and 200
    // backspaces, so the run mixes insertion and deletion while the text slowly grows.
    return k % 5 == 4 ? QString(QChar(8)) : QStringLiteral("e");
}

void typedKeysInTheFullScript(benchmark::State& state)
{
    timeKeysInTheFullScript(state, typedKey);
}
BENCHMARK(typedKeysInTheFullScript)
    ->Arg(15)
    ->Arg(150)
    ->Arg(600)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void typedKeysInOneSceneOfTheFullScript(benchmark::State& state)
{
    timeKeysInTheFullScript(state, typedKey, KeysGo::intoSceneThirteen);
}
BENCHMARK(typedKeysInOneSceneOfTheFullScript)
    ->Arg(15)
    ->Arg(150)
    ->Arg(600)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Backspaces in a row, joining paragraphs as they reach them.
void backspacesInTheFullScript(benchmark::State& state)
{
    timeKeysInTheFullScript(state, [](int) { return QString(QChar(8)); });
}
BENCHMARK(backspacesInTheFullScript)
    ->Arg(15)
    ->Arg(150)
    ->Arg(600)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void deleteAcrossOneHundredSteps(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FullScriptWindow shown;
        // Three positions into step 100 up to three positions into step 200, so both end steps
        // keep some of their text. The scans for the two starts run while the clock is paused.
        const int from = shown.stepStart(100) + 3;
        shown.field->setSelection(from, shown.stepStart(200) + 3 - from, true);
        state.ResumeTiming();
        // Timed alone: tearing the window down afterwards is not part of the edit.
        QElapsedTimer timer;
        timer.start();
        // Character 127 is the Delete key, where the backspace benchmarks send 8.
        shown.field->input().Event_KeyDown(QString(QChar(127)));
        state.counters["delete_ms"] = elapsedMs(timer);
    }
}
BENCHMARK(deleteAcrossOneHundredSteps)->Iterations(3)->Unit(benchmark::kMillisecond);

void moveSceneToNearTheEnd(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FullScriptWindow shown;
        // Empties the history, so the move's entry is the one that the lookup and the Undo below
        // reach.
        shown.window.uMgr->Reset();
        const int target = shown.field->scenes().getPreviousSceneStart(shown.field->textLength() - 200);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        shown.field->moveScene(1, target, 1);
        state.counters["move_ms"] = elapsedMs(timer);
        // The current entry is read before Undo changes the index. The cast gives null if the
        // entry is of another type, and then entry_MB is simply not reported.
        const auto entry =
            std::dynamic_pointer_cast<DragAction>(shown.window.uMgr->actions[shown.window.uMgr->index]);
        if (entry) {
            // A QString character takes two bytes, and the other factor of 2 counts the text
            // twice; the two style stores are added to that. A text of 262,144 characters alone
            // comes to 1 MB.
            const double bytes = 2.0 * entry->oldContents.toString().size() * 2 +
                                 static_cast<double>(entry->oldstyle.bytes() + entry->newStyle.bytes());
            state.counters["entry_MB"] = bytes / (1024 * 1024);
        }
        timer.restart();
        shown.window.uMgr->Undo();
        state.counters["undo_ms"] = elapsedMs(timer);
    }
    state.SetLabel("target move < 40 ms, undo < 40 ms");
}
BENCHMARK(moveSceneToNearTheEnd)->Iterations(3)->Unit(benchmark::kMillisecond);

void restoreStepModeFromTheFullScript(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FullScriptWindow shown;
        // Index 150 is the 151st step, from the middle of the 300. The reference points into the
        // cached list, so it outlives the window.
        const auto& step = storedSteps()[150];
        shown.field->FullContentMode = false;
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        shown.field->restoreStepMode(step.text, step.style, 1, 1);
        state.counters["switch_ms"] = elapsedMs(timer);
    }
}
BENCHMARK(restoreStepModeFromTheFullScript)->Iterations(3)->Unit(benchmark::kMillisecond);

void sceneHeadingAnimation(benchmark::State& state)
{
    // Written before the window is created, so the field has the preference from the start.
    App::instance().prefs().PutBoolean(QStringLiteral("SlugAnimation"), true);
    FullScriptWindow shown;
    const int scene = shown.field->scenes().getNextSceneStart(shown.stepStart(150));
    std::vector<double> ticks;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        shown.field->gotoScene(scene, 0);
        state.counters["goto_ms"] = elapsedMs(timer);
        state.counters["frames"] =
            static_cast<double>(shown.field->renderer().headingAnimation().sluglinePics.size());
        ticks.clear();
        // Each drawSlugLinePic call is one tick, called directly instead of waiting for a timer.
        // The loop ends only when a tick has emptied the picture list.
        while (!shown.field->renderer().headingAnimation().sluglinePics.isEmpty()) {
            timer.restart();
            shown.field->drawSlugLinePic();
            ticks.push_back(elapsedMs(timer));
        }
    }
    if (!ticks.empty()) {
        ticks.pop_back(); // the last tick ends the animation and redraws the field
        state.counters["tick_max_ms"] = *std::max_element(ticks.begin(), ticks.end());
    }
}
BENCHMARK(sceneHeadingAnimation)->Iterations(3)->Unit(benchmark::kMillisecond);

void rulerDragStep(benchmark::State& state)
{
    UndoWindow window;
    window.resize(1200, 916);
    auto* field = new CanvasField(&window);
    window.setCentralWidget(field);
    window.show();
    field->Multiline = true;
    field->Event_Open();
    // One unbroken run of 5,000 letters, with no space to wrap at. This benchmark uses a plain
    // field, not the full script.
    field->setText(QString(5000, QLatin1Char('w')), true);
    auto* ruler = new Ruler(&window);
    ruler->setGeometry(0, 0, 1200, Ruler::designedHeight);
    field->viewport().rulerLink().setRuler(ruler);
    ruler->Event_Open();
    ruler->renderRuler();
    int x = 100;
    for (auto _ : state) {
        // Moves the drag back and forth by one pixel, so no pass repeats the position of the one
        // before.
        x = x == 100 ? 101 : 100;
        ruler->drawDrag(x);
        ruler->updateCanvas(x - 1);
    }
}
BENCHMARK(rulerDragStep)->Unit(benchmark::kMillisecond);

} // namespace
