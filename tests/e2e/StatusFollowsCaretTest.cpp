#include "WriterSession.h"

#include "app/SavePrompt.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoablePopupMenu.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

QString mainLabel(const OutlineWindow& w)
{
    return w.StatusBar->label();
}

// A key event as the desktop reports it: a modifier key's own press carries the modifiers held before it.
void sendKey(QWidget& target, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString& text = {})
{
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &event);
}

} // namespace

// The element shortcuts shown while Ctrl is held in the script field are gone once Ctrl+S has put the
// Save dialog in front: the keys no longer reach the script.
WRITER_SCENARIO(StatusFollowsCaret, shortcutListLeavesWhenTheSaveDialogTakesTheKeyboard)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    const QString before = mainLabel(w);

    // Ctrl goes down and stays down while S is pressed, as a hand does.
    QWidget* field = focused();
    QSignalSpy tick(w.KeyboardTimer, &QTimer::timeout);
    sendKey(*field, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    ASSERT_TRUE(tick.wait());
    ASSERT_EQ(mainLabel(w), w.scriptPage().ScriptField->getShortcuts())
        << "holding Ctrl shows the element shortcuts";

    QString whileSaving;
    choosers().whileSaveDialogOpen = [&] {
        // The keyboard timer's tick takes the list down once it sees the dialog has the keys; a loaded
        // machine may need more than one tick to show it.
        QTest::qWaitFor([&] { return mainLabel(w) == before; });
        whileSaving = mainLabel(w);
    };
    choosers().saveAnswers.push_back(FolderItem(documents() + QStringLiteral("/Hall.slp")));
    sendKey(*field, QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
    sendKey(*field, QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
    settle();
    sendKey(focused() ? *focused() : w, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(choosers().saveAnswers.empty()) << "Ctrl+S opened no save dialog";
    EXPECT_EQ(whileSaving, before);
}

// Clearing the whole script leaves no name of a character it held in the status bar.
WRITER_SCENARIO(StatusFollowsCaret, clearedScriptNamesNoCharacter)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    press(Qt::Key_Return);
    type(QStringLiteral("Rain."));
    for (const char* line : {"BEN", "Hello.", "BEN", "Again."}) {
        press(Qt::Key_Return);
        if (QLatin1String(line) == QLatin1String("BEN"))
            press(Qt::Key_Tab);
        type(QLatin1String(line));
    }
    const QString stepLabel = w.OutlineList->Cell(0, 0) + QStringLiteral("  ") + w.OutlineList->Cell(0, 1);

    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    settle();
    ASSERT_TRUE(w.scriptPage().ScriptField->Text().isEmpty())
        << w.scriptPage().ScriptField->Text().toStdString();
    EXPECT_EQ(mainLabel(w), stepLabel);
}

// A project saved in the full script and opened again at start-up: the main label names the step the
// caret is in and the font box shows the script's font, wherever the keys move the caret.
WRITER_SCENARIO(StatusFollowsCaret, fullScriptNamesTheStepAndFontAtTheCaret)
{
    OutlineWindow& w = window();
    CanvasField& script = *w.scriptPage().ScriptField;
    if (stage() == 1) {
        showPage(OutlinePages::script);
        for (int step = 1; step <= 4; ++step) {
            if (step == 2)
                answerTipOfTheDay();
            if (step > 1)
                hold(Qt::Key_K, Qt::ControlModifier);
            type(QStringLiteral("INT. ROOM %1 - DAY").arg(step));
            press(Qt::Key_Return);
            type(QStringLiteral("Dust."));
        }
        choose(QStringLiteral("ScriptViewFullScript"));
        settle();
        saveAs(documents() + QStringLiteral("/Rooms.slp"));
        choose(QStringLiteral("FileQuit"));
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "File > Quit left the window open";
        EXPECT_TRUE(playNextStage());
        return;
    }
    ASSERT_TRUE(script.FullContentMode);

    struct CaretMove
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int times;
        int step;
    };
    const CaretMove moves[] = {{Qt::Key_End, Qt::ControlModifier, 1, 4},
                               {Qt::Key_Home, Qt::ControlModifier, 1, 1},
                               {Qt::Key_Down, Qt::NoModifier, 4, 3},
                               {Qt::Key_Up, Qt::NoModifier, 1, 2}};
    for (const CaretMove& m : moves) {
        SCOPED_TRACE(m.step);
        for (int i = 0; i < m.times; ++i)
            press(m.key, m.modifiers);
        EXPECT_EQ(mainLabel(w),
                  QStringLiteral("Step %1:  ").arg(m.step) + w.OutlineList->Cell(m.step - 1, 1));
        EXPECT_EQ(w.commandSurface().FontMenu->currentText(), QStringLiteral("Courier"));
    }
}

// The status bar rebuilt on a page change shows the page the caret is on and, in the full script, the
// PowerView section of the caret's step, as the caret's own moves had shown them.
WRITER_SCENARIO(StatusFollowsCaret, aPageChangeKeepsThePageTextAndTheSection)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. HALL - DAY"));
    press(Qt::Key_Return);
    type(QStringLiteral("Rain."));
    const auto labels = [&w] {
        QStringList shown;
        for (const sbSection& section : w.StatusBar->sections())
            shown << section.label;
        return shown;
    };
    const QString pageText = w.scriptPage().ScriptField->getPageInfo();
    ASSERT_TRUE(pageText.startsWith(QStringLiteral("Page 1 of ")));
    showPage(OutlinePages::notes);
    showPage(OutlinePages::script);
    EXPECT_TRUE(labels().contains(pageText)) << labels().join(QLatin1Char('|')).toStdString();

    choose(QStringLiteral("ScriptViewFullScript"));
    settle();
    const QString section = Methods::getPVSection(*w.PVListbox, 1);
    ASSERT_FALSE(section.isEmpty());
    showPage(OutlinePages::notes);
    showPage(OutlinePages::script);
    EXPECT_TRUE(labels().contains(section)) << labels().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(labels().contains(pageText)) << labels().join(QLatin1Char('|')).toStdString();
}

// File > New over a project with a titled step: the status bar names the new project's empty step, on the
// outline page it was already showing, and nothing of the project it discarded.
WRITER_SCENARIO(StatusFollowsCaret, aNewProjectNamesItsOwnStep)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::outline);
    clickToEnd(*w.stepFields().TitleField);
    type(QStringLiteral("Stale Title Check"));
    press(Qt::Key_Tab);
    settle();
    ASSERT_EQ(mainLabel(w), QStringLiteral("1.  Stale Title Check"));

    answerSavePrompt(SavePrompt::DontSave);
    ASSERT_TRUE(choose(QStringLiteral("FileNew")));
    ASSERT_TRUE(waitUntil([this, &w] { return modalsAnswered() && w.OutlineList->Cell(0, 1).isEmpty(); }))
        << "File > New left the step as it was";
    settle();
    EXPECT_EQ(mainLabel(w), QStringLiteral("1.  "));
}
