#include "ProjectView.h"
#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <csignal>
#include <functional>

#include <signal.h>
#include <unistd.h>

namespace {

const QString typed = QStringLiteral("He waits. Nobody comes.");

// The writer saves a draft, types on and leaves the words unsaved; then the system tells the program to
// end with a real signal to this process. The next stage is the next start of the program.
class ShutdownSession : public WriterSession
{
protected:
    // The folder the draft is saved in.
    virtual QString projectFolder() const { return documents(); }
    QString draft() const { return projectFolder() + QStringLiteral("/Draft.slp"); }

    void typeThenGetSignal(int signal) { typeThenGetSignalIn(signal, {}); }

    // The same, with the system changed as the signal comes (the project's folder turned read-only).
    void typeThenGetSignalIn(int signal, const std::function<void()>& beforeTheSignal)
    {
        OutlineWindow& w = window();
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        saveAs(draft());
        clickToEnd(*w.scriptPage().ScriptField);
        press(Qt::Key_Return);
        type(typed);
        ASSERT_TRUE(modifiedMark());
        if (beforeTheSignal)
            beforeTheSignal();
        ASSERT_EQ(::kill(::getpid(), signal), 0);
        EXPECT_TRUE(waitUntil([&w] { return !w.isVisible(); })) << "the signal left the window open";
        EXPECT_TRUE(modalsAnswered());
    }

    QString lastScriptParagraph()
    {
        showPage(OutlinePages::script);
        return ProjectView::paragraphs(*window().scriptPage().ScriptField).last().text;
    }
};

// Asked at the next start whether to open the recovered copy, and opens it.
class RecoverySession : public ShutdownSession
{
protected:
    // The next start opened the recovered copy, which holds the typed words.
    void expectTheRecoveredCopyOpened()
    {
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Recovered Draft.slp"));
        EXPECT_EQ(lastScriptParagraph(), typed);
    }

    void beforeStart() override
    {
        if (stage() != 2)
            return;
        answerModal(
            QStringLiteral("the offer of the recovered copy"),
            [](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                return box && box->text() == QStringLiteral("Storyloom was closed with unsaved changes to "
                                                            "\"Draft.slp\". Open the recovered copy?");
            },
            [](QWidget& modal) {
                QAbstractButton* open = static_cast<QMessageBox&>(modal).defaultButton();
                ASSERT_TRUE(open);
                EXPECT_EQ(open->text(), QStringLiteral("&Open"));
                open->click();
            });
    }
};

// The project's folder is on a disk of its own, which goes before the signal comes.
class GoneDiskSession : public RecoverySession
{
protected:
    QString projectFolder() const override { return documents() + QStringLiteral("/Disk"); }
};

} // namespace

// With Auto-Save on (as it comes), a shutdown saves the words into the project's own file.
WRITER_SCENARIO_OF(ShutdownSession, Shutdown, aTermSignalSavesTheWordsWhereAutoSaveWould)
{
    if (stage() == 2) {
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Draft.slp"));
        EXPECT_EQ(lastScriptParagraph(), typed);
        EXPECT_FALSE(modifiedMark());
        return;
    }
    typeThenGetSignal(SIGTERM);
    EXPECT_TRUE(playNextStage());
}

// With Auto-Save off, the terminal's hang-up keeps the words in a recovered copy beside the backups and
// the project's file as it was saved; the next start offers the copy, which holds the words.
WRITER_SCENARIO_OF(RecoverySession, Shutdown, aHangUpKeepsTheWordsInARecoveredCopyOfferedAtTheNextStart)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened();
        return;
    }
    App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    typeThenGetSignal(SIGHUP);
    EXPECT_TRUE(playNextStage());
}

// Ctrl+C in the terminal with Auto-Save on, the project's disk pulled out meanwhile: the interrupt cannot
// save where Auto-Save would, so the words go into the recovered copy, offered at the next start.
WRITER_SCENARIO_OF(GoneDiskSession, Shutdown, anInterruptWithTheProjectsDiskGoneKeepsTheWordsInARecoveredCopy)
{
    if (stage() == 2) {
        expectTheRecoveredCopyOpened();
        return;
    }
    ASSERT_TRUE(App::instance().prefs().GetBoolean(QStringLiteral("AutoSave")));
    QDir().mkpath(projectFolder());
    typeThenGetSignalIn(SIGINT, [this] { ASSERT_TRUE(QDir(projectFolder()).removeRecursively()); });
    EXPECT_FALSE(QFile::exists(draft())) << "the interrupt saved into a folder that had gone";
    EXPECT_TRUE(playNextStage());
}
