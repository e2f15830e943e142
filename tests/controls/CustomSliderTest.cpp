/*
 * Tests when a slider reports ValueChanged and MouseUp during a press, and what it does when the
 * button is released outside it. A press can end through the release event, a mouse move or a tick
 * of EndTimer, whichever notices first, and must be reported once. The fixture replaces the
 * timer's view of the mouse button with a flag and calls its Action by hand, so no test waits for
 * real time.
 */
#include "controls/CustomSlider.h"
#include "controls/MouseUpTimer.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The ZeruDezeri slider: 0 to 10, live scrolling on. The mouse button is under the test's control, and
// a press on the groove moves nothing, so each test moves the value itself as the thumb tracking would.
struct SliderFixture
{
    SliderFixture()
    {
        slider.setRange(0, 10);
        slider.setPageStep(0);
        slider.setValue(5);
        slider.resize(200, 20);
        // The timer asks this function whether the button is held, in place of the real mouse.
        slider.EndTimer->buttonDown = [this] { return button; };
        slider.show();
        changes.clear(); // the set-up's own value
    }

    void press(QPoint at = {100, 10})
    {
        // The flag changes before the event is sent, here and in release, so that code run by the
        // event already sees the new state.
        button = true;
        QTest::mousePress(&slider, Qt::LeftButton, {}, at);
    }
    void release(QPoint at = {100, 10})
    {
        button = false;
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);
    }

    CustomSlider slider;
    bool button = false;
    // The spies are declared after the slider they watch, and they start listening before the
    // constructor's body runs; that is why the body clears the changes it causes.
    QSignalSpy ups{&slider, &CustomSlider::MouseUp};
    QSignalSpy changes{&slider, &CustomSlider::ValueChanged};
};

} // namespace

TEST(CustomSlider, onePressOneMouseUp)
{
    struct Case
    {
        const char* what;
        bool tracking;
        QList<int> values;
        int valueChangedEvents;
        bool changed;
    };
    // With tracking on, each value sends ValueChanged, and changed is true although 6, 7, 5 ends
    // where it began. With tracking off there is one event per press, and changed compares the end
    // with the start: 6, 5 gives false and 8 gives true.
    const Case cases[] = {
        {"no move", true, {}, 0, false},
        {"live drag and back", true, {6, 7, 5}, 3, true},
        {"tracking off, back to the start", false, {6, 5}, 1, false},
        {"tracking off, moved", false, {8}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SliderFixture f;
        f.slider.setTracking(c.tracking);
        f.press();
        for (int value : c.values)
            f.slider.setValue(value);
        f.release({120, 12});
        EXPECT_EQ(f.changes.count(), c.valueChangedEvents);
        ASSERT_EQ(f.ups.count(), 1);
        EXPECT_EQ(f.ups.at(0), QVariantList({120, 12, c.changed}));
        f.slider.EndTimer->Action();
        EXPECT_EQ(f.ups.count(), 1) << "a later tick ends nothing";
    }
}

TEST(CustomSlider, releaseOutside)
{
    struct Case
    {
        const char* what;
        bool allowAbort;
        bool ownerClaims;
        int moveTo;
        int upEvents;
        int valueAfter;
    };
    // An abort needs three things together: AllowAbort, a press that the owner did not claim, and
    // a value that differs from the start. It then restores 5 and sends no MouseUp.
    const Case cases[] = {
        {"abort puts the start value back", true, false, 9, 0, 5},
        {"unchanged value ends normally", true, false, 5, 1, 5},
        {"without AllowAbort the value stays", false, false, 9, 1, 9},
        {"a claimed press never aborts", true, true, 9, 1, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SliderFixture f;
        f.slider.AllowAbort = c.allowAbort;
        f.slider.MouseDownHandler = [&](int, int) { return c.ownerClaims; };
        f.press();
        f.slider.setValue(c.moveTo);
        // Moving to 9 has already been counted, so the abort's own event is measured from here.
        const int changesBeforeRelease = f.changes.count();
        // The slider is 200 wide, so 250 lies beyond its right border.
        f.release({250, 10});
        EXPECT_EQ(f.ups.count(), c.upEvents);
        EXPECT_EQ(f.slider.value(), c.valueAfter);
        EXPECT_FALSE(f.slider.inControlRect);
        if (c.upEvents == 0) {
            EXPECT_EQ(f.changes.count(), changesBeforeRelease + 1) << "one ValueChanged for the abort";
        }
    }
}

TEST(CustomSlider, setAndRemoteUpdate)
{
    SliderFixture f;
    // Set moves the value and InitialValue together and sends no event, so the press below, which
    // moves nothing, reports no change.
    f.slider.Set(8);
    EXPECT_EQ(f.changes.count(), 0);
    EXPECT_EQ(f.slider.InitialValue, 8);
    f.press();
    f.release();
    EXPECT_EQ(f.ups.at(0).at(2).toBool(), false) << "the next press compares against the value set";

    f.slider.RemoteUpdate(8);
    EXPECT_EQ(f.ups.count(), 1) << "the current value: nothing";
    // Gives RemoteUpdate(8) something to do: the value is now 3, so 8 is no longer the current one
    // and a MouseUp follows.
    f.slider.setValue(3); // moved by someone else; InitialValue stays 8
    const int changesBefore = f.changes.count();
    f.slider.RemoteUpdate(8);
    EXPECT_EQ(f.changes.count(), changesBefore) << "back at InitialValue: no ValueChanged";
    ASSERT_EQ(f.ups.count(), 2);
    // A remote update has no mouse position, so both coordinates are -99999; the flag is true even
    // though the value is back at InitialValue.
    EXPECT_EQ(f.ups.at(1), QVariantList({-99999, -99999, true}));
}

TEST(CustomSlider, theTimerOrAMoveNoticesAReleaseOnce)
{
    SliderFixture f;
    f.press();
    // The button goes up without a release event. The mouse move finds it up and ends the press,
    // so the tick that follows has nothing left to end.
    f.button = false;
    QTest::mouseMove(&f.slider, QPoint(110, 10));
    EXPECT_EQ(f.ups.count(), 1);
    f.slider.EndTimer->Action();
    EXPECT_EQ(f.ups.count(), 1);

    // A new press has to arm the slider again after the first one was ended by a move.
    f.press();
    f.slider.EndTimer->Action();
    EXPECT_EQ(f.ups.count(), 1) << "the button is still down";
    f.button = false;
    f.slider.EndTimer->Action();
    EXPECT_EQ(f.ups.count(), 2);
    f.release();
    EXPECT_EQ(f.ups.count(), 2) << "the late release ends nothing";
}
