/*
 * Draws toolbar backgrounds, button panels, faces, swatches, spacers and the overflow arrow into
 * off-screen pictures and checks single pixels against worked levels. The fixture replaces the
 * text measures by fixed ones, so placements that depend on a caption's width do not vary with the
 * fonts installed. A test calls toolbar() first, because button() attaches to the current bar,
 * then hands a picture's Graphics, the button and the bar to the style. Embedded controls are real
 * widgets, so their geometry is read instead of pixels.
 */
#include "controls/KTBStyleFudge.h"
#include "controls/ControlText.h"
#include "controls/KTBButton.h"
#include "controls/KillerToolBar.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QComboBox>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const QColor red(255, 0, 0);

std::shared_ptr<Picture> filled(int width, int height, const QColor& colour)
{
    auto picture = std::make_shared<Picture>(width, height);
    picture->graphics().ForeColor = colour;
    picture->graphics().FillRect(0, 0, width, height);
    return picture;
}

std::unique_ptr<Picture> whiteCanvas(int width, int height)
{
    return std::make_unique<Picture>(width, height);
}

QColor at(Picture& picture, int x, int y)
{
    return picture.image().pixelColor(x, y);
}

int greyAt(Picture& picture, int x, int y)
{
    const QColor colour = at(picture, x, y);
    EXPECT_EQ(colour.red(), colour.green()) << x << "," << y;
    return colour.red();
}

// A toolbar in a window, at (0, 30), drawing in the style, and fixed text measures so that worked
// examples come out exactly.
class StyleFudge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        // The measures are process-wide, hence the reset in TearDown. The arrow sign measures 13
        // and other text 6 a letter, so "Save" is 24 wide.
        ControlText::setMeasures(ControlText::Measures{[](const QString& text, bool) {
                                                           return text == QStringLiteral("\u00BB")
                                                                      ? 13.0
                                                                      : 6.0 * text.size();
                                                       },
                                                       14, 11});
    }

    void TearDown() override { ControlText::setMeasures(std::nullopt); }

    // Replaces the previous bar, so a reference or button from an earlier call must not be used
    // afterwards.
    KillerToolBar& toolbar(int displayStyle, bool vertical = false)
    {
        bar = std::make_unique<KillerToolBar>(&window);
        bar->Setup(QStringLiteral("Test Toolbar"), 0, 30, 500, 50, vertical, style, displayStyle, true, 32);
        return *bar;
    }

    // The icon is solid red under a solid black mask, which lets tests find it by colour. The bar
    // must exist already: its current pointer goes into the button.
    std::shared_ptr<KTBButton> button(int iconSize = 32, QMenu* menu = nullptr, const QString& name = "save")
    {
        return KTBButton::makeButton(name, QStringLiteral("Save"), QString(), filled(iconSize, iconSize, red),
                                     filled(iconSize, iconSize, Qt::black), 10, 2, 60, 50, bar.get(), true,
                                     false, 0, 0, menu);
    }

    // Declared first so that it outlives the bar. In the other order the window would delete its
    // child, and the unique_ptr would delete it again.
    QWidget window;
    std::shared_ptr<KTBStyleFudge> style = std::make_shared<KTBStyleFudge>();
    std::unique_ptr<KillerToolBar> bar;
};

TEST_F(StyleFudge, horizontalBackgroundBlendsTwoBandsUnderADarkTopLine)
{
    KillerToolBar& bar = toolbar(0);
    auto strip = whiteCanvas(20, 50);
    style->ToolbarBackground(strip->graphics(), bar);
    // Row 0 is the dark line. The upper band fades to 239 at row 19; at row 20, two fifths of 50,
    // the level falls to 224 and then climbs to 240.
    const std::pair<int, int> rows[] = {{0, 160},  {10, 245}, {19, 239}, {20, 224},
                                        {21, 225}, {25, 229}, {40, 238}, {49, 240}};
    for (const auto& [row, level] : rows) {
        EXPECT_EQ(greyAt(*strip, 5, row), level) << row;
        EXPECT_EQ(greyAt(*strip, 0, row), level) << row; // every row reaches both edges
        EXPECT_EQ(greyAt(*strip, 19, row), level) << row;
    }

    auto again = whiteCanvas(20, 50);
    style->updateBackground(again->graphics(), bar, 7, 300);
    EXPECT_EQ(again->image(), strip->image());

    // A split row of 0 still draws: its blends take t 0.
    for (int height : {1, 2}) {
        auto thin = whiteCanvas(8, height);
        style->ToolbarBackground(thin->graphics(), bar);
        EXPECT_EQ(greyAt(*thin, 3, 0), 160);
        if (height == 2) {
            EXPECT_EQ(greyAt(*thin, 3, 1), 252);
        }
    }
}

TEST_F(StyleFudge, verticalBackgroundIsOneGradient)
{
    KillerToolBar& bar = toolbar(0, true);
    auto strip = whiteCanvas(10, 100);
    style->ToolbarBackground(strip->graphics(), bar);
    // The line of 160 is there too, but the level then falls from 238 halfway to 224 at the end,
    // where the horizontal strip grows lighter towards its bottom.
    EXPECT_EQ(greyAt(*strip, 4, 0), 160);
    EXPECT_EQ(greyAt(*strip, 4, 50), 238);
    EXPECT_EQ(greyAt(*strip, 4, 99), 224);
}

TEST_F(StyleFudge, downPanelBandsAndFrame)
{
    KillerToolBar& bar = toolbar(0);
    auto panel = whiteCanvas(80, 60);
    auto pressed = KTBButton::makeButton("b", "B", QString(), filled(32, 32, red), filled(32, 32, Qt::black),
                                         10, 3, 40, 50, &bar, true, false, 0, 0, nullptr);
    style->ButtonBackground(panel->graphics(), *pressed, bar, QStringLiteral("Down"));
    // The bands overlap: the upper one runs from row 7 over 18 rows, the lower starts at 23. Drawn
    // in the other order, row 23 would show the upper band's level instead of 210.
    EXPECT_EQ(greyAt(*panel, 14, 7), 255);  // the upper band's top row
    EXPECT_EQ(greyAt(*panel, 20, 23), 210); // the lower band's top, drawn over the upper band
    EXPECT_EQ(greyAt(*panel, 20, 13),
              249); // the upper band at row 13: 255 x 12/18 + 239 x 6/18, fraction dropped
    const QColor outline(157, 157, 146);
    for (const QPoint& point :
         {QPoint(15, 5), QPoint(44, 5), QPoint(15, 50), QPoint(44, 50), QPoint(12, 8), QPoint(12, 47)})
        EXPECT_EQ(at(*panel, point.x(), point.y()), outline) << point.x() << "," << point.y();
    EXPECT_EQ(at(*panel, 14, 5), QColor(179, 179, 168)); // an outer corner cuts the panel's corner
    EXPECT_EQ(greyAt(*panel, 12, 5), 255);
    EXPECT_EQ(greyAt(*panel, 11, 20), 255);
}

TEST_F(StyleFudge, overPanelHasTwoColourSets)
{
    KillerToolBar& bar = toolbar(0);
    auto item = button();
    for (const bool selected : {false, true}) {
        item->Selected = selected;
        auto panel = whiteCanvas(80, 60);
        // The state name is matched whatever its case: "over" here, "Over" in the next test.
        style->ButtonBackground(panel->graphics(), *item, bar, QStringLiteral("over"));
        EXPECT_EQ(at(*panel, 15, 4), selected ? QColor(130, 150, 166) : QColor(206, 206, 195)) << selected;
    }
}

TEST_F(StyleFudge, statesWithoutAPanelChangeNoPixel)
{
    KillerToolBar& bar = toolbar(0);
    auto item = button();
    const QImage blank = whiteCanvas(80, 60)->image();
    const auto unchanged = [&](KTBButton& b, const QString& state) {
        auto panel = whiteCanvas(80, 60);
        style->ButtonBackground(panel->graphics(), b, bar, state);
        return panel->image() == blank;
    };
    for (const char* state : {"Normal", "Disabled", "Drag"})
        EXPECT_TRUE(unchanged(*item, QLatin1String(state))) << state;

    // A bar that has lost focus suppresses the pressed panel. The flag is put back at once, as the
    // last check below expects a panel.
    bar.hasLostFocus = true;
    EXPECT_TRUE(unchanged(*item, QStringLiteral("Down")));
    bar.hasLostFocus = false;

    QComboBox combo(&window);
    auto control = KTBButton::makeControl("zoom", "Zoom", QString(), 10, 2, 60, 50, &bar, true, 0, 0, &combo);
    EXPECT_TRUE(unchanged(*control, QStringLiteral("Over")));
    // A cell with an embedded control gets no panel in style 0 but does in style 4, where the
    // control itself is moved out of the window.
    bar.SetToolbarStyle(4);
    EXPECT_FALSE(unchanged(*control, QStringLiteral("Over")));
}

TEST_F(StyleFudge, facesPlaceIconsByStyleAndPress)
{
    KillerToolBar& bar = toolbar(0);
    // Scans row by row, so the first red pixel is the icon's top left corner; (-1, -1) means no
    // icon was drawn.
    const auto iconCorner = [&](KTBButton& b, bool press) {
        auto face = whiteCanvas(100, 60);
        if (press)
            style->ButtonDown(face->graphics(), b, bar);
        else
            style->ButtonNormal(face->graphics(), b, bar);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x)
                if (at(*face, x, y) == red)
                    return QPoint(x, y);
        return QPoint(-1, -1);
    };
    // The icon is centred in the button: 10 + (60 - 32) / 2 = 24. A press shifts it by one pixel
    // each way. With a menu the marker takes 12 of the width, so the icon is centred in 48: 10 +
    // (48 - 32) / 2 = 18.
    EXPECT_EQ(iconCorner(*button(), false), QPoint(24, 8));
    EXPECT_EQ(iconCorner(*button(), true), QPoint(25, 9));
    QMenu menu;
    auto dropDown = button(32, &menu);
    EXPECT_EQ(iconCorner(*dropDown, false), QPoint(18, 8));
    auto face = whiteCanvas(100, 60);
    style->ButtonNormal(face->graphics(), *dropDown, bar);
    EXPECT_EQ(at(*face, 58, 25), QColor(Qt::black));
    EXPECT_EQ(at(*face, 58, 29), QColor(Qt::black));
    EXPECT_EQ(at(*face, 58, 30), QColor(Qt::white));

    // Small icons with labels: 16 pixels wide puts the caption right of the icon, 17 under it.
    bar.SetToolbarStyle(1);
    // Beside its caption the 16-pixel icon is centred in height, 2 + (50 - 16) / 2 = 19; above it
    // the 17-pixel icon is centred in width, 10 + (60 - 17) / 2 = 31 with the half dropped.
    EXPECT_EQ(iconCorner(*button(16), false), QPoint(18, 19));
    EXPECT_EQ(iconCorner(*button(17), false), QPoint(31, 8));
}

TEST_F(StyleFudge, colourButtonsShowTheirSwatchInIconOnlyStyles)
{
    const auto swatchShown = [&](int displayStyle) {
        KillerToolBar& bar = toolbar(displayStyle);
        // The icon is red, so blue inside the button can only come from buttonColor. The sample
        // lies two pixels in from the swatch's corner, past its transparent ring and its border.
        auto colour = button(32, nullptr, QStringLiteral("Highlight"));
        colour->buttonColor = QColor(0, 0, 255);
        auto face = whiteCanvas(100, 60);
        style->ButtonNormal(face->graphics(), *colour, bar);
        // The 16 x 16 swatch is centred: its inside at (10 + 22 + 2, 2 + 17 + 2).
        return at(*face, 34, 21) == QColor(0, 0, 255);
    };
    EXPECT_FALSE(swatchShown(0));
    EXPECT_FALSE(swatchShown(1));
    EXPECT_TRUE(swatchShown(2));
    EXPECT_TRUE(swatchShown(3));
    EXPECT_FALSE(swatchShown(4));
}

TEST_F(StyleFudge, colourPicturesAreTransparentAroundTheirSwatch)
{
    auto square = style->createColorPic(red, true, false);
    ASSERT_EQ(square->Width(), 16);
    EXPECT_EQ(square->image().pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(square->image().pixelColor(15, 15).alpha(), 0);
    EXPECT_EQ(square->image().pixelColor(1, 1), QColor(204, 0, 0));
    EXPECT_EQ(square->image().pixelColor(14, 14), QColor(204, 0, 0));
    EXPECT_EQ(square->image().pixelColor(2, 2), red);

    // With the last argument true the given blue does not appear: the fill is grey 128 and its
    // border 128 x 0.8 = 102. This shape sits at the bottom of the picture, sampled from row 12 to
    // 15.
    auto bar = style->createColorPic(QColor(0, 0, 255), false, true);
    EXPECT_EQ(bar->image().pixelColor(2, 12), QColor(102, 102, 102));
    EXPECT_EQ(bar->image().pixelColor(3, 13), QColor(128, 128, 128));
    EXPECT_EQ(bar->image().pixelColor(13, 15), QColor(102, 102, 102));
    EXPECT_EQ(bar->image().pixelColor(1, 12).alpha(), 0);

    // White shows white, not as a hole.
    auto white = style->createColorPic(Qt::white, true, false);
    EXPECT_EQ(white->image().pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(white->image().pixelColor(5, 5).alpha(), 255);
}

TEST_F(StyleFudge, disabledAndDraggedIconsWashOutUnderTheirVeils)
{
    KillerToolBar& bar = toolbar(2);
    QMenu menu;
    const auto draw = [&](bool disabled) {
        // A fresh button for each drawing, so hasMask tells what that one state did. The normal
        // face at the end, by contrast, does put the mask on the stored icon.
        auto item = button(32, &menu);
        auto face = whiteCanvas(100, 60);
        if (disabled)
            style->ButtonDisabled(face->graphics(), *item, bar);
        else
            style->ButtonDrag(face->graphics(), *item, bar);
        EXPECT_FALSE(item->Icon->hasMask()) << "the stored icon is not changed";
        return face;
    };
    // Red under a grey veil at 155/255 (icons only: centred at (18, 11) with the drop-down's J of 48).
    auto disabled = draw(true);
    const QColor washed = at(*disabled, 30, 20);
    // Both levels fit a veil of grey 240: green is 240 x 155/255 = 146, and red adds the 255 x
    // 100/255 = 100 that shows through, 246. The margin of 1 allows for rounding.
    EXPECT_NEAR(washed.red(), 246, 1);
    EXPECT_NEAR(washed.green(), 146, 1);
    EXPECT_EQ(at(*disabled, 58, 27), QColor(128, 128, 128)); // the drop-down marker greys
    auto dragged = draw(false);
    EXPECT_NEAR(at(*dragged, 30, 20).green(), 128, 1);
    EXPECT_EQ(at(*dragged, 58, 27), QColor(Qt::black));

    auto item = button();
    auto face = whiteCanvas(100, 60);
    style->ButtonNormal(face->graphics(), *item, bar);
    EXPECT_TRUE(item->Icon->hasMask());
}

TEST_F(StyleFudge, statesLeaveTheirCaptionFontAndColour)
{
    KillerToolBar& bar = toolbar(0);
    using State = void (KTBStyleFudge::*)(Graphics&, KTBButton&, KillerToolBar&);
    const std::pair<State, QColor> cases[] = {{&KTBStyleFudge::ButtonNormal, Qt::black},
                                              {&KTBStyleFudge::ButtonSelected, Qt::black},
                                              {&KTBStyleFudge::ButtonOver, Qt::black},
                                              {&KTBStyleFudge::ButtonDown, QColor(120, 120, 120)},
                                              {&KTBStyleFudge::ButtonDisabled, QColor(160, 160, 160)},
                                              {&KTBStyleFudge::ButtonDrag, QColor(128, 128, 128)}};
    for (const auto& [state, colour] : cases) {
        auto face = whiteCanvas(100, 60);
        Graphics& g = face->graphics();
        // A size no state leaves behind, so a final 11 proves that the state set it rather than
        // kept what it found.
        g.TextSize = 30;
        (style.get()->*state)(g, *button(), bar);
        EXPECT_EQ(g.ForeColor, colour);
        EXPECT_EQ(g.TextFont, QStringLiteral("System"));
        EXPECT_EQ(g.TextSize, 11);
    }
}

TEST_F(StyleFudge, spacersAndTheOverflowArrow)
{
    KillerToolBar& bar = toolbar(0);
    auto spacer = KTBButton::makeSpacer(100, 2, 8, 36, &bar, 0, 0);
    auto face = whiteCanvas(120, 50);
    style->DrawSpacer(face->graphics(), *spacer, bar);
    const QColor line(191, 191, 197);
    EXPECT_EQ(at(*face, 104, 4), line);
    EXPECT_EQ(at(*face, 104, 34), line);
    EXPECT_EQ(at(*face, 104, 35), QColor(Qt::white));
    EXPECT_EQ(at(*face, 104, 3), QColor(Qt::white));

    bar.resize(500, 50);
    auto arrow = whiteCanvas(500, 50);
    Graphics& g = arrow->graphics();
    EXPECT_EQ(style->GetMoreArrowWidth(g), 21);
    EXPECT_EQ(g.TextFont, QStringLiteral("System"));
    EXPECT_EQ(g.TextSize, 12);
    style->DrawMoreArrow(g, *spacer, bar);
    EXPECT_FALSE(g.Bold);
    int firstInk = -1;
    int lightestInk = 255;
    // Goes column by column, so the first hit is the leftmost ink. A range is checked because the
    // glyph's shape comes from the font, not from the fixed measures.
    for (int x = 0; x < 500 && firstInk < 0; ++x)
        for (int y = 0; y < 50; ++y)
            if (at(*arrow, x, y) != QColor(Qt::white)) {
                firstInk = x;
                break;
            }
    EXPECT_GE(firstInk, 483);
    EXPECT_LE(firstInk, 486);

    bar.hasLostFocus = true;
    auto inactive = whiteCanvas(500, 50);
    style->DrawMoreArrow(inactive->graphics(), *spacer, bar);
    // std::min leaves the lowest red level, the darkest ink found: at least 180 for a pale arrow,
    // and below 255 to show that one was drawn.
    for (int x = 480; x < 500; ++x)
        for (int y = 0; y < 50; ++y)
            lightestInk = std::min(lightestInk, at(*inactive, x, y).red());
    EXPECT_GE(lightestInk, 180);
    EXPECT_LT(lightestInk, 255);
}

TEST_F(StyleFudge, darkeningKeepsAShareOfEachChannel)
{
    struct Case
    {
        double factor;
        QColor from, to;
    };
    // Fractions are dropped: 128 x 0.8 = 102.4 gives 102, and 1 x 0.8 gives 0. The colour is
    // changed in place.
    const Case cases[] = {{0.8, {255, 128, 1}, {204, 102, 0}},
                          {0.9, {200, 100, 10}, {180, 90, 9}},
                          {1, {17, 34, 51}, {17, 34, 51}}};
    for (const Case& c : cases) {
        QColor colour = c.from;
        style->DarkenColorByPercent(c.factor, colour);
        EXPECT_EQ(colour, c.to) << c.factor;
    }
}

TEST_F(StyleFudge, embeddedControlsArePlacedByStyle)
{
    KillerToolBar& bar = toolbar(0);
    QComboBox combo(&window);
    combo.resize(100, 20);
    auto cell = KTBButton::makeControl("zoom", "Zoom", QString(), 200, 2, 120, 50, &bar, true, 0, 0, &combo);
    auto face = whiteCanvas(500, 50);
    style->ButtonNormal(face->graphics(), *cell, bar);
    // Coordinates are those of the window, the combo's parent, so the toolbar's offset of 30
    // counts: y = 30 + 2 + 8. In width the control is centred, 200 + (120 - 100) / 2 = 210.
    EXPECT_EQ(combo.geometry(), QRect(210, 40, 100, 20));

    // A press changes nothing in the styles with icons.
    combo.move(0, 0);
    style->ButtonDown(face->graphics(), *cell, bar);
    EXPECT_EQ(combo.pos(), QPoint(0, 0));

    bar.SetToolbarStyle(2);
    style->ButtonNormal(face->graphics(), *cell, bar);
    // Here the control is fitted to the cell less 8 on each side: 120 - 16 = 104.
    EXPECT_EQ(combo.geometry(), QRect(208, 45, 104, 20));

    bar.SetToolbarStyle(4);
    style->ButtonNormal(face->graphics(), *cell, bar);
    // Style 4 parks the control just past the window's right edge, out of view; drawing in style 2
    // brings it back.
    EXPECT_EQ(combo.x(), window.width());
    bar.SetToolbarStyle(2);
    style->ButtonNormal(face->graphics(), *cell, bar);
    EXPECT_EQ(combo.pos(), QPoint(208, 45));

    style->ButtonDisabled(face->graphics(), *cell, bar);
    EXPECT_FALSE(combo.isEnabled());
    style->ButtonNormal(face->graphics(), *cell, bar);
    EXPECT_TRUE(combo.isEnabled());
}

TEST_F(StyleFudge, failuresCarryTheStylesTrail)
{
    KillerToolBar& bar = toolbar(0);
    auto item = button();
    // Without a mask the draw must throw. FAIL() returns from the test instead of throwing, so the
    // catch block does not swallow it.
    item->IconMask.reset();
    auto face = whiteCanvas(100, 60);
    try {
        style->ButtonNormal(face->graphics(), *item, bar);
        FAIL() << "a missing mask fails";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message.endsWith(QStringLiteral("KTBStyleFudge.ButtonNormal")));
    }
}

} // namespace
