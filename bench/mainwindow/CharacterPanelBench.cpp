/*
 * Times three jobs of the characters page: adding the script's speakers, sorting them and
 * redrawing the canvases. Each benchmark makes its own CharactersMain before its loop, so building
 * and filling the window stays out of the measured time, and the destructor releases the window
 * before the next benchmark asks for one.
 */
#include "OutlineFixture.h"
#include "../../tests/support/UpperLayerStandIns.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoableListbox.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The main window holding the 300-step outline on its characters page, every message answered at once.
class CharactersMain
{
public:
    CharactersMain()
    {
        if (!App::instance().hasMainWindowHost())
            App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
        // The runner is global to MsgWindow and outlasts this object unless cleared, which the
        // destructor does.
        MsgWindow::setModalRunner([](MsgWindow& box) { box.Button1->click(); });
        Methods::Controls = true;
        // The project layer, which gives a new character its empty profile, sits above this one.
        UpperLayerStandIns::provideMissing();
        OutlineWindow& window = OutlineWindow::instance();
        window.resize(1000, 800);
        window.show();
        OutlineFixture::fill(window, OutlineFixture::longOutline());
        window.TabsPanel->setCurrentIndex(3);
    }
    ~CharactersMain()
    {
        MsgWindow::setModalRunner({});
        ImplicitInstance<OutlineWindow>::release();
    }
    OutlineWindow& operator*() const { return OutlineWindow::instance(); }

    // Empties both the list and the shared charDict before adding, so each call starts with no
    // characters instead of meeting those of the call before. In addTheScriptsSpeakers this
    // clearing is part of the measured time.
    void addScriptCharacters() const
    {
        OutlineWindow& window = **this;
        window.characterPanel().CharacterList->DeleteAllRows();
        Methods::charDict.Clear();
        window.characterPanel().addScriptCharacters();
    }
};

void addTheScriptsSpeakers(benchmark::State& state)
{
    const CharactersMain main;
    for (auto _ : state)
        main.addScriptCharacters();
    // Read after the loop, so it gives the number of characters the last round left in the list.
    state.counters["characters"] = (*main).characterPanel().CharacterList->ListCount();
}
BENCHMARK(addTheScriptsSpeakers)->Unit(benchmark::kMillisecond);

void sortBySpeechCount(benchmark::State& state)
{
    const CharactersMain main;
    // The list is filled once, untimed, to give the sort its rows. Rounds after the first start
    // from the order the previous sort left.
    main.addScriptCharacters();
    for (auto _ : state)
        (*main).characterPanel().sortCharacters(QStringLiteral("SortSpeechCount"));
}
BENCHMARK(sortBySpeechCount)->Unit(benchmark::kMillisecond);

void redrawTheCanvases(benchmark::State& state)
{
    const CharactersMain main;
    (*main).ActiveField = 11;
    for (auto _ : state)
        (*main).characterPanel().setCharCanvas();
}
BENCHMARK(redrawTheCanvases)->Unit(benchmark::kMillisecond);

} // namespace
