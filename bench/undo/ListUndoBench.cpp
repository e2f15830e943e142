#include "undo/UndoWindow.h"
#include "undo/UndoableListbox.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int stepColumns = 12;

// An outline of the given number of steps, each text column holding textBytes characters.
struct Outline
{
    Outline(int steps, int textBytes)
    {
        list = new UndoableListbox(&window, stepColumns);
        list->setObjectName(QStringLiteral("OutlineList"));
        window.setCentralWidget(list);
        const QString text(textBytes, u'x');
        for (int step = 0; step < steps; ++step) {
            QStringList cells;
            cells << QString::number(step + 1) + u'.';
            for (int column = 1; column < stepColumns; ++column)
                cells << (column <= 4 ? text : QStringLiteral("3"));
            list->AddRow(cells);
        }
    }

    UndoWindow window;
    UndoableListbox* list = nullptr;
};

// "Replace All" over 1,000 steps of 10 KB each: the record, its Undo and its Redo.
void replaceAllRecord(benchmark::State& state)
{
    Outline outline(1000, 10 * 1024);
    for (auto _ : state) {
        outline.list->uModifyColumns({1, 2, 3, 4}, QStringLiteral("Replace All"));
        outline.window.uMgr->resizeUndo(1);
    }
}
BENCHMARK(replaceAllRecord)->Unit(benchmark::kMillisecond);

void undoAndRedo(benchmark::State& state, Outline& outline)
{
    for (auto _ : state) {
        outline.window.uMgr->Undo();
        outline.window.uMgr->Redo();
    }
}

void replaceAllUndoRedo(benchmark::State& state)
{
    Outline outline(1000, 10 * 1024);
    outline.list->uModifyColumns({1, 2, 3, 4}, QStringLiteral("Replace All"));
    undoAndRedo(state, outline);
}
BENCHMARK(replaceAllUndoRedo)->Unit(benchmark::kMillisecond);

// A list replay on 2,000 rows, undone and redone: "Reset All Factors" (one column), a step deletion.
void columnReplay2000Rows(benchmark::State& state)
{
    Outline outline(2000, 20);
    outline.list->uModifyColumn(11, QStringLiteral("Reset All Factors"));
    undoAndRedo(state, outline);
}
BENCHMARK(columnReplay2000Rows)->Unit(benchmark::kMillisecond);

void removeReplay2000Rows(benchmark::State& state)
{
    Outline outline(2000, 20);
    outline.list->uRemoveRow(1000, QStringLiteral("Delete Step"));
    undoAndRedo(state, outline);
}
BENCHMARK(removeReplay2000Rows)->Unit(benchmark::kMillisecond);

} // namespace
