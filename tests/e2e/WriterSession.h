#pragma once

#include "mainwindow/ProjectChoosers.h"
#include "platform/FolderItem.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <exception>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

class CanvasField;
class KillerToolBar;
class Listbox;
class OutlineWindow;
class QAction;
class QMenu;
class QWidget;

// The file dialogs, answered the way the scenario says the writer answers them. A dialog nobody
// expected is a fault of the scenario's program: it is reported and cancelled.
class ScriptedChoosers : public ProjectChoosers
{
public:
    FolderItem chooseSaveFile(QWidget* parent, const FolderItem& folder,
                              const QString& suggestedName) override;
    FolderItem chooseOpenFile(QWidget* parent, const FolderItem& folder) override;
    bool confirmReplace(QWidget* parent, const FolderItem& file) override;

    // The next save dialog names this file; a null file cancels it.
    std::deque<FolderItem> saveAnswers;
    std::deque<FolderItem> openAnswers;
    std::deque<bool> replaceAnswers;
    // Runs while the next save dialog is up, in front of the window, before it is answered.
    std::function<void()> whileSaveDialogOpen;
    // Runs while the next open dialog is up, as whileSaveDialogOpen does for a save dialog.
    std::function<void()> whileOpenDialogOpen;
    // A dialog without an answer waiting is cancelled and noted here, instead of failing the scenario.
    bool cancelUnexpected = false;
    QStringList cancelled;
};

// One writer at the real program: started the way start-up starts it, with its preferences and
// documents in a folder of the scenario's own, driven only by key presses, mouse clicks and the menu
// bar's items (each menu opened first, so that its enabling pass runs as it does for a person).
//
// Each scenario runs in a process of its own; a scenario that quits and starts the program again asks
// for its next stage, which runs in a new process over the same folders.
class WriterSession
{
public:
    WriterSession() = default;
    virtual ~WriterSession() = default;
    WriterSession(const WriterSession&) = delete;
    WriterSession& operator=(const WriterSession&) = delete;

    // Runs the scenario in a process of its own and reports its outcome as this test's.
    template <class Scenario> static void run(const char* testName)
    {
        if (!isScenarioProcess(testName)) {
            runInOwnProcess(testName, 1, {});
            return;
        }
        playHere<Scenario>();
    }

    // Runs the scenario's stages one after the other, each in a process of its own over folders of its
    // own, as the stages of a seeded walk that each start from a fresh program.
    template <class Scenario> static void runStages(const char* testName, int stages)
    {
        if (isScenarioProcess(testName)) {
            playHere<Scenario>();
            return;
        }
        for (int stage = 1; stage <= stages; ++stage)
            runInOwnProcess(testName, stage, {});
    }

    // How a scenario's process ended, as the test that started it reads it.
    struct ScenarioRun
    {
        bool finished = false;
        bool passed = false;
        QString output;
    };
    // Runs the stage of the scenario in a process of its own, killed once the bound has passed, and hands
    // back how it ended without taking its outcome as this test's.
    static ScenarioRun runScenarioProcess(const QString& testName, int stage, const QString& home,
                                          int boundMs);
    static bool isScenarioProcess(const char* testName);
    template <class Scenario> static void playHere()
    {
        Scenario scenario;
        WriterSession& session = scenario;
        session.begin();
        session.play();
        session.end();
    }

    // The failures the program caught at its boundary instead of letting them end it.
    static void noteEscapedFailure(const std::exception_ptr& failure);
    // The failures noted since the last call, which the caller now answers for.
    static QStringList takeEscapedFailures();
    static bool failureEscaped();
    // A modal window as the writer reads it: its kind, title and text.
    static QString describeModal(QWidget& modal);
    // The menus a writer opens, outermost first, to reach the item.
    static QList<QMenu*> menusDownTo(QAction& item);

protected:
    virtual void play() = 0;
    // Whether the program starts with the resources the build made (the sample project, the dictionary,
    // the thesaurus) where the built program finds them; without them it starts as a bare install.
    virtual bool usesBuiltResources() const { return false; }
    // Whether the writer turns the completion windows off for the scenario (see keepCompletionListsInline);
    // a scenario that reads the preferences as a first start leaves them as they come.
    virtual bool keepsCompletionInline() const { return true; }
    // Runs before the program starts, once the stage is known: the place to expect a window that the
    // start itself opens.
    virtual void beforeStart() {}
    // Whether the desktop gives the new main window the keyboard, as a window manager does; without one
    // the program has to take it itself.
    virtual bool desktopFocusesNewWindows() const { return true; }

    // The stage this process plays: 1 for the first start of the program.
    int stage() const { return mStage; }
    // Runs the scenario's next stage in a new process over the same preferences and documents; true
    // when it passed.
    bool playNextStage();

    // --- the program ---
    OutlineWindow& window() const;
    // A folder beside the preferences where the scenario keeps its projects.
    QString documents() const;
    // The scenario's own folder, the same in every stage.
    QString home() const { return mHome; }

    // --- input, as a person gives it ---
    void click(QWidget& widget, QPoint at = {}, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton);
    // Keys go to the control that has the keyboard focus.
    void type(const QString& text);
    // Types at a steady pace, a key every keyMs by the window's clock, each key given from the event loop
    // as keys come while the program runs; at every whole periodMs of the typing, tick is posted to the
    // event loop as well, so that a modal window it opens runs its own loop while the keys go on.
    void typeSteadily(const QString& text, int keyMs, int periodMs, const std::function<void()>& tick);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Holds the keys down while the window's keyboard timer looks at them once (a person's key press
    // lasts longer than its tick), then lets go.
    void hold(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Opens each menu on the way to the item, as the mouse does, and chooses it; false (with the
    // reason as a test failure) when the item is hidden or disabled once its menu opened.
    bool choose(const QString& itemName);
    // Opens the menu that holds the item and reads what the writer sees there.
    QString itemText(const QString& itemName);
    bool itemEnabled(const QString& itemName);
    // Opens the File menu and chooses the recent file of that menu text.
    bool chooseRecent(const QString& menuText);
    // Chooses an item of the pop-up menu now open (a context menu) with the mouse, each submenu on the
    // way opened by a click on its item; false (with the reason as a test failure) when an item is
    // missing or disabled. The menu's command runs once the event loop takes over again.
    bool choosePopUpItem(const QStringList& path);
    // Chooses Edit > Undo (or Redo) and returns the item's text the writer chose it by.
    QString undo();
    QString redo();

    // The window's clock in sixtieths of a second, moved on by each gesture at a person's pace, and by a
    // pause of the writer's own.
    void pause(int ticks) { mTicks += ticks; }

    // --- what the writer sees ---
    // The control with the keyboard focus.
    QWidget* focused() const;
    // Processes events until the condition holds, within a generous bound; false when it never held.
    static bool waitUntil(const std::function<bool()>& condition);
    // The modified mark the window's title shows once its next housekeeping tick has run.
    bool modifiedMark();
    // The window's title as the writer reads it, without the place of the modified mark.
    QString windowTitle() const;
    // Waits until the window's pending deferred work (timers that load, save or re-lay out) is done.
    void settle();

    // --- modal windows: each is answered once it opens; one nobody expected fails the scenario ---
    void answerSavePrompt(int answer);
    // Clicks the first button of the program's message box whose title holds the text.
    void answerMessage(const QString& titleHolds);
    // Closes the tip of the day that the first step added in a run brings up.
    void answerTipOfTheDay();
    // Answers the next modal window the condition picks, by the clicks and keys of the answer.
    void answerModal(const QString& what, std::function<bool(QWidget&)> matches,
                     std::function<void(QWidget&)> answer);
    // Every modal window that opens while no expected one is waiting goes to the answer.
    void answerEveryModal(std::function<void(QWidget&)> answer) { mEveryModal = std::move(answer); }
    // True when every expected modal window has opened and been answered.
    bool modalsAnswered() const { return mModals.empty(); }

    ScriptedChoosers& choosers() const { return *mChoosers; }

    // --- whole gestures ---
    // Makes the widget's window the active one, as the desktop does on a click into it.
    void activate(QWidget& widget);
    // Clicks into the field and puts the caret at the end of its text.
    void clickToEnd(CanvasField& field);
    // Clicks the named button of a toolbar (the console's "add", "up", ...).
    void clickButton(KillerToolBar& toolbar, const QString& name);
    // Clicks the middle of a list's row.
    void clickRow(Listbox& list, int row);
    // Clicks the check box of a list's row in its first column.
    void tickRow(Listbox& list, int row);
    // Drags a list's row with the mouse so that it lands as row `to`, and lets go there; the pointer stays
    // over the list. The press and the moves start the list's own drag; the offscreen platform ends a
    // drag loop the moment it begins, so the drop reaches the list as that loop's drop would have.
    void dragRow(Listbox& list, int from, int to);
    // The field's characters from start selected with Shift and the arrow keys, pressed on inside the
    // selection, dragged to the point before the drop position and let go there.
    void dragText(CanvasField& field, int start, int length, int drop);
    // Where the writer aims to put the caret before the character at a position: the caret is walked
    // there from the field's start with the keyboard and the point is read from where it is drawn, a
    // pixel into the character's left half, in the middle of its line.
    QPoint pointBefore(CanvasField& field, int position);
    // Clicks the page's tab in the strip above the pages.
    void showPage(int page);
    // File > Save As, the dialog answered with the file.
    void saveAs(const QString& path);
    // File > Open, the dialog answered with the file.
    void openFile(const QString& path);

private:
    struct ModalAnswer
    {
        QString what;
        std::function<bool(QWidget&)> matches;
        std::function<void(QWidget&)> answer;
    };

    static bool runInOwnProcess(const QString& testName, int stage, const QString& home);
    void begin();
    void end();
    void startProgram();
    void keepCompletionListsInline();
    void lookBeforeTheKeys();
    void answerOpenModal();
    static void closeUnexpected(QWidget& modal);
    void openMenusTo(QAction& item);

    qint64 mTicks = 1'000'000;
    int mStage = 1;
    QString mHome;
    ScriptedChoosers* mChoosers = nullptr;
    std::deque<ModalAnswer> mModals;
    std::function<void(QWidget&)> mEveryModal;
    QTimer mModalWatch;
    QPointer<QWidget> mAnswering;
};

// A scenario: its body is one writer's session. It runs in its own process, as a fresh program would.
#define WRITER_SCENARIO(suite, name) WRITER_SCENARIO_OF(WriterSession, suite, name)

// A scenario played by a session class of its own (derived from WriterSession), for gestures that a
// group of scenarios shares.
#define WRITER_SCENARIO_OF(session, suite, name)                                                             \
    class suite##_##name##_Session : public session                                                          \
    {                                                                                                        \
    protected:                                                                                               \
        void play() override;                                                                                \
    };                                                                                                       \
    TEST(suite, name)                                                                                        \
    {                                                                                                        \
        WriterSession::run<suite##_##name##_Session>(#suite "." #name);                                      \
    }                                                                                                        \
    void suite##_##name##_Session::play()

// Failures show texts as a writer reads them.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
