/*
 * Tests a button that holds a colour and shows it as a swatch in its icon. The fixture replaces
 * the colour picker with one that records the colour offered and whether the button was pressed,
 * then returns the answer a test has set. SetColor draws silently, while pickColor asks the picker
 * and emits ColorChanged for a new colour only. The other tests cover the picture behind the icon
 * and the colour's text form.
 */
#include "controls/SelectColorBevel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The button with its working picture open for reading; the picker answers from the test.
class Bevel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The picker belongs to the class and holds this fixture's address, so TearDown has to
        // clear it before the fixture is gone.
        SelectColorBevel::setPicker([this](QWidget*, const QColor& start) -> std::optional<QColor> {
            offered = start;
            wasPressed = button.isChecked();
            return answer;
        });
        button.resize(50, 22);
        button.Event_Open();
    }

    void TearDown() override { SelectColorBevel::setPicker({}); }

    QImage icon() const { return button.icon().pixmap(button.iconSize()).toImage(); }

    SelectColorBevel button;
    // Left empty, it stands for a picker closed without a choice.
    std::optional<QColor> answer;
    QColor offered;
    bool wasPressed = false;
};

TEST_F(Bevel, holdsTheColourItsSwatchShows)
{
    button.SetColor(QColor(253, 227, 192));
    EXPECT_EQ(button.GetColor(), QColor(253, 227, 192));
    const QImage swatch = icon();
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(253, 227, 192));
}

TEST_F(Bevel, theSwatchHasTwoDarkerRings)
{
    button.SetColor(Qt::white);
    const QImage swatch = icon();
    // The swatch is 8 smaller than the button each way: 50 by 22 gives 42 by 14. The outer ring is
    // one pixel of 204, the inner one pixel of 229, and the colour itself begins at (2, 2).
    ASSERT_EQ(swatch.size(), QSize(42, 14));
    EXPECT_EQ(swatch.pixelColor(0, 0), QColor(204, 204, 204));
    EXPECT_EQ(swatch.pixelColor(41, 13), QColor(204, 204, 204));
    EXPECT_EQ(swatch.pixelColor(1, 1), QColor(229, 229, 229));
    EXPECT_EQ(swatch.pixelColor(40, 7), QColor(229, 229, 229));
    EXPECT_EQ(swatch.pixelColor(2, 2), QColor(255, 255, 255));
    EXPECT_TRUE(button.text().isEmpty());
}

TEST_F(Bevel, theWorkingPictureIsRemadeOnlyAfterAResize)
{
    button.SetColor(Qt::red);
    // An unchanged address shows that the image was drawn into again and not allocated anew.
    // constBits makes no copy, so reading it does not disturb the result.
    const uchar* bits = button.scrap().constBits();
    const qint64 firstIcon = button.icon().cacheKey();
    button.SetColor(Qt::green);
    EXPECT_EQ(button.scrap().constBits(), bits) << "kept at one size";
    EXPECT_NE(button.icon().cacheKey(), firstIcon) << "every redraw sets a new icon";
    button.resize(22, 22);
    button.SetColor(Qt::blue);
    EXPECT_EQ(button.scrap().size(), QSize(14, 14));
    EXPECT_EQ(icon().size(), QSize(14, 14));
}

TEST_F(Bevel, aButtonTooSmallShowsNoSwatch)
{
    // 6 less 8 leaves no room for a swatch, so picture and icon are null, but the colour is still
    // kept.
    button.resize(6, 6);
    button.SetColor(Qt::red);
    EXPECT_TRUE(button.scrap().isNull());
    EXPECT_TRUE(button.icon().isNull());
    EXPECT_EQ(button.GetColor(), QColor(Qt::red));
}

TEST_F(Bevel, theTextFormRoundTripsAndReadsWhatItCan)
{
    button.SetColor(QColor(0, 128, 255));
    EXPECT_EQ(button.GetColorAsString(), QStringLiteral("&h0080FF"));
    button.SetColor(Qt::black);
    EXPECT_EQ(button.GetColorAsString(), QStringLiteral("&h000000"));
    // The first two characters are dropped whatever they are, and the rest is read as pairs of hex
    // digits. A missing or unreadable pair counts as 0. "#FF8000" therefore loses "#F" and reads
    // F8, 00, 0, which is (248, 0, 0).
    const std::pair<const char*, QColor> cases[] = {
        {"&h0080FF", QColor(0, 128, 255)}, {"&hFF8000", QColor(255, 128, 0)}, {"&hFF80", QColor(255, 128, 0)},
        {"&hZZ8000", QColor(0, 128, 0)},   {"##FF8000", QColor(255, 128, 0)}, {"#FF8000", QColor(248, 0, 0)},
        {"&h", QColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        button.SetColorFromString(QString::fromUtf8(c.first));
        EXPECT_EQ(button.GetColor(), c.second) << c.first;
    }
}

TEST_F(Bevel, onlyANewColourIsAnnouncedAfterItIsDrawn)
{
    QSignalSpy changed(&button, &SelectColorBevel::ColorChanged);
    button.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(changed.count(), 0) << "SetColor announces nothing";

    // No choice and the same colour again are both silent.
    for (const std::optional<QColor>& same :
         {std::optional<QColor>(), std::optional<QColor>(QColor(10, 20, 30))}) {
        answer = same;
        button.pickColor();
        EXPECT_EQ(changed.count(), 0);
        EXPECT_TRUE(wasPressed);
        EXPECT_FALSE(button.isChecked()) << "released afterwards";
    }

    QColor drawnWhenAnnounced;
    // The slot runs inside the emit, so it sees the icon as it is at that moment: the new colour
    // has to be drawn before it is announced.
    QObject::connect(&button, &SelectColorBevel::ColorChanged, &button, [&] {
        const QImage swatch = icon();
        drawnWhenAnnounced = swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
    });
    answer = QColor(200, 100, 50);
    button.pickColor();
    EXPECT_EQ(offered, QColor(10, 20, 30));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(drawnWhenAnnounced, QColor(200, 100, 50));
    EXPECT_EQ(button.GetColor(), QColor(200, 100, 50));
    EXPECT_FALSE(button.isChecked());
}

} // namespace
