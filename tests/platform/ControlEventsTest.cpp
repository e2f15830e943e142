/*
 * Key, mouse and focus events of a control as ControlEvents hands them on. Events are sent
 * straight to the widgets, so the results can be read at once, without waiting for the event loop.
 */
#include "platform/ControlEvents.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// An editable combo box takes its keys in its text field: the answer there decides which keys it keeps.
TEST(ControlEvents, aKeyTheAnswerTakesNeverReachesTheControl)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.show();
    QStringList asked;
    // True keeps the key from the control, false lets it through: of 9, x and 1 all three are
    // asked about, but only 91 is typed.
    ControlEvents::of(&combo).KeyDownHandler = [&](const QString& key) {
        asked << key;
        return key == QStringLiteral("x");
    };
    QTest::keyClicks(combo.lineEdit(), QStringLiteral("9x1"));
    EXPECT_EQ(asked, (QStringList{"9", "x", "1"}));
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("91"));
}

TEST(ControlEvents, theMouseEnteringAndTheFocusArrivingAreSignals)
{
    QComboBox combo;
    combo.show();
    ControlEvents& events = ControlEvents::of(&combo);
    EXPECT_EQ(&ControlEvents::of(&combo), &events) << "one events object per control";
    // Both spies must listen before the events are sent, since they count only later signals.
    const QSignalSpy entered(&events, &ControlEvents::MouseEnter);
    const QSignalSpy focused(&events, &ControlEvents::GotFocus);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&combo, &enter);
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&combo, &focusIn);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(focused.count(), 1);
}
