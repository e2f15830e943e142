#include "RecoveredDraftSession.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

bool isQuestionTitled(QWidget& modal, const QString& title)
{
    auto* box = qobject_cast<QMessageBox*>(&modal);
    return box && box->windowTitle() == title;
}

QList<QMessageBox*> questionsShown()
{
    QList<QMessageBox*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            shown << box;
    return shown;
}

// The writer reads each question once the window stands behind it and answers by keys.
class TwoStartQuestionsSession : public RecoveredDraftSession
{
protected:
    // The answers come from a watch of their own once the window stands, not from inside another
    // question's answer: each question the writer sees is answered as it stands on top.
    void beforeStart() override
    {
        if (stage() == 1)
            return;
        answerEveryModal([](QWidget&) {});
        mAnswers.setInterval(0);
        QObject::connect(&mAnswers, &QTimer::timeout, [this] { answerTheQuestionOnTop(); });
        mAnswers.start();
    }

    void answerTheQuestionOnTop()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !OutlineWindow::instance().isVisible())
            return;
        // A question over another leaves the writer's keys for one answering the other; both are given
        // up, so that the scenario ends and says so.
        if (const QList<QMessageBox*> shown = questionsShown(); shown.size() > 1) {
            ADD_FAILURE() << shown.size() << " questions stand at once";
            for (QMessageBox* box : shown)
                box->reject();
            return;
        }
        activate(*modal);
        if (isQuestionTitled(*modal, QStringLiteral("Project Already Open"))) {
            answered << QStringLiteral("open anyway");
            QTest::keyClick(modal, Qt::Key_A, Qt::AltModifier);
        } else if (isQuestionTitled(*modal, QStringLiteral("Recovered Changes"))) {
            answered << QStringLiteral("open the copy");
            QTest::keyClick(modal, Qt::Key_O, Qt::AltModifier);
        } else {
            ADD_FAILURE() << "an unexpected window: " << describeModal(*modal).toStdString();
            modal->close();
        }
    }

    QStringList answered;

private:
    QTimer mAnswers;
};

} // namespace

// Each question is asked on its own, the one the writer answers last on top of nothing: the copy opened
// by its key is the project the writer then types into.
WRITER_SCENARIO_OF(TwoStartQuestionsSession, StartUpQuestions, areAskedOneAfterTheOther)
{
    if (stage() == 1) {
        leaveTheWordsInARecoveredCopy();
        EXPECT_TRUE(playNextStage());
        return;
    }
    settle();
    EXPECT_TRUE(waitUntil([this] { return answered.size() == 2 && !QApplication::activeModalWidget(); }));
    settle();
    EXPECT_EQ(answered, (QStringList{"open anyway", "open the copy"}));
    EXPECT_TRUE(windowTitle().startsWith(QStringLiteral("Storyloom - Recovered Draft 20")))
        << windowTitle().toStdString();
    CanvasField& script = *window().scriptPage().ScriptField;
    type(QStringLiteral("x"));
    EXPECT_TRUE(script.Text().endsWith(QStringLiteral("He waits.x"))) << script.Text().toStdString();
}
