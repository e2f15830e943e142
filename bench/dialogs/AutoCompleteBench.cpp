/*
 * Times the auto-complete dialog over long lists: opening it, pressing OK, running one list
 * command and typing a key, and apart from the dialog the two costs of loading a list. fillLists
 * writes the six global lists in CanvasFieldGlobals, and it runs before openDialog in each
 * benchmark that uses the dialog. openDialog and closeDialog form a pair around each use. The
 * counters come from a clock of their own, beside the framework's timing.
 */
#include "app/MethodsWindows.h"
#include "dialogs/DialogBench.h"
#include "dialogs/autocomplete/ACWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Graphics.h"
#include "platform/ImplicitInstance.h"
#include "platform/Listbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// Six lists of entries of 20 to 60 letters.
void fillLists(int entries)
{
    using namespace CanvasFieldGlobals;
    // The fixed seed produces the same entries on every call, so runs can be compared. The upper
    // bound of bounded is exclusive, hence 61 for lengths up to 60.
    QRandomGenerator random(47);
    for (QStringList* list :
         {&ACCharacters, &ACExtensions, &ACIntros, &ACLocations, &ACTimes, &ACTransitions}) {
        list->clear();
        for (int i = 0; i < entries; ++i) {
            // The characters start uninitialized, which is sound only because the loop below
            // writes each one before the entry is used.
            QString entry(int(random.bounded(20, 61)), Qt::Uninitialized);
            for (QChar& c : entry)
                c = QChar('A' + int(random.bounded(26)));
            list->append(entry);
        }
    }
}

ACWindow& openDialog()
{
    OutlineFixture::mainWindow();
    DialogBench::installLayers();
    return ACWindow::instance();
}

void closeDialog(ACWindow& dialog)
{
    // Events left over from ending the window are handled here, outside the timed span, instead of
    // during the next opening.
    dialog.endWindow();
    QApplication::processEvents();
}

void BM_Open(benchmark::State& state)
{
    // The argument is the length of one list, so 500 means 3,000 entries in all and 10,000 means
    // 60,000.
    fillLists(int(state.range(0)));
    Timings timings;
    DialogBench::timeOpen(state, timings, openDialog, closeDialog);
    state.counters["median_ms"] = timings.quantile(0.5);
}
BENCHMARK(BM_Open)->Arg(500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OkWithTenThousand(benchmark::State& state)
{
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        // Refilled on each pass so that OK meets identical lists whatever the previous OK left in
        // the globals.
        fillLists(10000);
        ACWindow& dialog = openDialog();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        dialog.OKButton_Action();
        timings.add(clock);
        state.PauseTiming();
        closeDialog(dialog);
        state.ResumeTiming();
    }
    state.counters["median_ms"] = timings.quantile(0.5);
}
BENCHMARK(BM_OkWithTenThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

// A command on the 10,000-row Characters list: 0 Alphabetize, 1 Clear All, 2 Delete.
void BM_Command(benchmark::State& state)
{
    fillLists(10000);
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        ACWindow& dialog = openDialog();
        // A row in the middle, so that Delete has thousands of rows on either side of the one it
        // acts on.
        dialog.CharacterList->setListIndex(5000);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        switch (state.range(0)) {
        case 0:
            dialog.AlphaButton_Action();
            break;
        case 1:
            dialog.ClearButton_Action();
            break;
        default:
            dialog.DeleteButton_Action();
        }
        timings.add(clock);
        state.PauseTiming();
        closeDialog(dialog);
        state.ResumeTiming();
    }
    state.counters["median_ms"] = timings.quantile(0.5);
}
BENCHMARK(BM_Command)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

// A letter typed into the entry field over a 10,000-row list, up to the row's repaint.
void BM_TypeKey(benchmark::State& state)
{
    fillLists(10000);
    ACWindow& dialog = openDialog();
    dialog.show();
    // Lets the first layout and painting finish before any key is timed.
    QApplication::processEvents();
    Listbox& list = *dialog.CharacterList;
    list.setListIndex(9000);
    // The row has to be in view, or its rectangle would lie outside the viewport and the repaint
    // below would draw nothing.
    list.scrollToItem(list.topLevelItem(9000));
    CanvasField& field = *dialog.CharacterField;
    Timings timings;
    int typed = 0;
    for (auto _ : state) {
        // The field is emptied before keys 40, 80 and so on, so the text does not keep growing
        // through the 400 iterations and slow the later samples.
        if (++typed % 40 == 0) {
            state.PauseTiming();
            field.setText(QString(), false);
            state.ResumeTiming();
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QElapsedTimer clock;
        clock.start();
        QApplication::sendEvent(&field, &press);
        // repaint paints at once, where update would only queue the painting and leave it out of
        // the measured time.
        list.viewport()->repaint(list.visualItemRect(list.topLevelItem(9000)));
        timings.add(clock);
    }
    state.counters["median_ms"] = timings.quantile(0.5);
    state.counters["p99_ms"] = timings.quantile(0.99);
    closeDialog(dialog);
}
BENCHMARK(BM_TypeKey)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace

namespace {

// The two halves of loading one 10,000-entry list: appending the rows and measuring their texts.
void BM_LoadParts(benchmark::State& state)
{
    fillLists(10000);
    const QStringList& entries = CanvasFieldGlobals::ACCharacters;
    for (auto _ : state) {
        if (state.range(0) == 0) {
            // The list lives inside the pass, so its destruction is timed along with the
            // appending.
            Listbox list;
            list.AddRows(entries);
            benchmark::DoNotOptimize(list.ListCount());
        } else {
            // One pixel is enough, because the surface only gives Graphics something to measure
            // with and nothing is drawn on it.
            QImage surface(1, 1, QImage::Format_RGB32);
            Graphics measure(surface);
            double widest = 0;
            for (const QString& entry : entries)
                widest = std::max(widest, measure.StringWidth(entry));
            benchmark::DoNotOptimize(widest);
        }
    }
}
BENCHMARK(BM_LoadParts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
