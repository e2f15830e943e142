/*
 * Checks what a toolbar paints and when it lays itself out again. Update turns the catalogue into
 * new button objects in ButtonsUsed and shows them, while refreshToolbar runs another paint pass
 * over the existing ones. A pass decides which buttons are hidden and fills the overflow menu, and
 * the next pass depends on what the last one hid. The tests compare whole images, probe single
 * pixels, or compare button addresses to tell a redraw from a new layout.
 */
#include "controls/ToolbarFixture.h"

#include "controls/KTBStyleFudge.h"

#include "platform/Graphics.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

const QColor barBackground(236, 236, 236);

// Three 50-pixel buttons in "Labels Only"; the overflow arrow needs 25 pixels.
struct ThreeButtons : LabelsBar
{
    explicit ThreeButtons(int width) : LabelsBar(width)
    {
        for (const char* name : {"A", "B", "C"})
            button(QLatin1String(name));
    }
    FixedTextWidths widths{{{"A", 36}, {"B", 36}, {"C", 36}, {"\u00BB", 17}}};
};

// Records which look each paint asked for.
class RecordingStyle : public KTBStylePlain
{
public:
    void ButtonNormal(Graphics&, KTBButton&, KillerToolBar&) override { looks << QStringLiteral("Normal"); }
    void ButtonSelected(Graphics&, KTBButton&, KillerToolBar&) override
    {
        looks << QStringLiteral("Selected");
    }
    void ButtonDisabled(Graphics&, KTBButton&, KillerToolBar&) override
    {
        looks << QStringLiteral("Disabled");
    }
    void DrawSpacer(Graphics&, KTBButton&, KillerToolBar&) override { looks << QStringLiteral("Spacer"); }
    void ButtonDrag(Graphics&, KTBButton&, KillerToolBar&) override { looks << QStringLiteral("Drag"); }
    QStringList looks;
};

// A toolbar whose buffer can never be made.
class NoMemoryToolBar : public KillerToolBar
{
protected:
    // With no picture to draw into, buffer() stays null, and painting and hovering have to cope
    // with that.
    std::unique_ptr<Picture> newBufferPicture(int, int) override { return nullptr; }
};

// QRect's bottom() and right() are the last row and column inside the area, hence the inclusive
// loops. The bar's background has a grey value of 236 and does not count as ink.
bool hasInk(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 150)
                return true;
    return false;
}

// A bar in the program's style, big icons over their captions: six buttons, every other one disabled, with a
// spacer and a menu button among them.
struct FudgeBar
{
    // b0, b2 and b4 start enabled, the others disabled; the spacer stands before b3 and b4 has the
    // menu. The menu is declared before the bar and so outlives it.
    FudgeBar()
    {
        bar.Setup(QStringLiteral("Top Toolbar"), 0, 0, 480, 60, false, std::make_shared<KTBStyleFudge>(), 0,
                  true, 32);
        for (int k = 0; k < 6; ++k) {
            if (k == 3)
                bar.CreateSpacer(true);
            const auto icon = squareIcon(32, QColor(40, 90, 160));
            const auto small = squareIcon(16, QColor(40, 90, 160));
            bar.CreateButton(QStringLiteral("b%1").arg(k), QStringLiteral("Button %1").arg(k), QString(),
                             icon, icon, small, small, true, k % 2 == 0, k == 4 ? &menu : nullptr, false);
        }
        bar.resize(480, 60);
        bar.Update();
    }

    QMenu menu;
    KillerToolBar bar;
};

} // namespace

// A button whose enabled or selected state changes is drawn again alone, and the bar then shows what the
// whole bar laid out and drawn anew shows; a change the bar has not shown yet is laid out with the next.
TEST(KillerToolBarPaint, aStateChangeDrawsItsButtonAloneAsTheWholeBarShowsIt)
{
    struct Change
    {
        const char* button;
        bool selecting;
        bool on;
    };
    // Each step really changes a state, as b1 starts disabled and b0 enabled. A step that changed
    // nothing would draw nothing and prove nothing.
    const Change changes[] = {{"b1", false, true},  {"b1", false, false}, {"b2", true, true},
                              {"b0", false, false}, {"b4", true, true},   {"b2", true, false}};
    const auto apply = [](KillerToolBar& bar, const Change& change, bool redraw) {
        if (change.selecting)
            bar.SelectButton(QLatin1String(change.button), change.on, redraw);
        else
            bar.EnableButton(QLatin1String(change.button), change.on, redraw);
    };
    FudgeBar alone;
    FudgeBar whole;
    // A layout makes new button objects, so an unchanged address of the first one shows that no
    // layout took place.
    const KTBButton* const laidOut = alone.bar.ButtonsUsed.front().get();
    for (const Change& change : changes) {
        SCOPED_TRACE(testing::Message()
                     << change.button << (change.selecting ? " selected " : " enabled ") << change.on);
        apply(alone.bar, change, true);
        apply(whole.bar, change, false);
        whole.bar.Update();
        EXPECT_EQ(alone.bar.ButtonsUsed.front().get(), laidOut) << "drawn alone, not laid out";
        EXPECT_EQ(alone.bar.shownImage(), whole.bar.shownImage());
    }

    // The colour is set without a redraw, so the bar now has a change it has not shown. The redraw
    // of b3 must therefore lay out the whole bar, or b5 would stay in its old colour.
    for (KillerToolBar* bar : {&alone.bar, &whole.bar})
        bar->setButtonColor(QStringLiteral("b5"), Qt::red, false);
    alone.bar.EnableButton(QStringLiteral("b3"), true, true);
    whole.bar.EnableButton(QStringLiteral("b3"), true, false);
    whole.bar.Update();
    EXPECT_NE(alone.bar.ButtonsUsed.front().get(), laidOut);
    EXPECT_EQ(alone.bar.ButtonsUsed.back()->buttonColor, QColor(Qt::red));
    EXPECT_EQ(alone.bar.shownImage(), whole.bar.shownImage());
}

TEST(KillerToolBarPaint, overflowKeepsTheArrowsRoomOnlyAfterAPassHidASButton)
{
    ThreeButtons three(120);
    // The cells end at 50, 100 and 150. The first pass keeps no room for the arrow, so against 120
    // only C is hidden. totalVisibleButtons gives the index of the last visible button, here 1,
    // and not a count.
    three.bar.Update();
    const auto& used = three.bar.ButtonsUsed;
    EXPECT_EQ(three.bar.totalVisibleButtons(), 1);
    EXPECT_TRUE(!used[1]->IsHidden && used[2]->IsHidden);
    EXPECT_TRUE(three.bar.hasMoreButtons());
    EXPECT_TRUE(hasInk(three.bar.shownImage(), QRect(99, 0, 17, 14))); // the arrow, drawn without room kept

    // C was hidden before, so this pass keeps 25 pixels for the arrow. B's end at 100 is now past
    // the limit of 95, and B joins C in the menu.
    three.bar.refreshToolbar();
    EXPECT_EQ(three.bar.totalVisibleButtons(), 0);
    EXPECT_TRUE(used[1]->IsHidden && used[2]->IsHidden);
    ASSERT_EQ(three.bar.moreMenu()->actions().size(), 2);

    ThreeButtons exact(150); // the last button ends on the bar's edge
    exact.bar.Update();
    EXPECT_EQ(exact.bar.totalVisibleButtons(), 2);
    EXPECT_FALSE(exact.bar.hasMoreButtons());
}

TEST(KillerToolBarPaint, hiddenButtonsBecomeOverflowEntries)
{
    // A fills 0-50 of the 55 pixels. The spacer would end at 58, so it and all that follows it is
    // hidden.
    const FixedTextWidths widths({{"A", 36}});
    LabelsBar labels(55);
    QMenu menu;
    menu.addAction(QStringLiteral("Set Highlight"))->setData(QStringLiteral("Set"));
    menu.addAction(QStringLiteral("Remove Highlight"))->setData(QStringLiteral("Remove"));
    labels.button(QStringLiteral("A"));
    labels.bar.CreateSpacer(true);
    labels.button(QStringLiteral("B"), false);
    labels.button(QStringLiteral("C"), false, &menu);
    QWidget control;
    labels.bar.CreateControl(QStringLiteral("D"), QStringLiteral("D"), QString(), true, &control, false);
    labels.bar.Update();

    const QList<QAction*> entries = labels.bar.moreMenu()->actions();
    ASSERT_EQ(entries.size(), 3); // none for the spacer
    EXPECT_EQ(entries[0]->text(), QStringLiteral("B"));
    EXPECT_EQ(entries[0]->data().toString(), QStringLiteral("B"));
    EXPECT_FALSE(entries[0]->isEnabled());
    ASSERT_TRUE(entries[1]->menu());
    // C is disabled too, but its entry stays enabled so that the submenu can be opened.
    EXPECT_TRUE(entries[1]->isEnabled());
    const QList<QAction*> copies = entries[1]->menu()->actions();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies[1]->text(), QStringLiteral("Remove Highlight"));
    EXPECT_EQ(copies[1]->data().toString(), QStringLiteral("Remove"));
    EXPECT_FALSE(control.isVisible());
    EXPECT_FALSE(labels.bar.eraseBackground());

    labels.bar.resize(400, labels.bar.height());
    labels.bar.Update();
    // isHidden tells whether the widget itself was hidden, whatever its parents do, so this does
    // not depend on the bar being on screen.
    EXPECT_FALSE(control.isHidden());
    EXPECT_TRUE(labels.bar.eraseBackground());
}

TEST(KillerToolBarPaint, eachStateGetsItsLook)
{
    struct Case
    {
        bool dragging, space, lostFocus, enabled, selected;
        const char* look;
    };
    // The cases fix an order of precedence: a spacer wins over dragging, dragging over a disabled
    // state or lost focus, and those over being selected.
    const Case cases[] = {
        {false, false, false, true, false, "Normal"},   {false, false, false, true, true, "Selected"},
        {false, false, false, false, true, "Disabled"}, {false, false, true, true, true, "Disabled"},
        {false, true, true, false, true, "Spacer"},     {true, false, true, false, false, "Drag"},
        {true, true, false, true, false, "Spacer"},
    };
    auto style = std::make_shared<RecordingStyle>();
    KillerToolBar bar;
    bar.Setup(QStringLiteral("Test"), 0, 0, 100, 20, false, style, 4, true, 16);
    Picture canvas(100, 20);
    for (const Case& c : cases) {
        auto button =
            KTBButton::makeButton(QStringLiteral("b"), QStringLiteral("B"), QString(), nullptr, nullptr, 0, 0,
                                  40, 20, &bar, c.enabled, c.selected, 0, 0, nullptr);
        button->IsDragging = c.dragging;
        button->IsSpace = c.space;
        bar.hasLostFocus = c.lostFocus;
        // Cleared for each case, so the comparison also fails if a button is drawn with two looks.
        style->looks.clear();
        button->PaintButton(canvas.graphics());
        EXPECT_EQ(style->looks, QStringList{QLatin1String(c.look)});
    }
}

TEST(KillerToolBarPaint, theBufferIsReusedAndNeverEmpty)
{
    ThreeButtons three(150);
    three.bar.Update();
    const Picture* first = three.bar.buffer();
    three.bar.refreshToolbar();
    EXPECT_EQ(three.bar.buffer(), first);

    LabelsBar empty(0);
    // A width of 0 still gets a buffer one pixel wide, while lastWidth keeps the true 0.
    empty.bar.resize(0, empty.bar.height());
    empty.bar.refreshToolbar();
    ASSERT_TRUE(empty.bar.buffer());
    EXPECT_EQ(empty.bar.buffer()->Width(), 1);
    EXPECT_EQ(empty.bar.lastWidth, 0);
    EXPECT_EQ(empty.bar.moreMenu(), nullptr); // nothing laid out: no pass, no menu
}

TEST(KillerToolBarPaint, whileResizingOnlyTheNewStripIsPainted)
{
    ThreeButtons three(150);
    three.bar.Update();
    // With resizing set, the paint caused by grab leaves lastWidth at 150. Column 180 lies in the
    // added strip from 150 to 200 and shows the plain background.
    three.bar.resizing = true;
    three.bar.resize(200, three.bar.height());
    const QImage shown = three.bar.grab().toImage();
    EXPECT_EQ(three.bar.lastWidth, 150);
    EXPECT_EQ(shown.pixelColor(180, 5), barBackground);
}

TEST(KillerToolBarPaint, aBufferThatCannotBeMadeIsReportedOnceAndNothingDraws)
{
    int reports = 0;
    KillerToolBar::setBufferFailureReporter([&] { ++reports; });
    {
        const FixedTextWidths widths;
        NoMemoryToolBar bar;
        bar.Setup(QStringLiteral("Test"), 0, 0, 200, 20, false, std::make_shared<KTBStylePlain>(), 4, true,
                  16);
        auto icon = squareIcon(16);
        bar.CreateButton(QStringLiteral("a"), QStringLiteral("A"), QString(), icon, icon, icon, icon, true,
                         true, nullptr, false);
        bar.Update();
        bar.refreshToolbar();
        // This is the third call that finds no buffer, yet one report is expected, and it arrives
        // only when events are processed.
        hover(bar, 10, 5);
        EXPECT_EQ(reports, 0); // never inside a paint or a mouse handler
        EXPECT_EQ(bar.buffer(), nullptr);
        QCoreApplication::processEvents();
    }
    // The reporter is static and holds a reference to the local counter, so it is taken out before
    // the test ends.
    KillerToolBar::setBufferFailureReporter({});
    EXPECT_EQ(reports, 1);
}

TEST(KillerToolBarPaint, gradientRowsRunFromTheSecondColourToTheFirst)
{
    KillerToolBar bar;
    Picture picture(20, 12);
    // A height of 10 covers rows 0 to 10, both ends included. Row 5 is halfway, (239 + 255) / 2 =
    // 247.
    bar.DrawGradient(picture.graphics(), 0, 0, 20, 10, QColor(239, 239, 239), QColor(255, 255, 255));
    EXPECT_EQ(picture.image().pixelColor(5, 0), QColor(255, 255, 255));
    EXPECT_EQ(picture.image().pixelColor(5, 5), QColor(247, 247, 247));
    EXPECT_EQ(picture.image().pixelColor(5, 10), QColor(239, 239, 239));

    Picture untouched(20, 12);
    // A negative height draws nothing, so the new picture keeps its white.
    bar.DrawGradient(untouched.graphics(), 0, 5, 20, -3, Qt::black, Qt::black);
    EXPECT_EQ(untouched.image().pixelColor(5, 5), QColor(Qt::white));
}
