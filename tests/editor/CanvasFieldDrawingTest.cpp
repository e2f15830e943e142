/*
 * Draws fields offscreen and checks pixels, line breaks, page placement and caret coordinates
 * against values worked out in the tests. One fixture puts a bare field, with or without scroll
 * bars, in a shown window; the other pairs a typing host with the font its text is drawn in.
 * Settings callbacks run before the window is shown, while values that a test changes later
 * usually need an explicit render or layout call before the result is read. Most pixel checks read
 * the renderer's own pictures, and the paint tests go through the widget itself.
 */
#include "TypingFieldHost.h"
#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One multi-line field of a given size, with both scroll bars when asked, shown offscreen.
struct DrawingWindow
{
    // The bars are attached before the settings run, so a callback already finds them in the
    // viewport. An empty function is accepted and leaves the field with just its size and
    // Multiline set.
    explicit DrawingWindow(const std::function<void(CanvasField&)>& settings, bool bars = false,
                           int width = 400, int height = 300)
    {
        window.resize(width + 20, height + 20);
        field = new CanvasField(&window);
        field->setGeometry(0, 0, width, height);
        field->Multiline = true;
        if (bars) {
            vertical = new VerticalScrollbar(&window);
            horizontal = new HorizontalScrollBar(&window);
            field->viewport().setVerticalScrollbar(vertical);
            field->viewport().setHorizontalScrollbar(horizontal);
        }
        if (settings)
            settings(*field);
        window.show();
    }

    QColor backPixel(int x, int y) const { return QColor(field->renderer().bgPic->image().pixel(x, y)); }

    // Owns the field and the bars as their Qt parent, so the pointers below must not be deleted.
    // The bar pointers stay null unless bars were asked for.
    QWidget window;
    CanvasField* field = nullptr;
    VerticalScrollbar* vertical = nullptr;
    HorizontalScrollBar* horizontal = nullptr;
};

// The first column from `from` to `to` with a dark pixel in it, or -1.
int firstInkColumn(const QImage& image, int from, int to)
{
    // The range is clamped to the image, so callers may pass bounds a few pixels outside it. The
    // threshold of 128 skips the pale fringe of smoothed letters.
    for (int x = std::max(from, 0); x <= std::min(to, image.width() - 1); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
    return -1;
}

// An Arial field as the outline's summary has it, with the font its lines are drawn in.
struct ProportionalField
{
    ProportionalField()
        : host([](CanvasField& f) {
              f.TextFont = QStringLiteral("Arial");
              f.TextSize = 12;
          })
    {
        // One pixel is enough here: the picture just supplies a Graphics that turns the font name
        // and size into the QFont used for the reference measurements.
        Picture scratch(1, 1);
        Graphics& g = scratch.graphics();
        g.TextFont = host.field->TextFont;
        g.TextSize = host.field->TextSize;
        font = g.currentFont();
    }

    TypingFieldHost host;
    QFont font;
};

} // namespace

TEST(CanvasFieldDrawing, proportionalTextStandsWhereTheFontPutsIt)
{
    ProportionalField p;
    const QString sentence = QStringLiteral("The ferry pilot waits at the quay for the last boat home");
    p.host.load(sentence, 1);
    CanvasField& f = *p.host.field;
    ASSERT_EQ(f.lines, 1);
    const QImage drawn = f.renderer().oldLineProps.value(1)->linePic->image();

    QImage reference(drawn.size(), QImage::Format_RGB32);
    // A font sized in points takes its pixel size from the resolution of the device, so the
    // reference must share the drawn picture's resolution or its words would drift apart from the
    // field's.
    reference.setDotsPerMeterX(drawn.dotsPerMeterX());
    reference.setDotsPerMeterY(drawn.dotsPerMeterY());
    reference.fill(Qt::white);
    const QFontMetricsF metrics(p.font, &reference);
    {
        QPainter painter(&reference);
        painter.setFont(p.font);
        painter.setPen(Qt::black);
        // drawText takes the baseline, not the top, so the ascent puts the top of the text at row
        // 0.
        painter.drawText(QPointF(0, metrics.ascent()), sentence);
    }
    // Both start where their first letter's ink does; every later word must follow within a pixel.
    const int shift =
        firstInkColumn(drawn, 0, drawn.width()) - firstInkColumn(reference, 0, reference.width());
    for (qsizetype at = sentence.indexOf(QLatin1Char(' ')); at >= 0;
         at = sentence.indexOf(QLatin1Char(' '), at + 1)) {
        const QString word = sentence.mid(at + 1).section(QLatin1Char(' '), 0, 0);
        SCOPED_TRACE(word.toStdString());
        const double start = metrics.horizontalAdvance(sentence.left(at + 1));
        // Looks for the word's first ink from one pixel before its computed start to the end of
        // its first letter, since a glyph's ink need not begin exactly at its origin.
        const int ink =
            firstInkColumn(reference, int(start) - 1, int(start + metrics.horizontalAdvance(word.front())));
        // The three columns before the word must be blank. The search in the drawn line starts
        // three columns early, and ink from the previous word there would be taken for this one's.
        ASSERT_EQ(firstInkColumn(reference, ink - 3, ink - 1), -1) << "a word stands apart in the font";
        EXPECT_NEAR(firstInkColumn(drawn, ink + shift - 3, ink + shift + 3), ink + shift, 1);
    }
}

TEST(CanvasFieldDrawing, proportionalLinesBreakWhereTheFontsWidthsFill)
{
    ProportionalField p;
    const QString text = QStringLiteral(
        "The ferry pilot waits at the quay for the last boat home, counting the lanterns as they come "
        "on one by one along the harbour wall, while the wind turns and the tide runs out past the "
        "breakwater into a grey and restless sea that nobody would cross tonight.");
    p.host.load(text, 1);
    CanvasField& f = *p.host.field;
    const QFontMetricsF metrics(p.font);
    // The wrap width is the field's width, but at least MinWrapWidth, less the padding on both
    // sides.
    const double available = std::max(f.width(), f.MinWrapWidth) - 2 * f.Padding;
    ASSERT_GT(f.lines, 2);
    for (int line = 1; line <= f.lines; ++line) {
        const QString shown = f.renderer().textOnline.value(line).trimmed();
        SCOPED_TRACE(shown.toStdString());
        EXPECT_LE(metrics.horizontalAdvance(shown), available);
        // Fitting alone would also hold for lines broken too early. Adding the next line's first
        // word must therefore overflow the width; the last line has no next word to try.
        if (line < f.lines) {
            const QString nextWord = f.renderer().textOnline.value(line + 1).section(QLatin1Char(' '), 0, 0);
            EXPECT_GT(metrics.horizontalAdvance(shown + QLatin1Char(' ') + nextWord), available);
        }
    }
}

TEST(CanvasFieldDrawing, insetShadowOnlyOnPlainFieldsOutsideScrolledPrintWrap)
{
    struct Case
    {
        const char* name;
        bool styled;
        bool printWrap;
        bool bars;
        bool shadow;
    };
    const Case cases[] = {
        {"plain normal view", false, false, false, true},
        {"plain normal view with bars", false, false, true, true},
        {"plain print wrap with one bar missing", false, true, false, true},
        {"plain print wrap with both bars", false, true, true, false},
        {"styled", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingWindow w(
            [&](CanvasField& f) {
                f.Styled = c.styled;
                f.PrintWrap = c.printWrap;
            },
            c.bars);
        w.field->drawTextPic();
        // Samples one pixel near the top edge, where the shadow's grey would show. Comparing the
        // match with the expected flag also fails when a shadow appears where none belongs.
        EXPECT_EQ(w.backPixel(20, 2) == QColor(230, 230, 230), c.shadow);
    }
}

TEST(CanvasFieldDrawing, everyPaintIsHandedToTheOwner)
{
    DrawingWindow w({});
    // repaint() paints at once only on a visible widget, so the window must be up first.
    // Connecting after the wait keeps the paints of the first showing out of the count.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    int paints = 0;
    QObject::connect(w.field, &CanvasField::Paint, w.field, [&](QPainter& g) {
        EXPECT_TRUE(g.isActive());
        ++paints;
    });
    w.field->repaint();
    EXPECT_EQ(paints, 1);
    w.field->editPass().dataChange = true;
    w.field->repaint();
    EXPECT_EQ(paints, 2) << "also while the text is being replaced and nothing is drawn";
    w.field->editPass().dataChange = false;
}

// The field paints every pixel it is shown in, the window leaving its area to it: where it has nothing to
// show (before it is opened, or while its text is being replaced), its background.
TEST(CanvasFieldDrawing, aFieldWithNothingToShowPaintsItsBackground)
{
    const auto allBackground = [](CanvasField& field) {
        const QImage shown = field.grab().toImage();
        const QColor background = field.palette().color(field.backgroundRole());
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) != background)
                    return false;
        return true;
    };
    QWidget unshown;
    CanvasField* never = new CanvasField(&unshown);
    EXPECT_TRUE(allBackground(*never)) << "never opened";

    DrawingWindow w({});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    w.field->setText(QStringLiteral("Some words on a line"), true);
    // The counterpart to the check below: if the text left no mark here, an all-background result
    // during replacement would prove nothing.
    EXPECT_FALSE(allBackground(*w.field)) << "its text";
    // Declared after the window, so it is destroyed first, while the field whose flag it refers to
    // still exists.
    const FlagGuard replacing(w.field->editPass().dataChange, true);
    EXPECT_TRUE(allBackground(*w.field)) << "while its text is being replaced";
}

// A 600-pixel page in a 1000-pixel page-view control with a border offset of 20.
TEST(CanvasFieldDrawing, pagePlacementCentresAndFollowsTheBarInPrintWrap)
{
    struct Case
    {
        const char* name;
        bool printWrap;
        int bar;
        int x;
        int offset;
    };
    // Centring gives (1000 - 600) / 2 = 200. In print wrap the bar's value comes off that, 200 -
    // 50 = 150. XPageOffset is the same distance with the sign reversed, and the border offset of
    // 20 does not enter into either number.
    const Case cases[] = {
        {"page view", false, 0, 200, -200},
        {"print-wrap page view scrolled by 50", true, 50, 150, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawingWindow w([&](CanvasField& f) { f.PageView = true; }, true, 1000, 400);
        w.field->PrintWrap = c.printWrap;
        w.field->options().BorderOffset = 20;
        w.horizontal->setRange(0, 100);
        w.horizontal->setValue(c.bar);
        EXPECT_EQ(w.field->renderer().setOffsets(600), c.x);
        EXPECT_EQ(w.field->viewport().XPageOffset, c.offset);
    }
}

TEST(CanvasFieldDrawing, pageViewFillsBothSidesOfThePageWithItsBackgroundColour)
{
    DrawingWindow w([](CanvasField& f) { f.PageView = true; }, false, 1000, 400);
    CanvasField& f = *w.field;
    f.options().bgColor = 0x204060;
    Picture page(600, 400);
    page.graphics().ForeColor = Qt::white;
    page.graphics().FillRect(0, 0, 600, 400);
    f.renderer().composeBack(page, false);
    const int left = f.renderer().setOffsets(600);
    // With a margin wider than 2, left / 2 is at least 1 and lies inside the left strip. For a
    // 600-pixel page centred in 1000, the three samples are at x = 100, 805 and 500.
    ASSERT_GT(left, 2);
    EXPECT_EQ(w.backPixel(left / 2, 200), QColor(0x20, 0x40, 0x60));
    EXPECT_EQ(w.backPixel(left + 600 + 5, 200), QColor(0x20, 0x40, 0x60));
    EXPECT_EQ(w.backPixel(left + 300, 200), QColor(Qt::white));
}

TEST(CanvasFieldDrawing, watermarkShrinksOneSizeAtATimeDownToOne)
{
    struct Case
    {
        const char* name;
        int limit;
        int size;
    };
    // Ten pixels of wrapped text per step of size.
    const Case cases[] = {
        {"fits at the start", 160, 16},
        {"fits after six steps", 100, 10},
        {"far too long: still drawn at size 1", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> tried;
        // The callback stands in for measuring the text and records the sizes tried. A limit of
        // 160 accepts 16 at once, so an exact fit counts. A limit of 100 is met at 10, and with a
        // limit of 5 even size 1 measures 10, yet the search stops there.
        const int size = FieldPageBands::watermarkTextSize(
            [&](int s) {
                tried << s;
                return s * 10.0;
            },
            c.limit);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(tried.first(), 16);
    }
}

TEST(CanvasFieldDrawing, caretGeometry)
{
    struct Case
    {
        float zoom;
        int top;
        int bottom;
        int italicTopX;
    };
    const Case cases[] = {{1.0F, 89, 102, 53}, {1.25F, 90, 102, 53}, {0.75F, 88, 101, 52}};
    DrawingWindow w({});
    CanvasField& f = *w.field;
    f.viewport().YPos = 100;
    f.CaretHeight = 15;
    f.TextSize = 12;
    f.viewport().XPos = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        f.Zoom = c.zoom;
        // One field serves all the cases, and the previous round leaves italic on, so it is
        // cleared before the upright caret is checked.
        f.SelItalic = false;
        EXPECT_EQ(f.renderer().caretLine(10), QLine(50, c.top, 50, c.bottom));
        f.SelItalic = true;
        // The caret stands at x = 40 + 10 = 50. Italic moves just its top end to the right, by 3
        // pixels or by 2 at zoom 0.75; the bottom end and both heights stay as they were.
        EXPECT_EQ(f.renderer().caretLine(10), QLine(c.italicTopX, c.top, 50, c.bottom));
    }
    f.SelItalic = false;
}

// A short text in a tall print-wrap page-view field: its only page ends inside the view, so the pass
// closes it with an edge line and a shadow, and fills below them with the background colour.
TEST(CanvasFieldDrawing, theLastPageIsClosedInsideTheView)
{
    DrawingWindow w(
        [](CanvasField& f) {
            f.PageView = f.PrintWrap = true;
            f.Styled = true;
        },
        true, 700, 1400);
    CanvasField& f = *w.field;
    f.options().bgColor = 0x204060;
    f.setText(QStringLiteral("One short paragraph."), true);
    // Clearing the count makes the 1 asserted below come from this wrap and render, not from an
    // earlier pass.
    f.Pages = 0;
    f.wrapText(QString(), false, f.textLength());
    f.editPass().Redraw = true;
    f.renderer().renderText(true);
    ASSERT_EQ(f.Pages, 1);
    const QImage page = f.renderer().textpic->image();
    const QColor black(0, 0, 0);
    const QColor background(0x20, 0x40, 0x60);
    // Searches upwards in column 1, which the shadow does not reach, so the first black pixel met
    // is the edge line. In the middle of the page the search would stop at the shadow's lowest
    // row.
    int edge = page.height() - 1;
    while (edge > 0 && QColor(page.pixel(1, edge)) != black)
        --edge;
    // The search ends at row 0 when it finds no black, so this bound rejects a missing line as
    // well as one near the top.
    ASSERT_GT(edge, 100) << "an edge line across the page's foot";
    EXPECT_EQ(QColor(page.pixel(page.width() / 2, edge)), black);
    for (int row = edge + 1; row <= edge + 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(QColor(page.pixel(1, row)), background) << "the shadow starts 3 pixels in";
        EXPECT_EQ(QColor(page.pixel(page.width() / 2, row)), black) << "the shadow";
    }
    // Ten rows below the edge the shadow must have ended and the background fill taken over.
    EXPECT_EQ(QColor(page.pixel(page.width() / 2, edge + 10)), background);
}

// Five pages' worth of lines, or a screen when that is more: 10 pages give 50 whatever the screen below
// 50 lines; 2 pages give the screen.
TEST(CanvasFieldDrawing, verticalPageStepIsFivePagesOrAScreen)
{
    DrawingWindow w([](CanvasField& f) { f.PrintWrap = true; }, true);
    CanvasField& f = *w.field;
    QString text;
    for (int k = 0; k < 200; ++k)
        text += QStringLiteral("Line %1\r").arg(k);
    f.setText(text, true);
    // Pages is set by hand after the text is laid out, and renderText then derives the step from
    // it. The expected values follow five per page: 10 gives 50 and 2 gives 10.
    f.Pages = 10;
    f.renderer().renderText(true);
    // The two bounds on linesperscreen make the cases choose differently: a screen under 50 lines
    // lets the page figure win here, and one over 10 lets the screen win below.
    ASSERT_LT(f.viewport().linesperscreen, 50);
    EXPECT_EQ(w.vertical->pageStep(), 50);
    f.Pages = 2;
    f.renderer().renderText(true);
    ASSERT_GT(f.viewport().linesperscreen, 10);
    EXPECT_EQ(w.vertical->pageStep(), f.viewport().linesperscreen);
}

// The zoom ratio divides the two sample widths as whole pixels, each truncated before the division.
TEST(CanvasFieldDrawing, zoomRatioOfTruncatedSampleWidths)
{
    const QString sample = QStringLiteral(
        "This is a lovely day AND THE SUN IS SHINING and EVERYONE IS HAPPY SO BE HAPPY TOO AND STOP MOANING "
        "ABOUT WHAT IS WRONG WITH YOUR LIFE you silly little person!");
    DrawingWindow w([](CanvasField& f) { f.PrintWrap = true; });
    CanvasField& f = *w.field;
    // The zoom has to be set before createFontArrays, whose resulting ratio is what the test
    // reads.
    f.Zoom = 1.3F;
    f.createFontArrays();
    Picture scratch(1, 1);
    Graphics& g = scratch.graphics();
    g.TextFont = f.TextFont;
    g.TextSize = f.TextSize;
    // Truncating first changes the result: widths of 800.9 and 1041.6 give 1041 / 800 = 1.30125,
    // where the unrounded widths would give about 1.30054.
    const int wrapWidth = static_cast<int>(g.StringWidth(sample));
    g.TextSize = f.TextSize * f.Zoom;
    const int displayWidth = static_cast<int>(g.StringWidth(sample));
    // The comparison is exact, so the order of conversions matters: divide in double, then narrow
    // once to float.
    EXPECT_EQ(f.viewport().zoomratio, static_cast<float>(static_cast<double>(displayWidth) / wrapWidth));
}
