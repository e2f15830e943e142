#include "platform/GuardedApplication.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An object outside every boundary: what it throws reaches notify(), the last net. A plain event keeps
// Qt's own bookkeeping out of it (Qt leaks what it allocated for an input event it is unwound through).
class UnguardedObject : public QObject
{
protected:
    void customEvent(QEvent*) override
    {
        withTrail("UnguardedObject.Event", [] { throw RuntimeException(QStringLiteral("boom")); });
    }
};

} // namespace

TEST(GuardedApplication, aFailureThatEscapesItsObjectStopsAtTheLastNet)
{
    QString reported;
    GuardedApplication::setFailureHandler([&](const std::exception_ptr& failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const RuntimeException& caught) {
            reported = caught.Message;
        }
        return true;
    });
    UnguardedObject object;
    QEvent event(QEvent::User);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&object, &event));
    EXPECT_EQ(reported, QStringLiteral("boom\rUnguardedObject.Event"));
    GuardedApplication::setFailureHandler({});
}

TEST(GuardedApplication, implicitInstancesAreMadeOnceAndReleased)
{
    QWidget& first = ImplicitInstance<QWidget>::get();
    EXPECT_EQ(&first, &ImplicitInstance<QWidget>::get());
    ImplicitInstance<QWidget>::release();
    EXPECT_FALSE(ImplicitInstance<QWidget>::exists());
}

TEST(FlagGuard, restoresOnFailure)
{
    bool busy = false;
    try {
        const FlagGuard guard(busy, true);
        EXPECT_TRUE(busy);
        throw RuntimeException();
    } catch (const RuntimeException&) {
    }
    EXPECT_FALSE(busy);
}
