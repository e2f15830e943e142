/*
 * Tests a strip of picture tabs that switches the pages of a stacked widget. The fixture fills the
 * strip from its Open signal, and each test grabs the strip before it reads the tabs, since the
 * first paint lays them out. Clicks and setTab calls then change the Selected flags and the
 * current page, and grabbed pixels show which of a tab's two pictures was drawn.
 */
#include "controls/PanelTabClass.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor baseLine(0x73, 0x73, 0x73);

// The main window's panel bar: three small tabs for three pages.
struct StripFixture
{
    StripFixture()
    {
        for (int page = 0; page < 3; ++page)
            pages.addWidget(new QWidget);
        strip.resize(400, 22);
        // Connected before show(), so the handler is in place whenever the strip opens. Each tab
        // takes the current size of Tabs as its page, which gives 0, 1 and 2.
        QObject::connect(&strip, &PanelTabClass::Open, [this] {
            for (const char* caption : {"Outline", "Script", "Notes"}) {
                auto tab = std::make_unique<pTabClass>();
                tab->NewTab(QString::fromLatin1(caption), &pages, static_cast<int>(strip.Tabs.size()), 0);
                strip.Tabs.push_back(std::move(tab));
            }
        });
        strip.show();
    }

    // The pixel of a tab picture as it must appear at (x, y) of the strip.
    static QColor pixelOf(const std::shared_ptr<Picture>& picture, int x, int y)
    {
        return picture->image().pixelColor(x, y);
    }

    // Declared before the strip and so destroyed after it: the tabs are given a pointer to these
    // pages.
    QStackedWidget pages;
    PanelTabClass strip;
};

} // namespace

TEST(PanelTabClass, firstPaintLaysTheTabsOutWithTheFirstSelected)
{
    StripFixture f;
    const QImage first = f.strip.grab().toImage();
    ASSERT_EQ(f.strip.Tabs.size(), 3u);
    // Small tabs are 78 wide, so strip x 81 is column 3 of the second tab; with y at 1, strip row
    // 18 is picture row 17.
    EXPECT_EQ(f.strip.Tabs[1]->x, 78);
    EXPECT_EQ(f.strip.Tabs[2]->x, 156);
    EXPECT_EQ(f.strip.Tabs[2]->y, 1);
    EXPECT_EQ(first.pixelColor(3, 18), StripFixture::pixelOf(f.strip.Tabs[0]->ImageSelected, 3, 17));
    EXPECT_EQ(first.pixelColor(81, 18), StripFixture::pixelOf(f.strip.Tabs[1]->ImageOff, 3, 17));
    EXPECT_NE(first.pixelColor(300, 21), baseLine) << "no base line on the first paint";

    const QImage second = f.strip.grab().toImage();
    EXPECT_EQ(second.pixelColor(3, 18), StripFixture::pixelOf(f.strip.Tabs[0]->ImageOff, 3, 17))
        << "nothing selected yet: every tab off";
    EXPECT_EQ(second.pixelColor(300, 21), baseLine);
}

TEST(PanelTabClass, clicksSelectByHorizontalPositionOnly)
{
    struct Case
    {
        int x;
        int y;
        QList<bool> selected;
        int page;
    };
    // The last tab ends at 156 + 78 = 234, so x 300 hits none: every flag is cleared and the page
    // stays.
    const Case cases[] = {
        {10, 3, {true, false, false}, 0},
        {100, 21, {false, true, false}, 1},
        {78, 5, {true, true, false}, 1}, // the shared edge pixel hits both; the right one wins the page
        {300, 5, {false, false, false}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        StripFixture f;
        f.strip.grab();
        // Starting on page 2 shows that MouseDown comes before the page changes: its handler must
        // still read 2.
        f.pages.setCurrentIndex(2);
        int pageAtMouseDown = -1;
        QObject::connect(&f.strip, &PanelTabClass::MouseDown,
                         [&] { pageAtMouseDown = f.pages.currentIndex(); });
        QTest::mouseClick(&f.strip, Qt::LeftButton, {}, QPoint(c.x, c.y));
        EXPECT_EQ(pageAtMouseDown, 2);
        EXPECT_EQ(f.pages.currentIndex(), c.page);
        QList<bool> selected;
        for (const auto& tab : f.strip.Tabs)
            selected << tab->Selected;
        EXPECT_EQ(selected, c.selected);
    }
}

TEST(PanelTabClass, theEdgeClickDrawsTheRightTabSelected)
{
    StripFixture f;
    f.strip.grab();
    QTest::mouseClick(&f.strip, Qt::LeftButton, {}, QPoint(78, 5));
    const QImage shown = f.strip.grab().toImage();
    EXPECT_EQ(shown.pixelColor(81, 18), StripFixture::pixelOf(f.strip.Tabs[1]->ImageSelected, 3, 17));
}

TEST(PanelTabClass, setTabAndChangeTitle)
{
    StripFixture f;
    f.strip.grab();
    f.strip.setTab(2);
    EXPECT_TRUE(f.strip.Tabs[2]->Selected);
    f.strip.setTab(-1);
    for (const auto& tab : f.strip.Tabs)
        EXPECT_FALSE(tab->Selected);

    auto large = std::make_unique<pTabClass>();
    large->NewTab("Profile", &f.pages, 0, 1);
    EXPECT_EQ(large->ImageSelected->Width(), 104);
    EXPECT_EQ(large->ImageOff->Height(), 30);
    f.strip.Tabs.push_back(std::move(large));
    // A new title redraws both pictures at the small size, 78 by 20, even for a tab made large.
    f.strip.changeTitle(3, "Cards");
    EXPECT_EQ(f.strip.Tabs[3]->Text, "Cards");
    EXPECT_EQ(f.strip.Tabs[3]->ImageSelected->Width(), 78);
    EXPECT_EQ(f.strip.Tabs[3]->ImageOff->Height(), 20);
    // Index 9 is past the four tabs; the call only has to return.
    f.strip.changeTitle(9, "nothing");
}
