/*
 * Times paragraph-element work in a CanvasField: keys that make or change elements, element
 * changes over a whole script, re-applied formats and the element info. The key benchmarks load a
 * ScriptWindow and hand it to timeKeys, which times single keys and reports percentiles as
 * counters. The two select-all benchmarks let the library time the call and undo it while the
 * clock is paused, so the next iteration meets the same text. The App's window host and the
 * KeyboardState are shared by the whole process, so a benchmark that sets one clears it before it
 * ends.
 */
#include "ScriptFixture.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/PrefContainer.h"
#include "app/StatusBarTarget.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/Listbox.h"
#include "undo/UndoStack.h"
#include "undo/UndoWindow.h"

#include <QElapsedTimer>
#include <QMainWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

using ScriptFixture::longScript;
using ScriptFixture::percentile;

class QuietStatusBar : public StatusBarTarget
{
public:
    void reset() override {}
    void setValue(int) override {}
    int Value() const override { return 0; }
    void setMaximum(int) override {}
    void setLabel(const QString&, int) override {}
    void addSection(const QString&, int, int, bool, bool, bool, const QString&, bool, const QString&,
                    const QString&) override
    {}
    void resetSections(bool) override {}
    void setProgressActive(bool) override {}
    int Width() const override { return 600; }
    int Height() const override { return 22; }
    void setPic(std::shared_ptr<Picture>) override {}
    void drawPic() override {}
};

// The main window as far as re-applied element formats need it: the step rows.
class StepRowsWindow : public MainWindowHost
{
public:
    // Members are built in declaration order, shell before steps, so the Listbox gets a window
    // that already exists; keep shell declared above steps.
    StepRowsWindow() : steps(new Listbox(&shell, 12)) {}

    QMainWindow& window() override { return shell; }
    bool exists() const override { return true; }
    FolderItem document() const override { return {}; }
    void startUpThread() override {}
    void runGlitchTimer(const QString&) override {}
    void OpenFile(const QString&, const QString&) override {}
    void SaveData() override {}
    void keepUnsavedWork() override {}
    void updateToolbarsFromTitle() override {}
    void focusTitleForNewProject() override {}
    void checkUpdate() override {}
    void showLayoutWindow() override {}
    StatusBarTarget& statusBar() override { return bar; }
    int visiblePage() const override { return 1; }
    int listPanel() const override { return 0; }
    // All six list accessors return the same Listbox, so the rows a benchmark adds to steps are
    // found whichever list is asked for.
    Listbox& outlineList() override { return *steps; }
    Listbox& sceneList() override { return *steps; }
    Listbox& referenceList() override { return *steps; }
    Listbox& characterList() override { return *steps; }
    Listbox& libraryList() override { return *steps; }
    Listbox& storyTaskList() override { return *steps; }
    bool scriptFullContentMode() const override { return false; }
    bool scriptFormat() const override { return true; }
    int scriptStepAtCaret() const override { return 1; }
    QString scriptPageInfo() const override { return {}; }
    QString scriptElementInfo() const override { return {}; }
    bool refSceneScriptFormat() const override { return false; }
    QString refScenePageInfo() const override { return {}; }
    QString titlePagePageInfo() const override { return {}; }
    bool isolateFactor() const override { return false; }
    QString refTitle() const override { return {}; }
    QString pvSection(int) const override { return {}; }
    std::optional<FocusedFieldState> focusedField() const override { return std::nullopt; }

    QMainWindow shell;
    Listbox* steps;
    QuietStatusBar bar;
};

// The script of that many pages (150 unless told) in full-script mode, one step per scene, in an undo
// window of 800 x 1000; with noScript the field is left empty.
struct ScriptWindow : ScriptFixture::FieldWindow
{
    static constexpr int noScript = 0;

    explicit ScriptWindow(int pages = 150)
    {
        field->PageView = field->PrintWrap = true;
        field->Event_Open();
        if (pages != noScript) {
            const ScriptFixture::Script& loaded = ScriptFixture::script(pages);
            field->FullContentMode = true;
            field->setTextAndStyle(loaded.fullText, loaded.fullStyle);
            // Numbers the steps of the text in the field, so it has to follow setTextAndStyle.
            ScriptFixture::numberSteps(*field);
        }
    }

    int paragraphEnd(int element, int nth) const
    {
        return ScriptFixture::paragraphEndFromMiddle(*field, element, nth);
    }
};

// Times one key per sample; prepare places the caret (untimed).
void timeKeys(benchmark::State& state, ScriptWindow& shown, const QString& key, int samples,
              const std::function<void(int)>& prepare)
{
    std::vector<double> milliseconds;
    for (auto _ : state) {
        // Cleared per iteration, so the counters describe the last one; the key benchmarks
        // register Iterations(1) and take their repeats from samples.
        milliseconds.clear();
        for (int k = 0; k < samples; ++k) {
            // Outside the QElapsedTimer but inside the library's own clock, so the reported time
            // is the whole run of samples with its preparation; the cost of one key is in the
            // counters.
            prepare(k);
            QElapsedTimer timer;
            timer.start();
            shown.field->input().Event_KeyDown(key);
            milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
            CanvasFieldGlobals::ACOff();
        }
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
}

void returnAfterCharacter(benchmark::State& state)
{
    ScriptWindow shown(static_cast<int>(state.range(0)));
    // Nothing is undone between samples: k asks for another Character paragraph while the results
    // of the earlier Returns stay in the script.
    timeKeys(state, shown, QStringLiteral("\r"), 200,
             [&](int k) { shown.field->updateCharPos(shown.paragraphEnd(3, k), false); });
    state.SetLabel("target < 1 ms (p99 < 2 ms)");
}
BENCHMARK(returnAfterCharacter)->Arg(15)->Arg(150)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

void tabOnEmptyParagraph(benchmark::State& state)
{
    ScriptWindow shown(static_cast<int>(state.range(0)));
    shown.field->updateCharPos(shown.paragraphEnd(2, 0), false);
    shown.field->input().Event_KeyDown(QStringLiteral("\r")); // an empty Action paragraph after an Action
    shown.field->input().Event_KeyDown(QStringLiteral("\r"));
    // The caret is placed once, above, so prepare does nothing and each Tab acts on what the one
    // before it left.
    timeKeys(state, shown, QStringLiteral("\t"), 200, [](int) {});
    state.SetLabel("target < 1 ms");
}
BENCHMARK(tabOnEmptyParagraph)->Arg(15)->Arg(150)->Iterations(1)->Unit(benchmark::kMillisecond);

void ctrlDigit(benchmark::State& state)
{
    ScriptWindow shown(static_cast<int>(state.range(0)));
    // Event_KeyDown is given just the key's text, so Control has to be set in the shared
    // KeyboardState.
    KeyboardState::instance().setModifiers(Qt::ControlModifier);
    // Each key turns a fresh Action into a Character: the one before is undone, so a short script does not
    // run out of Actions.
    timeKeys(state, shown, QStringLiteral("3"), 200, [&](int k) {
        if (k > 0)
            shown.window.uMgr->Undo();
        // Puts the caret three positions short of the paragraph's end: an end at 500 gives 497.
        shown.field->updateCharPos(shown.paragraphEnd(2, k) - 3, false);
    });
    // Without this, benchmarks run later in the process would get their keys with Control held.
    KeyboardState::instance().clear();
    state.SetLabel("target < 1 ms (p99 < 2 ms)");
}
BENCHMARK(ctrlDigit)->Arg(15)->Arg(150)->Iterations(1)->Unit(benchmark::kMillisecond);

void setElementOverSelectAll(benchmark::State& state)
{
    ScriptWindow shown;
    for (auto _ : state) {
        state.PauseTiming();
        shown.field->setSelection(1, shown.field->textLength(), false);
        state.ResumeTiming();
        shown.field->setElement(3);
        state.PauseTiming();
        // Brings the old elements back, untimed, so that all three iterations change the same
        // script.
        shown.window.uMgr->Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(setElementOverSelectAll)->Iterations(3)->Unit(benchmark::kMillisecond);

void addParentheticalOverSelectAll(benchmark::State& state)
{
    ScriptWindow shown;
    double undoMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.field->setSelection(1, shown.field->textLength(), false);
        state.ResumeTiming();
        // Takes an end position where setSelection takes a length: for 1,000 characters this call
        // gets 1 and 1,001, the other 1 and 1,000.
        shown.field->formatting().elements().addParenthetical(1, shown.field->textLength() + 1);
        state.PauseTiming();
        QElapsedTimer timer;
        timer.start();
        shown.window.uMgr->Undo();
        // Keeps the slowest Undo of the run, measured by hand because the library's clock is
        // paused.
        undoMs = std::max(undoMs, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        state.ResumeTiming();
    }
    state.counters["undo_ms"] = undoMs;
}
BENCHMARK(addParentheticalOverSelectAll)->Iterations(3)->Unit(benchmark::kMillisecond);

// Re-applied element formats over every step row: with no row selected the rewrite alone, with one
// selected the whole call in step mode; and the undo of each.
void updateElements(benchmark::State& state)
{
    const bool stepMode = state.range(0) == 1;
    auto host = std::make_unique<StepRowsWindow>();
    // Taken before the move: ownership goes to the App but the object stays at its address, so
    // rows remains usable until the host is replaced.
    StepRowsWindow& rows = *host;
    App::instance().setMainWindowHost(std::move(host));
    const ScriptFixture::Script& script = longScript();
    // The step's text goes in the seventh column and its style in the eighth; both lists are read
    // with the same k, so there must be a style for each text.
    for (qsizetype k = 0; k < script.stepTexts.size(); ++k)
        rows.steps->AddRow({QString(), QString(), QString(), QString(), QString(), QString(),
                            script.stepTexts[k], script.stepStyles[k]});
    ScriptWindow shown(ScriptWindow::noScript);
    if (stepMode) {
        // The field must show the selected row, so index 7 serves for the row, the text and the
        // style; the script needs at least eight steps.
        rows.steps->setListIndex(7);
        shown.field->setTextAndStyle(script.stepTexts[7], script.stepStyles[7]);
    }
    double undoMs = 0;
    for (auto _ : state) {
        // Alternate two Dialogue margins so that every call rewrites the Dialogue paragraphs.
        state.PauseTiming();
        // A margin of "2.50" becomes "2.75", and any other text, "2.75" included, becomes "2.50".
        const QString margin = shown.field->getElementLM(5) == QLatin1String("2.50") ? "2.75" : "2.50";
        // The prefs get the margin still in force, then elementDict the new one, so the two differ
        // when updateElements runs.
        App::instance().prefs().PutString(QStringLiteral("DialogueLM"), shown.field->getElementLM(5));
        shown.field->elementDict.setValue(QStringLiteral("DialogueLM"), margin);
        state.ResumeTiming();
        shown.field->updateElements();
        state.PauseTiming();
        QElapsedTimer timer;
        timer.start();
        shown.window.uMgr->Undo();
        undoMs = std::max(undoMs, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        // Puts the rewrite back, so the paragraphs match the margin in elementDict when the next
        // iteration switches it.
        shown.window.uMgr->Redo();
        state.ResumeTiming();
    }
    state.counters["undo_ms"] = undoMs;
    state.counters["steps"] = static_cast<double>(script.stepTexts.size());
    App::instance().setMainWindowHost(nullptr);
}
BENCHMARK(updateElements)->Arg(0)->Arg(1)->Iterations(5)->Unit(benchmark::kMillisecond);

void elementInfoAtTheEndOfALongParagraph(benchmark::State& state)
{
    ScriptWindow shown(ScriptWindow::noScript);
    shown.field->setText(QString(20000, QLatin1Char('a')), true);
    // 20,001 is the caret position after the last of the 20,000 characters, so the whole paragraph
    // lies before it.
    shown.field->updateCharPos(20001, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(shown.field->getElementInfo());
}
BENCHMARK(elementInfoAtTheEndOfALongParagraph)->Unit(benchmark::kMicrosecond);

} // namespace
