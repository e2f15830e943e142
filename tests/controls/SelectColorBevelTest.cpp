#include "controls/SelectColorBevel.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectColorBevel, holdsTheColourItsSwatchShows)
{
    SelectColorBevel button;
    button.SetColor(QColor(253, 227, 192));
    EXPECT_EQ(button.GetColor(), QColor(253, 227, 192));
    const QImage swatch = button.icon().pixmap(button.iconSize()).toImage();
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(253, 227, 192));
}

} // namespace
