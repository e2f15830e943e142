#pragma once

#include "RecoveredDraftSession.h"
#include "WritersKeyboard.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Both start-up questions answered by real keys: the first stage leaves the writer's words in a recovered
// copy of a project then marked open elsewhere, the second starts the program over both and gives each
// question the desktop has given the keyboard to the session's answer.
class StartUpQuestionsByKeysSession : public RecoveredDraftSession
{
protected:
    void beforeStart() override
    {
        if (stage() == 1)
            return;
        ASSERT_TRUE(mKeyboard.works()) << "the X server takes no test keys";
        answerEveryModal([](QWidget&) {});
        mAnswers.setInterval(0);
        QObject::connect(&mAnswers, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
            if (box && box->isVisible())
                answer(*box);
        });
        mAnswers.start();
    }

    void play() override
    {
        if (stage() == 1) {
            leaveTheWordsInARecoveredCopy();
            EXPECT_TRUE(playNextStage());
            return;
        }
        expectTheCopyOpen();
    }

    // A question with the keyboard, as often as the event loop turns while it stands.
    virtual void answer(QMessageBox& question) = 0;
    // The second start's end, once the keys are typed.
    virtual void expectTheCopyOpen() = 0;

    WritersKeyboard mKeyboard;
    QTimer mAnswers;
};
