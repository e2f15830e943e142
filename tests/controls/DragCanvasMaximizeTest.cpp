/*
 * Enlarges cards of a DragCanvas, switches what the enlarged card shows and shrinks it back,
 * checking frames, scroll bar, texts and header pixels. maximizeCard() or a double click starts a
 * grow and animateCard() a shrink; finish() then supplies the timer ticks that bring either to its
 * end. A grow adds a copy at the end of the card list, which lastCard() reads, and the end of a
 * shrink takes it away again. FakeWindow plays the host: it delivers step texts and fonts and
 * records the actions posted to it. While a card is enlarged the bar counts text lines from 1
 * instead of grid pixels from 0.
 */
#include "app/MethodsState.h"
#include "controls/DragCanvas.h"
#include "controls/DragTimer.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

// A window with a few step cells, two field fonts and a deferred action waiting.
struct FakeWindow : DragCanvasHost
{
    // Keyed by row and column. A cell that was not set reads as empty, which the canvas treats as
    // nothing written: the icon for that text is not offered.
    QString stepCell(int row, int column) const override
    {
        const auto cell = cells.find({row, column});
        return cell == cells.end() ? QString() : cell->second;
    }
    QString fieldFont(int view) const override { return QLatin1String(view == 1 ? "Courier" : "Times"); }
    QString glitchAction() const override { return pending; }
    // Only records the action, so a test can count what the canvas posted and when.
    void runGlitchTimer(const QString& action) override { posted << action; }

    std::map<std::pair<int, int>, QString> cells;
    QString pending;
    QStringList posted;
};

// A canvas 340 x 200 with its scroll bar: three across, cards 100 x 66, four rows of twelve cards scroll
// 114 pixels.
struct EnlargedCard : ::testing::Test
{
    EnlargedCard()
    {
        canvas.setGeometry(0, 0, 340, 200);
        QObject::connect(&canvas, &DragCanvas::setControls, [this] { canvas.myScrollbar = &bar; });
        auto fake = std::make_unique<FakeWindow>();
        // The plain pointer stays good after the move, because moving a unique_ptr leaves the
        // object where it is. The canvas owns it from then on.
        window = fake.get();
        canvas.host = std::move(fake);
        canvas.Event_Open();
    }
    // Both are statics that outlive the fixture. A test's clock may refer to its own local
    // variable, so it must not be left in place for the next test.
    ~EnlargedCard() override
    {
        DragCanvas::tickCount = nullptr;
        Methods::doubleClickTime = mDoubleClickTime;
    }

    // Position i gets the title number i + 1. The range is set after the last card because it
    // depends on the rows: twelve cards make four, and 4 * 76 + 10 - 200 = 114.
    void fill(int count, const QString& content = QStringLiteral("Text"))
    {
        canvas.reset(false);
        for (int i = 0; i < count; ++i)
            canvas.createCard(150, 100, QString::number(i + 1) + QStringLiteral(". Step"), content,
                              QColor(200, 100, 50), 0, 0, i, false);
        canvas.setScrollMax();
    }
    // Ticks the animation to its end; the frames it showed, the first one included.
    std::vector<QRect> finish()
    {
        // The call that started the animation has already shown one frame, so that frame is taken
        // before the first tick: seven frames need six ticks. The guard of 20 ends the loop if the
        // animation never finishes.
        std::vector<QRect> frames{lastCard()};
        for (int guard = 0; canvas.animating && guard < 20; ++guard) {
            canvas.myTimer->Action();
            frames.push_back(lastCard());
        }
        return frames;
    }
    // Works from the grid only: maximizeCard() does nothing while a card is enlarged, so a test
    // shrinks the card before it calls this again.
    void maximize(int position)
    {
        canvas.setIndex(position, false, false);
        canvas.maximizeCard();
        finish();
    }
    // During an animation the moving card is the last entry; on a plain grid this is simply the
    // last card.
    QRect lastCard() const
    {
        const DragPic& card = *canvas.cards().back();
        return {card.x, card.y, card.width, card.height};
    }
    QColor headerPixel(int x, int y) const { return canvas.maxHeaderPic->image().pixelColor(x, y); }

    // Stands before the canvas so that it is destroyed after it, since the canvas keeps a pointer
    // to the bar.
    dragScrollbar bar;
    DragCanvas canvas;
    FakeWindow* window = nullptr;

private:
    // Read while the fixture is built, before a test body changes the value.
    const int mDoubleClickTime = Methods::doubleClickTime;
};

} // namespace

// The last frame is no ordinary step. Seven truncated steps of 17, 9, 34 and 19 from card 4 would
// end at (1, 23), 338 x 199, so the card is set to the canvas's own rectangle at the scroll value
// instead.
TEST_F(EnlargedCard, aCardGrowsInFourFramesOneAcrossElseSevenAndEndsAsTheWholeCanvas)
{
    // From card 4 at (120, 86), 100 x 66, scrolled 20: steps of 120 / 7, 66 / 7, 240 / 7 and 134 / 7,
    // truncated. One across, card 1 at (10, 233), 320 x 213: steps 2, 53, 5 and -13 / 4 = -3.
    const struct
    {
        int across, position;
        QRect first, lastMoving;
        size_t frames;
    } cases[] = {
        {3, 4, {103, 77, 134, 85}, {18, 32, 304, 180}, 7},
        {1, 1, {8, 180, 325, 210}, {4, 74, 335, 204}, 4},
    };
    for (const auto& c : cases) {
        canvas.cardsAcross = c.across;
        fill(c.across == 1 ? 3 : 12);
        canvas.setScrollbar(20, false);
        canvas.setIndex(c.position, false, false);
        canvas.maximizeCard();
        EXPECT_TRUE(canvas.animating);
        const std::vector<QRect> frames = finish();
        // Asserted because the last frame but one is looked up below.
        ASSERT_EQ(frames.size(), c.frames) << c.across << " across";
        EXPECT_EQ(frames.front(), c.first);
        EXPECT_EQ(frames[frames.size() - 2], c.lastMoving);
        EXPECT_EQ(frames.back(), QRect(0, 20, 340, 200)) << "the last frame jumps to the canvas";
        EXPECT_TRUE(canvas.maximized);
        EXPECT_FALSE(canvas.myTimer->isActive());
        // The enlarged card is a copy added to the grid, hence one entry more than was filled in.
        EXPECT_EQ(canvas.cards().size(), size_t(c.across == 1 ? 4 : 13));
        EXPECT_EQ(canvas.maxhTitle, QString::number(c.position + 1) + QStringLiteral(". Step"));
    }
}

// The shrink uses the same steps as the grow, taken from the canvas rectangle (0, 20), 340 x 200:
// adding 17 and 9 to the corner and taking 34 and 19 off the size gives (17, 29), 306 x 181. The
// grid's range and value return only with the end of the shrink.
TEST_F(EnlargedCard, restoringShrinksIntoTheGridAndGivesTheScrollBarBack)
{
    fill(12);
    canvas.setScrollbar(20, false);
    const int gridMaximum = bar.maximum();
    maximize(4);
    EXPECT_EQ(bar.minimum(), 1) << "the enlarged card scrolls by lines";
    canvas.animateCard();
    EXPECT_FALSE(canvas.maximized);
    EXPECT_EQ(lastCard(), QRect(17, 29, 306, 181)) << "first frame: the canvas less one step";
    const std::vector<QRect> frames = finish();
    EXPECT_EQ(frames.size(), 7u);
    EXPECT_EQ(canvas.cards().size(), 12u) << "the grid without an extra card";
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), gridMaximum);
    EXPECT_EQ(bar.value(), 20);
    EXPECT_EQ(canvas.viewIndex, 0);
}

// Position 10 covers 238 to 304, while the grid was left showing 0 to 200. The bar has to move to
// at least 104 to hold the whole card, and its range ends at 114.
TEST_F(EnlargedCard, aSceneShownInPlaceOfTheEnlargedOneShrinksIntoItsOwnPlaceBroughtIntoView)
{
    canvas.SceneMode = true;
    fill(12);
    maximize(0);
    canvas.setView(10); // row 4, at y 238: out of sight at the grid's scroll value 0
    canvas.animateCard();
    finish();
    const DragPic& place = *canvas.cards()[10];
    EXPECT_LE(bar.value(), place.y);
    EXPECT_LE(place.y + place.height, bar.value() + canvas.height());
}

// A second click exactly doubleClickTime ticks after the first still counts, and so does one two
// pixels away. The pause of 30 ticks keeps the next click from pairing with the earlier ones.
TEST_F(EnlargedCard, aDoubleClickOnACardGrowsItAndASecondOneShrinksIt)
{
    fill(6);
    qint64 now = 1000;
    DragCanvas::tickCount = [&now] { return now; };
    Methods::doubleClickTime = 10;
    QSignalSpy doubles(&canvas, &DragCanvas::DoubleClickAction);
    // Advances the clock by the time since the previous click; press and release share one tick.
    // The release is sent only when Event_MouseDown() returns true.
    const auto click = [this, &now](int x, int y, int after) {
        now += after;
        if (canvas.Event_MouseDown(x, y, false))
            canvas.Event_MouseUp(x, y);
    };
    click(160, 40, 0);
    click(162, 42, 10);
    EXPECT_TRUE(canvas.animating);
    EXPECT_EQ(doubles.count(), 1);
    finish();
    ASSERT_TRUE(canvas.maximized);
    EXPECT_EQ(canvas.cards().size(), 7u) << "the dragged copy is gone, the enlarged card stays";
    EXPECT_EQ(canvas.getMaximizedIndex(), 1);
    click(100, 100, 30);
    click(100, 100, 5);
    EXPECT_TRUE(canvas.animating);
    finish();
    EXPECT_FALSE(canvas.maximized);
    EXPECT_EQ(canvas.cards().size(), 6u);
}

// The refill replaces the grid and the growing copy together. A tick that arrives afterwards must
// neither move nor remove a card, so the fifth one is still in the second row, middle column, at
// (120, 86).
TEST_F(EnlargedCard, aRefillDuringTheAnimationKeepsEveryCardInItsPlace)
{
    fill(6);
    window->pending = QStringLiteral("DeleteSceneCard");
    canvas.setIndex(2, false, false);
    canvas.maximizeCard();
    canvas.myTimer->Action();
    fill(5);
    EXPECT_FALSE(canvas.myTimer->isActive()) << "the refill stops the animation's ticks";
    canvas.myTimer->Action(); // a tick queued before the refill
    ASSERT_EQ(canvas.cards().size(), 5u);
    EXPECT_EQ(lastCard(), QRect(120, 86, 100, 66));
    EXPECT_FALSE(canvas.animating);
    EXPECT_FALSE(canvas.maximized);
    EXPECT_TRUE(window->posted.isEmpty()) << "the deletion waits for a grow that never ended";
}

// Of the two waiting actions only the deletion is posted, and only when a grow ends. FakeWindow
// leaves pending unchanged, so a shrink that posted it as well would show up as a second entry.
TEST_F(EnlargedCard, theEndOfAGrowRepostsAWaitingSceneCardDeletion)
{
    fill(3);
    window->pending = QStringLiteral("Zoom");
    maximize(1);
    canvas.animateCard();
    finish();
    EXPECT_TRUE(window->posted.isEmpty());
    window->pending = QStringLiteral("DeleteSceneCard");
    maximize(1);
    EXPECT_EQ(window->posted, QStringList({"DeleteSceneCard"}));
    canvas.animateCard();
    finish();
    EXPECT_EQ(window->posted.size(), 1) << "a shrink posts nothing";
}

TEST_F(EnlargedCard, maximizeCardOnlyStartsFromTheGridWithACurrentCard)
{
    fill(0);
    canvas.maximizeCard();
    EXPECT_FALSE(canvas.animating) << "no cards";
    EXPECT_EQ(canvas.getMaximizedIndex(), 0) << "no card hit: the current position";
    fill(3);
    // Set directly, because setIndex() ignores a position outside the cards.
    canvas.currentIndex = 3;
    canvas.maximizeCard();
    EXPECT_FALSE(canvas.animating) << "beyond the last card";
    canvas.setIndex(1, false, false);
    canvas.maximizeCard();
    // Called while the first grow is still running: a second copy would make five entries instead
    // of 3 + 1.
    canvas.maximizeCard();
    EXPECT_EQ(canvas.cards().size(), 4u) << "one grow at a time";
    finish();
    canvas.setIndex(2, false, false);
    canvas.maximizeCard();
    EXPECT_FALSE(canvas.animating) << "already enlarged";
    EXPECT_EQ(canvas.getMaximizedIndex(), 1);
}

// The view being shown has no icon, nor has an empty script or note. The remaining icons close up
// without gaps: the outline's stands at 250 when the notes take 280, and at 280 when it is the
// only one.
TEST_F(EnlargedCard, theHeaderOffersTheOtherViewsAndMovesItsRestoreBoxBelowThem)
{
    // Slots right to left from x 340 - 30: notes at 280, then script, then outline.
    const struct
    {
        const char* name;
        bool notes, script;
        int view;
        int notesX, scriptX, outlineX; // -1: not shown
    } cases[] = {
        {"outline, nothing else written", false, false, 0, -1, -1, -1},
        {"outline with script and notes", true, true, 0, 280, 250, -1},
        {"script", true, true, 1, 280, -1, 250},
        {"notes, no script", true, false, 2, -1, -1, 280},
    };
    fill(3);
    maximize(1);
    for (const auto& c : cases) {
        // The cells are rebuilt for each case, so a text written for the one before cannot bring
        // up an icon here.
        window->cells.clear();
        if (c.notes)
            window->cells[{1, 8}] = QStringLiteral("A note.");
        if (c.script)
            window->cells[{1, 6}] = QStringLiteral("He waits.");
        canvas.setView(c.view);
        EXPECT_EQ(canvas.hasNotesIcon ? canvas.notesX : -1, c.notesX) << c.name;
        EXPECT_EQ(canvas.hasScriptIcon ? canvas.scriptX : -1, c.scriptX) << c.name;
        EXPECT_EQ(canvas.hasOutlineIcon ? canvas.outlineX : -1, c.outlineX) << c.name;
        const bool icons = c.notesX >= 0 || c.scriptX >= 0 || c.outlineX >= 0;
        // With icons row 30 is white at x 315 and row 25 is not; without icons it is the other way
        // round. Checking both rows shows that the restore box moved and was not merely drawn
        // larger.
        EXPECT_EQ(headerPixel(315, icons ? 30 : 25), QColor(Qt::white)) << c.name;
        EXPECT_NE(headerPixel(315, icons ? 25 : 30), QColor(Qt::white)) << c.name;
    }
}

// The script is not shown as stored: the paragraph "Mary" comes out in capitals with a colon, and
// the paragraph after it follows on the same line.
TEST_F(EnlargedCard, aStepCardSwitchesBetweenItsTextsInTheirFieldsFonts)
{
    // One record for each paragraph, with its start and element number. Starts 10 and 15 are the
    // places of the two carriage returns in the script, counted from 1.
    const auto record = [](int start, int element) -> QString {
        return QString::number(start) + QStringLiteral("|0000000000000") + QString::number(element) +
               QStringLiteral("100000.000.00") + QChar(0xAC);
    };
    window->cells[{1, 3}] = QStringLiteral("The outline.");
    window->cells[{1, 6}] = QStringLiteral("He waits.\rMary\rHi.");
    window->cells[{1, 7}] = record(1, 2) + record(10, 3) + record(15, 5);
    window->cells[{1, 8}] = QStringLiteral("A note.");
    fill(3, QString(3000, QLatin1Char('x')));
    maximize(1);
    canvas.setScrollbar(2, false);
    // The cases build on each other: 5 is not a view, so text, font and viewIndex stay as view 2
    // left them.
    const struct
    {
        int view;
        QString text, font;
        int viewIndex;
    } cases[] = {
        {1, QStringLiteral("He waits.\rMARY: Hi."), QStringLiteral("Courier"), 1},
        {2, QStringLiteral("A note."), QStringLiteral("Times"), 2},
        {5, QStringLiteral("A note."), QStringLiteral("Times"), 2},
        {0, QStringLiteral("The outline."), canvas.TextFont, 0},
    };
    for (const auto& c : cases) {
        canvas.setView(c.view);
        EXPECT_EQ(canvas.text, c.text) << c.view;
        EXPECT_EQ(canvas.maxContentPic->graphics().TextFont, c.font) << c.view;
        EXPECT_EQ(canvas.viewIndex, c.viewIndex);
        EXPECT_EQ(bar.value(), 1) << "back on the first line";
    }
    window->cells.erase({1, 6});
    canvas.setView(1);
    EXPECT_EQ(canvas.text, QString()) << "no script: an empty body";
    canvas.animateCard();
    finish();
    maximize(2);
    EXPECT_EQ(canvas.viewIndex, 0) << "the next card opens on its outline";
}

// In scene mode the number given to setView() is a card position, not a kind of text. Title,
// colour and text come from the card there, and getMaximizedIndex() follows to the new position,
// while a rejected number leaves all of them alone.
TEST_F(EnlargedCard, onSceneCardsAViewIsAnotherSceneAndAPlaceOutsideTheGridChangesNothing)
{
    canvas.SceneMode = true;
    fill(5);
    canvas.createCard(150, 100, QStringLiteral("4. INT. HALL"), QStringLiteral("Quiet."), Qt::green, 0, 0, 5,
                      false);
    maximize(0);
    canvas.setView(5);
    EXPECT_EQ(canvas.maxhTitle, QStringLiteral("4. INT. HALL"));
    EXPECT_EQ(canvas.maxhColor, QColor(Qt::green));
    EXPECT_EQ(canvas.text, QStringLiteral("Quiet."));
    EXPECT_EQ(canvas.viewIndex, 1) << "a scene shows its script";
    EXPECT_EQ(canvas.getMaximizedIndex(), 5);
    for (const int outside : {-1, 6, 99}) { // 6 is the enlarged copy itself
        canvas.setView(outside);
        EXPECT_EQ(canvas.maxhTitle, QStringLiteral("4. INT. HALL")) << outside;
        EXPECT_EQ(canvas.getMaximizedIndex(), 5) << outside;
    }
    EXPECT_FALSE(canvas.hasNotesIcon || canvas.hasScriptIcon || canvas.hasOutlineIcon)
        << "no icons on scenes";
}

// nLines has a leading 0, then the start of each line counted from 1, and length + 1 at the end.
TEST_F(EnlargedCard, theEnlargedTextScrollsByLines)
{
    QString words;
    for (int i = 0; i < 200; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    fill(3, words);
    maximize(0);
    ASSERT_GT(canvas.lines, canvas.linesperCard);
    EXPECT_EQ(bar.maximum(), canvas.lines - canvas.linesperCard) << "one short until the next rendering";
    EXPECT_EQ(canvas.nLines.front(), 0);
    EXPECT_EQ(canvas.nLines.back(), int(words.size()) + 1);
    bar.setValue(3);
    EXPECT_EQ(bar.maximum(), canvas.lines - canvas.linesperCard + 1);
    const int shown = canvas.linesperCard;
    // A higher canvas shows more lines of the enlarged card. The grid's range is worked out as
    // well but only kept for the shrink; one row needs 10 + 66 + 10 = 86 pixels, so there is
    // nothing to scroll.
    canvas.setGeometry(0, 0, 340, 300);
    canvas.resize();
    EXPECT_EQ(canvas.maxPic->Height(), 300);
    EXPECT_GT(canvas.linesperCard, shown);
    EXPECT_EQ(canvas.oldScrollMax, 0) << "the grid's range waits: three cards fit 300 pixels";
}

// The number of lines is the entries of nLines without the leading 0 and the closing one, here 3 -
// 2 = 1. The range then ends at 1, the value it also starts from.
TEST_F(EnlargedCard, anEmptyTextIsOneEmptyLine)
{
    fill(1, QString());
    maximize(0);
    EXPECT_EQ(canvas.nLines, std::vector<int>({0, 1, 1}));
    EXPECT_EQ(canvas.lines, 1);
    canvas.scrollPic();
    EXPECT_EQ(bar.maximum(), 1);
}

// The bar still has the enlarged card's line range when the refill comes, so both ends must
// change: the minimum from 1 to 0, and the maximum to 4 * 66 + 5 * 10 - 200 = 114.
TEST_F(EnlargedCard, aRefillWhileACardIsEnlargedGivesTheGridItsRangeFromZero)
{
    fill(12);
    maximize(4);
    fill(12);
    EXPECT_FALSE(canvas.maximized);
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 114);
}

// Sampled in the header's bottom row at x 150, well away from the icons and the restore box on the
// right. The first case expects the colour that fill() gives its cards.
TEST_F(EnlargedCard, theHeaderTakesTheStepsColourOrTheBlendOfItsKind)
{
    const struct
    {
        bool pvColors, scenes;
        QColor bottom;
    } cases[] = {
        {true, false, QColor(200, 100, 50)},
        {false, false, QColor(2, 118, 215)}, // row 39 of the 40-row blend
        {false, true, QColor(114, 66, 174)},
    };
    for (const auto& c : cases) {
        canvas.showPVColor = c.pvColors;
        canvas.SceneMode = c.scenes;
        fill(3);
        maximize(0);
        EXPECT_EQ(headerPixel(150, 39), c.bottom) << c.pvColors << c.scenes;
        EXPECT_EQ(canvas.maxPic->image().pixelColor(150, 40), QColor(Qt::black)) << "the header's frame";
        canvas.animateCard();
        finish();
    }
}

TEST_F(EnlargedCard, aDoubleClickOnTheCanvasGrowsTheCard)
{
    fill(6);
    // The clock stands still, so the two presses are 0 ticks apart whatever time the events take.
    DragCanvas::tickCount = [] { return qint64(500); };
    Methods::doubleClickTime = 10;
    // What the window system delivers for a double click: the second press comes as a double click.
    const QPointF at(160, 40);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event, so a release has none held while a
        // press has the left one.
        QMouseEvent event(type, at, canvas.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
        QApplication::sendEvent(&canvas, &event);
    }
    EXPECT_TRUE(canvas.animating);
    finish();
    EXPECT_TRUE(canvas.maximized);
    EXPECT_EQ(canvas.cards().size(), 7u);
    EXPECT_EQ(canvas.getMaximizedIndex(), 1);
}

// Each round adds three UTF-16 units, a surrogate pair and one further character. A line start
// counts from 1, so the unit at start - 1 opens the line; a low surrogate there would mean that a
// pair was cut in two.
TEST_F(EnlargedCard, charactersPastTheWidthTableAreMeasuredAndNeverSplit)
{
    QString faces;
    for (int i = 0; i < 200; ++i)
        faces += QString::fromUcs4(U"\U0001F600\u5B57");
    fill(1, faces);
    maximize(0);
    EXPECT_GT(canvas.lines, 1);
    // The leading 0 and the closing length + 1 point at no character, so the range check passes
    // over them.
    for (const int start : canvas.nLines)
        if (start >= 1 && start <= int(faces.size())) {
            EXPECT_FALSE(faces.at(start - 1).isLowSurrogate()) << start;
        }
}
