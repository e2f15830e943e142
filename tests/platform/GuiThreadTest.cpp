#include "platform/GuiThread.h"
#include "platform/RuntimeException.h"

#include <QTest>

#include <gtest/gtest.h>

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
    EXPECT_THROW(thread.finish(), RuntimeException);
    EXPECT_EQ(ran, QStringList{QStringLiteral("first")});
    EXPECT_FALSE(thread.isRunning());
    QTest::qWait(20);
    EXPECT_EQ(ran, QStringList{QStringLiteral("first")});
}

TEST(GuiThread, stopEndsTheRunAfterTheCurrentStep)
{
    GuiThread thread;
    QStringList ran;
    thread.Run({[&] {
                    ran << QStringLiteral("stopping");
                    thread.Stop();
                },
                [&] { ran << QStringLiteral("never"); }});
    QTest::qWait(20);
    EXPECT_EQ(ran, QStringList{QStringLiteral("stopping")});
    EXPECT_FALSE(thread.isRunning());
}
