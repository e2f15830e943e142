/*
 * Draws the cards of a DragCanvas into pictures, feeds the canvas mouse, wheel and menu calls, and
 * checks the resulting pixels, scroll values and state. FaceFixture holds the scroll bar and the
 * canvas; fill() replaces the cards, and face() draws one of them afresh so that a test can probe
 * its pixels. Menu choices come from a ChoosingPresenter and step data from small hosts, all owned
 * by the canvas once handed over. Animations advance through direct calls of the timer's Action().
 * The tests without the fixture exercise line breaking, text scrolling and title shortening as
 * plain functions.
 */
#include "app/App.h"
#include "app/MethodsSounds.h"
#include "app/PrefContainer.h"
#include "controls/DragCanvas.h"
#include "controls/DragTimer.h"
#include "controls/KTBMenuPresenter.h"
#include "controls/TextWrap.h"
#include "platform/Graphics.h"
#include "platform/Mnemonics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Chooses the item with the given caption path ("Cards Across/5"), or dismisses the menu with "".
class ChoosingPresenter : public KTBMenuPresenter
{
public:
    // Answers at once: done() runs before popup() returns, so a test can check the canvas straight
    // after opening the menu. The marks are gathered before the choice is triggered and therefore
    // show the menu as it opened, not as the choice leaves it.
    void popup(QMenu& menu, const QPoint&, std::function<void(QAction*)> done) override
    {
        ++opened;
        shown = &menu;
        marks.clear();
        for (QAction* item : menu.actions()) {
            if (item->menu()) {
                // Checked entries of a submenu are noted together with their parent's caption, as
                // in "Cards Across/3". The parent's own check state is not looked at.
                for (QAction* number : item->menu()->actions())
                    if (number->isChecked())
                        marks << Mnemonics::shownText(item->text()) + "/" +
                                     Mnemonics::shownText(number->text());
            } else if (item->isChecked()) {
                marks << Mnemonics::shownText(item->text());
            }
        }
        QAction* chosen = find(menu, choice);
        if (chosen)
            chosen->trigger(); // a check item flips its own mark, as the desktop's menu does
        // Comes after the trigger, so the handler finds the mark already flipped. A null action
        // tells it that nothing was chosen.
        done(chosen);
    }
    // Follows the path one caption per level: "Cards Across/5" matches the submenu here and passes
    // "5" on to that submenu's actions. The first matching caption decides, and a path that goes
    // on below an item without a submenu gives null.
    static QAction* find(QMenu& menu, const QString& path)
    {
        const QStringList parts = path.split('/');
        for (QAction* item : menu.actions()) {
            if (Mnemonics::shownText(item->text()) != parts[0])
                continue;
            if (parts.size() == 1)
                return item;
            return item->menu() ? find(*item->menu(), parts.mid(1).join('/')) : nullptr;
        }
        return nullptr;
    }
    QString choice;
    QStringList marks;
    QMenu* shown = nullptr;
    int opened = 0;
};

// Step colours by step number; scene 1's row cannot be read.
class FakeHost : public DragCanvasHost
{
public:
    // The red value tells which step a header took its colour from: 40 means step 4.
    QColor stepColor(int step) const override { return QColor(step * 10, 0, 0); }
    // The offset of 4 keeps the two modes apart: card 2 gets red 60 through its scene and red 20
    // through its own position.
    int sceneStep(int scene) const override
    {
        if (scene == 1)
            throw RuntimeException::outOfBounds(QStringLiteral("row 1"));
        return scene + 4;
    }
};

// A step with a script and notes, every step blue.
class WrittenStepHost : public DragCanvasHost
{
public:
    QColor stepColor(int) const override { return QColor(0, 0, 200); }
    QString stepCell(int, int column) const override
    {
        // Column 8 serves as the notes and column 6 as the script, whatever the row; other columns
        // are empty.
        return column == 8   ? QStringLiteral("A note.")
               : column == 6 ? QStringLiteral("He waits.")
                             : QString();
    }
};

// A canvas 340 x 400 with its scroll bar: three across, cards 100 x 66 at x 10, 120 and 230, rows 76 apart.
struct FaceFixture : ::testing::Test
{
    FaceFixture()
    {
        canvas.setGeometry(0, 0, 340, 400);
        // Connected before Event_Open() so that a setControls emitted while opening already finds
        // the slot that hands over the bar.
        QObject::connect(&canvas, &DragCanvas::setControls, [this] { canvas.myScrollbar = &bar; });
        canvas.Event_Open();
        auto chooser = std::make_unique<ChoosingPresenter>();
        // A plain pointer for setting choices and reading marks. The canvas owns the presenter, so
        // the pointer is valid only while canvas.menuPresenter is not replaced.
        presenter = chooser.get();
        canvas.menuPresenter = std::move(chooser);
    }
    // Position i gets the title number i + 1. The 150 x 100 passed here is not the size on the
    // canvas: three across, a card is (340 - 4 * 10) / 3 = 100 wide. The scroll range is set last
    // because it depends on the number of rows: 30 cards make 10 rows, and 10 * 76 + 10 - 400 =
    // 370.
    void fill(int count)
    {
        canvas.reset(false);
        for (int i = 0; i < count; ++i)
            canvas.createCard(150, 100, QString::number(i + 1) + ". Step", "Text", Qt::yellow, 0, 0, i,
                              false);
        canvas.setScrollMax();
    }
    DragPic& card(int position) const { return *canvas.cards().at(size_t(position)); }
    // Drops the kept picture first, so the result reflects the settings in force now. While the
    // canvas is animating, each call on the last card also counts as one frame.
    QImage face(int position)
    {
        card(position).image.reset();
        canvas.drawCard(card(position));
        return card(position).image->image();
    }
    // Declared before the canvas, which holds a pointer to it: members are destroyed in reverse
    // order, so the bar outlives the canvas.
    dragScrollbar bar;
    DragCanvas canvas;
    ChoosingPresenter* presenter = nullptr;
};

QColor at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

} // namespace

// The expected starts have a 0 in front and count characters from 1; the last entry closes the
// final line, at length + 1 when the whole text is laid out. "ab\rcd" has five characters: lines
// at 1 and 4, closed by 6. The injected function makes every character 10 wide, so a width of 45
// holds four and no result depends on a font.
TEST(CardTextLines, breakAndStopByInjectedWidths)
{
    const auto tenEach = [](char32_t) { return 10.0; };
    const struct
    {
        const char* text;
        double maxWidth;
        // Lines are 10 apart, so four paragraphs would have baselines 10, 20, 30 and 40. A
        // maxBaseline of 35 allows them down to 30; the fourth line gets no character, and 7 both
        // opens and closes it.
        int maxBaseline, firstBaseline;
        std::vector<int> starts;
        const char* what;
    } cases[] = {
        {"ab\rcd", 100, 100, 10, {0, 1, 4, 6}, "a carriage return opens a line"},
        {"ab\r\rcd", 100, 100, 10, {0, 1, 4, 5, 7}, "two give an empty line"},
        {"ab,\"cd", 45, 100, 10, {0, 1, 5, 7}, "no break between a comma and a quote: the word is cut"},
        {"ab \"cd", 45, 100, 10, {0, 1, 4, 7}, "a blank before a quote still breaks"},
        {"abcdefghij", 45, 100, 10, {0, 1, 5, 9, 11}, "a word wider than the card is cut"},
        {"ab   cd", 25, 100, 10, {0, 1, 6, 8}, "blanks hang over the line they end"},
        {"a\rb\rc\rd", 100, 35, 10, {0, 1, 3, 5, 7, 7}, "no baseline below maxBaseline - 5"},
        {"abc", 100, 40, 50, {0, 1, 2}, "a first baseline too low keeps one character"},
        {"", 100, 100, 10, {0, 1, 1}, "empty"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextWrap::cardLineStarts(QString::fromUtf8(c.text), c.maxWidth, c.maxBaseline,
                                           c.firstBaseline, 10, tenEach),
                  c.starts)
            << c.what;
}

// Each drawing of the last card moves the line under its header by 2 from lastHeaderHeight and
// stores the new height there, so 20 gives 22, 24 and 26. The other card keeps 20 and leaves the
// stored height alone.
TEST_F(FaceFixture, theAnimatedCardsHeaderMovesTwoPixelsAFrame)
{
    fill(2);
    // Searches column 50 downwards for the line under the header. Row 0 is skipped because the
    // card's black frame runs there, and -1 means that no line was found.
    const auto separator = [&](int position) {
        const QImage image = face(position);
        for (int y = 1; y < image.height(); ++y)
            if (at(image, 50, y) == QColor(Qt::black))
                return y;
        return -1;
    };
    canvas.animating = true;
    canvas.increasing = true;
    canvas.lastHeaderHeight = 20;
    EXPECT_EQ(separator(1), 22);
    EXPECT_EQ(separator(1), 24);
    EXPECT_EQ(separator(1), 26);
    EXPECT_EQ(separator(0), 20) << "only the last card is animated";
    EXPECT_EQ(canvas.lastHeaderHeight, 26);
    canvas.increasing = false;
    canvas.lastHeaderHeight = 40;
    EXPECT_EQ(separator(1), 38);
    EXPECT_EQ(separator(1), 36);
    EXPECT_EQ(separator(1), 34);
    // With the animation off the last card is drawn at 20 again, while the stored height stays
    // where the last frame left it.
    canvas.animating = false;
    EXPECT_EQ(separator(1), 20);
    EXPECT_EQ(canvas.lastHeaderHeight, 34);
}

// Pixel (80, 10) lies in the header to the left of the zoom box and shows the header's colour in
// that row. The box is white on both gradients and black on the card's own colour, so each case
// checks the two together.
TEST_F(FaceFixture, headersTakeTheGradientOrTheCardsOwnColour)
{
    fill(1);
    card(0).headerColor = QColor(10, 200, 30);
    const struct
    {
        bool own, scenes;
        QColor header, zoomBox;
    } cases[] = {
        {false, false, QColor(40, 144, 224), Qt::white},
        {false, true, QColor(122, 73, 183), Qt::white},
        {true, false, QColor(10, 200, 30), Qt::black},
    };
    for (const auto& c : cases) {
        canvas.showPVColor = c.own;
        canvas.SceneMode = c.scenes;
        const QImage image = face(0);
        EXPECT_EQ(at(image, 80, 10), c.header) << c.own << c.scenes;
        EXPECT_EQ(at(image, 85, 10), c.zoomBox) << "the zoom box's left edge";
        EXPECT_EQ(at(image, 90, 6), c.zoomBox) << "its thick top edge";
        EXPECT_EQ(at(image, 0, 50), QColor(Qt::black)) << "the frame";
    }
}

// Draws the same header with the system font preference on and off. A difference shows that the
// number was drawn apart, in the interface font; a scene title without the number on the left is
// drawn in one piece, so its two pictures agree.
TEST_F(FaceFixture, theNumberIsSplitOffInTheInterfaceFont)
{
    PrefContainer& prefs = App::instance().prefs();
    const QString displayFont = Methods::DisplayTextFont;
    Methods::DisplayTextFont = QStringLiteral("DejaVu Sans Mono");
    canvas.setFont(QStringLiteral("DejaVu Serif"), 12, false);
    fill(1);
    card(0).title = QStringLiteral("12. INT. HOUSE");
    const auto header = [&](bool systemFont) {
        prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), systemFont);
        // Only the part left of the zoom box and above the header's lower line is compared, which
        // is where the number stands.
        return face(0).copy(0, 0, 80, 20);
    };
    const struct
    {
        bool scenes, numberLeft, split;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        canvas.SceneMode = c.scenes;
        prefs.PutBoolean(QStringLiteral("sceneNumberLeft"), c.numberLeft);
        const QImage whole = header(true);
        EXPECT_EQ(header(false) != whole, c.split) << c.scenes << c.numberLeft;
    }
    // The preferences and the display font are shared with the other tests of the process, so they
    // are set here at the end. A failed EXPECT above still reaches these lines; an ASSERT would
    // leave the test before them.
    prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
    prefs.PutBoolean(QStringLiteral("sceneNumberLeft"), false);
    Methods::DisplayTextFont = displayFont;
}

// In scene mode card 0 takes step 0 + 4, red 40. Scene 1 throws, so card 1 repeats the step before
// it, and card 2 takes step 6, red 60. Outside scene mode the card's position is the step.
TEST_F(FaceFixture, coloursFollowTheStepsAndSkipAnUnreadableSceneRow)
{
    canvas.host = std::make_unique<FakeHost>();
    canvas.reset(false);
    canvas.setColors();
    EXPECT_EQ(canvas.buffer(), nullptr) << "no cards: no redraw";
    fill(3);
    canvas.SceneMode = true;
    canvas.drawPic();
    canvas.setColors();
    EXPECT_EQ(card(0).headerColor, QColor(40, 0, 0));
    EXPECT_EQ(card(1).headerColor, QColor(40, 0, 0)) << "the previous card's step";
    EXPECT_EQ(card(2).headerColor, QColor(60, 0, 0));
    canvas.SceneMode = false;
    canvas.setColors();
    EXPECT_EQ(card(2).headerColor, QColor(20, 0, 0));
}

// Rows start at 10 + 76 * row. Position 6 is in row 2 and covers 162 to 228, so it is already in
// view at value 80. Position 27 is in row 9, and (9 - 1) * 76 = 608 puts the row above it first. A
// position past the last card gives 0.
TEST_F(FaceFixture, theScrollValueThatShowsACard)
{
    const struct
    {
        int canvasHeight, value, position, expected;
        const char* what;
    } cases[] = {
        {400, 50, 0, 1, "first row not wholly shown"},
        {400, 80, 6, 80, "already shown: no movement"},
        {400, 0, 27, 608, "the row above at the top"},
        {60, 0, 6, 76, "lower than a card: the row above at the top"},
        {120, 0, 6, 152, "one card fits but not two: the card's own row at the top"},
        {400, 0, 40, 0, "no such card"},
    };
    for (const auto& c : cases) {
        canvas.setGeometry(0, 0, 340, c.canvasHeight);
        // Filled again after each change of height, so that the bar's range fits the new canvas
        // before a value is set.
        fill(30);
        bar.setValue(c.value);
        EXPECT_EQ(canvas.getScrollValue(c.position), c.expected) << c.what;
    }
}

TEST_F(FaceFixture, theCurrentCardMovesTheBarButNotOverAnEnlargedCard)
{
    fill(30);
    canvas.drawPic();
    // Kept for comparison only: the same pointer later on is taken as the sign that nothing was
    // redrawn.
    Picture* shown = canvas.buffer();
    canvas.setIndex(27, true, false);
    EXPECT_EQ(canvas.currentIndex, 27);
    EXPECT_EQ(bar.value(), 370) << "608 clamped to the range";
    EXPECT_EQ(canvas.buffer(), shown) << "not redrawn";
    // The flag alone is enough for this check, so no animation is run. While a card is enlarged
    // the bar scrolls its text, so a new current card must leave the value alone.
    canvas.maximized = true;
    bar.setValue(5);
    canvas.setIndex(3, true, false);
    EXPECT_EQ(canvas.currentIndex, 3);
    EXPECT_EQ(bar.value(), 5);
    canvas.maximized = false;
    canvas.setIndex(30, true, true);
    EXPECT_EQ(canvas.currentIndex, 3) << "outside the cards";
}

// The delta is added to the value and the sum is held in the range: 0 + 3 = 3, then 3 - 10 stops
// at 0, then 1000 stops at 370.
TEST_F(FaceFixture, theWheelMovesTheBarByItsDelta)
{
    fill(3);
    canvas.verticalScroll(3);
    EXPECT_EQ(bar.value(), 0) << "everything fits";
    fill(30);
    const std::pair<int, int> steps[] = {{3, 3}, {-10, 0}, {1000, 370}};
    for (const auto& [delta, value] : steps) {
        canvas.verticalScroll(delta);
        EXPECT_EQ(bar.value(), value) << delta;
    }
}

// Seven entries take three rows: 3 * 66 + 4 * 10 = 238, less the height of 150, leaves 88 to
// scroll. Six cards alone would take two rows, so the page step of 198 in the second half comes
// from the extra entry.
TEST_F(FaceFixture, theKeptGridRangeCountsEveryEntry)
{
    canvas.setGeometry(0, 0, 340, 150);
    fill(7);
    canvas.setOldScrollValues();
    EXPECT_EQ(canvas.oldScrollPageStep, 3 * 66);
    EXPECT_EQ(canvas.oldScrollMax, 3 * 66 + 4 * 10 - 150);
    EXPECT_EQ(canvas.oldScrollLineStep, 13);
    fill(6);
    canvas.createCard(300, 200, "Enlarged", {}, Qt::white, 0, 0, 2, false);
    canvas.maximized = true;
    canvas.setOldScrollValues();
    EXPECT_EQ(canvas.oldScrollPageStep, 3 * 66) << "the enlarged copy counts";
    canvas.maximized = false;
}

TEST(CardTextScroll, theFirstShownCharactersLineFillsTheArea)
{
    // Ten lines of five characters, each ending a paragraph; five plain lines fill the area.
    QString text;
    std::vector<int> starts{0};
    for (int k = 0; k < 10; ++k) {
        starts.push_back(int(text.size()) + 1);
        text += QStringLiteral("line\r");
    }
    starts.push_back(int(text.size()) + 1);
    const DragCanvas::TextArea area{10, 8, 10, 60};
    const struct
    {
        int firstChar;
        bool script;
        int line, last;
        const char* what;
    } cases[] = {
        {11, false, 3, 6, "the line that held it"},
        {36, false, 6, 6, "earlier lines until the area is full"},
        {1, false, 1, 6, "the first line"},
        {36, true, 8, 8, "half a line after each paragraph in the script view"},
    };
    for (const auto& c : cases) {
        const DragCanvas::TextScroll scroll =
            DragCanvas::textScroll(text, starts, c.script, c.firstChar, area);
        EXPECT_EQ(scroll.line, c.line) << c.what;
        EXPECT_EQ(scroll.last, c.last) << c.what;
    }
}

// Choices from the menu change the canvas but not the stored preferences, so both preferences are
// read first and compared at the end.
TEST_F(FaceFixture, theMenuMarksTheChoicesAndChangesTheProjectOnly)
{
    PrefContainer& prefs = App::instance().prefs();
    const QString storedAcross = prefs.GetString(QStringLiteral("cardsAcross"));
    const bool storedColours = prefs.GetBoolean(QStringLiteral("showPVColors"));
    fill(4);
    canvas.drawPic();
    const QMenu* menu = canvas.Menu.get();
    Picture* shown = canvas.buffer();

    presenter->choice.clear();
    EXPECT_FALSE(canvas.Event_MouseDown(60, 40, true)) << "a contextual click is not followed";
    EXPECT_EQ(presenter->marks, QStringList{"Cards Across/3"});
    EXPECT_EQ(canvas.buffer(), shown) << "dismissed: nothing redrawn";

    presenter->choice = QStringLiteral("Cards Across/3");
    canvas.openMenu();
    EXPECT_EQ(presenter->marks, QStringList{"Cards Across/3"});
    EXPECT_EQ(canvas.buffer(), shown) << "the number in force lays nothing out";
    EXPECT_EQ(canvas.Menu.get(), menu) << "the menu is made once";

    presenter->choice = QStringLiteral("Cards Across/5");
    canvas.openMenu();
    EXPECT_EQ(canvas.cardsAcross, 5);
    // Five across, a card is (340 - 6 * 10) / 5 = 56 wide, which puts the fourth one at x 208.
    EXPECT_EQ(card(3).x, 10 + 3 * (56 + 10));

    presenter->choice = QStringLiteral("Use PowerView Colors");
    canvas.openMenu();
    EXPECT_TRUE(canvas.showPVColor);
    EXPECT_EQ(at(canvas.buffer()->image(), 30, 12), QColor(Qt::yellow)) << "the first card's own colour";
    // Set without the menu, so the next opening must bring its marks up to date. The colour item
    // is still the presenter's choice: it is marked when the menu opens and switched off by the
    // same call.
    canvas.cardsAcross = 2;
    canvas.openMenu();
    EXPECT_EQ(presenter->marks, QStringList({"Cards Across/2", "Use PowerView Colors"}));
    EXPECT_FALSE(canvas.showPVColor);

    EXPECT_EQ(prefs.GetString(QStringLiteral("cardsAcross")), storedAcross);
    EXPECT_EQ(prefs.GetBoolean(QStringLiteral("showPVColors")), storedColours);
}

// A tag is an extra entry at the end of the card list with hTag set. Further moves inside the box
// emit MouseOver again but keep the one tag. It goes when the pointer is on the card outside the
// box, here one pixel below it, and not when the pointer is over empty canvas.
TEST_F(FaceFixture, theZoomBoxShowsItsTagWhileThePointerIsOverIt)
{
    fill(2);
    QSignalSpy over(&canvas, &DragCanvas::MouseOver);
    const auto tags = [&] {
        return std::count_if(canvas.cards().begin(), canvas.cards().end(),
                             [](const std::shared_ptr<DragPic>& c) { return c->hTag; });
    };
    canvas.Event_MouseMove(100, 20); // card 0's zoom box: x 95 to 104, y 15 to 25
    ASSERT_EQ(tags(), 1);
    EXPECT_EQ(canvas.cards().back()->title, QStringLiteral("Zoom"));
    EXPECT_EQ(canvas.cards().back()->image->Width(), canvas.cards().back()->width + 4);
    EXPECT_EQ(over.size(), 1);
    EXPECT_EQ(over[0], QVariantList({0, QStringLiteral("Zoom")}));
    canvas.Event_MouseMove(101, 21);
    EXPECT_EQ(tags(), 1) << "one tag at a time";
    EXPECT_EQ(over.size(), 2);
    canvas.Event_MouseMove(300, 300);
    EXPECT_EQ(tags(), 1) << "off every card the tag stays";
    canvas.Event_MouseMove(100, 26);
    EXPECT_EQ(tags(), 0);
    EXPECT_FALSE(canvas.showingHelpTag);
    // The flag is set with no tag in the list: clearHelpTag() has to reset it even when there is
    // no entry to remove.
    canvas.showingHelpTag = true;
    canvas.clearHelpTag();
    EXPECT_FALSE(canvas.showingHelpTag);
}

TEST_F(FaceFixture, theRestoreZoneOfAnEnlargedCardEndsAtThirtyFive)
{
    fill(1);
    canvas.maximized = true;
    canvas.Event_MouseMove(320, 35);
    EXPECT_TRUE(canvas.showingHelpTag);
    EXPECT_EQ(canvas.cards().back()->title, QStringLiteral("Restore"));
    canvas.Event_MouseMove(320, 36);
    EXPECT_FALSE(canvas.showingHelpTag);
    canvas.maximized = false;
}

TEST_F(FaceFixture, iconsGrowACardAndSwitchOrShrinkTheEnlargedOne)
{
    canvas.host = std::make_unique<WrittenStepHost>();
    fill(3);
    // Ticks the animation by hand. The guard ends the loop if the animation never does, so a
    // failure shows in the checks that follow instead of hanging the run.
    const auto finish = [&] {
        for (int guard = 0; canvas.animating && guard < 20; ++guard)
            canvas.myTimer->Action();
    };
    QSignalSpy doubles(&canvas, &DragCanvas::DoubleClickAction);
    ASSERT_TRUE(canvas.Event_MouseDown(100, 20, false));
    canvas.Event_MouseUp(100, 20);
    EXPECT_TRUE(canvas.animating) << "the zoom box grows its card";
    finish();
    ASSERT_TRUE(canvas.maximized);
    ASSERT_TRUE(canvas.hasNotesIcon);

    // The icons of the enlarged card act on the release, so no press is sent from here on.
    canvas.Event_MouseUp(canvas.notesX + 2, 20);
    EXPECT_EQ(canvas.viewIndex, 2);
    EXPECT_EQ(canvas.text, QStringLiteral("A note."));
    canvas.setColors();
    EXPECT_EQ(canvas.maxhColor, QColor(0, 0, 200)) << "the enlarged card's header takes its new colour";

    canvas.Event_MouseUp(320, 36);
    EXPECT_TRUE(canvas.maximized) << "below the restore box";
    canvas.Event_MouseUp(320, 20);
    EXPECT_TRUE(canvas.animating) << "the restore box shrinks the card";
    finish();
    EXPECT_FALSE(canvas.maximized);
    EXPECT_EQ(doubles.size(), 0) << "releases on icons are no double click";
}

// The shortened title keeps the shortest prefix whose width plus the dots reaches the limit, so
// the result can be wider than the limit. One character stays even at a limit of 5, and blanks at
// the cut are trimmed before the dots are added.
TEST(CardTitle, theShortenedTitleEndsAtTheFirstPrefixThatReachesTheLimit)
{
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    const QString title = QStringLiteral("12. The night the lights went out in the old harbour town");
    const int whole = int(g.StringWidth(title));
    const double ellipsis = int(g.StringWidth(QStringLiteral("...")));
    EXPECT_TRUE(TextWrap::truncate(title, g, whole).endsWith(QStringLiteral("...")))
        << "a title as wide as the limit is shortened";
    for (int limit = 5; limit < whole; limit += 9) {
        int k = 1;
        // Ends at the latest with the whole title, because limit stays below its width.
        while (g.StringWidth(title.left(k)) + ellipsis < limit)
            ++k;
        EXPECT_EQ(TextWrap::truncate(title, g, limit), title.left(k).trimmed() + QStringLiteral("..."))
            << limit;
    }
}
