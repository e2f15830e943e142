#include "platform/EventYield.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimerEvent>

#include <gtest/gtest.h>

namespace {

// Yields over and over inside its handler of the event it is sent, until a call posted just before has
// run or the given time is up, and notes whether the call ran. A receiver that expects the call waits long
// enough for a loaded machine; one that expects none waits a few of the helper's time slices.
class YieldingReceiver : public QObject
{
public:
    explicit YieldingReceiver(bool expectsTheCall) : mBoundMs(expectsTheCall ? 5000 : 3 * 10) {}

    bool postedCallRan = false;

protected:
    bool event(QEvent* event) override
    {
        if (probing)
            return QObject::event(event);
        probing = true;
        bool ran = false;
        QMetaObject::invokeMethod(this, [&ran] { ran = true; }, Qt::QueuedConnection);
        QElapsedTimer spent;
        spent.start();
        while (!ran && spent.elapsed() < mBoundMs)
            yieldToEventLoop();
        postedCallRan = ran;
        // A call left over must not outlive its flag.
        QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
        probing = false;
        return true;
    }

private:
    const qint64 mBoundMs;
    bool probing = false;
};

struct YieldingOn
{
    YieldingOn() { EventYield::setEnabled(true); }
    ~YieldingOn() { EventYield::setEnabled(false); }
};

} // namespace

TEST(EventYield, nothingYieldsInsideAnInputPaintOrTimerHandler)
{
    const YieldingOn yielding;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QPaintEvent paint(QRect(0, 0, 1, 1));
    QTimerEvent timer(1);
    QEvent queuedCommand(QEvent::MetaCall);
    QEvent other(QEvent::User);
    const struct
    {
        const char* name;
        QEvent* event;
        bool yields;
    } cases[] = {
        {"key", &key, false},          {"mouse", &release, false},          {"paint", &paint, false},
        {"timer", &timer, false},      {"queued call", &queuedCommand, true}, {"other", &other, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        YieldingReceiver receiver(c.yields);
        QCoreApplication::sendEvent(&receiver, c.event);
        EXPECT_EQ(receiver.postedCallRan, c.yields);
    }
    YieldingReceiver outside(true);
    QEvent after(QEvent::User);
    QCoreApplication::sendEvent(&outside, &after);
    EXPECT_TRUE(outside.postedCallRan) << "a handler that held yields left them held";
}
