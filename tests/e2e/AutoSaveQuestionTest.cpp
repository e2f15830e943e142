#include "ProjectView.h"
#include "WriterSession.h"

#include "app/MethodsState.h"
#include "app/MsgWindow.h"
#include "app/SavePrompt.h"
#include "dialogs/pagelayout/LayoutWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/WindowTimer.h"
#include "project/AutoSaveWindow.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The auto-save timer's tick, as the running timer gives it.
void tickAutoSave(OutlineWindow& w)
{
    if (w.AutoSaveTimer->isActive())
        QMetaObject::invokeMethod(w.AutoSaveTimer, "timeout");
}

// A few turns of the window's housekeeping, where a held question is asked once nothing makes it wait.
void letHousekeepingRun(OutlineWindow& w)
{
    QSignalSpy ticks(w.KeyboardTimer, &QTimer::timeout);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= 3; })) << "the housekeeping timer stopped";
}

} // namespace

// With Auto-Save and its question on (as they come), the timer ticks while the writer types: the question
// waits for a pause, so no key of the sentence answers it, and once it shows, Return still saves.
WRITER_SCENARIO(AutoSaveQuestion, waitsForAPauseInTheTyping)
{
    OutlineWindow& w = window();
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. BARN - DAY"));
    press(Qt::Key_Return);
    saveAs(draft);
    const QByteArray saved = bytesOf(draft);
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_TRUE(w.AutoSaveTimer->isActive());

    clickToEnd(*w.scriptPage().ScriptField);
    const QString sentence =
        QStringLiteral("Snow falls on the old roof and more snow falls on the barn door.");
    // The writer goes on typing whatever opens meanwhile.
    answerEveryModal([](QWidget&) {});
    typeSteadily(sentence, 40, 700, [&w] { tickAutoSave(w); });
    answerEveryModal({});
    settle();
    EXPECT_EQ(ProjectView::paragraphs(*w.scriptPage().ScriptField).last().text, sentence);
    EXPECT_TRUE(bytesOf(draft) == saved) << "the project was saved unasked";

    answerModal(
        QStringLiteral("the auto-save question, answered with Return"),
        [](QWidget& modal) { return qobject_cast<AutoSaveWindow*>(&modal) != nullptr; },
        [](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Return); });
    pause(3 * 60);
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "the pause brought no question";
    settle();
    EXPECT_FALSE(modifiedMark());
    EXPECT_FALSE(bytesOf(draft) == saved) << "Return saved nothing";
}

// A question held back by the typing is about the project as it was: once the writer has saved it, or
// put another project in its place, the pause asks nothing and auto-save goes on as before.
WRITER_SCENARIO(AutoSaveQuestion, aHeldQuestionIsDroppedOnceTheProjectIsSavedOrReplaced)
{
    OutlineWindow& w = window();
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. BARN - DAY"));
    saveAs(draft);

    const struct
    {
        const char* how;
        std::function<void()> act;
    } actions[] = {
        {"File > Save", [this] { choose(QStringLiteral("FileSave")); }},
        {"File > New",
         [this] {
             answerSavePrompt(SavePrompt::DontSave);
             choose(QStringLiteral("FileNew"));
         }},
        {"File > Open",
         [this, &draft] {
             answerSavePrompt(SavePrompt::DontSave);
             openFile(draft);
         }},
    };
    for (const auto& action : actions) {
        SCOPED_TRACE(action.how);
        showPage(OutlinePages::script);
        clickToEnd(*w.scriptPage().ScriptField);
        typeSteadily(QStringLiteral(" Snow falls on the roof."), 40, 400, [&w] { tickAutoSave(w); });
        ASSERT_TRUE(w.askAutoSave) << "the typing held no question back";
        action.act();
        settle();
        EXPECT_TRUE(modalsAnswered());
        pause(3 * 60);
        letHousekeepingRun(w);
        settle();
        EXPECT_FALSE(w.askAutoSave);
        EXPECT_TRUE(w.AutoSaveTimer->isActive()) << "auto-save was left off";
    }
}

// A tick while another modal window is up (here Page Setup over an untitled project) holds the question
// back, as the typing does: the writer's Return goes to the window in front, and the question comes once
// that window has closed.
WRITER_SCENARIO(AutoSaveQuestion, waitsWhileAnotherModalWindowIsOpen)
{
    OutlineWindow& w = window();
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. BARN - DAY"));
    ASSERT_TRUE(w.AutoSaveTimer->isActive());

    bool heldWhileOpen = false;
    answerModal(
        QStringLiteral("Page Setup, with an auto-save tick while it is up"),
        [](QWidget& modal) { return qobject_cast<LayoutWindow*>(&modal) != nullptr; },
        [&](QWidget& modal) {
            auto& dialog = static_cast<LayoutWindow&>(modal);
            QTimer::singleShot(0, &w, [&w] { tickAutoSave(w); });
            EXPECT_TRUE(waitUntil([&] { return !w.AutoSaveTimer->isActive(); })) << "the tick never came";
            pause(3 * 60);
            letHousekeepingRun(w);
            heldWhileOpen = QApplication::activeModalWidget() == &dialog && w.askAutoSave;
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
    bool askedOverPageSetup = true;
    answerModal(
        QStringLiteral("the auto-save question, not saved"),
        [](QWidget& modal) { return qobject_cast<AutoSaveWindow*>(&modal) != nullptr; },
        [&](QWidget& modal) {
            askedOverPageSetup = LayoutWindow::isOpen();
            QTest::mouseClick(static_cast<AutoSaveWindow&>(modal).NoButton, Qt::LeftButton);
        });
    choose(QStringLiteral("FilePageSetup"));
    ASSERT_TRUE(waitUntil([] { return !LayoutWindow::isOpen(); }));
    pause(3 * 60);
    EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "the held question never came";
    settle();
    EXPECT_TRUE(heldWhileOpen) << "the question did not wait for Page Setup to close";
    EXPECT_FALSE(askedOverPageSetup);
    EXPECT_TRUE(w.AutoSaveTimer->isActive());
}

namespace {

// Whether each window of ours was shown leaving the keyboard where it was, read as it shows.
class ShownWithoutTheKeyboard : public QObject
{
public:
    ShownWithoutTheKeyboard() { qApp->installEventFilter(this); }
    QHash<const QObject*, bool> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && window && window->isWindow())
            shown[watched] = window->testAttribute(Qt::WA_ShowWithoutActivating);
        return false;
    }
};

} // namespace

// A window that opens by itself while the writer works in another program leaves that program the
// keyboard; the writer's Return in it, once they come to it, answers it. While the writer works in the
// program, the same window takes the keyboard as it opens. The offscreen desktop has no second program:
// its window is a top-level window the program did not make, given the keyboard as the desktop gives it.
WRITER_SCENARIO(AutoSaveQuestion, aWindowOpeningByItselfLeavesTheKeyboardWithAnotherProgram)
{
    OutlineWindow& w = window();
    const QString draft = documents() + QStringLiteral("/Draft.slp");
    showPage(OutlinePages::script);
    type(QStringLiteral("INT. BARN - DAY"));
    saveAs(draft);
    QWindow otherProgram;
    otherProgram.resize(200, 100);
    const ShownWithoutTheKeyboard watch;
    const struct
    {
        const char* what;
        std::function<void()> opensByItself;
        std::function<bool(QWidget&)> matches;
        bool saves;
    } windows[] = {
        {"the auto-save question", [&w] { tickAutoSave(w); },
         [](QWidget& modal) { return qobject_cast<AutoSaveWindow*>(&modal) != nullptr; }, true},
        {"the message of a failed update check", [] { Methods::UpdateError = true; },
         [](QWidget& modal) { return qobject_cast<MsgWindow*>(&modal) != nullptr; }, false},
    };
    for (const auto& opened : windows) {
        for (const bool elsewhere : {true, false}) {
            SCOPED_TRACE(std::string(opened.what) + (elsewhere ? ", another program active" : ""));
            clickToEnd(*w.scriptPage().ScriptField);
            type(QStringLiteral(" Snow."));
            pause(3 * 60);
            if (elsewhere) {
                otherProgram.show();
                otherProgram.requestActivate();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&otherProgram));
            }
            bool shownWithoutTheKeyboard = false;
            answerModal(opened.what, opened.matches, [&](QWidget& modal) {
                shownWithoutTheKeyboard = watch.shown.value(&modal);
                activate(modal);
                QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_Return);
            });
            opened.opensByItself();
            EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "the window never opened";
            settle();
            EXPECT_EQ(shownWithoutTheKeyboard, elsewhere);
            EXPECT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }))
                << "Return left the window open";
            EXPECT_NE(modifiedMark(), opened.saves) << "Return answered the window otherwise";
            otherProgram.hide();
        }
    }
}
