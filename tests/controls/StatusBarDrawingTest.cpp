#include "app/FakeMainWindow.h"
#include "controls/ToolbarFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/PrefContainer.h"
#include "controls/StatusBarClass.h"
#include "platform/FlagGuard.h"

#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

int greyAt(Picture& picture, int x, int y)
{
    const QColor colour = picture.image().pixelColor(x, y);
    EXPECT_TRUE(colour.red() == colour.green() && colour.green() == colour.blue()) << "row " << y;
    return colour.red();
}

void addSection(StatusBarClass& bar, const QString& label, int index, int width, bool highlighted = false,
                const QString& scheme = QStringLiteral("Purple"))
{
    bar.addSection(label, index, width, false, false, false, QString(), highlighted, QString(), scheme);
}

bool inkBetween(const QImage& image, int from, int to, const std::function<bool(QColor)>& isInk)
{
    for (int x = from; x <= to; ++x)
        for (int y = 5; y < image.height() - 5; ++y)
            if (isInk(image.pixelColor(x, y)))
                return true;
    return false;
}

bool dark(QColor colour)
{
    return colour.lightness() < 120;
}

bool white(QColor colour)
{
    return std::min({colour.red(), colour.green(), colour.blue()}) >= 248;
}

// The rectangles a widget is painted in.
class PaintedAreas : public QObject
{
public:
    explicit PaintedAreas(QWidget& widget) { widget.installEventFilter(this); }
    QList<QRect> areas;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            areas << static_cast<QPaintEvent*>(event)->rect();
        return false;
    }
};

struct SectionSpec
{
    QString label;
    int width;
    bool highlighted = false;
    QString scheme = QStringLiteral("Purple");
    bool resize = false;
};

void addSections(StatusBarClass& bar, const std::vector<SectionSpec>& sections)
{
    for (size_t i = 0; i < sections.size(); ++i) {
        const SectionSpec& s = sections[i];
        bar.addSection(s.label, static_cast<int>(i) + 1, s.width, s.resize, false, false, QString(),
                       s.highlighted, QString(), s.scheme);
    }
}

// The bar drawn whole, afresh, with the sections as bar has them now, in the same window.
QImage drawnWhole(StatusBarClass& bar)
{
    StatusBarClass fresh(bar.parentWidget());
    fresh.resize(bar.size());
    fresh.resetSections(bar.getChangeColor());
    std::vector<SectionSpec> sections;
    for (const sbSection& s : bar.sections())
        sections.push_back({s.label, s.width, s.hoverHighlight, s.bgColor});
    addSections(fresh, sections);
    fresh.setLabel(bar.label(), 0);
    return fresh.shownImage();
}

// Sets the label of section index on the shown bar: the bar is painted again in that section's area alone,
// or whole; the same label again paints nothing; and it shows what a whole drawing shows.
void expectRelabelled(StatusBarClass& bar, int index, const QString& label, bool alone)
{
    bar.show();
    bar.window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.window()));
    QCoreApplication::processEvents();
    PaintedAreas painted(bar);

    bar.setLabel(label, index);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.areas.isEmpty(); }));
    const sbSection& section = bar.sections()[index - 1];
    EXPECT_EQ(section.label, label);
    const QRect area = alone ? QRect(section.left, 0, section.width, bar.height()) & bar.rect() : bar.rect();
    EXPECT_EQ(painted.areas, QList<QRect>{area});

    painted.areas.clear();
    bar.setLabel(label, index);
    QCoreApplication::processEvents();
    EXPECT_TRUE(painted.areas.isEmpty()) << "the same label again";
    EXPECT_EQ(bar.shownImage(), drawnWhole(bar));
}

} // namespace

TEST(StatusBarDrawing, theBackgroundHasTwoBandsBetweenItsBorders)
{
    StatusBarClass bar;
    bar.resize(50, 22);
    const int rows[] = {135, 193, 221, 247, 245, 243, 242, 240, 224, 227, 229,
                        231, 233, 234, 236, 237, 238, 238, 239, 221, 193, 135};
    auto grey = bar.createBackground();
    for (int row = 0; row < 22; ++row)
        EXPECT_EQ(greyAt(*grey, 25, row), rows[row]) << "row " << row;

    bar.resetSections(true);
    auto purple = bar.createBackground();
    EXPECT_EQ(purple->image().pixelColor(25, 3), QColor(228, 223, 239));
    EXPECT_EQ(purple->image().pixelColor(25, 7), QColor(217, 210, 234));
    EXPECT_EQ(purple->image().pixelColor(25, 8), QColor(202, 181, 219));
    EXPECT_EQ(purple->image().pixelColor(25, 18), QColor(220, 209, 232));
}

TEST(StatusBarDrawing, aHighlightedSectionHasItsOwnBackground)
{
    StatusBarClass bar;
    bar.resize(300, 20);
    addSection(bar, QStringLiteral("Step Mode"), 1, 100, true, QStringLiteral("Purple"));
    addSection(bar, QStringLiteral("Mode"), 2, 100, true, QStringLiteral("gREY"));
    auto purple = bar.getSectionBG(0, false);
    ASSERT_EQ(purple->Width(), 100);
    ASSERT_EQ(purple->Height(), 20);
    const std::pair<int, QColor> purpleRows[] = {
        {0, {143, 97, 182}}, {2, {221, 208, 231}},  {3, {159, 142, 193}},  {8, {99, 52, 137}},
        {9, {106, 63, 144}}, {16, {134, 102, 168}}, {17, {221, 208, 231}}, {19, {143, 97, 182}}};
    for (const auto& [row, colour] : purpleRows)
        EXPECT_EQ(purple->image().pixelColor(50, row), colour) << "row " << row;
    EXPECT_EQ(bar.getSectionBG(0, true)->image(), purple->image());

    auto grey = bar.getSectionBG(1, false);
    const std::pair<int, int> greyRows[] = {{0, 135}, {3, 168},  {7, 152}, {8, 90},
                                            {9, 100}, {16, 135}, {18, 193}};
    for (const auto& [row, level] : greyRows)
        EXPECT_EQ(greyAt(*grey, 50, row), level) << "row " << row;

    bar.resize(300, 10); // splits at row 4
    EXPECT_EQ(bar.getSectionBG(0, false)->image().pixelColor(50, 4), QColor(99, 52, 137));
}

TEST(StatusBarDrawing, sectionsAreLaidFromTheRightWithTheirSeparatorsAndTexts)
{
    StatusBarClass bar;
    bar.resize(400, 22);
    bar.setLabel(QStringLiteral("Main"), 0);
    addSection(bar, QStringLiteral("Right"), 1, 100);
    addSection(bar, QStringLiteral("Mode"), 2, 120, true);
    addSection(bar, QStringLiteral("Left"), 3, 80);
    const int lefts[] = {300, 180, 100};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(bar.sections()[i].left, lefts[i]);

    QImage shown = bar.shownImage();
    const QColor first(192, 192, 192);
    const QColor second(242, 242, 242);
    EXPECT_EQ(shown.pixelColor(300, 4), first);
    EXPECT_EQ(shown.pixelColor(300, 18), first);
    EXPECT_NE(shown.pixelColor(300, 3), first);
    EXPECT_EQ(shown.pixelColor(301, 10), second);
    EXPECT_EQ(shown.pixelColor(100, 10), first);

    // Texts start 10 pixels into their section, the main label at 7; a highlighted text, white and bold,
    // starts after the arrow.
    EXPECT_FALSE(inkBetween(shown, 302, 309, dark));
    EXPECT_TRUE(inkBetween(shown, 310, 316, dark));
    EXPECT_FALSE(inkBetween(shown, 0, 6, dark));
    EXPECT_TRUE(inkBetween(shown, 7, 12, dark));
    EXPECT_FALSE(inkBetween(shown, 180, 199, white)); // 180 + 10 + the arrow's 10 pixels
    EXPECT_TRUE(inkBetween(shown, 200, 210, white));

    bar.resetSections(true);
    addSection(bar, QStringLiteral("Right"), 1, 100);
    EXPECT_EQ(bar.shownImage().pixelColor(300, 10), QColor(110, 82, 151));
}

TEST(StatusBarDrawing, progressFillsItsShareOfTheBar)
{
    StatusBarClass bar;
    bar.resize(300, 22);
    bar.reset();
    bar.setMaximum(200);
    bar.setValue(50); // 75 pixels
    const QColor fill(110, 82, 151);
    EXPECT_EQ(bar.shownImage().pixelColor(74, 12), fill);
    EXPECT_NE(bar.shownImage().pixelColor(76, 12), fill);

    struct Case
    {
        int value;
        int maximum;
        bool full;
    };
    const Case cases[] = {{500, 100, true}, {5, 0, true}, {1, 100000, false}};
    for (const Case& c : cases) {
        bar.value = c.value; // as after a maximum lowered under the value
        bar.maximum = c.maximum;
        bar.updateCanvas();
        EXPECT_EQ(bar.shownImage().pixelColor(299, 12) == fill, c.full) << c.value << " of " << c.maximum;
        EXPECT_NE(bar.shownImage().pixelColor(0, 12) == fill, c.value * 300 < c.maximum / 2);
    }
}

TEST(StatusBarDrawing, nothingIsDrawnWhenThereIsNothingToShow)
{
    StatusBarClass bar;
    bar.resize(300, 22);
    bar.setLabel(QStringLiteral("Step 3"), 0);
    const QImage before = bar.shownImage();

    bar.ProgressActive = true;
    bar.value = 0;
    bar.updateCanvas();
    EXPECT_EQ(bar.shownImage(), before);

    {
        const FlagGuard helpOpen(Methods::HelpOpen, true);
        bar.setLabel(QStringLiteral("Something else"), 0);
        EXPECT_EQ(bar.shownImage(), before);
    }
    bar.resize(0, 22);
    bar.setLabel(QStringLiteral("No room"), 0);
    bar.resize(300, 0);
    bar.updateCanvas();
}

TEST(StatusBarDrawing, theMainWindowDrawsNamesInTheDisplayFont)
{
    InstalledFakeMainWindow window;
    PrefContainer& prefs = App::instance().prefs();
    auto* bar = new StatusBarClass(&window->window());
    bar->resize(500, 22);
    const QString label = QStringLiteral("Step 1.  Opening Night");
    const auto draw = [&](bool systemFont, int page) {
        prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), systemFont);
        window->page = page;
        bar->setLabel(label, 0);
        return bar->shownImage();
    };
    prefs.PutString(QStringLiteral("DSFont"), QStringLiteral("DejaVu Serif"));
    const QImage plain = draw(true, 0);
    const QImage split = draw(false, 0);
    const QImage library = draw(false, 6);
    prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
    prefs.PutString(QStringLiteral("DSFont"), QStringLiteral("Arial"));

    EXPECT_EQ(library, plain); // no split on the library page
    Picture measure(10, 10);
    const int head = 7 + static_cast<int>(measure.graphics().StringWidth(QStringLiteral("Step 1.")));
    EXPECT_EQ(plain.copy(0, 0, head - 1, 22), split.copy(0, 0, head - 1, 22));
    EXPECT_NE(plain.copy(head, 0, 500 - head, 22), split.copy(head, 0, 500 - head, 22));
}

// The caret's page changes after many keys: a section whose label alone changed is drawn again in its own
// area, up to its right-hand neighbour's separator, with whatever ink of the texts to its left reaches in,
// and the bar comes out as a whole drawing makes it. A label whose ink crosses into the section on its right
// (cut and running on, before or after) or a section that grows has the whole bar drawn.
TEST(StatusBarDrawing, aSectionWhoseLabelAloneChangedIsDrawnAgainAlone)
{
    const FixedTextWidths widths; // 6 pixels a character: where a label is cut hangs on no installed font
    const std::vector<SectionSpec> sections = {
        {QStringLiteral("Page 1 of 2"), 110},
        {QStringLiteral("Step Mode"), 100, true, QStringLiteral("Grey")},
        {QStringLiteral("Script"), 90, true},
        {QStringLiteral("Loaded: Notes"), 100},
    }; // left edges 390, 290, 200 and 100; the main label's room 75 pixels
    const auto replacing = [&](size_t position, const SectionSpec& section) {
        std::vector<SectionSpec> changed = sections;
        changed[position] = section;
        return changed;
    };
    const QString narrow(30, QLatin1Char('i'));
    const QString wide(30, QLatin1Char('W'));
    struct Case
    {
        const char* what;
        std::vector<SectionSpec> sections;
        int index;
        QString label;
        bool alone;
        bool changeColor = false;
        QString mainLabel = QStringLiteral("Step 3");
    };
    const Case cases[] = {
        {"a plain section", sections, 1, QStringLiteral("Page 2 of 2"), true},
        {"a grey highlighted section", sections, 2, QStringLiteral("Outline"), true},
        {"a purple highlighted section", sections, 3, QStringLiteral("Cards"), true, true},
        {"the leftmost section", sections, 4, QStringLiteral("Loaded: Cast"), true, true},
        {"a label cut with its ink inside", sections, 1, narrow, true},
        {"the section left of a cut label", replacing(0, {narrow, 110}), 2, QStringLiteral("Outline"), true},
        {"a cut label running on", sections, 2, wide, false},
        {"a cut label that ran on made short", replacing(1, {wide, 100, true}), 2, QStringLiteral("Outline"),
         false},
        {"the section a cut label ran into", replacing(1, {wide, 100, true}), 1, QStringLiteral("Page 2"),
         true},
        {"the section right of a cut label", replacing(2, {wide, 90}), 1, QStringLiteral("Page 2"), true},
        {"the leftmost beside a cut main label", sections, 4, QStringLiteral("Loaded: Cast"), true, false,
         wide},
        {"a leftmost section past the bar's edge, under a main label with no room",
         replacing(3, {QStringLiteral("[Tab] Character  [Return] Action"), 210}), 4,
         QStringLiteral("[Tab] Parenthetical  [Return] Dialogue"), true},
        {"a section that grows", replacing(0, {QStringLiteral("Page 1 of 2"), 110, false, QString(), true}),
         1, QStringLiteral("Page 1200 of 1200"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatusBarClass bar;
        bar.resize(500, 22);
        bar.resetSections(c.changeColor);
        addSections(bar, c.sections);
        bar.setLabel(c.mainLabel, 0);
        expectRelabelled(bar, c.index, c.label, c.alone);
    }
}

// The page label as a Return takes the caret onto the next page, or the script gains or loses one: the
// text grows and shrinks in its section, and the bar always shows what drawing it whole shows.
TEST(StatusBarDrawing, aPageLabelThatGrowsAndShrinksShowsWhatAWholeDrawingShows)
{
    StatusBarClass bar;
    bar.resize(500, 22);
    addSections(bar, {{QStringLiteral("Full Script Mode"), 155, true},
                      {QStringLiteral("Step 9 of 12"), 120},
                      {QStringLiteral("Page 9 of 10"), 115},
                      {QStringLiteral("[Tab] Character  [Return] Action"), 200}});
    bar.setLabel(QStringLiteral("Step 9:  The Chase"), 0);
    for (const char* label : {"Page 10 of 10", "Page 10 of 11", "Page 9 of 11", "Page 1 of 1",
                              "Page 1200 of 1200", "Page 9 of 10"}) {
        SCOPED_TRACE(label);
        expectRelabelled(bar, 3, QString::fromLatin1(label), true);
    }
}

// One key sets the caret's element and page several times on its way: the bar draws the labels once,
// the last ones, in the areas of the sections whose labels changed: a label set away and back within the
// key is not drawn.
TEST(StatusBarDrawing, labelsSetInOneGoAreDrawnOnceAsTheLastOnes)
{
    StatusBarClass bar;
    bar.resize(500, 22);
    addSections(bar, {{QStringLiteral("Page 1 of 2"), 115}, {QStringLiteral("[Tab] Character"), 200}});
    bar.setLabel(QStringLiteral("Step 3"), 0);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();
    PaintedAreas painted(bar);

    const auto areaOf = [&](size_t position) {
        const sbSection& section = bar.sections()[position];
        return QRect(section.left, 0, section.width, bar.height());
    };
    bar.setLabel(QStringLiteral("[Tab] Parenthetical"), 2);
    bar.setLabel(QStringLiteral("Page 2 of 2"), 1);
    bar.setLabel(QStringLiteral("[Tab] Character"), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.areas.isEmpty(); }));
    EXPECT_EQ(painted.areas, QList<QRect>{areaOf(0)}) << "the element set away and back draws nothing";
    EXPECT_EQ(bar.shownImage(), drawnWhole(bar));

    painted.areas.clear();
    bar.setLabel(QStringLiteral("Page 1 of 2"), 1);
    bar.setLabel(QStringLiteral("[Tab] Parenthetical"), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !painted.areas.isEmpty(); }));
    EXPECT_EQ(painted.areas, QList<QRect>{areaOf(0) | areaOf(1)}) << "both sections, and nothing else";
    EXPECT_EQ(bar.shownImage(), drawnWhole(bar));
}

// On the script page of the full script the step's title is drawn in the writer's display font, whose
// ink the cut, measured in the bar's own font, does not bound: here it runs into the leftmost section.
TEST(StatusBarDrawing, aTitleInTheDisplayFontIsDrawnOverTheSectionItReaches)
{
    const FixedTextWidths widths; // 6 pixels a character, the title's 20 capitals much wider in ink
    InstalledFakeMainWindow window;
    window->page = 1;
    window->fullContent = true;
    PrefContainer& prefs = App::instance().prefs();
    prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    prefs.PutString(QStringLiteral("DSFont"), QStringLiteral("DejaVu Serif"));
    for (const int index : {1, 2}) {
        SCOPED_TRACE(index);
        StatusBarClass bar(&window->window());
        bar.resize(500, 22);
        addSections(bar, {{QStringLiteral("Page 1 of 2"), 110}, {QStringLiteral("Loaded: Notes"), 100}});
        bar.setLabel(QStringLiteral("Step 3: ") + QString(20, QLatin1Char('W')), 0); // its room 265 pixels
        expectRelabelled(bar, index, QStringLiteral("Page 2"), true);
    }
    prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
    prefs.PutString(QStringLiteral("DSFont"), QStringLiteral("Arial"));
}
