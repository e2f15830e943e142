/*
 * Failures thrown in event handlers, slots and plain bodies must stop at a boundary and reach the
 * application's failure handler. The helper classes throw through fail(), which adds the method's
 * name to the message, and the fixture's handler collects those messages in order. The tests then
 * compare the collected list, which shows both that nothing escaped and where each failure came
 * from.
 */
#include "platform/FailureGuarded.h"
#include "platform/FailureTrail.h"

#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// withTrail turns the message into "boom\r" plus the trail. The abort is never reached, but it
// keeps the noreturn promise whatever withTrail is declared to return.
[[noreturn]] void fail(const char* trail)
{
    withTrail(trail, [] { throw RuntimeException(QStringLiteral("boom")); });
    std::abort();
}

class ThrowingWidget : public FailureGuarded<QWidget>
{
protected:
    void mousePressEvent(QMouseEvent*) override { fail("ThrowingWidget.MouseDown"); }
};

// A class with its own event() takes part through guardedEvent().
class OwnEventWidget : public FailureGuarded<QWidget>
{
protected:
    bool guardedEvent(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            fail("OwnEventWidget.Event");
        return QWidget::event(event);
    }
};

// A scroll area gets its viewport's mouse events through viewportEvent(), not event(), so the tree
// needs its own guard there; the using line makes it callable from the test.
class ThrowingTree : public FailureGuarded<QTreeWidget>
{
public:
    using FailureGuarded::viewportEvent;

protected:
    void mousePressEvent(QMouseEvent*) override { fail("ThrowingTree.MouseDown"); }
};

class Receiver : public QObject
{
public:
    void action() { fail("Receiver.Action"); }
};

// Records what reaches the unhandled-failure handler.
class FailureBoundaryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An exception_ptr can only be read by throwing it again. Only RuntimeException is caught
        // here; a failure of another type would leave the handler.
        GuardedApplication::setFailureHandler([this](const std::exception_ptr& failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const RuntimeException& caught) {
                reported << caught.Message;
            }
            return true;
        });
    }
    // The handler holds this fixture's address, so it must be taken out before the fixture is
    // destroyed.
    void TearDown() override { GuardedApplication::setFailureHandler({}); }

    QStringList reported;
};

QMouseEvent press()
{
    return QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
}

} // namespace

// Called straight, not through QApplication::notify: the failure stops at the object's own event().
TEST_F(FailureBoundaryTest, aFailureStopsAtTheWidgetsOwnEvent)
{
    ThrowingWidget widget;
    OwnEventWidget own;
    ThrowingTree tree;
    QMouseEvent mouse = press();
    QEvent user(QEvent::User);
    // event() is protected in QWidget but public in QObject; the cast gives access and the virtual
    // call still lands in the guarded class. The event counts as handled although its handler
    // threw.
    EXPECT_TRUE(static_cast<QObject&>(widget).event(&mouse));
    EXPECT_TRUE(static_cast<QObject&>(own).event(&user));
    EXPECT_TRUE(tree.viewportEvent(&mouse));
    EXPECT_EQ(reported, (QStringList{QStringLiteral("boom\rThrowingWidget.MouseDown"),
                                     QStringLiteral("boom\rOwnEventWidget.Event"),
                                     QStringLiteral("boom\rThrowingTree.MouseDown")}));
}

TEST_F(FailureBoundaryTest, slotsLetNoFailureOut)
{
    Receiver receiver;
    auto member = FailureBoundary::slot(&receiver, &Receiver::action);
    EXPECT_NO_THROW(member());
    // A callable that takes fewer arguments than the signal gives is called without them.
    auto callable = FailureBoundary::slot([] { fail("Lambda.Action"); });
    EXPECT_NO_THROW(callable(true));

    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &receiver, FailureBoundary::slot(&receiver, &Receiver::action));
    timer.start(0);
    // Two failures were reported by the direct calls above, so the third is the timer's.
    EXPECT_TRUE(QTest::qWaitFor([&] { return reported.size() == 3; }, 5000));
    EXPECT_EQ(reported.value(1), QStringLiteral("boom\rLambda.Action"));
    EXPECT_EQ(reported.value(2), QStringLiteral("boom\rReceiver.Action"));
}

TEST_F(FailureBoundaryTest, runGivesTheFallbackOnFailure)
{
    EXPECT_EQ(FailureBoundary::run([] { return 7; }, -1), 7);
    // The body never returns a value, so its type must be spelled out to match the int fallback.
    // The successful run before it reports nothing, which leaves one entry in the list.
    EXPECT_EQ(FailureBoundary::run([]() -> int { fail("Run.Body"); }, -1), -1);
    EXPECT_EQ(reported, QStringList{QStringLiteral("boom\rRun.Body")});
}
