/*
 * Times what a user does while writing in a CanvasField: typed keys, the redraw after them,
 * clearing and undoing, a large insertion, and caret moves by word and page. A TypingWindow loads
 * its text and puts the caret in the middle, so edits have text on both sides.
 * selectAllClearAndUndo and insertFiftyThousand build a fresh window for each iteration while the
 * clock is paused; the others keep one window throughout.
 */
#include "ScriptFixture.h"

#include "editor/CanvasField.h"
#include "undo/UndoWindow.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using ScriptFixture::percentile;

// The fixture window with the fixture script of that many pages, or the given text, and the caret in the
// middle.
struct TypingWindow : ScriptFixture::FieldWindow
{
    explicit TypingWindow(int pages = 150)
    {
        const ScriptFixture::Script& loaded = ScriptFixture::script(pages);
        field->Event_Open();
        field->setTextAndStyle(loaded.text, loaded.style);
        caretToTheMiddle();
    }

    explicit TypingWindow(const QString& text)
    {
        field->Event_Open();
        field->setText(text, true);
        caretToTheMiddle();
    }

    // Has to come after the text is set, as the position is half the current length, rounded down.
    void caretToTheMiddle() { field->updateCharPos(field->textLength() / 2, false); }
};

// 2,000 keys through the key event: letters, a space now and then, and Backspaces.
void typedKeys(benchmark::State& state)
{
    TypingWindow shown(static_cast<int>(state.range(0)));
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (int k = 0; k < 2000; ++k) {
            // Backspace is tested first: k = 3 is a space, k = 4 a Backspace, and k = 24, which
            // meets both conditions, a Backspace. The 2,000 keys hold 400 Backspaces, so the text
            // grows.
            const QString key = k % 5 == 4   ? QString(QChar(8))
                                : k % 7 == 3 ? QStringLiteral(" ")
                                             : QStringLiteral("e");
            QElapsedTimer timer;
            timer.start();
            shown.field->input().Event_KeyDown(key);
            milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
    state.SetLabel("target < 0.3 ms (p99 < 2 ms)");
}
BENCHMARK(typedKeys)->Arg(15)->Arg(150)->Iterations(1)->Unit(benchmark::kMillisecond);

void typingTimerRedraw(benchmark::State& state)
{
    TypingWindow shown;
    // Typed once before the loop, so the redraws follow an edit but the key itself is not timed.
    shown.field->input().Event_KeyDown(QStringLiteral("e"));
    for (auto _ : state)
        shown.field->updatePic(true);
}
BENCHMARK(typingTimerRedraw)->Unit(benchmark::kMillisecond);

void selectAllClearAndUndo(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        TypingWindow shown;
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        shown.field->caret().SelectAll();
        shown.field->editing().Clear();
        state.counters["clear_ms"] = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        shown.window.uMgr->Undo();
        state.counters["undo_ms"] = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
}
BENCHMARK(selectAllClearAndUndo)->Iterations(3)->Unit(benchmark::kMillisecond);

void insertFiftyThousand(benchmark::State& state)
{
    QStringList paragraphs;
    for (int k = 0; k < 1000; ++k)
        paragraphs << QString(49, QLatin1Char('w'));
    // 1,000 paragraphs of 49 characters and the 999 breaks between them make 49,999 characters.
    const QString inserted = paragraphs.join(QChar(13));
    for (auto _ : state) {
        state.PauseTiming();
        TypingWindow shown;
        state.ResumeTiming();
        shown.field->Insert(inserted, QString(), false);
    }
}
BENCHMARK(insertFiftyThousand)->Iterations(3)->Unit(benchmark::kMillisecond);

void wordMovesOverALongParagraph(benchmark::State& state)
{
    QString words;
    // Six characters a turn, so the loop stops at 100,002, all in one paragraph as no break is
    // added.
    while (words.size() < 100000)
        words += QStringLiteral("wordy ");
    TypingWindow shown(words);
    for (auto _ : state) {
        shown.field->updateCharPos(50000, false);
        shown.field->input().ControlArrows(QString(QChar(28)));
        shown.field->input().ControlArrows(QString(QChar(31)));
    }
}
BENCHMARK(wordMovesOverALongParagraph)->Unit(benchmark::kMillisecond);

void caretOnALongLine(benchmark::State& state)
{
    TypingWindow shown(QString(2000, QLatin1Char('m')));
    shown.field->renderer().textOnline.insert(1, shown.field->Text());
    shown.field->currentline = 1;
    shown.field->charPos = 1990;
    for (auto _ : state)
        shown.field->caret().setCaret();
}
BENCHMARK(caretOnALongLine)->Unit(benchmark::kMicrosecond);

void pageDown(benchmark::State& state)
{
    TypingWindow shown;
    shown.field->updateCharPos(1, false);
    for (auto _ : state) {
        shown.field->caret().PageDown();
        // Once the last line is reached the caret goes back to the start, untimed, so later passes
        // still have pages to move over.
        if (shown.field->lastline >= shown.field->lines) {
            state.PauseTiming();
            shown.field->updateCharPos(1, false);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(pageDown)->Unit(benchmark::kMillisecond);

} // namespace
