#include "OutlineFixture.h"

#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/typingTimer.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/UpperLayers.h"
#include "mainwindow/script/SceneListPanel.h"
#include "platform/GuiThread.h"
#include "platform/ImplicitInstance.h"
#include "platform/WindowTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

// Keys pressed in the script field of the real main window, as a writer presses them: a key event to the
// focused field, then every event it posted until none is left, so the field's, the status bar's and the
// ruler's painting is in each key's time. The script is the outline fixture of the row's pages, step by
// step (the first step in the field) or in the full script. For instruction counts, run one row under
// callgrind with --collect-atstart=no --toggle-collect='*timedKey*': only the timed keys are counted, and
// the calls of timedKey give the count of keys.
//
// A writer's keys come faster than the window's timers, which wait for a pause (the scene list is rebuilt
// 75 ms after the last key): the keys deliver their posted events and leave the timers be, so no timer's
// work lands among them however slowly they run, under callgrind as in a Release build. What the pause
// after the keys does has a row of its own, sceneListAfterAPause (--toggle-collect='*timedPause*').

namespace {

enum class View
{
    stepByStep,
    fullScript,
};

// Whether the window's fields take the preferences as the start-up gives them (live spelling on, the
// script's page margins and smart page breaks), or keep the plain fields of the rows that time the keys
// alone.
enum class Prefs
{
    plainFields,
    asTheStartUp,
};

// The main window as main() makes it, holding the outline on the script page with the field focused.
struct KeysWindow
{
    KeysWindow(int pages, View view, Prefs prefs = Prefs::plainFields) : window(OutlineFixture::mainWindow())
    {
        Methods::Controls = true;
        // The start-up keeps the size the window was built with (a fresh preferences file stores no
        // other): a field narrower than its page, with the scroll bars a writer's keys repaint.
        if (prefs == Prefs::plainFields)
            window.resize(1000, 800);
        window.show();
        if (prefs == Prefs::asTheStartUp)
            takeTheStartUpFieldSettings();
        OutlineFixture::fill(window, OutlineFixture::outline(pages));
        window.TabsPanel->setCurrentIndex(1);
        window.setFieldsData(true, true);
        CanvasField& field = *window.scriptPage().ScriptField;
        if (view == View::fullScript) {
            field.FullContentMode = true;
            window.scriptPage().setScriptMode(true, true, true, false, true, false, 1);
        }
        field.setFocus();
        settle();
        // The end of an action paragraph: the keys write prose, where no name is completed.
        field.updateCharPos(ScriptFixture::paragraphEndFromMiddle(field, ElementTable::Action, 0), false);
        settle();
        waitOutThePause();
    }
    ~KeysWindow() { ImplicitInstance<OutlineWindow>::release(); }

    // The start-up's own steps for the fields, before any project is opened: without them the script
    // field keeps the margins and page breaks it was built with and paginates the script otherwise.
    void takeTheStartUpFieldSettings() const
    {
        window.setFieldPrefs();
        window.upperLayers().projectFile().setScriptField();
    }

    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    CanvasField& field() const { return *window.scriptPage().ScriptField; }

    // Whether the scene list still has a rebuild to begin or to finish.
    bool sceneListPending() const
    {
        const SceneListPanel& panel = window.scriptPage().sceneListPanel();
        return panel.SceneListTimer->isActive() || panel.SceneListThread->isRunning();
    }

    // Whether the field's typing timer still owes the keys a tick: its deferred render, or the wrap and
    // spelling it finishes.
    bool typingTimerPending() const
    {
        const typingTimer* timer = field().myTypingTimer;
        return timer && timer->Mode() != 0 && !timer->resting();
    }

    // The event loop, sleeping between its events, until the work the keys left to the window's timers is
    // done: the typing timer rests and no rebuild of the scene list is asked for or under way. Answers
    // whether the scene list was rebuilt.
    bool waitOutThePause() const
    {
        bool rebuilt = false;
        while (typingTimerPending() || sceneListPending()) {
            rebuilt = rebuilt || sceneListPending();
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        settle();
        return rebuilt;
    }

    OutlineWindow& window;
};

QString backspace()
{
    return QString(QChar(8));
}

// The processor time this thread has spent, in milliseconds: a pause's work without its sleep.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// One key pressed and released on the field, and the events it posted (its painting among them) delivered
// until none is left. Timers are left to the pause after the keys.
void press(QWidget& receiver, const QString& key)
{
    const Qt::Key code = key == backspace()          ? Qt::Key_Backspace
                         : key == QChar(13)          ? Qt::Key_Return
                         : key == QLatin1String(" ") ? Qt::Key_Space
                                                     : Qt::Key(key.at(0).toUpper().unicode());
    QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier, key);
    QApplication::sendEvent(&receiver, &down);
    QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier, key);
    QApplication::sendEvent(&receiver, &up);
    QCoreApplication::sendPostedEvents();
}

// Out of line so that callgrind can count the timed keys alone.
[[gnu::noinline]] double timedKey(CanvasField& field, const QString& key)
{
    QElapsedTimer clock;
    clock.start();
    press(field, key);
    return ScriptFixture::elapsedMs(clock);
}

// A pause's processor time, and whether it rebuilt the scene list.
struct Pause
{
    double milliseconds = 0;
    bool rebuilt = false;
};

// Out of line so that callgrind can count the pauses alone.
[[gnu::noinline]] Pause timedPause(const KeysWindow& shown)
{
    const double start = threadCpuMs();
    const bool rebuilt = shown.waitOutThePause();
    return {threadCpuMs() - start, rebuilt};
}

// A row's keys in a cycle: the timed keys, and the untimed ones that keep the script as a writer's would
// be (a paragraph begun, a word typed back while deleting). An empty key is the next letter or space of a
// sentence.
struct CycleKey
{
    QString key;
    bool timed = true;
};
using KeyCycle = std::vector<CycleKey>;

void timeKeys(benchmark::State& state, View view, const KeyCycle& cycle)
{
    KeysWindow shown(static_cast<int>(state.range(0)), view);
    CanvasField& field = shown.field();
    std::vector<double> milliseconds;
    const QString sentence = QStringLiteral("the rain falls on the window light ");
    int typed = 0;
    for (auto _ : state) {
        milliseconds.clear();
        while (milliseconds.size() < 1000) {
            for (const CycleKey& next : cycle) {
                const QString key =
                    next.key.isEmpty() ? QString(sentence[typed++ % sentence.size()]) : next.key;
                if (next.timed)
                    milliseconds.push_back(timedKey(field, key));
                else
                    press(field, key);
            }
        }
    }
    state.counters["median_ms"] = ScriptFixture::percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = ScriptFixture::percentile(milliseconds, 0.99);
    state.counters["characters"] = field.textLength();
    state.SetLabel("target median < 0.3 ms, p99 < 1 ms");
}

// Letters and spaces typed at the end of a paragraph: a sentence that grows.
const KeyCycle typing{{QString()}};
// A new paragraph, a word typed into it.
const KeyCycle returns{{QString(QChar(13))}, {"t", false}, {"h", false}, {"e", false}};
// Backspaces going back through the script, joining paragraphs as they reach them; two letters typed back
// after every three, so the step in the field lasts the row.
const KeyCycle backspaces{{backspace()}, {backspace()}, {backspace()}, {"e", false}, {"e", false}};

void typedKeyStepByStep(benchmark::State& state)
{
    timeKeys(state, View::stepByStep, typing);
}
void returnStepByStep(benchmark::State& state)
{
    timeKeys(state, View::stepByStep, returns);
}
void backspaceStepByStep(benchmark::State& state)
{
    timeKeys(state, View::stepByStep, backspaces);
}
void typedKeyInTheFullScript(benchmark::State& state)
{
    timeKeys(state, View::fullScript, typing);
}
void returnInTheFullScript(benchmark::State& state)
{
    timeKeys(state, View::fullScript, returns);
}
void backspaceInTheFullScript(benchmark::State& state)
{
    timeKeys(state, View::fullScript, backspaces);
}

// The caret positions before the breaks that end the last line of a page, from the middle of the field on:
// a Return there carries the caret onto the next page.
std::vector<int> pageEndBreaks(const CanvasField& field, std::size_t count)
{
    std::vector<int> ends;
    for (int line = field.lines / 2; line + 1 < field.PageAtLine.size() && ends.size() < count; ++line) {
        const int last = field.nLines.value(line + 1) - 1;
        if (field.PageAtLine[line + 1] != field.PageAtLine[line] && last >= 1 &&
            field.charAt(last) == QChar(13))
            ends.push_back(last);
    }
    return ends;
}

// Of the page-end breaks from the middle of the field on, the first count where a Return does carry the
// caret onto the next page, each tried and taken back after the pause that lays out the rest of the
// script: with smart page breaks most pages end above their foot (the next speech kept whole, the
// continued lines), and a Return on such a page's last line stays on its page.
std::vector<int> breaksOntoTheNextPage(const KeysWindow& shown, std::size_t count)
{
    CanvasField& field = shown.field();
    std::vector<int> carrying;
    for (const int end : pageEndBreaks(field, 20 * count)) {
        if (carrying.size() == count)
            break;
        field.updateCharPos(end, false);
        const int page = field.PageAtLine.value(field.currentline);
        press(field, QString(QChar(13)));
        if (field.PageAtLine.value(field.currentline) != page)
            carrying.push_back(end);
        press(field, backspace());
        shown.waitOutThePause();
    }
    return carrying;
}

// The end of an action paragraph from the middle of the field on whose line stands five lines or more
// from its page's top and foot, where a key leaves the caret on its page: the first action end from the
// middle may close a page.
int midPageActionEnd(CanvasField& field)
{
    const int before = field.SelStart;
    for (int nth = 0; nth < 100; ++nth) {
        const int end = ScriptFixture::paragraphEndFromMiddle(field, ElementTable::Action, nth);
        field.updateCharPos(end, false);
        const int page = field.PageAtLine.value(field.currentline);
        if (field.PageAtLine.value(field.currentline - 5) == page &&
            field.PageAtLine.value(field.currentline + 5) == page)
            return end;
    }
    field.updateCharPos(before, false);
    return before;
}

// A Return at the end of a page's last line in the full script, each taken back by an untimed Backspace:
// only the Returns that carried the caret onto the next page count (onto_next_page of them). Under
// callgrind (--toggle-collect='*timedKey*') the count over the calls of timedKey gives a Return's.
void returnOntoTheNextPage(benchmark::State& state)
{
    KeysWindow shown(static_cast<int>(state.range(0)), View::fullScript);
    CanvasField& field = shown.field();
    const std::vector<int> ends = pageEndBreaks(field, 100);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (const int end : ends) {
            field.updateCharPos(end, false);
            shown.waitOutThePause();
            const int page = field.PageAtLine.value(field.currentline);
            const double ms = timedKey(field, QString(QChar(13)));
            if (field.PageAtLine.value(field.currentline) != page)
                milliseconds.push_back(ms);
            press(field, backspace());
        }
    }
    state.counters["median_ms"] = ScriptFixture::percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = ScriptFixture::percentile(milliseconds, 0.99);
    state.counters["onto_next_page"] = static_cast<double>(milliseconds.size());
    state.counters["returns"] = static_cast<double>(ends.size());
    state.SetLabel("target p99 < 1 ms");
}

// A new paragraph and a word typed into it in the full script, then the pause in which the window catches
// up: the scene list's rebuild and whatever else waited for it, in processor time (the pause's sleep left
// out). No heading changes; every scene after the new paragraph starts three characters further on. Under
// callgrind (--toggle-collect='*timedPause*') the count over the row's 20 pauses gives a pause's.
// The row's 20 pauses, each after the keys given for it (by its number), in processor time, and how many
// of them rebuilt the scene list.
void timePauses(benchmark::State& state, const KeysWindow& shown,
                const std::function<void(std::size_t)>& keys)
{
    std::vector<double> milliseconds;
    int rebuilds = 0;
    for (auto _ : state) {
        milliseconds.clear();
        while (milliseconds.size() < 20) {
            keys(milliseconds.size());
            const Pause pause = timedPause(shown);
            rebuilds += pause.rebuilt ? 1 : 0;
            milliseconds.push_back(pause.milliseconds);
        }
    }
    state.counters["median_ms"] = ScriptFixture::percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = ScriptFixture::percentile(milliseconds, 0.99);
    state.counters["rebuilds"] = rebuilds;
    state.counters["pages"] = shown.field().Pages;
}

void sceneListAfterAPause(benchmark::State& state)
{
    KeysWindow shown(static_cast<int>(state.range(0)), View::fullScript, Prefs::asTheStartUp);
    CanvasField& field = shown.field();
    timePauses(state, shown, [&](std::size_t) {
        for (const QString& key : {QString(QChar(13)), QStringLiteral("t"), QStringLiteral("h")})
            press(field, key);
    });
    state.SetLabel("no heading changed: target < 5 M instructions a pause at 600 pages");
}

// A real key goes to the widget that holds the keyboard focus in the window, not to a field picked by
// hand: the window and whatever its focus widget passes keys on to take their part.
void pressInTheWindow(const KeysWindow& shown, const QString& key)
{
    QWidget* focused = QApplication::focusWidget();
    press(focused ? *focused : *shown.window.focusWidget(), key);
}

// A letter typed at the end of a paragraph of the element in the full script and taken back by a
// Backspace, each through the window as a real key goes, then the pause in which the window catches up:
// the typing timer's deferred render and the scene list's rebuild the key asked for, in processor time. Under
// callgrind (--toggle-collect='*timedPause*') the count over the row's 20 pauses gives a pause's.
void timePausesAfterLetters(benchmark::State& state, int element)
{
    KeysWindow shown(static_cast<int>(state.range(0)), View::fullScript, Prefs::asTheStartUp);
    CanvasField& field = shown.field();
    field.updateCharPos(ScriptFixture::paragraphEndFromMiddle(field, element, 0), false);
    KeysWindow::settle();
    shown.waitOutThePause();
    timePauses(state, shown, [&](std::size_t pause) {
        pressInTheWindow(shown, pause % 2 == 0 ? QStringLiteral("x") : backspace());
    });
    state.SetLabel("target < 3 M instructions a pause at 600 pages");
}

// The heading's row of the scene list changes and the others stay.
void sceneListAfterAHeadingLetter(benchmark::State& state)
{
    timePausesAfterLetters(state, ElementTable::SceneHeading);
}

// No heading changes; every scene after the action paragraph starts a character further on, or back.
void sceneListAfterALetter(benchmark::State& state)
{
    timePausesAfterLetters(state, ElementTable::Action);
}

// A writer's key comes after a moment's thought, in which the window's timers and the rest of the desktop
// pass through the caches: 64 MB, twice the last-level cache of the machines the rows run on, touched a
// byte a cache line.
void coolTheCaches()
{
    static std::vector<unsigned char> elsewhere(std::size_t{64} << 20);
    constexpr std::size_t cacheLine = 64;
    for (std::size_t at = 0; at < elsewhere.size(); at += cacheLine)
        ++elsewhere[at];
    benchmark::ClobberMemory();
}

// Out of line so that callgrind can count the keys after a pause alone; in the thread's processor time,
// as a pause's work is, for a key whose time is mostly its cache misses.
[[gnu::noinline]] double timedKeyAfterAPause(CanvasField& field, const QString& key)
{
    const double start = threadCpuMs();
    press(field, key);
    return threadCpuMs() - start;
}

// The key at each of the caret positions in turn, each after the pause that followed the key before and
// the caches cooled, then taken back by the untimed key: a sample a position while there are fewer than a
// hundred positions. Only the keys the sample picks count.
void timeKeysAfterAPause(benchmark::State& state, const KeysWindow& shown, const std::vector<int>& positions,
                         const QString& key, const QString& takenBack,
                         const std::function<bool(int page)>& counts)
{
    CanvasField& field = shown.field();
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        for (std::size_t sample = 0; sample < std::max<std::size_t>(positions.size(), 100); ++sample) {
            field.updateCharPos(positions[sample % positions.size()], false);
            shown.waitOutThePause();
            coolTheCaches();
            const int page = field.PageAtLine.value(field.currentline);
            const double ms = timedKeyAfterAPause(field, key);
            if (counts(page))
                milliseconds.push_back(ms);
            shown.waitOutThePause();
            press(field, takenBack);
        }
    }
    state.counters["median_cpu_ms"] = ScriptFixture::percentile(milliseconds, 0.5);
    state.counters["p99_cpu_ms"] = ScriptFixture::percentile(milliseconds, 0.99);
    state.counters["keys"] = static_cast<double>(milliseconds.size());
    // The page count once the last key taken back is laid out to the end of the script.
    shown.waitOutThePause();
    state.counters["pages"] = field.Pages;
    state.SetLabel("target p99 < 1 ms of thread CPU at 600 pages");
}

// A Return at the end of an action paragraph in the middle of a page of the full script, counted when the
// caret stayed on its page.
void returnAfterAPause(benchmark::State& state)
{
    KeysWindow shown(static_cast<int>(state.range(0)), View::fullScript, Prefs::asTheStartUp);
    CanvasField& field = shown.field();
    timeKeysAfterAPause(state, shown, {midPageActionEnd(field)}, QString(QChar(13)), backspace(),
                        [&field](int page) { return field.PageAtLine.value(field.currentline) == page; });
}

// A Return at the end of a page's last line, counted when it carried the caret onto the next page.
void returnAfterAPauseOntoTheNextPage(benchmark::State& state)
{
    KeysWindow shown(static_cast<int>(state.range(0)), View::fullScript, Prefs::asTheStartUp);
    CanvasField& field = shown.field();
    timeKeysAfterAPause(state, shown, breaksOntoTheNextPage(shown, 20), QString(QChar(13)), backspace(),
                        [&field](int page) { return field.PageAtLine.value(field.currentline) != page; });
}

// A letter at the end of an action paragraph in the middle of a page of the full script.
void letterAfterAPause(benchmark::State& state)
{
    KeysWindow shown(static_cast<int>(state.range(0)), View::fullScript, Prefs::asTheStartUp);
    timeKeysAfterAPause(state, shown, {midPageActionEnd(shown.field())}, QStringLiteral("x"), backspace(),
                        [](int) { return true; });
}

// A letter typed untimed at the end of an action paragraph in the middle of a page of the full script, then
// taken back by a Backspace after the pause, the key a writer types about as often as a letter.
void backspaceAfterAPause(benchmark::State& state)
{
    KeysWindow shown(static_cast<int>(state.range(0)), View::fullScript, Prefs::asTheStartUp);
    CanvasField& field = shown.field();
    field.updateCharPos(midPageActionEnd(field), false);
    press(field, QStringLiteral("x"));
    shown.waitOutThePause();
    timeKeysAfterAPause(state, shown, {field.SelStart}, backspace(), QStringLiteral("x"),
                        [](int) { return true; });
}

// Out of line so that callgrind can count the idle seconds alone.
[[gnu::noinline]] double timedIdle(int seconds)
{
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const double start = threadCpuMs();
    loop.exec();
    return threadCpuMs() - start;
}

// The window left alone with the caret in the full script, after the pause that follows the keys, its
// fields set from the preferences as the start-up sets them (live spelling on): ten seconds of the event
// loop as they pass, every timer running as it does for a writer who reads, in the GUI thread's processor
// time. Under callgrind (--toggle-collect='*timedIdle*') the count is ten seconds'.
void idleWindow(benchmark::State& state)
{
    KeysWindow shown(static_cast<int>(state.range(0)), View::fullScript);
    shown.window.setFieldPrefs();
    KeysWindow::settle();
    constexpr int seconds = 10;
    double milliseconds = 0;
    for (auto _ : state)
        milliseconds = timedIdle(seconds);
    state.counters["cpu_ms_a_second"] = milliseconds / seconds;
    state.SetLabel("target < 50 K instructions a second on the GUI thread at 600 pages");
}

#define KEYS_ROW(name)                                                                                       \
    BENCHMARK(name)->Arg(15)->Arg(150)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond)
KEYS_ROW(typedKeyStepByStep);
KEYS_ROW(returnStepByStep);
KEYS_ROW(backspaceStepByStep);
KEYS_ROW(typedKeyInTheFullScript);
KEYS_ROW(returnInTheFullScript);
KEYS_ROW(backspaceInTheFullScript);
BENCHMARK(sceneListAfterAPause)->Arg(15)->Arg(150)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(sceneListAfterAHeadingLetter)
    ->Arg(15)
    ->Arg(150)
    ->Arg(600)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(sceneListAfterALetter)->Arg(15)->Arg(150)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(returnAfterAPause)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(returnAfterAPauseOntoTheNextPage)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(letterAfterAPause)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(backspaceAfterAPause)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(returnOntoTheNextPage)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(idleWindow)->Arg(600)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
