/*
 * Lays out and draws short texts in real field widgets, then compares line pictures, cached line
 * entries, horizontal and vertical offsets, page data and scroll values with figures worked out by
 * hand. Most tests build a RenderWindow, which replaces the character width tables with round
 * numbers, and go through its load step: set the text, format its records, wrap, render. The
 * renderer keeps its line cache between passes, so a test that changes a record or the caret
 * afterwards must render again before it reads results. Character positions and line numbers count
 * from 1, and a paragraph's format sits on the break in front of it. Some tests overwrite layout
 * results such as the page list by hand to reach edge cases.
 */
#include "EditorTestSupport.h"

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "editor/VerticalScrollbar.h"
#include "editor/editing/FieldEditing.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "support/InkedRows.h"
#include "support/StoredFormat.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

// The expected offsets further down are computed from this width: "abc def" is 7 characters, so 70
// wide. Changing it means recomputing them.
constexpr int charWidth = 10;

// Every character of the display and wrap tables is charWidth wide (bold ones 12, italic 11, bold
// italic underlined 13), so positions follow from the formulas alone.
void injectTables(CanvasField& field)
{
    // A table is indexed by character code, as in regWidths['A'], and has 257 entries like the
    // ones the field builds itself. Entry 0 stays 0, which the built tables hold to as well.
    const auto table = [](int width) {
        QList<double> t(257, width);
        t[0] = 0;
        return t;
    };
    // Display and wrap tables get the same numbers, so a line breaks where its drawn width says it
    // should. Filling one of the pair alone would let wrapping and drawing disagree.
    field.renderer().regWidths = field.WrapregWidths = table(charWidth);
    field.renderer().boldWidths = field.WrapboldWidths = table(12);
    field.renderer().italicWidths = field.WrapitalicWidths = table(11);
    field.renderer().biuWidths = field.WrapbiuWidths = table(13);
}

// Holds a top-level window with one field in it and drives the field's layout directly, without
// events. The field is a child of the window, so Qt deletes it when the window goes and nothing
// here may delete it.
struct RenderWindow
{
    // The settings run before the window is shown and before any text is loaded, so the first
    // layout already sees them. They may also turn off Multiline and Styled, which are set just
    // before.
    explicit RenderWindow(const std::function<void(CanvasField&)>& settings = {}, int width = 400,
                          int height = 300)
    {
        window.resize(width + 20, height + 20);
        field = new CanvasField(&window);
        field->setGeometry(0, 0, width, height);
        field->Multiline = true;
        field->Styled = true;
        // An empty std::function throws when called, so the default argument has to be tested
        // first.
        if (settings)
            settings(*field);
        window.show();
        // Comes last so that it replaces whatever tables the field has acquired by then. A test
        // that calls createFontArrays afterwards gets measured widths again.
        injectTables(*field);
    }

    // Loads the text, lets the caller format it, then lays it out and renders it whole.
    void load(const QString& text, const std::function<void(CanvasField&)>& format = {})
    {
        // The text goes in before the formatting because the callback addresses records by
        // position, and the layout follows because margins, spacing and styles decide where lines
        // break.
        field->setText(text, true);
        if (format)
            format(*field);
        relayout();
    }

    // Needed after a direct change to records or caret that should show in all lines. It wraps the
    // whole text again and draws it without help from the cache.
    void relayout()
    {
        field->Pages = 0;
        field->wrapText(QString(), false, field->Text().size());
        // Without this flag the renderer reuses each cached line that still matches, and a test
        // could read a picture from the previous pass.
        field->editPass().Redraw = true;
        field->renderer().renderText(true);
    }

    QWidget window;
    CanvasField* field = nullptr;
};

// A page-view field with a vertical bar over a few pages of short paragraphs.
struct PageViewWindow
{
    // The settings callback runs inside the constructor of window and already writes to bar, so it
    // relies on bar having been initialised by then.
    PageViewWindow()
        : window(
              [this](CanvasField& f) {
                  f.PageView = f.PrintWrap = true;
                  f.TextFont = QStringLiteral("DejaVu Sans Mono");
                  // The bar's parent is the window around the field, which therefore owns and
                  // deletes it.
                  bar = new VerticalScrollbar(f.parentWidget());
                  f.viewport().setVerticalScrollbar(bar);
              },
              700, 500)
    {
        // 300 paragraphs fill more than one page, which the tests on the second page depend on.
        QString text;
        for (int i = 0; i < 300; ++i)
            text += QStringLiteral("Paragraph %1\r").arg(i);
        window.load(text);
    }

    // Must stay declared before window. Members are initialised in this order, so the other way
    // round the nullptr here would overwrite the pointer the settings callback has just stored.
    VerticalScrollbar* bar = nullptr;
    RenderWindow window;
};

// The text has positions 1 to 4, so 0, -3 and 5 lie outside it and measure 0. Inside it the four
// positions carry four different style mixes and give 12, 13, 11 and 10, one width for each table.
TEST(CanvasFieldWidths, lookUpsFollowStyleCapitalsAndBounds)
{
    RenderWindow w;
    w.load(QStringLiteral("aBcd"), [](CanvasField& f) {
        RecordEdits(f)[1].bold = true;
        RecordEdits(f)[1].underline = true; // bold with underline but no italic: the bold table
        RecordEdits(f)[2].bold = RecordEdits(f)[2].italic = RecordEdits(f)[2].underline = true;
        RecordEdits(f)[3].italic = true;
        RecordEdits(f)[3].underline = true; // italic with underline: the italic table
    });
    CanvasField& f = *w.field;
    // Sets the capital apart from the small letter, which stays at 10. With equal widths the check
    // on capitals could not tell which of the two was looked up.
    f.renderer().regWidths['A'] = 20;
    struct Case
    {
        int position;
        bool caps;
        int width;
    };
    const Case cases[] = {{0, false, 0},  {-3, false, 0}, {5, false, 0}, {1, false, 12},
                          {2, false, 13}, {3, false, 11}, {4, false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(f.getStringWidth(c.position, c.caps), c.width);
    }
    // Position 1 is still bold and would be measured with the bold table. Taking over the plain
    // record of position 4 sends it to the regular table, where 'A' is 20.
    RecordEdits(f).replace(1, f.wholeRecord(4));
    EXPECT_EQ(f.getStringWidth(1, true), 20) << "a lower-case letter in capitals takes its capital's width";
    // Position 2 still carries bold, italic and underline in its record. The expected 10 shows
    // that the record's styles are ignored, not removed.
    f.Styled = false;
    EXPECT_EQ(f.getStringWidth(2, false), 10) << "styles a plain field does not keep measure regular";
    f.setText(QString(), true);
    EXPECT_EQ(f.getStringWidth(1, false), 0);
}

// Replaces the injected tables by measured ones. A single-line field ignores the zoom of 2, while
// a multiline field scales its display tables and leaves the wrap tables at their unzoomed size.
TEST(CanvasFieldWidths, builtTablesAndZoomRatio)
{
    RenderWindow single([](CanvasField& f) {
        f.Multiline = false;
        f.TextFont = QStringLiteral("DejaVu Sans Mono");
    });
    CanvasField& s = *single.field;
    s.Zoom = 2.0F;
    s.createFontArrays();
    EXPECT_EQ(s.viewport().zoomratio, 1.0F);
    EXPECT_EQ(s.viewport().zoomlineheight, s.wrapTextHeight);
    for (int style = 0; style < 4; ++style) {
        // An assertion that ends the test, because reading entry 0 of an empty list on the next
        // line would abort the whole program.
        ASSERT_EQ(s.wrapWidths(style).size(), 257);
        EXPECT_EQ(s.wrapWidths(style).at(0), 0);
    }

    RenderWindow multi([](CanvasField& f) { f.TextFont = QStringLiteral("DejaVu Sans Mono"); });
    CanvasField& m = *multi.field;
    m.Zoom = 1.0F;
    m.createFontArrays();
    EXPECT_EQ(m.viewport().zoomratio, 1.0F);
    EXPECT_EQ(m.renderer().regWidths, m.WrapregWidths);
    m.Zoom = 2.0F;
    m.createFontArrays();
    // The ratio is measured from the font and need not be exactly 2 at zoom 2, so the check leaves
    // room below it.
    EXPECT_GT(m.viewport().zoomratio, 1.5F);
    EXPECT_GT(m.renderer().regWidths['M'], m.WrapregWidths['M']);
}

// Tests each code from 1 to 0x20FF, so a character wrongly added to either set fails just as a
// missing one does. The highest listed character is the bullet at 0x2022, inside the range.
TEST(CanvasFieldFitting, breakAndSplitSetsExactly)
{
    const QString breaks =
        QStringLiteral("\" \r|(){}[]:;,\u201A.?/\\!<>-_\u2013+\u2022=%$\u00A3*&#@^\u201C\u201D");
    // Each of these is also in the longer list above, but not the reverse: a comma counts as a
    // break and not as a split.
    const QString splits = QStringLiteral(" \r-_+=$\u00A3@#&\u2013*");
    for (char16_t code = 1; code < 0x2100; ++code) {
        const QChar c{code};
        EXPECT_EQ(CanvasFieldModel::isBreak(c), breaks.contains(c)) << int(code);
        EXPECT_EQ(CanvasFieldModel::isSplit(c), splits.contains(c)) << int(code);
    }
    EXPECT_FALSE(CanvasFieldModel::isBreak(QChar()));
    EXPECT_FALSE(CanvasFieldModel::isSplit(QLatin1Char('\'')));
}

// Compares chopText with a brute-force search that uses checkWidth as the rule for what fits, so
// the two must agree to the character.
TEST(CanvasFieldFitting, chopTextKeepsTheLongestFittingBeginning)
{
    RenderWindow w([](CanvasField& f) {
        f.Multiline = false;
        f.TextFont = QStringLiteral("DejaVu Sans Mono");
    });
    CanvasField& f = *w.field;
    f.setText(QStringLiteral("abc"), true);
    f.renderer().renderText(true);
    // The caret's line is set by hand because the text was put in and rendered without any caret
    // movement.
    f.currentline = 1;
    QString paste;
    for (int i = 0; i < 2000; ++i)
        paste += QStringLiteral("word%1 ").arg(i % 97);
    const QString chopped = f.editing().chopText(paste);
    // The longest beginning by trying every length from the longest down, as the fitting rule reads.
    QString expected;
    // Each length is tried and the last one that fits is kept. The limit of 400 lies far beyond
    // what fits: at 10 a character, a field 400 wide takes about 40.
    for (qsizetype n = 1; n <= 400 && n <= paste.size(); ++n) {
        if (f.editing().checkWidth(1, paste.left(n)))
            expected = paste.left(n);
    }
    // Without this, two empty results would compare equal and the test would pass without checking
    // anything.
    EXPECT_FALSE(chopped.isEmpty());
    EXPECT_EQ(chopped, expected);
    EXPECT_EQ(f.editing().chopText(QString()), QString());
}

// x positions of the xOffset entry of line 2, the paragraph after "x".
TEST(CanvasFieldLine, textStartByAlignment)
{
    struct Case
    {
        const char* name;
        int alignment;
        bool printWrap;
        QString expected;
    };
    // Control 400 wide, padding margins 10 each side in normal wrap; "abc def" is 70 wide.
    const Case cases[] = {
        {"centred over the whole width", 1, false, QStringLiteral("165:1")},
        {"right against the right indent", 2, false, QStringLiteral("320:2")},
        {"left at the left indent", 0, false, QStringLiteral("10:0")},
        {"justified last line draws left", 3, false, QStringLiteral("0:3")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderWindow w([&](CanvasField& f) { f.Padding = 10; });
        w.load(QStringLiteral("x\rabc def"),
               [&](CanvasField& f) { RecordEdits(f).paragraphRecord(2).setAlignment(c.alignment); });
        // The entry reads "number:alignment". For centred text the number is (400 - 70) / 2 = 165,
        // for right-aligned text 400 - 10 - 70 = 320. For justified text it is the width given to
        // each space, and 0 means the spaces are not stretched.
        EXPECT_EQ(w.field->renderer().xOffset.value(2), c.expected);
    }
}

// The first half checks how justification shares out the free width, the second how the
// continuation lines of a bracketed paragraph are indented past its opening bracket.
TEST(CanvasFieldLine, justifiedSpacesAndParentheticalHang)
{
    RenderWindow w([](CanvasField& f) { f.Padding = 10; });
    QString words;
    for (int i = 0; i < 12; ++i)
        words += QStringLiteral("aaaa ");
    w.load(QStringLiteral("x\r") + words,
           [](CanvasField& f) { RecordEdits(f).paragraphRecord(2).setAlignment(3); });
    CanvasField& f = *w.field;
    // Seven words fit because an eighth would need 39 characters, 390 of the 380 available. The
    // line keeps its trailing space, but that space takes no share of the free width.
    ASSERT_EQ(f.renderer().textOnline.value(2), QStringLiteral("aaaa aaaa aaaa aaaa aaaa aaaa aaaa "));
    // 380 available, 28 letters of 10, six spaces between them.
    EXPECT_NEAR(f.renderer().xOffset.value(2).section(QLatin1Char(':'), 0, 0).toDouble(), 100.0 / 6, 1e-3);
    // The five remaining words end the paragraph, so this line is not stretched.
    EXPECT_EQ(f.renderer().xOffset.value(3), QStringLiteral("0:3"));

    RenderWindow script([](CanvasField& s) {
        s.Padding = 10;
        s.ScriptFormat = true;
    });
    script.load(QStringLiteral("x\r(") + words + QStringLiteral(")"), [](CanvasField& s) {
        RecordEdits(s).paragraphRecord(2).setElement(4);
        RecordEdits(s).paragraphRecord(2).setAlignment(0);
        // A margin of "1.00" is one inch, 72 units. At a zoom ratio of 1 that gives the start of
        // 72 expected below, with none of the Padding of 10 added.
        RecordEdits(s).paragraphRecord(2).setLM(QStringLiteral("1.00"));
        RecordEdits(s).paragraphRecord(2).setRM(QStringLiteral("1.00"));
    });
    CanvasField& p = *script.field;
    const int hang = static_cast<int>(p.bracketWidth * p.viewport().zoomratio);
    EXPECT_EQ(p.renderer().xOffset.value(2), QStringLiteral("72:0"));
    EXPECT_EQ(p.renderer().xOffset.value(3), QString::number(72 + hang) + QStringLiteral(":0"));
}

// A paragraph of an element shown in capitals draws each character as its capital: the same pixels as
// the capitals typed into a paragraph that shows its text as it is.
TEST(CanvasFieldLine, capitalsDrawAsTheCapitalLettersThemselves)
{
    RenderWindow w([](CanvasField& f) { f.ScriptFormat = true; });
    // Mixes an accented letter, a digit, a dash and an emoji. The emoji takes two UTF-16 units, so
    // drawing capitals unit by unit must not split or change it.
    const QString shown = QStringLiteral("int. café 12 – \U0001F600x!");
    const QString capitals = shown.toUpper();
    w.load(shown + QStringLiteral("\r") + capitals, [&](CanvasField& f) {
        // Positions count from 1, so this is the break after the first paragraph, which carries
        // the second paragraph's format.
        const int second = static_cast<int>(shown.size()) + 1;
        for (const auto& [position, element] :
             {std::pair{1, ElementTable::SceneHeading}, std::pair{second, ElementTable::Action}}) {
            charProps& format = RecordEdits(f).paragraphRecord(position);
            format.isLineBreak = true;
            format.setElement(element);
            // Margins, alignment and spacing are made equal for both paragraphs, so that the way
            // capitals are produced is the one thing left that could make the pictures differ.
            format.setLM(QStringLiteral("0.50"));
            format.setRM(QStringLiteral("0.50"));
            format.setAlignment(0);
            format.setSpacebefore(0);
            format.setLinespacing(0);
        }
    });
    CanvasField& f = *w.field;
    // Stops the test if the first paragraph is not shown in capitals, since the picture comparison
    // would then be about something else.
    ASSERT_TRUE(f.renderer().showsCapitals(1));
    ASSERT_EQ(f.lines, 2);
    EXPECT_EQ(f.renderer().oldLineProps.value(1)->linePic->image(),
              f.renderer().oldLineProps.value(2)->linePic->image());
}

// The rows of a picture holding ink, counted from a baseline: the first row above it is -1.
struct InkRows
{
    // Negative when the ink reaches above the baseline, so a taller letter has a smaller top.
    int top = 0;
    int bottom = 0; // the row after the last inked one

    // Lets EXPECT_EQ compare both rows at once, while the stream operator further down makes a
    // failure readable.
    bool operator==(const InkRows&) const = default;
};

// Measuring from the baseline makes ink comparable between pictures of different heights. With the
// baseline at 100, ink in rows 90 to 99 becomes top -10 and bottom 0.
InkRows inkRows(const QImage& image, int baseline)
{
    const InkedRows rows = inkedRows(image, image.rect(), Qt::white);
    return {rows.top - baseline, rows.bottom + 1 - baseline};
}

// The text as the font draws it, on a picture with room all round.
InkRows ownInk(const QString& font, double size, const QString& text)
{
    // The baseline is at row 100 of 200, which leaves the same room above and below, so accents
    // and tails are not cut off in the reference itself.
    Picture picture(200, 200);
    Graphics& g = picture.graphics();
    g.TextFont = font;
    g.TextSize = size;
    g.DrawString(text, 20, 100);
    return inkRows(picture.image(), 100);
}

std::ostream& operator<<(std::ostream& out, const InkRows& rows)
{
    return out << "rows " << rows.top << " to " << rows.bottom;
}

// Accents stand above the capitals and a cedilla below the baseline. A line keeps the height of its font
// (a typewriter face is set solid), so they reach past its room into its neighbours': its picture holds
// them all, and the field shows them whole.
TEST(CanvasFieldLine, accentsAndTailsReachIntoTheNeighboursRoomWhole)
{
    for (const QString& font : {QStringLiteral("Courier"), QStringLiteral("Arial")}) {
        for (const double size : {12.0, 18.0}) {
            // The unaccented reference. Comparing with it shows that the font really drew the
            // accent or the cedilla.
            const InkRows capital = ownInk(font, size, QStringLiteral("H"));
            for (const QString& letter : {QStringLiteral("É"), QStringLiteral("Ï"), QStringLiteral("Å"),
                                          QStringLiteral("Ç"), QStringLiteral("ÉÇ")}) {
                SCOPED_TRACE(testing::Message()
                             << font.toStdString() << " " << size << " " << letter.toStdString());
                RenderWindow w([&](CanvasField& f) {
                    f.TextFont = font;
                    f.TextSize = size;
                    f.Padding = 10;
                });
                w.load(letter);
                CanvasField& f = *w.field;
                // The height is computed from the font's line height and the zoom ratio alone, so
                // it must come out the same for each letter of the list.
                EXPECT_EQ(f.Lineheight,
                          NumberText::toInt32(f.viewport().zoomlineheight + f.viewport().zoomratio))
                    << "the ink does not make the line taller";
                const InkRows own = ownInk(font, size, letter);
                const std::shared_ptr<lineProps> line = f.renderer().oldLineProps.value(1);
                // The line's picture has extra rows above the line's own room, so its baseline
                // lies inkMargins.above further down than the ascent alone.
                EXPECT_EQ(inkRows(line->linePic->image(), f.inkMargins.above + f.ascent), own)
                    << "the line's picture holds it all";
                // In the field's picture the baseline is counted from Y, the top of the line's own
                // room. The margin for overhanging ink is not part of Y.
                EXPECT_EQ(inkRows(f.renderer().textpic->image(), line->Y + f.ascent), own)
                    << "the field shows it all";
                // Only the lone cedilla takes the first branch. "ÉÇ" has both marks and is checked
                // for its accent here, while the comparisons above cover its tail.
                if (letter == QStringLiteral("Ç"))
                    EXPECT_GT(own.bottom, capital.bottom) << "the cedilla hangs below the baseline";
                else
                    EXPECT_LT(own.top, capital.top) << "the accent stands above the capital";
            }
        }
    }
    RenderWindow courier([](CanvasField& f) { f.TextFont = QStringLiteral("Courier"); });
    courier.load(QStringLiteral("É"));
    // The line's own room starts at -ascent when the baseline is 0, so a smaller top means ink
    // above that room.
    EXPECT_LT(ownInk(QStringLiteral("Courier"), 12, QStringLiteral("É")).top, -courier.field->ascent)
        << "the accent over a capital reaches past the line's own room";
}

TEST(CanvasFieldLine, emptyStepBandAndSceneNumbers)
{
    RenderWindow w([](CanvasField& f) {
        f.Padding = 10;
        f.FullContentMode = true;
        f.options().EmptyStepHighlight = true;
    });
    // The text has the breaks at 2 and 3. Step 1 is "a" with its break, step 2 is nothing but the
    // break at 3, step 3 is "b". This makes position 2 a step end, and position 3 an empty step.
    w.load(QStringLiteral("a\r\rb"), [](CanvasField& f) {
        RecordEdits(f)[1].stepNumber = RecordEdits(f)[2].stepNumber = 1;
        RecordEdits(f)[3].stepNumber = 2;
        RecordEdits(f)[4].stepNumber = 3;
        // Places the caret in the empty step, which selects the orange colouring.
        f.SelStart = 3;
    });
    CanvasField& f = *w.field;
    ASSERT_TRUE(f.isEmptyStep(3));
    EXPECT_FALSE(f.isEmptyStep(2));
    EXPECT_TRUE(f.isStepEnd(2));
    const std::shared_ptr<lineProps> band = f.renderer().oldLineProps.value(2);
    ASSERT_TRUE(band && band->emptyStep);
    // The second row of the gradient: one step from the "from" colour towards the "to" colour.
    const auto secondRow = [&](const QColor& from, const QColor& to) {
        // The gradient runs over Lineheight - 1 steps. With a Lineheight of 15, green going from
        // 159 to 140 gives 140/14 + 159 * 13/14 = 157.64, cut to 157.
        const double steps = f.Lineheight - 1;
        const auto mix = [&](int a, int b) {
            return static_cast<int>(1 / steps * b + (steps - 1) / steps * a);
        };
        return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
    };
    QImage image = band->linePic->image();
    const int top = image.height() - f.Lineheight;
    // x 12 lies inside the band and x 10, the left padding, on its outline, hence the two columns.
    EXPECT_EQ(QColor(image.pixel(12, top + 1)), secondRow(QColor(233, 159, 105), QColor(235, 140, 71)))
        << "the caret's empty step is orange";
    EXPECT_EQ(QColor(image.pixel(10, top + 2)), QColor(89, 89, 89)) << "its outline";

    // Moves the caret into step 1. The colour depends on the caret, so the line has to be drawn
    // again and its picture fetched anew.
    f.SelStart = 1;
    w.relayout();
    image = f.renderer().oldLineProps.value(2)->linePic->image();
    EXPECT_EQ(QColor(image.pixel(12, top + 1)), secondRow(QColor(185, 185, 185), QColor(145, 145, 145)))
        << "another empty step is grey";
    EXPECT_EQ(QColor(image.pixel(10, top + 2)), QColor(128, 128, 128));
}

TEST(LineCache, renumbersCachedLinesAfterAParagraphBreak)
{
    struct CacheCase
    {
        const char* name;
        QString kind;
        int charPos;
        QList<int> keys;
    };
    const CacheCase cases[] = {
        {"Return at the end of line 5", "add", 3, {3, 4, 5, 7, 8, 9, 10}},
        {"Return at the start of line 5", "add", 1, {3, 4, 5, 7, 8, 9, 10}},
        {"Backspace at the start of line 5", "backspace", 1, {3, 5, 6, 7, 8}},
        {"Delete at the start of line 5", "delete", 1, {3, 4, 5, 6, 7, 8}},
        {"Delete in the middle of line 5", "delete", 3, {3, 4, 5, 6, 7, 8}},
    };
    for (const CacheCase& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasField field;
        for (int line = 3; line <= 9; ++line) {
            auto cached = std::make_shared<lineProps>();
            cached->text = QString::number(line);
            // One record for the one character of text, so the two stay equally long.
            cached->props.append(charProps());
            field.renderer().oldLineProps.insert(line, cached);
        }
        field.currentline = 5;
        field.charPos = c.charPos;
        field.renderer().checkLineCache(c.kind);
        EXPECT_EQ(field.renderer().oldLineProps.keys(), c.keys);
        const bool patched = c.kind == QLatin1String("add") && c.charPos >= 2;
        EXPECT_EQ(field.renderer().oldLineProps.value(5)->text.endsWith(QChar(13)), patched);
    }
}

TEST(CanvasFieldRender, cacheKeepsUnchangedLines)
{
    RenderWindow w([](CanvasField& f) { f.Padding = 10; });
    w.load(QStringLiteral("one\rtwo\rthree"));
    CanvasField& f = *w.field;
    // Keeping the picture alive makes the later pointer comparison sound: a new picture cannot
    // turn up at the same address.
    const std::shared_ptr<Picture> first = f.renderer().oldLineProps.value(1)->linePic;
    struct Case
    {
        const char* name;
        std::function<void(CanvasField&)> change;
        QList<int> stale;
    };
    const Case cases[] = {
        {"nothing changed", [](CanvasField&) {}, {}},
        {"one character recoloured", [](CanvasField& c) { RecordEdits(c)[5].textcolor = 0xFF0000; }, {2}},
        {"a letter's case", [](CanvasField& c) { c.setTextValue(QStringLiteral("one\rTwo\rthree")); }, {2}},
        // The paragraph's format sits on the break that ends the line above, which that line does not draw.
        {"line spacing of the last paragraph",
         [](CanvasField& c) {
             for (int i = 8; i <= c.propsBound(); ++i)
                 RecordEdits(c).paragraphRecord(i).setLinespacing(1);
         },
         {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(f);
        // Renders without setting Redraw, so the cache decides. The empty list expected in the
        // first case also shows that the full redraw from loading does not carry over.
        f.renderer().renderText(true);
        EXPECT_EQ(f.renderer().linesToRender.keys(), c.stale);
    }
    EXPECT_EQ(f.renderer().oldLineProps.value(1)->linePic, first)
        << "the unchanged first line kept its picture";
    f.editPass().Redraw = true;
    f.renderer().renderText(true);
    EXPECT_EQ(f.renderer().linesToRender.keys(), (QList<int>{1, 2, 3}));

    f.Multiline = false;
    EXPECT_TRUE(f.renderer().doRender(1, 1, f.Lineheight)) << "a single-line field reuses nothing";
}

// Each cached line keeps the format of its own paragraph, found for every line in one walk down the text.
TEST(CanvasFieldRender, theCacheKeepsEachLineItsParagraphsFormat)
{
    RenderWindow w([](CanvasField& f) {
        f.Padding = 10;
        f.viewport().setVerticalScrollbar(new VerticalScrollbar(f.parentWidget()));
    });
    QString text;
    // Empty paragraphs put more than one break between the starts of two lines.
    for (int i = 0; i < 18; ++i)
        text += i % 3 == 2
                    ? QStringLiteral("\r\r")
                    : QStringLiteral("paragraph %1 with words enough to wrap once or twice here\r").arg(i);
    w.load(text, [](CanvasField& f) {
        int paragraph = 0;
        for (int p = 1; p <= f.propsBound(); ++p) {
            if (!f.characterFields(p).isLineBreak)
                continue;
            // The three values repeat at different intervals, and the left margin differs for each
            // paragraph, so a line that received its neighbour's format is caught.
            RecordEdits(f).paragraphRecord(p).setSpacebefore(paragraph % 2);
            RecordEdits(f).paragraphRecord(p).setLinespacing(paragraph % 3 == 0 ? 0 : 1);
            RecordEdits(f).paragraphRecord(p).setLM(QStringLiteral("0.%1").arg(10 + paragraph));
            ++paragraph;
        }
    });
    CanvasField& f = *w.field;
    ASSERT_GT(f.lines, 24);
    for (const int top : {1, 9}) {
        SCOPED_TRACE(top);
        f.viewport().newScrollValue = top;
        f.renderer().renderText(true);
        ASSERT_EQ(f.firstline, top);
        ASSERT_FALSE(f.renderer().oldLineProps.isEmpty());
        for (auto it = f.renderer().oldLineProps.cbegin(); it != f.renderer().oldLineProps.cend(); ++it) {
            // The reference is looked up for each line separately: from the line's first position
            // back to the nearest break, whose record holds the paragraph's format.
            const CharFormats::Entry& P =
                storedFormat(f.wholeRecord(f.getLastBreak(f.nLines.value(it.key()))));
            EXPECT_EQ(it.value()->sbValue, P.spacebefore) << "line " << it.key();
            EXPECT_EQ(it.value()->lsValue, NumberText::toInt32(P.linespacing)) << "line " << it.key();
            EXPECT_EQ(it.value()->LM, P.LM) << "line " << it.key();
        }
    }
}

TEST(CanvasFieldRender, bandsAndSpacing)
{
    RenderWindow w([](CanvasField& f) { f.Padding = 10; });
    w.load(QStringLiteral(
               "one\rtwo two two two two two two two two two two two two two two two two two two two\rend"),
           [](CanvasField& f) {
               // Position 4 is the break after "one", so the spacing applies to the long second
               // paragraph.
               RecordEdits(f).paragraphRecord(4).setSpacebefore(1);
               RecordEdits(f).paragraphRecord(4).setLinespacing(2);
           });
    CanvasField& f = *w.field;
    const int lh = f.Lineheight;
    EXPECT_EQ(f.renderer().yOffset.value(1), QStringLiteral("1:0:%1").arg(10 + lh));
    // The paragraph with a blank line before and double spacing: its first line 3 line heights below the
    // one above, its second 2.
    ASSERT_GE(f.lines, 4);
    // Pictures are taller than their bands by the room for overhanging ink, which must not count
    // towards the distance between lines.
    const int ink = f.inkMargins.above + f.inkMargins.below;
    EXPECT_EQ(f.renderer().oldLineProps.value(2)->linePic->Height(), 3 * lh + ink);
    EXPECT_EQ(f.renderer().oldLineProps.value(3)->linePic->Height(), 2 * lh + ink);
    EXPECT_EQ(f.renderer().oldLineProps.value(3)->Y - f.renderer().oldLineProps.value(2)->Y, 3 * lh);
    EXPECT_EQ(f.renderer().yOffset.value(2), QStringLiteral("2:%1:%2").arg(10 + lh).arg(10 + 4 * lh));
}

// A double-spaced first paragraph emptied by a delete: its line keeps the double spacing's band, which
// the record before the text now holds, not the single spacing of the paragraph below.
TEST(CanvasFieldRender, anEmptiedFirstLineKeepsItsOwnSpacing)
{
    RenderWindow w([](CanvasField& f) { f.Padding = 10; });
    w.load(QStringLiteral("one\rtwo"),
           [](CanvasField& f) { RecordEdits(f).paragraphRecord(1).setLinespacing(2); });
    CanvasField& f = *w.field;
    // Selects "one" without its break, so the text left is that break followed by "two". The
    // break's own record describes "two" and cannot give the emptied line its spacing.
    f.setSelection(1, 3, false);
    f.editing().Clear();
    w.relayout();
    ASSERT_TRUE(f.opensWithEmptiedParagraph());
    const int lh = f.Lineheight;
    const int ink = f.inkMargins.above + f.inkMargins.below;
    EXPECT_EQ(f.renderer().oldLineProps.value(1)->linePic->Height(), 2 * lh + ink);
    EXPECT_EQ(f.renderer().oldLineProps.value(2)->linePic->Height(), lh + ink);
}

TEST(CanvasFieldRender, pageViewFrameAndStatus)
{
    PageViewWindow w;
    CanvasField& f = *w.window.field;
    const QImage image = f.renderer().textpic->image();
    EXPECT_EQ(image.width(), f.viewport().getWidth() + 4);
    EXPECT_EQ(QColor(image.pixel(0, 250)), QColor(0, 0, 0)) << "the page's left edge";
    EXPECT_EQ(QColor(image.pixel(image.width() - 2, 250)), QColor(0, 0, 0)) << "the bar on the right";
    // Also protects the loop below: value() gives 0 past the end of the list, so without a second
    // page the search would not end.
    ASSERT_GE(f.Pages, 2);
    int secondPage = 1;
    while (f.PageAtLine.value(secondPage) < 2)
        ++secondPage;
    f.viewport().newScrollValue = secondPage;
    f.renderer().renderText(true);
    // Created after the rendering, so that it counts just the signal that SetPic sends.
    QSignalSpy status(&f, &CanvasField::UpdateStatusBar);
    f.SetPic();
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status.at(0).at(0).toString(), QStringLiteral("Page 2 of %1").arg(f.Pages));
}

// Every pass draws over the text picture's opaque start, so it stays opaque whatever the view shows; the
// selection picture is then the text picture's pixels without a fill under them.
TEST(CanvasFieldRender, everyViewLeavesAnOpaqueTextPicture)
{
    const auto everyPixelOpaque = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 255)
                    return false;
        return true;
    };
    struct Case
    {
        const char* name;
        std::function<void(CanvasField&)> settings;
    };
    const Case cases[] = {
        {"normal view", [](CanvasField&) {}},
        {"page view",
         [](CanvasField& f) {
             f.PageView = f.PrintWrap = f.pageSettings().ShowHeader = f.pageSettings().ShowFooter = true;
         }},
        {"page breaks", [](CanvasField& f) { f.PrintWrap = f.options().ShowPageBreak = true; }},
        {"watermark", [](CanvasField& f) { f.pageSettings().watermark = QStringLiteral("Draft"); }},
        {"step markers and an empty step",
         [](CanvasField& f) {
             f.FullContentMode = f.options().EmptyStepHighlight = f.options().showStepMarker = true;
         }},
    };
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("Scene %1 runs on for a while, with more words.\r\r").arg(i);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderWindow w(c.settings, 500, 400);
        w.load(text, [](CanvasField& f) {
            RecordEdits(f)[3].textcolor = 0x3080c0;
            for (int p = 1; p <= f.propsBound(); ++p)
                RecordEdits(f)[p].stepNumber = p < 60 ? 1 : p < 61 ? 2 : 3;
        });
        CanvasField& f = *w.field;
        // The selection is set field by field, so the start, the length and both line numbers must
        // agree: 30 characters from 5 end at 34.
        f.SelStart = f.originalselstart = 5;
        f.SelLength = 30;
        f.startline = f.getLine(5);
        f.endline = f.getLine(34);
        f.renderer().renderSelection();
        ASSERT_TRUE(f.SelectionVisible);
        EXPECT_TRUE(f.renderer().textpic->opaque());
        EXPECT_TRUE(everyPixelOpaque(f.renderer().textpic->image()));
        EXPECT_TRUE(everyPixelOpaque(f.renderer().seltextpic->image()));
    }
}

TEST(CanvasFieldRender, typingPassRedrawsOneLine)
{
    RenderWindow w([](CanvasField& f) { f.Padding = 10; });
    // Lines below it, so that the typed line's accents and tails reach no rows the text's end draws in.
    w.load(QStringLiteral("one\rtwo\rthree\rfour\rfive"));
    CanvasField& f = *w.field;
    f.updatePic(true);
    // QImage shares its pixels between copies, so a deep copy is taken. Otherwise later drawing
    // might change the picture this is compared with.
    const QImage before = f.renderer().textpic->image().copy();
    f.editPass().typing = true;
    // Cleared beforehand, so that finding it set afterwards proves the typing pass did it.
    f.editPass().updateTyping = false;
    f.setTextValue(QStringLiteral("one\rtwX\rthree\rfour\rfive"));
    f.renderer().renderText(true);
    EXPECT_TRUE(f.editPass().updateTyping);
    EXPECT_EQ(f.renderer().textpic->image(), before) << "a typing pass leaves the text picture alone";
    ASSERT_EQ(f.renderer().picsToRender.size(), 1);
    EXPECT_EQ(f.renderer().picsToRender.firstKey(), f.renderer().oldLineProps.value(2)->Y);
    f.editPass().typing = false;
    f.updatePic(false);
    EXPECT_TRUE(f.editPass().updateTyping) << "the full redraw waits for the typing timer";
}

TEST(CanvasFieldGeometry, clampsOfZoomMarginsAndPageSize)
{
    RenderWindow w([](CanvasField& f) { f.PrintWrap = true; });
    CanvasField& f = *w.field;
    struct ZoomCase
    {
        float requested;
        float kept;
    };
    for (const ZoomCase& c : {ZoomCase{0.1F, 0.25F}, ZoomCase{1.5F, 1.5F}, ZoomCase{7.0F, 3.0F}}) {
        f.setZoom(c.requested);
        EXPECT_EQ(f.Zoom, c.kept) << c.requested;
    }
    f.setView(QStringLiteral("NormalWrap"));
    EXPECT_EQ(f.Zoom, 1.0F) << "only print wrap keeps a zoom";

    // Switching the size back to US matters for the rest of the test, because the vertical margin
    // bound is a quarter of the page height.
    f.viewport().setPageSize(QStringLiteral("A4"));
    EXPECT_EQ(f.PageWidth, 595);
    EXPECT_EQ(f.PageHeight, 841);
    f.viewport().setPageSize(QStringLiteral("US"));
    EXPECT_EQ(f.PageWidth, 612);
    EXPECT_EQ(f.PageHeight, 792);

    struct MarginCase
    {
        double requested;
        int side;
        int vertical;
    };
    // A quarter inch is 18, the side bound 180 (2.5 inches), the vertical one 198 (a quarter of 792).
    const MarginCase cases[] = {{0, 18, 18},     {17.9, 18, 18},  {100, 100, 100},
                                {180, 180, 180}, {190, 180, 190}, {500, 180, 198}};
    for (const MarginCase& c : cases) {
        SCOPED_TRACE(c.requested);
        f.setMargin(c.requested, c.requested, c.requested, c.requested, false);
        EXPECT_EQ(f.LeftMargin, c.side);
        EXPECT_EQ(f.RightMargin, c.side);
        EXPECT_EQ(f.TopMargin, c.vertical);
        EXPECT_EQ(f.BottomMargin, c.vertical);
    }
    // The last case above left the left margin at its bound of 180, so that value is what an
    // ignored -1 must leave in place.
    f.setMargin(-1, 50, -1, -1, false);
    EXPECT_EQ(f.LeftMargin, 180) << "a negative margin changes nothing";
    EXPECT_EQ(f.RightMargin, 50);
}

TEST(CanvasFieldGeometry, marginGettersByView)
{
    RenderWindow w;
    CanvasField& f = *w.field;
    f.LeftMargin = 109;
    f.RightMargin = 108;
    f.TopMargin = 109;
    f.BottomMargin = 108;
    f.Padding = 7;
    f.PrintWrap = true;
    // The ratio and the zoom are given different values on purpose, so that using one for the
    // other changes the result.
    f.viewport().zoomratio = 1.5F;
    f.Zoom = 2.0F;
    // 109 * 1.5 is 163.5, so the expected 163 also shows that the fraction is dropped.
    EXPECT_EQ(f.getLeftMargin(), 163) << "horizontal measures scale by the measured ratio";
    EXPECT_EQ(f.getRightMargin(), 162);
    EXPECT_EQ(f.viewport().getTopMargin(), 218) << "vertical measures scale by the zoom";
    EXPECT_EQ(f.viewport().getBottomMargin(), 216);
    f.PrintWrap = false;
    EXPECT_EQ(f.getLeftMargin(), 7);
    EXPECT_EQ(f.viewport().getTopMargin(), 7);
    f.Multiline = false;
    EXPECT_EQ(f.getLeftMargin(), 109) << "a single-line field keeps its own margin unzoomed";
}

TEST(CanvasFieldLookUp, pageStatusAndLinesAtTheEdges)
{
    RenderWindow w([](CanvasField& f) { f.PrintWrap = true; });
    CanvasField& f = *w.field;
    w.load(QStringLiteral("one\rtwo\rthree\rfour\r"));
    f.Pages = 5;
    f.lines = 4;
    f.PageAtLine = {0, 1, 2, 2, 3};
    f.firstline = 1;
    f.lastline = 3;
    f.currentline = 2;
    EXPECT_EQ(f.getPageInfo(), QStringLiteral("Page 2 of 5")) << "the caret's page while it is shown";
    f.currentline = 4;
    EXPECT_EQ(f.getPageInfo(), QStringLiteral("Page 1 of 5")) << "else the page at the top of the view";
    f.firstline = 9;
    EXPECT_EQ(f.getPageInfo(), QStringLiteral("Page 5 of 5"));
    f.PrintWrap = false;
    EXPECT_EQ(f.getPageInfo(), QString());

    struct Case
    {
        int position;
        int line;
    };
    // Positions 0, inside, right after a final break (the next line), and far past the end.
    for (const Case& c : {Case{0, 1}, Case{5, 2}, Case{20, 5}, Case{40, 4}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(f.getLine(c.position), c.line);
    }
    // Puts a letter where the last break was. The record at 19 is then changed to match, with a
    // line number beyond the 4 lines.
    f.setTextValue(QStringLiteral("one\rtwo\rthree\rfourX"));
    RecordEdits(f)[19].isLineBreak = false;
    RecordEdits(f)[19].linenum = 9;
    EXPECT_EQ(f.getLine(20), 1) << "lines that do not match the text carry on from the first line";
}

TEST(CanvasFieldScrolling, wheelStopsAtAPageTopAndRequestsStayInRange)
{
    PageViewWindow w;
    VerticalScrollbar* bar = w.bar;
    CanvasField& f = *w.window.field;
    ASSERT_GT(bar->maximum(), 1);
    int secondPage = 1;
    while (f.PageAtLine.value(secondPage) < 2)
        ++secondPage;
    // Asks for a line five below the top of page 2. The scroll crosses the page break on its way
    // and is held at the page's first line.
    f.verticalScroll(secondPage + 5 - bar->value());
    EXPECT_EQ(bar->value(), secondPage) << "a scroll down stops at the first line of the page it reaches";
    EXPECT_EQ(f.firstline, secondPage);

    // An angle delta of 120 is one notch of a standard wheel, and a positive one scrolls up.
    QWheelEvent notchUp(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&f, &notchUp);
    EXPECT_EQ(bar->value(), secondPage - QApplication::wheelScrollLines()) << "a scroll up is not adjusted";

    // The largest scroll value allowed for a huge request. The case for 1000000 checks a range
    // from 2 up to this limit, not an exact value.
    const int limit = f.lines + f.blanklines + f.viewport().pagebottom + 4;
    struct Case
    {
        int requested;
        int lowest;
        int highest;
    };
    const Case cases[] = {{0, 1, 1}, {5, 5, 5}, {1000000, 2, limit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        f.viewport().validScroll(c.requested);
        EXPECT_GE(f.viewport().newScrollValue, c.lowest);
        EXPECT_LE(f.viewport().newScrollValue, c.highest);
    }
}

TEST(CanvasFieldScrolling, caretKeptInViewOfAWideSingleLine)
{
    RenderWindow w([](CanvasField& f) {
        f.Multiline = false;
        f.Padding = 5;
    });
    CanvasField& f = *w.field;
    // 80 characters of width 10 make a line of 800, twice the width of the field.
    f.setText(QString(80, QLatin1Char('a')), true);
    const int W = f.width();
    const int margins = f.getLeftMargin() + f.getRightMargin();
    f.viewport().XPageOffset = 0;
    // The caret's position is set by hand, 200 past the field's width, so XScrollCheck is tested
    // without any caret movement.
    f.viewport().XPos = W + 200;
    f.viewport().XScrollCheck();
    EXPECT_EQ(f.viewport().XPageOffset, f.viewport().XPos + margins - W)
        << "far right of the view: the caret comes to the right edge";
    f.viewport().XPos = 20;
    f.viewport().XScrollCheck();
    EXPECT_EQ(f.viewport().XPageOffset, 0) << "back near the start the line shows from its beginning";
}

} // namespace
