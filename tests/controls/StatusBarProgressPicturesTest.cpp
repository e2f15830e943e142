#include "controls/StatusBarClass.h"

#include <QImage>
#include <QSize>

#include <gtest/gtest.h>

namespace {

// A progress display of the maximum in a bar of that size and colour, drawn once at the value.
QImage drawnOnce(QSize size, bool purple, int maximum, int value)
{
    StatusBarClass bar;
    bar.resize(size);
    bar.changeColor = purple;
    bar.reset();
    bar.setMaximum(maximum);
    bar.setValue(value);
    return bar.shownImage();
}

} // namespace

// A long run draws the bar at each step of its fill: every step shows what the bar drawn once at that
// value shows, also after the bar changed its colour or its size during the run.
TEST(StatusBarProgressPictures, eachStepShowsWhatTheBarDrawnOnceShows)
{
    struct Phase
    {
        QSize size;
        bool purple;
        int until;
    };
    const Phase phases[] = {{{300, 22}, false, 90}, {{300, 22}, true, 150}, {{260, 22}, true, 200}};
    constexpr int maximum = 200;
    StatusBarClass bar;
    bar.resize(phases[0].size);
    bar.reset();
    bar.setMaximum(maximum);
    int value = 0;
    for (const Phase& phase : phases) {
        bar.resize(phase.size);
        bar.changeColor = phase.purple;
        while (value < phase.until) {
            bar.setValue(++value);
            if (value % 30 == 0 || value == phase.until) {
                SCOPED_TRACE(value);
                EXPECT_EQ(bar.shownImage(), drawnOnce(phase.size, phase.purple, maximum, value));
            }
        }
    }
}
