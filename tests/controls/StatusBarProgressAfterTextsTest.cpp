#include "controls/StatusBarClass.h"

#include <QImage>
#include <QSize>

#include <gtest/gtest.h>

// A long run's progress display draws only the columns its fill gained over what the bar shows: once the
// bar has shown its texts in between, the next fill is drawn whole, as a bar that only ever showed the
// fill draws it.
TEST(StatusBarProgressAfterTexts, theFillAfterTheTextsIsDrawnWhole)
{
    constexpr int maximum = 100;
    const QSize size(300, 22);
    StatusBarClass bar;
    bar.resize(size);
    bar.reset();
    bar.setMaximum(maximum);
    bar.setValue(40);
    bar.setLabel(QStringLiteral("Saving the outline"), 0);
    bar.setProgressActive(true);
    bar.setValue(60);

    StatusBarClass once;
    once.resize(size);
    once.reset();
    once.setMaximum(maximum);
    once.setValue(60);
    EXPECT_EQ(bar.shownImage(), once.shownImage());
}
