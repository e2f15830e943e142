/*
 * Feeds made-up wheel events to WheelSteps and checks the lines it returns, measured against the
 * desktop's own setting for lines per notch.
 */
#include "platform/WheelSteps.h"

#include <QApplication>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// The pixel delta is left empty, so the steps can come only from the angle, where 120 is one
// notch.
QPoint turn(WheelSteps& steps, QPoint angle, Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    const QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton, Qt::NoModifier, phase,
                            false);
    return steps.take(event);
}

} // namespace

TEST(WheelSteps, aNotchIsTheDesktopsLinesPerNotchDownPositive)
{
    const int lines = QApplication::wheelScrollLines();
    WheelSteps steps;
    EXPECT_EQ(turn(steps, QPoint(0, -120)), QPoint(0, lines));
    EXPECT_EQ(turn(steps, QPoint(0, 240)), QPoint(0, -2 * lines));
    EXPECT_EQ(turn(steps, QPoint(-120, 0)), QPoint(lines, 0));
}

// A touchpad sends a small part of a notch at a time: together the parts scroll as far as the notch.
TEST(WheelSteps, aTouchpadsSmallTurnsAddUpAndAReversalAnswersAtOnce)
{
    const int lines = QApplication::wheelScrollLines();
    WheelSteps steps;
    int scrolled = 0;
    // Fifteen turns of 8 make 120, exactly one notch, so nothing is left over for the checks
    // below.
    for (int i = 0; i < 15; ++i)
        scrolled += turn(steps, QPoint(0, -8)).y();
    EXPECT_EQ(scrolled, lines);

    turn(steps, QPoint(0, -100));
    EXPECT_EQ(turn(steps, QPoint(0, 120)).y(), -lines) << "what was kept going down does not hold back the way up";

    turn(steps, QPoint(0, -100));
    // Carried over, the 100 from before and these 20 would fill a notch and give a line.
    EXPECT_EQ(turn(steps, QPoint(0, -20), Qt::ScrollBegin).y(), 0) << "a new stroke starts afresh";
}
