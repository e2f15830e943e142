/*
 * Times the character wizard on a project of 300 characters in which only the first has a filled
 * profile. openFull prepares the shared main window and returns the wizard for that character, and
 * closeWizard ends it. The project is built once and then reused, so edits that reach the
 * character list carry over to later benchmarks. The modal-show handler is shared as well:
 * openFull installs one that shows windows without blocking, and the cancel benchmark replaces it
 * for its own run.
 */
#include "app/MethodsWindows.h"
#include "app/ProfileRecord.h"
#include "app/SavePrompt.h"
#include "dialogs/DialogBench.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ImplicitInstance.h"
#include "undo/UndoableListbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

QString filler(int length, QChar letter)
{
    return QString(length, letter);
}

// Writes the row as ten base-26 letters, lowest digit last, so each row has its own key of equal
// length: row 0 gives AAAAAAAAAA, row 27 AAAAAAAABB and row 299 AAAAAAAALN.
QString characterKey(int row)
{
    QString key;
    for (int digit = 0; digit < 10; ++digit, row /= 26)
        key.prepend(QChar('A' + row % 26));
    return key;
}

// 300 characters; the first one's profile full: Basics at their limits, Bio, Arc and Notes of 10,000
// characters, 78 answers of 5,000 and 299 relationships of 1,000.
void fillProject(OutlineWindow& window)
{
    UndoableListbox& list = *window.characterPanel().CharacterList;
    list.DeleteAllRows();
    ProfileRecord::Profile full;
    // The texts go by position: four here, twelve from the loop and three long ones, 19 in all.
    // Fields 6 and 7 get two digits, the others in the loop 100 letters.
    full.texts << QStringLiteral("Zed") << filler(100, 'l') << QStringLiteral("123") << QStringLiteral("1");
    for (int field = 5; field <= 16; ++field)
        full.texts << filler(field == 6 || field == 7 ? 2 : 100, field == 6 || field == 7 ? '4' : 'b');
    full.texts << filler(10000, 'x') << filler(10000, 'y') << filler(10000, 'z');
    // The seven listed rows get an empty answer instead of being skipped, so every other answer
    // keeps the index of its row.
    for (int row = 0; row < 85; ++row)
        full.answers << (QList<int>{0, 18, 32, 42, 55, 67, 77}.contains(row) ? QString() : filler(5000, 'a'));
    // Starts at 1 because row 0 is the character itself. The keys must match those given to the
    // rows below.
    for (int row = 1; row < 300; ++row)
        full.relationships.push_back({characterKey(row), filler(1000, 'r')});
    list.AddRow({QStringLiteral("Zed"), ProfileRecord::build(full), characterKey(0)});
    for (int row = 1; row < 300; ++row)
        list.AddRow({QStringLiteral("Person %1").arg(row), QString(), characterKey(row)});
}

CharacterWindow& openFull()
{
    OutlineWindow& window = OutlineFixture::mainWindow();
    DialogBench::installLayers();
    // Installed again at every opening, since the cancel benchmark leaves an empty handler behind.
    Methods::setModalShow([](QWidget& shown) { shown.show(); });
    // The row count serves as the sign that the project is already built; changing the number of
    // characters means changing it here too.
    if (window.characterPanel().CharacterList->ListCount() != 300)
        fillProject(window);
    // Chooses the row with the full profile before instance() can create the wizard.
    window.WizardIndex = 0;
    return CharacterWindow::instance();
}

void closeWizard(CharacterWindow& wizard)
{
    wizard.endWindow();
    QApplication::processEvents();
}

void BM_OpenFullCharacter(benchmark::State& state)
{
    Timings timings;
    DialogBench::timeOpen(state, timings, openFull, closeWizard);
    state.counters["median_ms"] = timings.quantile(0.5);
    state.counters["p95_ms"] = timings.quantile(0.95);
}
BENCHMARK(BM_OpenFullCharacter)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_InterviewNext(benchmark::State& state)
{
    CharacterWindow& wizard = openFull();
    wizard.show();
    wizard.WizardPanel->setCurrentIndex(4);
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        // When Next is disabled there is nowhere further to go, so the walk starts again at row 1;
        // row 0 is one of those without an answer.
        if (!wizard.NextButton->isEnabled())
            wizard.QuestionsListbox->selectRow(1);
        wizard.AnswerField->setText(filler(5000, 'n'), false);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        wizard.NextButton_Action();
        timings.add(clock);
    }
    state.counters["median_ms"] = timings.quantile(0.5);
    closeWizard(wizard);
}
BENCHMARK(BM_InterviewNext)->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_RenameOnLeavingTheName(benchmark::State& state)
{
    CharacterWindow& wizard = openFull();
    int turn = 0;
    Timings timings;
    for (auto _ : state) {
        state.PauseTiming();
        // A new number each time, Zed 1, Zed 2 and so on, so that leaving the field always finds a
        // changed name.
        wizard.NameField->setText(QStringLiteral("Zed %1").arg(++turn), false);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        wizard.NameField_LostFocus();
        timings.add(clock);
    }
    state.counters["median_ms"] = timings.quantile(0.5);
    closeWizard(wizard);
}
BENCHMARK(BM_RenameOnLeavingTheName)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_CancelUpToThePrompt(benchmark::State& state)
{
    CharacterWindow& wizard = openFull();
    // The extra character gives the wizard an unsaved change, which is what brings up the prompt
    // on closing.
    wizard.BioField->setText(wizard.BioField->Text() + QLatin1Char('!'), false);
    QElapsedTimer clock;
    Timings timings;
    // Runs where the prompt would be shown: it stops the clock and answers Cancel, so the wizard
    // stays open for the next pass.
    Methods::setModalShow([&](QWidget& shown) {
        if (auto* prompt = qobject_cast<SavePrompt*>(&shown)) {
            timings.add(clock);
            prompt->ButtonPressed = SavePrompt::Cancel;
        }
    });
    for (auto _ : state) {
        clock.start();
        wizard.close();
    }
    // Quantile 1.0 of 20 samples asks for index 20, which is clamped to 19, the largest.
    state.counters["max_ms"] = timings.quantile(1.0);
    // The handler refers to clock and timings by reference, so it must be gone before this
    // function returns.
    Methods::setModalShow({});
    closeWizard(wizard);
}
BENCHMARK(BM_CancelUpToThePrompt)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_UnchangedGuidanceRepaint(benchmark::State& state)
{
    CharacterWindow& wizard = openFull();
    const QString shown = wizard.InfoCanvas->Text();
    Timings timings;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        wizard.InfoCanvas_Paint();
        timings.add(clock);
    }
    // Work that the paint calls posted is run first, so that a text set late is still noticed by
    // the comparison.
    QApplication::processEvents();
    state.counters["max_ms"] = timings.quantile(1.0);
    state.counters["text_set"] = wizard.InfoCanvas->Text() == shown ? 0 : 1;
    closeWizard(wizard);
}
BENCHMARK(BM_UnchangedGuidanceRepaint)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
