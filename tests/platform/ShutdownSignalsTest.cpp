#include "platform/ShutdownSignals.h"

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

// Each signal a shutdown sends, raised for real in this process, arrives on the event loop and leaves
// the process running; once the object is gone the handlers the process had before are back.
TEST(ShutdownSignals, eachSignalArrivesOnTheEventLoop)
{
    for (const int signal : ShutdownSignals::caught) {
        SCOPED_TRACE(signal);
        std::vector<int> received;
        {
            const ShutdownSignals shutdown([&received](int number) { received.push_back(number); });
            ASSERT_EQ(std::raise(signal), 0);
            EXPECT_TRUE(received.empty()) << "handled inside the signal handler";
            EXPECT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 5000));
            EXPECT_EQ(received, std::vector<int>{signal});
        }
        struct sigaction now = {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL);
    }
}
