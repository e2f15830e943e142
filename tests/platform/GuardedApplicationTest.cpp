#include "platform/GuardedApplication.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/ImplicitInstance.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class ThrowingWidget : public QWidget
{
protected:
    void mousePressEvent(QMouseEvent*) override
    {
        withTrail("ThrowingWidget.MouseDown", [] { throw RuntimeException(QStringLiteral("boom")); });
    }
};

} // namespace

TEST(GuardedApplication, failuresInEventHandlersReachTheHandlerAndStopThere)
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
    ThrowingWidget widget;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_NO_THROW(QCoreApplication::sendEvent(&widget, &press));
    EXPECT_EQ(reported, QStringLiteral("boom\rThrowingWidget.MouseDown"));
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
