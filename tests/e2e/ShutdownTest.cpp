#include "ProjectView.h"
#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>

#include <csignal>

#include <signal.h>
#include <unistd.h>

namespace {

const QString typed = QStringLiteral("He waits. Nobody comes.");

// The writer saves a draft, types on and leaves the words unsaved; then the system tells the program to
// end with a real signal to this process. The next stage is the next start of the program.
class ShutdownSession : public WriterSession
{
protected:
    QString draft() const { return documents() + QStringLiteral("/Draft.slp"); }

    void typeThenGetSignal(int signal)
    {
        OutlineWindow& w = window();
        showPage(OutlinePages::script);
        type(QStringLiteral("INT. BARN - DAY"));
        saveAs(draft());
        clickToEnd(*w.scriptPage().ScriptField);
        press(Qt::Key_Return);
        type(typed);
        ASSERT_TRUE(modifiedMark());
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
        settle();
        EXPECT_TRUE(modalsAnswered());
        EXPECT_EQ(windowTitle(), QStringLiteral("Storyloom - Recovered Draft.slp"));
        EXPECT_EQ(lastScriptParagraph(), typed);
        return;
    }
    App::instance().prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    typeThenGetSignal(SIGHUP);
    EXPECT_TRUE(playNextStage());
}
