/*
 * Drives a card canvas through its public calls and checks grid, scroll range, painting, dragging,
 * double clicks and scroll keys, then tests two text helpers on their own. CardFixture opens the
 * canvas with a real scroll bar; a test fills it with numbered cards, feeds it events and reads
 * back positions, pixels or recorded signals. Keyboard modifiers and the clock are shared by the
 * whole process, so the fixture resets both when it is destroyed.
 */
#include "controls/DragCanvas.h"
#include "app/MethodsState.h"
#include "controls/DragTimer.h"
#include "controls/KTBMenuPresenter.h"
#include "controls/KeyboardState.h"
#include "controls/TextWrap.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The context menu closes unchosen.
class DismissingPresenter : public KTBMenuPresenter
{
public:
    void popup(QMenu&, const QPoint&, std::function<void(QAction*)> done) override { done(nullptr); }
};

// A canvas 340 x 400 with its scroll bar: three across, cards 100 x 66 at x 10, 120 and 230.
struct CardFixture : ::testing::Test
{
    // The slot is connected before Event_Open, so a setControls sent during opening already hands
    // over the bar.
    CardFixture()
    {
        canvas.setGeometry(0, 0, 340, 400);
        QObject::connect(&canvas, &DragCanvas::setControls, [this] { canvas.myScrollbar = &bar; });
        canvas.Event_Open();
        canvas.menuPresenter = std::make_unique<DismissingPresenter>();
    }
    // tickCount may hold a lambda that refers to a local of the finished test, so it is cleared
    // before another canvas can call it.
    ~CardFixture() override
    {
        KeyboardState::instance().setModifiers({});
        DragCanvas::tickCount = nullptr;
    }
    // Starts from an empty grid, so a test can call it repeatedly. The size 150 x 100 and the
    // place 0, 0 do not last: the grid replaces them.
    void fill(int count)
    {
        canvas.reset(false);
        for (int i = 0; i < count; ++i)
            canvas.createCard(150, 100, QString::number(i + 1) + ". Step", "Text", Qt::yellow, 0, 0, i,
                              false);
    }
    QPoint place(int position) const
    {
        const DragPic& card = *canvas.cards().at(size_t(position));
        return {card.x, card.y};
    }
    // Declared before the canvas, and so destroyed after it: the canvas keeps a pointer to this
    // bar.
    dragScrollbar bar;
    DragCanvas canvas;
};

} // namespace

TEST_F(CardFixture, cardsTakeTheGridsSizeAndPlace)
{
    // Three columns leave 340 - 4 x 10 = 300, so 100 each; the height is two thirds of that with
    // the fraction dropped. The fourth card starts the next row at y 10 + 66 + 10 = 86, and rows
    // count from 1.
    fill(4);
    EXPECT_EQ(canvas.cardWidth(), 100);
    EXPECT_EQ(canvas.cardHeight(false), 66);
    const DragPic& fourth = *canvas.cards()[3];
    EXPECT_EQ(place(2), QPoint(230, 10));
    EXPECT_EQ(place(3), QPoint(10, 86));
    EXPECT_EQ(fourth.row, 2);
    EXPECT_EQ(fourth.width, 100);
    EXPECT_EQ(fourth.height, 66);
}

TEST_F(CardFixture, fewerColumnsLayTheCardsOutAgain)
{
    fill(4);
    canvas.setCardsAcross(2);
    EXPECT_EQ(canvas.cardWidth(), 155);
    EXPECT_EQ(place(2), QPoint(10, 10 + 103 + 10));
    canvas.animating = true;
    canvas.setCardsAcross(5);
    EXPECT_EQ(canvas.cardsAcross, 2) << "the animation holds the grid";
}

TEST_F(CardFixture, theScrollRangeCountsGridCardsOnly)
{
    // The lower canvas makes seven cards overflow. The page step is the rows' height without gaps,
    // 3 x 66 = 198; an empty grid gives 0 for both values.
    canvas.setGeometry(0, 0, 340, 150);
    fill(0);
    canvas.setScrollMax();
    EXPECT_EQ(bar.maximum(), 0);
    EXPECT_EQ(bar.pageStep(), 0);
    fill(7); // three rows: 3 * 66 + 4 * 10 = 238
    canvas.setScrollMax();
    EXPECT_EQ(bar.maximum(), 238 - 150);
    EXPECT_EQ(bar.pageStep(), 198);
    EXPECT_EQ(bar.singleStep(), 13);
    canvas.createCard(40, 22, "Zoom", {}, Qt::white, 5, 5, 1, true);
    canvas.setScrollMax();
    EXPECT_EQ(bar.maximum(), 88) << "a help tag is not a card";
    canvas.maximized = true;
    bar.setMaximum(500);
    canvas.setScrollMax();
    EXPECT_EQ(bar.maximum(), 500) << "the enlarged card's scroll bar counts lines";
}

TEST_F(CardFixture, aResetStopsAnAnimationInFlight)
{
    fill(3);
    canvas.animating = true;
    canvas.myTimer->setMode(WindowTimer::Mode::Multiple);
    canvas.reset(true);
    EXPECT_FALSE(canvas.animating);
    EXPECT_FALSE(canvas.myTimer->isActive());
    EXPECT_TRUE(canvas.cards().empty());
    EXPECT_EQ(bar.maximum(), 0);
}

TEST_F(CardFixture, theCanvasShowsBackgroundFrameAndTheCurrentCardFramed)
{
    fill(2);
    canvas.setIndex(1, false, true);
    const QImage shown = canvas.buffer()->image();
    // (300, 300) lies below the single row of cards. The second card starts at x 120, so ink at
    // 119 means the frame is drawn outside the card. The first card's body is white although it
    // was created yellow.
    EXPECT_EQ(QColor(shown.pixel(0, 200)), QColor(127, 157, 185));
    EXPECT_EQ(QColor(shown.pixel(300, 300)), QColor(111, 139, 169));
    EXPECT_EQ(QColor(shown.pixel(119, 40)), QColor(255, 128, 128)) << "frame left of the second card";
    EXPECT_EQ(QColor(shown.pixel(90, 60)), QColor(Qt::white)) << "the first card's body";
}

TEST(DragCanvasGradient, aBandOfHeightTwentyPaintsTwentyOneRows)
{
    Picture picture(10, 40);
    Graphics& g = picture.graphics();
    g.ForeColor = Qt::white;
    g.FillRect(0, 0, 10, 40);
    // The band covers rows 5 to 25 inclusive. Row 15 is at 10/20, so red and blue are 127.5 with
    // the fraction dropped; row 5 shows the last colour instead of the gradient's red.
    DragCanvas::drawGradient(g, 5, 20, QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0));
    const QImage image = picture.image();
    EXPECT_EQ(QColor(image.pixel(3, 4)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(3, 5)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(image.pixel(3, 15)), QColor(127, 0, 127));
    EXPECT_EQ(QColor(image.pixel(3, 25)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(3, 26)), QColor(Qt::white));
}

// Card 1 pressed at its middle (60, 43); the copy is 66 x 44 and follows the pointer, whose y is its middle.
TEST_F(CardFixture, theInsertionMarkerFollowsTheDraggedCopy)
{
    struct Case
    {
        int cards, x, y, expected;
        const char* what;
    };
    // The copy's right edge is at x + 33, half its width. At x 260 that is 293, inside the third
    // card (230 to 330), so the marker is 2. At x 150 it is 183, inside the second card; dropping
    // before that one would change nothing, hence -1.
    const Case cases[] = {
        {6, 150, 43, -1, "over the card right after the dragged one"},
        {6, 260, 43, 2, "right edge inside the third card: before it"},
        {6, 60, 119, 3, "second row, first card"},
        {6, 60, 80, -1, "in the gap between rows"},
        {5, 250, 119, 5, "past the last card's right edge: after it"},
        {6, 339, 43, 3, "reaching past the canvas: after the card"},
    };
    for (const Case& c : cases) {
        fill(c.cards);
        QSignalSpy info(&canvas, &DragCanvas::dragInfo);
        QSignalSpy drops(&canvas, &DragCanvas::dropCard);
        ASSERT_TRUE(canvas.Event_MouseDown(60, 43, false));
        canvas.Event_MouseDrag(c.x, c.y);
        EXPECT_EQ(canvas.insertPosition(), c.expected) << c.what;
        // Repeating the same position sends no second dragInfo, so two are recorded: the marker
        // and the (-1, -1) that ends the drag.
        canvas.Event_MouseDrag(c.x, c.y);
        canvas.Event_MouseUp(c.x, c.y);
        ASSERT_EQ(info.size(), 2) << c.what;
        EXPECT_EQ(info[0], QVariantList({0, c.expected}));
        EXPECT_EQ(info[1], QVariantList({-1, -1}));
        EXPECT_EQ(drops.size(), c.expected >= 0 ? 1 : 0) << c.what;
        EXPECT_EQ(int(canvas.cards().size()), c.cards) << "the copy is gone";
    }
}

TEST_F(CardFixture, pressesThatStartNoDrag)
{
    fill(2);
    EXPECT_FALSE(canvas.Event_MouseDown(300, 300, false)) << "background";
    EXPECT_FALSE(canvas.Event_MouseDown(60, 43, true)) << "contextual";
    QSignalSpy clicks(&canvas, &DragCanvas::cardClick);
    KeyboardState::instance().setModifiers(Qt::ShiftModifier);
    EXPECT_FALSE(canvas.Event_MouseDown(150, 43, false));
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toInt(), 1);
}

TEST_F(CardFixture, aDoubleClickIsTwoReleasesWithinTenTicksAndFivePixels)
{
    fill(1);
    Methods::doubleClickTime = 10;
    qint64 now = 1000;
    DragCanvas::tickCount = [&now] { return now; };
    const struct
    {
        int ticks, dx;
        bool doubled;
    } cases[] = {{10, 5, true}, {11, 0, false}, {3, 6, false}};
    // Both limits are inclusive. The 1000 ticks added first keep a case from pairing with the
    // release before it.
    for (const auto& c : cases) {
        QSignalSpy doubles(&canvas, &DragCanvas::DoubleClickAction);
        now += 1000;
        canvas.Event_MouseUp(50, 40);
        now += c.ticks;
        canvas.Event_MouseUp(50 + c.dx, 40);
        EXPECT_EQ(doubles.size(), c.doubled ? 1 : 0) << c.ticks << " ticks, " << c.dx << " px";
    }
}

TEST_F(CardFixture, scrollKeysMoveTheScrollBar)
{
    fill(30); // ten rows: 770 high, so the bar runs to 370 in lines of 13 and pages of 660
    canvas.setScrollMax();
    // From 200 a line gives 187 or 213, while a page overshoots and stops at 0 or 370. The 'a'
    // moves nothing, yet counts as handled.
    const std::pair<int, int> keys[] = {{30, 187}, {31, 213}, {11, 0},   {12, 370},
                                        {1, 0},    {4, 370},  {'a', 200}};
    for (const auto& [code, value] : keys) {
        bar.setValue(200);
        EXPECT_TRUE(canvas.Event_KeyDown(QString(QChar(code))));
        EXPECT_EQ(bar.value(), value) << code;
    }
}

TEST(CardTextWrap, lineStartsByCachedWidths)
{
    const auto tenEach = [](char32_t) { return 10.0; };
    // Starts are 1-based behind a leading 0, so the index equals the line number, and the last
    // entry is the length plus one. Ten letters at 45 fit four a line: 1, 5, 9, then 11. Spaces
    // may overhang, so "ab   cd" breaks at 6, and an opening quote stays with its word.
    const struct
    {
        const char* text;
        double available;
        std::vector<int> starts;
    } cases[] = {
        {"", 100, {0, 1, 1}},          {"ab\r", 100, {0, 1, 4, 4}},   {"abcdefghij", 45, {0, 1, 5, 9, 11}},
        {"ab   cd", 25, {0, 1, 6, 8}}, {"ab,\"cd", 45, {0, 1, 5, 7}}, {"ab \"cd", 45, {0, 1, 4, 7}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextWrap::lineStarts(QString::fromUtf8(c.text), c.available, tenEach), c.starts) << c.text;
}

TEST(CardTextWrap, titlesAreShortenedWithAnEllipsis)
{
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    const QString title = QStringLiteral("A rather long step title");
    const int whole = int(g.StringWidth(title));
    EXPECT_EQ(TextWrap::truncate(title, g, whole + 2), title);
    const QString shortened = TextWrap::truncate(title, g, whole / 2);
    EXPECT_TRUE(shortened.endsWith("...")) << qPrintable(shortened);
    EXPECT_LT(shortened.size(), title.size());
}
