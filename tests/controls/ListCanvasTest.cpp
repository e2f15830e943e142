/*
 * Exercises the list control from row storage through wrapping, drawing and input to a long run of
 * random edits. The fixture gives the list and its scroll bar one host widget, hands over the bar
 * in the setControls handler and then opens the list. expectInvariants states how parents,
 * children and indices must agree, and the random test applies it after each step. Expected text
 * heights are measured with TextRows or on a separate picture, in the font and size the list uses.
 * The clock and the double-click time are static, so a change to them reaches beyond one test.
 */
#include "controls/ListCanvas.h"

#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "controls/StandInScriptStyle.h"

#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/TextRows.h"
#include "support/InkedRows.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

namespace {

const QChar T(9);
const QChar CR(13);

// A hierarchical list with its scroll bar, opened as the main window's list is.
struct ListFixture
{
    explicit ListFixture(int width = 300, int height = 200)
    {
        // The host is 16 pixels wider than the list, which leaves room for the bar beside it
        // instead of over it.
        host.resize(width + 16, height);
        canvas = new ListCanvas(&host);
        canvas->setObjectName(QStringLiteral("TestList"));
        canvas->Hierarchical = true;
        canvas->setGeometry(0, 0, width, height);
        bar = new ListScrollbar(&host);
        bar->setGeometry(width, 0, 16, height);
        QObject::connect(canvas, &ListCanvas::setControls, [this] { canvas->myScrollbar = bar; });
        canvas->Event_Open();
    }

    void add(int count, const QString& content = QStringLiteral("text"))
    {
        for (int i = 0; i < count; ++i)
            canvas->addRow(QString::number(i + 1) + QStringLiteral(". Step") + T + content + T +
                               QStringLiteral("script") + T + QStringLiteral("notes") + T,
                           false);
    }

    // Every character 10 pixels wide, so line breaks follow from the text alone.
    void evenWidths()
    {
        canvas->regWidths.assign(257, 10.0);
        for (char32_t code = 0x2000; code < 0x2100; ++code)
            canvas->charWidth(code);
    }

    StandInScriptStyle& style = installStandInScriptStyle();
    QWidget host;
    ListCanvas* canvas = nullptr;
    ListScrollbar* bar = nullptr;
};

// The parent indices of the parent rows, and the invariants every change must keep.
void expectInvariants(const ListCanvas& list)
{
    // A failed ASSERT leaves only this function, not the calling test. It comes first because the
    // walk below means little if the count and the rows disagree.
    ASSERT_EQ(list.ListCount, int(list.rows.size()));
    int parents = 0;
    int lastParent = -1;
    for (size_t p = 0; p < list.rows.size(); ++p) {
        const rowProps& row = list.rows[p];
        if (row.parent) {
            EXPECT_EQ(row.index, parents) << "parents numbered in row order";
            // Looking at the next row is enough, because children stand directly below their
            // parent. A parent in the last row has none.
            const bool hasChildren = p + 1 < list.rows.size() && list.rows[p + 1].child;
            EXPECT_EQ(hasChildren, row.expanded) << "children exactly while expanded";
            lastParent = row.index;
            ++parents;
        } else if (row.child) {
            // Before the first parent lastParent is -1, so a child at the top that names a real
            // parent fails here. Rows that are neither parent nor child pass through both branches
            // unchecked.
            EXPECT_EQ(row.parentRow, lastParent) << "a child follows its parent";
        }
    }
    EXPECT_EQ(list.parentListCount, parents);
}

TEST(ListCanvasRows, AddRowMakesParentsPlainRowsAndCells)
{
    ListFixture f;
    ListCanvas& list = *f.canvas;
    list.addRow(QString(), false);
    EXPECT_FALSE(list.rows[0].parent);
    EXPECT_EQ(list.parentListCount, 0);
    list.addRow(QStringLiteral("title only"), false);
    EXPECT_TRUE(list.rows[1].parent);
    EXPECT_EQ(list.rows[1].cellCount, 0);
    // The index counts parents, not rows: the empty row above took position 0 but no index, so
    // this parent in row 1 gets 0.
    EXPECT_EQ(list.rows[1].index, 0);
    list.addRow(QStringLiteral("1. A") + T + "content" + T + "script" + T + T + "style", false);
    const rowProps& five = list.rows[2];
    EXPECT_EQ(five.text, QStringLiteral("1. A"));
    // The first of the five fields becomes the row's text and the other four its cells. The empty
    // field between two tabs is kept, so "style" stays in the fourth cell.
    EXPECT_EQ(five.cells, QStringList({"content", "script", "", "style"}));
    EXPECT_EQ(five.cellCount, 4);
    EXPECT_EQ(five.index, 1);
    EXPECT_EQ(list.ListCount, 3);
    EXPECT_EQ(list.LastIndex, 2);

    ListFixture plain;
    plain.canvas->Hierarchical = false;
    plain.canvas->addRow(QStringLiteral("a") + T + "b", false);
    EXPECT_FALSE(plain.canvas->rows[0].parent);
    EXPECT_TRUE(plain.canvas->rows[0].cells.isEmpty());
    EXPECT_EQ(plain.canvas->getRowIndex(0), -1);
}

TEST(ListCanvasRows, InsertRowTakesThePlaceAndIndexOfTheItemThere)
{
    ListFixture f;
    ListCanvas& list = *f.canvas;
    f.add(3);
    list.insertRow(1, QStringLiteral("new") + T + "c", false);
    EXPECT_EQ(list.rows[1].text, QStringLiteral("new"));
    EXPECT_EQ(list.LastIndex, 1);
    expectInvariants(list);

    // Position 9 lies past the four rows, so the item is appended and takes the next free index,
    // 4.
    list.insertRow(9, QStringLiteral("end") + T + "c", false);
    EXPECT_EQ(list.rows.back().text, QStringLiteral("end"));
    EXPECT_EQ(list.rows.back().index, 4);

    // An empty text leaves a gap: no parent carries index 1 afterwards.
    list.insertRow(1, QString(), false);
    EXPECT_FALSE(list.rows[1].parent);
    EXPECT_EQ(list.getRowIndex(1), -1);
    // The former parent 1 is now 2 and the indices run 0, 2, 3. expectInvariants would reject that
    // gap, so it isn't called here.
    EXPECT_EQ(list.rows[2].index, 2);
}

TEST(ListCanvasRows, RemovingAChildRemovesItsWholeItem)
{
    ListFixture f;
    ListCanvas& list = *f.canvas;
    f.add(3, QStringLiteral("one") + CR + QStringLiteral("two"));
    list.expandRow(0, false);
    list.expandRow(2, false);
    ASSERT_EQ(list.ListCount, 7);
    // Each open item has two lines, so rows 0 to 2 are the first item and row 2 is its second
    // line. Removing it takes all three rows, and seven become four. The last item moves from
    // index 2 to 1, and its lines must name the new index.
    list.removeRow(2, false, true);
    EXPECT_EQ(list.ListCount, 4);
    EXPECT_EQ(list.rows[0].text, QStringLiteral("2. Step"));
    EXPECT_EQ(list.rows[1].index, 1);
    EXPECT_EQ(list.rows[2].parentRow, 1);
    expectInvariants(list);

    // Both values just outside the range, -1 and 4, leave the list as it is.
    for (const int outside : {-1, list.ListCount}) {
        list.removeRow(outside, false, true);
        EXPECT_EQ(list.ListCount, 4);
    }
    EXPECT_EQ(list.getNewIndex(-1), 0);
    EXPECT_EQ(list.getParentIndex(-1), -1);
}

TEST(ListCanvasWrap, BreaksFollowTheRulesOfTheLine)
{
    // 160 wide less 30, 20 and 10 leaves 100 pixels: ten characters.
    ListFixture f(160);
    f.evenWidths();
    const struct
    {
        QString text;
        // The first entry is a leading 0, then come the one-based starts of the lines, then the
        // position after the last character. "abc" gives 0, 1, 4. A text ending in a carriage
        // return has an empty last line, so its final two entries are equal.
        std::vector<int> lines;
    } cases[] = {
        {QString(), {0, 1, 1}},
        {QStringLiteral("abc"), {0, 1, 4}},
        {QStringLiteral("abc") + CR, {0, 1, 5, 5}},
        {QStringLiteral("a") + CR + CR + "b", {0, 1, 3, 4, 5}},
        {QStringLiteral("abcdefghij"), {0, 1, 11}},         // exactly the width
        {QStringLiteral("abcdefghijk"), {0, 1, 11, 12}},    // a word cut where it overflows
        {QStringLiteral("aaaa-bbbbbbbb"), {0, 1, 6, 14}},   // after the hyphen
        {QStringLiteral("aaaa bbbb cccc"), {0, 1, 11, 15}}, // spaces stay at the end of the line
        {QStringLiteral("aa bbbbbb.\"cc"), {0, 1, 4, 14}},  // no break between a full stop and its quote
        {QStringLiteral("aaaaaaaaa \"bb"), {0, 1, 11, 14}}, // a space before a quote is a break
        // A pair of surrogates is one character, never split.
        {QStringLiteral("aaaaaaaaa") + QString::fromUcs4(U"\U0001F600") + "b", {0, 1, 10, 13}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The row doesn't belong to the list. wrapText writes the breaks into the row it is handed
        // and returns the number of lines.
        rowProps row;
        row.cells = {c.text, QString(), QString(), QString()};
        const int count = f.canvas->wrapText(row);
        EXPECT_EQ(row.nLines, c.lines);
        // The leading 0 and the end position are not lines: the entries 0, 1, 11, 15 describe two.
        EXPECT_EQ(count, int(c.lines.size()) - 2);
    }
}

TEST(ListCanvasWrap, TheScriptViewMakesTheDisplayFormOnce)
{
    ListFixture f;
    // Heading, character, dialogue, parenthetical, dialogue: the elements sit on each paragraph's first
    // character and on the breaks before the others.
    f.style.paragraphElements = {1, 3, 5, 4, 5};
    const QString script =
        QStringLiteral("int. house") + CR + "Bob" + CR + "hello" + CR + "(quietly)" + CR + "bye";
    rowProps row;
    row.cells = {QString(), script, QString(), QStringLiteral("style")};
    f.canvas->viewIndex = 1;
    f.canvas->wrapText(row);
    // The second call finds the row already parsed. Converting it again would read the style once
    // more and work on text whose paragraphs have been joined.
    f.canvas->wrapText(row);
    EXPECT_TRUE(row.parsed);
    EXPECT_EQ(f.style.reads, 1);
    // The heading is capitalised and keeps its carriage return. The name is capitalised too and
    // gets a colon, and the paragraphs after it are joined with spaces, so five paragraphs become
    // two.
    EXPECT_EQ(row.cells[1], QStringLiteral("INT. HOUSE") + CR + "BOB: hello (quietly) bye");
}

TEST(ListCanvasWrap, TruncateKeepsThePrefixThatReachesTheWidth)
{
    ListFixture f;
    Picture scratch(10, 10);
    Graphics& g = scratch.graphics();
    g.TextFont = QStringLiteral("Arial");
    g.TextSize = 12;
    const QString text = QStringLiteral("Opening image of a long day");
    const int full = int(g.StringWidth(text));
    // The measured width was rounded down to a whole number. Adding 1 makes sure that the whole
    // text fits.
    EXPECT_EQ(f.canvas->truncateString(text, g, full + 1), text);
    const QString cut = f.canvas->truncateString(text, g, full / 2);
    ASSERT_TRUE(cut.endsWith(QStringLiteral("...")));
    const QString kept = cut.chopped(3);
    EXPECT_FALSE(kept.endsWith(QLatin1Char(' ')));
    // The shortened text may reach or pass the limit: the cut stops at the shortest prefix that
    // gets there with its dots. The next check drops one more character, which must fall short,
    // and its extra 1 absorbs rounding.
    EXPECT_GE(g.StringWidth(kept) + int(g.StringWidth(QStringLiteral("..."))), full / 2);
    EXPECT_LT(g.StringWidth(kept.chopped(1)) + int(g.StringWidth(QStringLiteral("..."))), full / 2 + 1);
}

TEST(ListCanvasDrawing, AnEmptyListIsAFramedWhitePicture)
{
    ListFixture f;
    f.canvas->updateCanvas();
    const QImage shown = f.canvas->grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(127, 157, 185));
    EXPECT_EQ(shown.pixelColor(299, 199), QColor(127, 157, 185));
    EXPECT_EQ(shown.pixelColor(150, 100), QColor(255, 255, 255));
}

TEST(ListCanvasDrawing, RowsTakeTheirHeightsAndTheScrollBarItsPages)
{
    ListFixture f(300, 2000);
    f.add(12);
    ListCanvas& list = *f.canvas;
    list.colorOf = [](int) { return QColor(200, 100, 50); };
    list.setColors();
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    // The scratch picture gets the list's own font and size, so the heights expected below follow
    // from the same metrics that the list draws with.
    g.TextFont = list.viewFonts.value(0, Methods::DisplayTextFont);
    g.TextSize = list.TextSize;
    const TextRows heading = TextRows::of(g);
    const int parentHeight = heading.height + 6;
    // A row's band ends at its baseline; the first row's starts at the top.
    EXPECT_EQ(list.rows[1].Y, heading.ascent + 3);
    // With an ascent of 12 and a height of 15, a heading is 21 high. Row 1 then starts at 15 and
    // row 2 at 36, although row 0 also reports 21: the first band is the short one.
    EXPECT_EQ(list.rows[2].Y, list.rows[1].Y + parentHeight);
    EXPECT_EQ(list.rows[0].height, parentHeight);
    EXPECT_EQ(f.bar->pageStep(), 60);
    // Twelve headings fit easily into 2000 pixels, so there is nothing to scroll.
    EXPECT_EQ(f.bar->maximum(), 0);
    const QImage shown = list.grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, parentHeight / 2), QColor(200, 100, 50));
}

TEST(ListCanvasDrawing, ScriptLinesEndingAParagraphGetHalfALine)
{
    ListFixture f(400, 400);
    ListCanvas& list = *f.canvas;
    list.addRow(QStringLiteral("1. A") + T + "x" + T + "one" + CR + "two" + CR + "three" + T + T, false);
    list.expandRow(0, false);
    list.updateCanvas();
    const int outlineLine = list.rows[1].height;
    list.setView(1, true);
    // The outline cell "x" filled one line. The script cell has three paragraphs, so changing the
    // view has to replace the open item's lines: one heading and three lines make four rows.
    ASSERT_EQ(list.ListCount, 4);
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextFont = list.viewFonts.value(1, Methods::DisplayTextFont);
    g.TextSize = list.TextSize;
    const int lineHeight = TextRows::of(g).height;
    // "one" ends in a carriage return and gets the extra half line, rounded down: a line height of
    // 15 gives 22.
    EXPECT_EQ(list.rows[1].height, lineHeight + lineHeight / 2) << "after a carriage return";
    EXPECT_GT(outlineLine, 0);
}

TEST(ListCanvasDrawing, MatchesFollowWholeWordAndCase)
{
    ListFixture f;
    ListCanvas& list = *f.canvas;
    list.searchWord = QStringLiteral("cat");
    // The word occurs in small letters inside "concatenate" and capitalised as a word of its own.
    // Each option therefore rules out a different match, and both together leave none.
    const QString line = QStringLiteral("concatenate the Cat");
    const auto marked = [&] {
        QString out;
        const std::vector<bool> mask = list.matchMask(line);
        for (size_t k = 0; k < mask.size(); ++k)
            out += mask[k] ? line[qsizetype(k)] : QLatin1Char('.');
        return out;
    };
    const struct
    {
        bool whole, caseMatters;
        const char* expected;
    } cases[] = {
        {false, false, "...cat..........Cat"},
        {true, false, "................Cat"},
        {false, true, "...cat............."},
        {true, true, "..................."},
    };
    for (const auto& c : cases) {
        list.wholeWord = c.whole;
        list.matchCase = c.caseMatters;
        EXPECT_EQ(marked(), QLatin1String(c.expected));
    }
}

TEST(ListCanvasInput, ClicksSelectToggleAndHitTheUpperRowOnAnEdge)
{
    ListFixture f;
    ListCanvas& list = *f.canvas;
    f.add(3);
    list.updateCanvas();
    QSignalSpy changes(&list, &ListCanvas::Change);
    QSignalSpy downs(&list, &ListCanvas::MouseDown);
    const int edge = list.rows[2].Y;
    ASSERT_EQ(list.rows[1].Y + list.rows[1].height, edge);
    // The y coordinate is where row 1 ends and row 2 starts, and row 1 must win. One pixel right
    // of the padding the click selects without opening the item.
    list.Event_MouseDown(list.leftPadding + 1, edge);
    EXPECT_EQ(list.ListIndex, 1);
    EXPECT_FALSE(list.rows[1].expanded);
    EXPECT_EQ(changes.count(), 1);
    list.Event_MouseDown(list.leftPadding + 1, edge);
    EXPECT_EQ(changes.count(), 1) << "the current row again";
    EXPECT_EQ(downs.count(), 2);
    // At exactly leftPadding the click still counts as one on the arrow, so it opens the item and
    // selects it as well.
    list.Event_MouseDown(list.leftPadding, 2);
    EXPECT_TRUE(list.rows[0].expanded);
    EXPECT_EQ(list.ListIndex, 0);
    expectInvariants(list);
}

TEST(ListCanvasInput, DoubleClicksNeedTimeAndPlace)
{
    ListFixture f;
    ListCanvas& list = *f.canvas;
    f.add(2);
    list.updateCanvas();
    qint64 now = 1000;
    // Time moves only when the test adds to now, so the gaps of 10 against a limit of 30 don't
    // depend on how fast the machine is.
    ListCanvas::tickCount = [&now] { return now; };
    Methods::doubleClickTime = 30;
    QSignalSpy doubles(&list, &ListCanvas::DoubleClickAction);
    const auto click = [&](int x, int y) {
        list.Event_MouseDown(x, y);
        list.Event_MouseUp(x, y);
    };
    click(100, 5);
    now += 10;
    // Five pixels away in both directions still counts as the same place. The later pair, six
    // apart in x alone, does not.
    click(105, 10);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_TRUE(list.rows[0].expanded) << "a double-click on the header opens the item";
    now += 100;
    click(100, 5);
    now += 10;
    click(106, 5);
    EXPECT_EQ(doubles.count(), 1) << "six pixels apart";
    // The static clock would otherwise keep a reference to now, which is gone once this test
    // returns.
    ListCanvas::tickCount = nullptr;
}

TEST(ListCanvasInput, KeysScrollWithinBoundsAndAreConsumed)
{
    ListFixture f(300, 60);
    ListCanvas& list = *f.canvas;
    f.add(20);
    list.updateCanvas();
    const int maximum = f.bar->maximum();
    // The cases start at 1 and 2, which must be valid positions short of the end for the expected
    // moves to show.
    ASSERT_GT(maximum, 2);
    const struct
    {
        int key;
        int start;
        int expected;
    } cases[] = {{31, 0, 1}, {31, maximum, maximum}, {30, 0, 0}, {4, 1, maximum}, {1, 2, 0}, {'x', 2, 2}};
    for (const auto& c : cases) {
        f.bar->setValue(c.start);
        EXPECT_TRUE(list.Event_KeyDown(QString(QChar(c.key))));
        EXPECT_EQ(f.bar->value(), c.expected) << c.key;
    }
}

TEST(ListCanvasProperty, RandomEditsKeepTheInvariantsAndTheExpandedSet)
{
    ListFixture f(300, 150);
    ListCanvas& list = *f.canvas;
    // The fixed seed repeats the same edits on each run, so the step number in a failure message
    // is enough to find the edit again.
    std::mt19937 random(33);
    const auto text = [&random]() -> QString {
        QString t = QStringLiteral("s") + T;
        for (int w = int(random() % 30); w > 0; --w)
            t += random() % 7 == 0 ? QString(CR) : QStringLiteral("word ");
        return t + T + "script" + T + "notes" + T;
    };
    for (int step = 0; step < 400; ++step) {
        const int parents = list.parentListCount;
        // With no parents left the pick is 0, which avoids a division by zero and also tries the
        // insert, expand and collapse calls on an index that isn't there.
        const int pick = parents > 0 ? int(random() % unsigned(parents)) : 0;
        switch (random() % 7) {
        case 0:
            list.addRow(text(), false);
            break;
        case 1:
            list.insertRow(pick, text(), step % 2 == 0);
            break;
        case 2:
            if (list.ListCount > 0)
                list.removeRow(int(random() % unsigned(list.ListCount)), false, true);
            break;
        case 3:
            list.expandRow(pick, true);
            break;
        case 4:
            list.collapseRow(pick);
            break;
        case 5: {
            list.saveExpanded();
            // A copy is needed, because the second saveExpanded refills the same member. The views
            // wrap different cells, so the number of lines may change, but the set of open items
            // may not.
            const std::vector<int> before = list.expandedRows;
            list.setView(int(random() % 3), true);
            list.saveExpanded();
            EXPECT_EQ(list.expandedRows, before);
            break;
        }
        default:
            if (random() % 2)
                list.expandAll(true);
            else
                list.collapseAll(true);
            break;
        }
        expectInvariants(list);
        // EXPECT failures don't end the loop. Stopping at the first bad step keeps later edits
        // from burying it under follow-up errors.
        if (::testing::Test::HasFailure())
            FAIL() << "after step " << step;
    }
}

} // namespace

namespace {

// Accented capitals reach highest above the baseline and the tails lowest below it, so a cut at
// either edge loses inked rows.
const QString accentsAndTails = QStringLiteral("ÉÑÜ gjpqy");

// How many rows the text inks drawn as the list draws it, on a picture of its own far from any edge.
int wholeInkRows(const QString& font, int size)
{
    Picture page(600, 300);
    Graphics& g = page.graphics();
    g.TextFont = font;
    g.TextSize = size;
    g.DrawString(accentsAndTails, 40, 150);
    return inkedRows(page.image(), QRect(0, 0, 600, 300), Qt::white).count();
}

// The rows inked right of the disclosure arrows, inside the frame.
InkedRows inkedText(ListCanvas& list)
{
    // The picture is brought up to date first, because the tests change rows with redrawing turned
    // off.
    list.updateCanvas();
    const QImage shown = list.grab().toImage();
    // The rectangle leaves out the one-pixel frame at the top, bottom and right, which isn't white
    // and would count as ink.
    const QRect inside(list.leftPadding, 1, list.width() - list.leftPadding - 1, list.height() - 2);
    return inkedRows(shown, inside, Qt::white);
}

} // namespace

// A heading at the top of the list and lines under one another show every row their accents over capitals
// and their tails ink: none of it cut by the frame, and no line's ink over the next line's.
TEST(ListCanvasDrawing, RowsShowTheWholeInkOfTheirTexts)
{
    for (const int size : {12, 20}) {
        SCOPED_TRACE(size);
        ListFixture f(400, 300);
        ListCanvas& list = *f.canvas;
        // White backgrounds leave the text as what differs from white. The colours are set again
        // after the reset, since the new rows have none yet.
        list.colorOf = [](int) { return QColor(255, 255, 255); };
        list.setTextSize(size, false);
        list.addRow(accentsAndTails + T + T + T + T, false);
        list.setColors();
        const int whole = wholeInkRows(list.viewFonts.value(0, Methods::DisplayTextFont), size);
        EXPECT_EQ(inkedText(list).count(), whole) << "a heading";

        list.reset(false);
        // The heading is a single space and inks nothing, so the rows counted come from the two
        // lines below it.
        list.addRow(QStringLiteral(" ") + T + accentsAndTails + CR + accentsAndTails + T + T + T, false);
        list.setColors();
        list.expandRow(0, false);
        ASSERT_EQ(list.ListCount, 3);
        // A pixel row shared by two overlapping lines is counted once. If one line inks 20 rows,
        // two must give at least 40, and an overlap of 2 would leave 38.
        EXPECT_GE(inkedText(list).count(), 2 * whole) << "two lines";
    }
}
