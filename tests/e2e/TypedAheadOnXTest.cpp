#include "StartUpQuestionsByKeysSession.h"
#include "XServerRuns.h"

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

#include <QApplication>
#include <QElapsedTimer>

// The writer types ahead of the program: keys typed behind the one that closes a window reach the window
// that follows it.

namespace {

// The writer knows both start-up questions and answers them in one go, as soon as the first stands with
// the keyboard: Alt+A opens the project marked open elsewhere, Alt+O, typed before the second question has
// shown, opens the recovered copy, and the letters after it land in the copy's script.
class StartUpQuestionsTypedAheadSession : public StartUpQuestionsByKeysSession
{
protected:
    void expectTheCopyOpen() override
    {
        ASSERT_TRUE(waitUntil([this] { return mTyped; })) << "the first question never had the keyboard";
        CanvasField& script = *window().scriptPage().ScriptField;
        EXPECT_TRUE(waitUntil([&script] {
            return !QApplication::activeModalWidget() && script.Text().endsWith(QStringLiteral("He waits.xy"));
        })) << "the window shows "
            << windowTitle().toStdString() << ", its script \"" << script.Text().toStdString() << '"';
        EXPECT_TRUE(windowTitle().startsWith(QStringLiteral("Storyloom - Recovered Draft 20")))
            << windowTitle().toStdString();
        mAnswers.stop();
    }

    void answer(QMessageBox& box) override
    {
        if (!mTyped) {
            if (box.windowTitle() == QLatin1String("Project Already Open"))
                typeAhead();
            return;
        }
        // A question the keys never reached would hold the start-up, and the checks behind it, for good.
        constexpr int unansweredBoundMs = 10'000;
        if (mTypedAt.hasExpired(unansweredBoundMs)) {
            ADD_FAILURE() << '"' << box.windowTitle().toStdString()
                          << "\" still stands after the keys typed ahead";
            box.reject();
        }
    }

private:
    void typeAhead()
    {
        mKeyboard.chord({KeySymbol::Alt, 'a'});
        mKeyboard.chord({KeySymbol::Alt, 'o'});
        mKeyboard.type(QStringLiteral("xy"));
        mKeyboard.flush();
        mTyped = true;
        mTypedAt.start();
    }

    bool mTyped = false;
    QElapsedTimer mTypedAt;
};

} // namespace

// Run by the e2e_xserver_bare test, under an X server without a window manager.
TEST(KeysWithoutWindowManager, bothStartUpQuestionsAnsweredByKeysTypedAhead)
{
    playUnderAnXServer<StartUpQuestionsTypedAheadSession>("without a window manager (e2e_xserver_bare)");
}

// Run by the e2e_xserver_dialogs test, under an X server with a window manager, which gives the keyboard to
// another window of ours between the two questions.
TEST(DialogsOnX, bothStartUpQuestionsAnsweredByKeysTypedAhead)
{
    playUnderAnXServer<StartUpQuestionsTypedAheadSession>("with a window manager (e2e_xserver_dialogs)");
}
