#include "ScriptFixture.h"

#include "../../tests/app/FakeMainWindow.h"
#include "../../tests/support/StoredFormat.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/RecordEdits.h"
#include "editor/contextmenu/ContextMenuPresenter.h"
#include "platform/Listbox.h"
#include "platform/SystemClipboard.h"
#include "undo/UndoStack.h"

#include <QElapsedTimer>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using ScriptFixture::elapsedMs;
using ScriptFixture::percentile;

// Element numbers as the paragraph records store them. They are compared with stored data, so they
// cannot be renumbered here alone.
constexpr int SceneHeading = 1;
constexpr int Character = 3;

// The script of that many pages in full-script mode with learned lists: 5,000 locations, 500 characters and
// 1,000 times that the fixture's headings ("... - NIGHT") lead to once an X is typed.
struct CompletingWindow : ScriptFixture::FieldWindow
{
    explicit CompletingWindow(bool popup, int pages = 150)
    {
        const ScriptFixture::Script& loaded = ScriptFixture::script(pages);
        using namespace CanvasFieldGlobals;
        // The lists are globals and this constructor appends to them, so the reset has to come
        // before the first append.
        resetAC();
        ACSlug = ACCharacter = ACTransition = ACExtension = ACGuessCharacter = true;
        for (int k = 0; k < 5000; ++k)
            ACLocations << QStringLiteral("LOCATION %1").arg(k);
        for (int k = 0; k < 500; ++k)
            ACCharacters << QStringLiteral("PERSON %1").arg(k);
        for (int k = 0; k < 1000; ++k)
            ACTimes << QStringLiteral("NIGHTX %1").arg(k);
        field->PageView = field->PrintWrap = true;
        field->ScriptFormat = true;
        field->showACWindow = popup;
        // The mode flags and options are set before Event_Open() and the text, so opening and
        // loading already run with them.
        field->options().AutoCompletable = true;
        field->Event_Open();
        field->FullContentMode = true;
        field->setTextAndStyle(loaded.fullText, loaded.fullStyle);
        ScriptFixture::numberSteps(*field);
        window.show();
    }
    // The completion state is global and would otherwise outlive the field it belongs to.
    ~CompletingWindow() { CanvasFieldGlobals::ACOff(); }

    // Finds the end of the nth paragraph of the given element, searching from the middle of the
    // script, so the keys land deep in the text and not at its start.
    int paragraphEnd(int element, int nth) const
    {
        return ScriptFixture::paragraphEndFromMiddle(*field, element, nth);
    }
};

void keyAtHeadingEnd(benchmark::State& state)
{
    // The first argument switches the popup on and the second gives the number of pages; their
    // product makes four runs.
    CompletingWindow shown(state.range(0) == 1, static_cast<int>(state.range(1)));
    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) {
            // Moving the caret stays outside the timer; the key press alone is measured.
            shown.field->updateCharPos(shown.paragraphEnd(SceneHeading, k), false);
            QElapsedTimer timer;
            timer.start();
            shown.field->input().Event_KeyDown(QStringLiteral("X"));
            milliseconds.push_back(elapsedMs(timer));
            // A short script comes back to its headings: each key is typed onto the heading as written.
            CanvasFieldGlobals::ACOff();
            shown.window.uMgr->Undo();
        }
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
    state.SetLabel(state.range(0) == 1 ? "target < 5 ms" : "target < 1 ms");
}
BENCHMARK(keyAtHeadingEnd)
    ->ArgsProduct({{0, 1}, {15, 150}})
    ->ArgNames({"popup", "pages"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void acceptALocationAndUndoIt(benchmark::State& state)
{
    CompletingWindow shown(false);
    std::vector<double> accepts, undos;
    for (auto _ : state) {
        for (int k = 0; k < 100; ++k) {
            shown.field->updateCharPos(shown.paragraphEnd(SceneHeading, k), false);
            // The suggestion is planted by hand and flagged as active, so tabAC() has something to
            // accept without a key being typed first. The text begins with a space because it is
            // what gets added behind the heading.
            CanvasFieldGlobals::ACText = QStringLiteral(" LOCATION 4999");
            CanvasFieldGlobals::autoCompleting = true;
            QElapsedTimer timer;
            timer.start();
            shown.field->tabAC();
            accepts.push_back(elapsedMs(timer));
            timer.restart();
            // Timed as a figure of its own, and needed as well: it takes the accepted text out
            // again before the next round.
            shown.window.uMgr->Undo();
            undos.push_back(elapsedMs(timer));
        }
    }
    state.counters["accept_median_ms"] = percentile(accepts, 0.5);
    state.counters["undo_median_ms"] = percentile(undos, 0.5);
    state.SetLabel("target accept < 1 ms, undo < 2 ms");
}
BENCHMARK(acceptALocationAndUndoIt)->Iterations(1)->Unit(benchmark::kMillisecond);

// The speaker guess with no earlier cue: the walk goes back to the start of the script.
void speakerGuessOverTheWholeScript(benchmark::State& state)
{
    CompletingWindow shown(false);
    // Paragraph numbers run from 1 to propsBound() inclusive. Every cue is turned into element 2,
    // so the backward walk meets no Character paragraph that could end it early.
    for (int p = 1; p <= shown.field->propsBound(); ++p) {
        if (storedFormat(shown.field->wholeRecord(p)).element == Character)
            RecordEdits(*shown.field).paragraphRecord(p).setElement(2);
    }
    // Puts the caret at the end of the text, which gives the walk its longest way back.
    shown.field->updateCharPos(shown.field->textLength(), false);
    for (auto _ : state)
        shown.field->completion().setCharacterAC();
}
BENCHMARK(speakerGuessOverTheWholeScript)->Unit(benchmark::kMillisecond);

// Pops nothing up: the build and the states are what is timed, or the QMenu made from them.
struct MenuPresenter : ContextMenuPresenter
{
    // The presenter registers itself and the destructor clears the registration, because it lives
    // on the stack and the installed pointer would otherwise dangle.
    MenuPresenter() { install(this); }
    ~MenuPresenter() override { install(nullptr); }
    void popUp(const ContextMenuItem& menu, QWidget& owner, Chosen) override
    {
        if (!makeMenu)
            return;
        QMenu shown(&owner);
        for (const ContextMenuItem& item : menu.children) {
            // An item without children leaves sub null and is added as a plain action further
            // down. One level of submenus is built; anything deeper is not visited.
            QMenu* sub = item.children.isEmpty() ? nullptr : shown.addMenu(item.Text);
            for (const ContextMenuItem& child : item.children)
                sub->addAction(child.Text);
            if (!sub)
                shown.addAction(item.Text);
        }
        benchmark::DoNotOptimize(shown.actions().size());
    }
    // Off by default, in which case popUp() returns at once and only the building of the items is
    // measured.
    bool makeMenu = false;
};

void contextMenuWithASelectedName(benchmark::State& state)
{
    auto host = std::make_unique<FakeMainWindow>();
    for (int k = 0; k < 300; ++k)
        host->characterList().AddRow(
            {QStringLiteral("PERSON %1").arg(k), QString(), QStringLiteral("KEY%1").arg(k)});
    for (int k = 0; k < 2000; ++k) {
        QStringList row(12);
        // The remainder runs from 0 to 298, so no step holds KEY299, the key of the name selected
        // below. A search for that character's steps therefore finds no match to stop at.
        row[10] = QStringLiteral("KEY%1").arg(k % 299);
        host->outlineList().AddRow(row);
    }
    host->outlineList().setListIndex(1000);
    // Ownership moves to the application here, so the lists must be filled beforehand; host is
    // null afterwards.
    App::instance().setMainWindowHost(std::move(host));
    ScriptFixture::FieldWindow shown;
    CanvasField& field = *shown.field;
    FieldContextMenu& menu = field.contextMenu();
    menu.ContextMenu = menu.UndoRedoMenu = menu.EditMenu = menu.StyleMenu = menu.AlignmentMenu = true;
    field.Multiline = true;
    menu.CustomMenu = {QStringLiteral("SmartSearch"),
                       QStringLiteral("Selected Character>Edit Character Profile:Goto Last Step with "
                                      "Character:Goto Next Step with Character")};
    field.Event_Open();
    field.setText(QStringLiteral("They meet PERSON 299 here."), true);
    // Positions count from 1: "They meet " takes ten characters, so the name starts at 11, and
    // "PERSON 299" is ten characters long.
    field.setSelection(11, 10, false);
    MenuPresenter presenter;
    presenter.makeMenu = state.range(0) == 1;
    for (auto _ : state)
        field.contextMenu().OpenMenu(false);
    App::instance().setMainWindowHost(nullptr);
}
BENCHMARK(contextMenuWithASelectedName)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
