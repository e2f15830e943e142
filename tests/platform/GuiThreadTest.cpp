/*
 * Checks the order in which GuiThread runs its steps, and what ends a run early: a step that
 * throws, or a call to Stop. Run only queues the steps, so a test has to let events through or
 * call finish before it looks at the outcome. The steps append to a list the test holds, and that
 * list shows which of them ran and in what order.
 */
#include "platform/GuiThread.h"
#include "platform/RuntimeException.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A step that should not run would run in one of the next passes, however loaded the machine: give it
// those passes instead of a time.
void runPendingPasses()
{
    for (int pass = 0; pass < 4; ++pass) {
        // Posted events are delivered first, then whatever else is due.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

TEST(GuiThread, stepsRunOnePerPassAndAFailureEndsTheRun)
{
    GuiThread thread;
    QStringList ran;
    thread.Run({[&] { ran << QStringLiteral("one"); }, [&] { ran << QStringLiteral("two"); }});
    EXPECT_TRUE(ran.isEmpty()) << "nothing runs inside Run";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !thread.isRunning(); }, 2000));
    EXPECT_EQ(ran, QStringList({QStringLiteral("one"), QStringLiteral("two")}));

    ran.clear();
    thread.Run({[&] { ran << QStringLiteral("first"); },
                [] { throw RuntimeException::io(QStringLiteral("broken")); },
                [&] { ran << QStringLiteral("never"); }});
    // finish works through the steps without waiting for the event loop, and the failure of the
    // second reaches its caller.
    EXPECT_THROW(thread.finish(), RuntimeException);
    EXPECT_EQ(ran, QStringList{QStringLiteral("first")});
    EXPECT_FALSE(thread.isRunning());
    // A third step still queued after the failure would run here and add "never".
    runPendingPasses();
    EXPECT_EQ(ran, QStringList{QStringLiteral("first")});
}

TEST(GuiThread, stopEndsTheRunAfterTheCurrentStep)
{
    GuiThread thread;
    QStringList ran;
    thread.Run({[&] {
                    ran << QStringLiteral("stopping");
                    // Called from inside a running step, which still completes; only the steps
                    // after it are dropped.
                    thread.Stop();
                },
                [&] { ran << QStringLiteral("never"); }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ran.isEmpty(); }, 5000));
    runPendingPasses();
    EXPECT_EQ(ran, QStringList{QStringLiteral("stopping")});
    EXPECT_FALSE(thread.isRunning());
}

TEST(GuiThread, insertedStepsRunRightAfterTheStepThatAddsThem)
{
    GuiThread thread;
    QStringList ran;
    // Enough steps that the list must grow while the inserting step runs.
    const auto adding = [&] {
        ran << QStringLiteral("adds");
        std::vector<GuiThread::Step> added;
        // i is captured by value because the loop is over by the time these steps run.
        for (int i = 0; i < 64; ++i)
            added.push_back([&ran, i] { ran << QString::number(i); });
        thread.insertNext(std::move(added));
    };
    thread.Run({adding, [&] { ran << QStringLiteral("last"); }});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !thread.isRunning(); }, 2000));
    // One adding step, 64 inserted and the last make 66, so number i stands at index i + 1.
    ASSERT_EQ(ran.size(), 66);
    EXPECT_EQ(ran.first(), QStringLiteral("adds"));
    EXPECT_EQ(ran.at(1), QStringLiteral("0"));
    EXPECT_EQ(ran.at(64), QStringLiteral("63"));
    EXPECT_EQ(ran.last(), QStringLiteral("last"));
}
