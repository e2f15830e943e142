#pragma once

#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"
#include "program/ProgramLayers.h"
#include "undo/UndoableListbox.h"

#include <QApplication>

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// What the dialogs' benchmarks share: their timings and the main window they open over.

// The wall-clock times of a benchmark's runs, read back as quantiles.
struct Timings
{
    std::vector<double> ms;

    void add(const QElapsedTimer& clock) { ms.push_back(double(clock.nsecsElapsed()) / 1e6); }
    double quantile(double q)
    {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * double(ms.size())))];
    }
    void report(benchmark::State& state)
    {
        state.counters["median_ms"] = quantile(0.5);
        state.counters["p95_ms"] = quantile(0.95);
    }
};

namespace DialogBench {

// The layers above the main window, put together as the program does.
inline void installLayers()
{
    ProgramLayers::install();
}

// The main window holding the 300-step outline of the 150-page script and no characters or story tasks,
// whatever rows before left in it; dialogs show without blocking and message boxes close at once.
inline OutlineWindow& outlineWindow()
{
    OutlineWindow& window = OutlineFixture::mainWindow();
    Methods::Controls = true;
    static bool filled = false;
    if (!std::exchange(filled, true)) {
        OutlineFixture::fill(window, OutlineFixture::longOutline());
        Methods::setModalShow([](QWidget& shown) { shown.show(); });
        MsgWindow::setModalRunner([](MsgWindow& box) { box.hide(); });
    }
    const FlagGuard building(Methods::ProcessingData, true);
    for (UndoableListbox* list : {window.characterPanel().CharacterList, window.STList})
        if (list->ListCount() > 0)
            list->DeleteAllRows();
    return window;
}

// Destroys the dialog, if one is open, and lets the main window catch up.
template <class Window> void release()
{
    if (ImplicitInstance<Window>::exists())
        ImplicitInstance<Window>::release();
    QApplication::processEvents();
}

// Times opening the dialog alone, run after run: `open` opens one and `close` ends it untimed.
template <typename Open, typename Close>
void timeOpen(benchmark::State& state, Timings& timings, Open&& open, Close&& close)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        auto& dialog = open();
        timings.add(clock);
        state.PauseTiming();
        close(dialog);
        state.ResumeTiming();
    }
}

// Times the dialog's OK alone, run after run: `open` makes and readies a dialog for each run, and the
// dialog is destroyed after it.
template <class Window, typename Open> void timeOk(benchmark::State& state, Timings& timings, Open&& open)
{
    for (auto _ : state) {
        state.PauseTiming();
        Window& dialog = open();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        dialog.OKButton_Action();
        timings.add(clock);
        state.PauseTiming();
        release<Window>();
        state.ResumeTiming();
    }
}

} // namespace DialogBench
