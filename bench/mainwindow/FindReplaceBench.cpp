/*
 * Times a search through the project, a Replace All with its undo measured separately, and a word
 * count of the long script. The first two work in a window that ScriptMain sets up and releases;
 * the word count needs only the text. The search code reads its field from static members of
 * Methods, so the loops set these before each call.
 */
#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/ImplicitInstance.h"
#include "platform/WordCounter.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

namespace {

// The main window holding the 300-step outline on its script page, every message answered at once.
class ScriptMain
{
public:
    ScriptMain()
    {
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        // The runner captures this, so it must not outlive the object: the destructor clears it,
        // and a copy or move of ScriptMain would leave it pointing at the wrong one.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            lastReport = box.ExplanationText->text();
            box.Button1->click();
        });
        Methods::Controls = true;
        OutlineWindow& window = OutlineWindow::instance();
        window.resize(1000, 800);
        window.show();
        OutlineFixture::fill(window, OutlineFixture::longOutline());
        window.TabsPanel->setCurrentIndex(1);
    }
    ~ScriptMain()
    {
        MsgWindow::setModalRunner({});
        ImplicitInstance<OutlineWindow>::release();
    }
    OutlineWindow& operator*() const { return OutlineWindow::instance(); }

    // Text of the latest message only, as each new one overwrites it.
    QString lastReport;
};

void FindNextWithoutAHit(benchmark::State& state)
{
    ScriptMain main;
    OutlineWindow& window = *main;
    for (auto _ : state) {
        // Set again every round, so that each Find begins as a new search from index 0 and not
        // from the state the previous one left.
        Methods::SearchField = window.scriptPage().ScriptField;
        Methods::SearchStartIndex = 0;
        Methods::NewSearch = true;
        Methods::FoundWord = false;
        window.projectFind().Find(QStringLiteral("zebrafish"), true, false);
    }
}
BENCHMARK(FindNextWithoutAHit)->Unit(benchmark::kMillisecond)->Iterations(20);

// Replace All over every script, the fields reloaded, then its Undo, timed apart.
void ReplaceAllThenUndo(benchmark::State& state)
{
    ScriptMain main;
    OutlineWindow& window = *main;
    double undoMs = 0;
    for (auto _ : state) {
        Methods::SearchField = window.scriptPage().ScriptField;
        window.projectFind().ReplaceAll(QStringLiteral("th"), QStringLiteral("tj"), false, false,
                                        QStringLiteral("Find"));
        // The benchmark's clock stops here, and undoTimer measures the undo instead. The undo is
        // also what puts the text back: without it, the next round would look for "th" in scripts
        // where it had already become "tj".
        state.PauseTiming();
        QElapsedTimer undoTimer;
        undoTimer.start();
        window.uMgr->Undo();
        // Nanoseconds to milliseconds: 2,500,000 ns adds 2.5.
        undoMs += double(undoTimer.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
    }
    // The mean over the rounds: 50 ms of undo in 10 iterations gives 5.
    state.counters["undo_ms"] = undoMs / double(state.iterations());
    state.SetLabel(main.lastReport.toStdString());
}
BENCHMARK(ReplaceAllThenUndo)->Unit(benchmark::kMillisecond)->Iterations(10);

void CountWordsOfTheLongScript(benchmark::State& state)
{
    // Converted to UTF-8 once, outside the loop, so the conversion is not part of the count's
    // time.
    const QByteArray text = ScriptFixture::longScript().text.toUtf8();
    int words = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(words = WordCounter::CountWords(text));
    state.counters["words"] = words;
}
BENCHMARK(CountWordsOfTheLongScript)->Unit(benchmark::kMillisecond);

} // namespace
