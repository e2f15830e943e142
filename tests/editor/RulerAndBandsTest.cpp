/*
 * Checks the ruler on its own, the link that lets a field drive a ruler, and the header and footer
 * bands a field draws. The ruler tests mostly set its values by hand, render, and then compare
 * marker positions, signals or whole images. Images are compared with those of a second ruler or
 * of a plainer text, because exact pixels depend on the fonts at hand. Measurements are 72 pixels
 * to the inch, so the page of 612 pixels is 8.5 inches wide and a margin of an inch is 72. Methods
 * holds values shared by all tests, such as the size of the ruler's numbers.
 */
#include "TypingFieldHost.h"

#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "editor/RecordEdits.h"
#include "editor/Ruler.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "support/StoredFormat.h"

#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A ruler of 700 by 16 pixels with a 612-pixel scale. The window owns the ruler as its parent and
// deletes it. With rendered false the ruler is opened but not drawn, so that a test's own render
// is the first one.
struct RulerHost
{
    explicit RulerHost(bool rendered = true)
    {
        window.resize(700, 40);
        ruler = new Ruler(&window);
        ruler->setGeometry(0, 0, 700, 16);
        ruler->rulerDPI = 72;
        ruler->rulerWidth = 612;
        // Time comes from the clock member, so a test decides how far apart two clicks are and
        // does not depend on the speed of the machine.
        ruler->tickSource = [this] { return clock; };
        ruler->Event_Open();
        if (rendered)
            ruler->renderRuler();
    }
    QWidget window;
    Ruler* ruler = nullptr;
    qint64 clock = 1000;
};

} // namespace

// The grey zones are a quarter of an inch wide: 18 pixels on the left, and 612 - 18 = 594 on the
// right.
TEST(Ruler, scaleSnapPositionsAndMarkersAt72Dpi)
{
    RulerHost host;
    Ruler& r = *host.ruler;
    EXPECT_EQ(r.LeftPos, 18);
    EXPECT_EQ(r.RightPos, 594);
    EXPECT_EQ(r.LeftMaxRight, 180);
    // The scale holds 8.5 * 16 = 136 sixteenths of an inch, and the list has one position fewer. A
    // sixteenth is 4.5 pixels; inside the first inch a position is that multiple less 1, rounded
    // down: 4.5 gives 3 and 9 gives 8. The whole inch is exact, so 72 is a snap position and 71 is
    // not.
    EXPECT_EQ(r.interval.size(), 135);
    EXPECT_EQ(r.interval.mid(0, 18),
              (QList<int>{3, 8, 12, 17, 21, 26, 30, 35, 39, 44, 48, 53, 57, 62, 66, 72, 76, 81}));
    EXPECT_FALSE(r.checkInterval(71));
    for (int inch = 72; inch <= 576; inch += 72)
        EXPECT_TRUE(r.checkInterval(inch));
    const QImage& built = r.ruler->image();
    // The zone's last grey column on the left is 17, and its first on the right is 594.
    EXPECT_EQ(built.pixelColor(17, 12), QColor(216, 216, 216));
    EXPECT_EQ(built.pixelColor(594, 12), QColor(216, 216, 216));
    EXPECT_NE(built.pixelColor(18, 12), QColor(216, 216, 216));
}

TEST(Ruler, markersStayWithinTheirLimits)
{
    RulerHost host;
    Ruler& r = *host.ruler;
    QSignalSpy left(&r, &Ruler::MovedLeftTab);
    QSignalSpy right(&r, &Ruler::MovedRightTab);
    QSignalSpy dragging(&r, &Ruler::Dragging);

    // A click 3 pixels right of the left marker drops it there.
    QTest::mousePress(&r, Qt::LeftButton, {}, QPoint(21, 8));
    QTest::mouseRelease(&r, Qt::LeftButton, {}, QPoint(21, 8));
    ASSERT_EQ(left.count(), 1);
    // The signal carries the new position first and the old one second.
    EXPECT_EQ(left[0][0].toFloat(), 21.0F);
    EXPECT_EQ(left[0][1].toFloat(), 18.0F);

    // With the right marker at 540 the left one stops at 468.
    r.RightPos = 540;
    r.LeftPos = 108;
    // Positions set by hand are drawn only by a render, which has to come before the press that
    // takes hold of a marker.
    r.renderRuler();
    r.Event_MouseDown(108, 8);
    r.Event_MouseDrag(300, 8);
    r.Event_MouseDrag(300, 8);
    EXPECT_EQ(dragging.count(), 1) << "Dragging is told only when the line moves";
    // The limit is one inch before the right marker: 540 - 72 = 468. The pointer goes on to 520,
    // but the marker stays at the limit when it is dropped.
    r.Event_MouseDrag(520, 8);
    EXPECT_EQ(dragging.count(), 1) << "not while held at a limit";
    r.Event_MouseUp(520, 8);
    EXPECT_EQ(left.last()[0].toFloat(), 468.0F);

    // The right marker keeps an inch from the left one at 108: its lowest position is 180.
    r.LeftPos = 108;
    r.renderRuler();
    r.Event_MouseDown(540, 8);
    r.Event_MouseDrag(100, 8);
    r.Event_MouseUp(100, 8);
    EXPECT_EQ(right.last()[0].toFloat(), 180.0F);
}

// The field renders its ruler after every key: a render from what the ruler shows keeps its scale, and
// one after a marker moved or a drag drew over the ruler shows what a new ruler in that state shows.
TEST(Ruler, aRenderFromWhatItShowsKeepsItsScale)
{
    // Gives the reference image: a new ruler with its left marker at the given position. The copy
    // keeps the pixels after that ruler is destroyed at the end of the call.
    const auto drawnAnew = [](int leftPos) {
        RulerHost other;
        other.ruler->LeftPos = leftPos;
        other.ruler->renderRuler();
        return other.ruler->shownImage().copy();
    };
    RulerHost host;
    Ruler& r = *host.ruler;
    // The address tells whether the scale was reused. The same picture after a render means it was
    // not built again, which an equal image alone would not show.
    const Picture* scale = r.ruler.get();
    r.renderRuler();
    EXPECT_EQ(r.ruler.get(), scale);
    EXPECT_EQ(r.shownImage(), drawnAnew(r.LeftPos));

    r.LeftPos = 108;
    r.renderRuler();
    EXPECT_NE(r.ruler.get(), scale);
    EXPECT_EQ(r.shownImage(), drawnAnew(108));

    // The drag draws over the shown image without moving LeftPos, so the next render has to notice
    // it and remove the drag line although the markers stand where they were.
    r.drawDrag(300);
    EXPECT_NE(r.shownImage(), drawnAnew(108));
    r.renderRuler();
    EXPECT_EQ(r.shownImage(), drawnAnew(108));
}

// A ruler that showed one scale and is rendered after what its scale is drawn from changed, its markers
// moved too, shows what a ruler drawn from nothing with those values shows.
TEST(Ruler, aChangedScaleIsDrawnAgainUnderMovedMarkers)
{
    struct Change
    {
        const char* name;
        std::function<void(Ruler&)> apply;
    };
    // Read before any row changes it. The last row sets this value plus 3 instead of adding 3 to
    // the current size, because it is applied twice in its round, once for each ruler.
    const int fontSize = Methods::DisplayTextSize;
    const Change changes[] = {
        {"markers alone", [](Ruler&) {}},
        {"zoom", [](Ruler& r) { r.zoom = 1.5F; }},
        {"page width", [](Ruler& r) { r.rulerWidth = 540; }},
        {"grey zones", [](Ruler& r) { r.DefaultLeft = r.DefaultRight = 0.75F; }},
        {"height", [](Ruler& r) { r.setGeometry(0, 0, 700, 20); }},
        {"number size", [fontSize](Ruler&) { Methods::DisplayTextSize = fontSize + 3; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        // The number size is shared by all rulers, so it is put back at the end of each round
        // before the next row runs.
        const auto restoreSize = qScopeGuard([fontSize] { Methods::DisplayTextSize = fontSize; });
        // Applies the change and moves both markers before one single render, so a ruler that
        // looked only at the markers would keep an outdated scale.
        const auto movedAfter = [&c](Ruler& r) {
            c.apply(r);
            r.LeftPos = 90;
            r.RightPos = 500;
            r.renderRuler();
            return r.shownImage().copy();
        };
        RulerHost shown;
        const QImage changed = movedAfter(*shown.ruler);
        // Never rendered before the change, so it has no earlier scale it could wrongly keep.
        RulerHost drawnAnew(false);
        EXPECT_EQ(changed, movedAfter(*drawnAnew.ruler));
        EXPECT_EQ(shown.ruler->interval, drawnAnew.ruler->interval) << "the snap positions follow the scale";
    }
}

// The scroll bar under the ruler scrolls the scale past the control, and a scale narrower than the control
// leaves nothing to scroll: no range below 0 that the field's own maximum of 0 would open again.
TEST(Ruler, theScrollBarScrollsOnlyAScaleWiderThanTheControl)
{
    struct Case
    {
        float zoom;
        int minimum;
        int maximum;
    };
    // The scale is 612 pixels at zoom 1 under a control 700 wide.
    const Case cases[] = {{1.0F, 0, 0}, {2.0F, 0, 1224 - 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        RulerHost host;
        QScrollBar bar;
        bar.setRange(0, 0);
        host.ruler->myScrollbar = &bar;
        host.ruler->zoom = c.zoom;
        host.ruler->renderRuler();
        EXPECT_EQ(bar.minimum(), c.minimum);
        EXPECT_EQ(bar.maximum(), c.maximum);
    }
}

TEST(Ruler, twoMouseUpsCloseInTimeAndPlaceAreADoubleClick)
{
    RulerHost host;
    Methods::doubleClickTime = 30;
    QSignalSpy doubles(host.ruler, &Ruler::DoubleClickAction);
    QSignalSpy ups(host.ruler, &Ruler::MouseUp);
    // The clicks end at 1005, 1010 and 1015, one pixel apart and well within the limit of 30. The
    // second and the third each complete a pair, so three clicks make two double clicks, while
    // MouseUp is still told three times.
    for (int click = 0; click < 3; ++click) {
        host.clock += 5;
        host.ruler->Event_MouseDown(300, 8);
        host.ruler->Event_MouseUp(300 + click, 8);
    }
    EXPECT_EQ(doubles.count(), 2);
    EXPECT_EQ(ups.count(), 3);
    // The place is close enough, but 100 is more than the limit, so this release starts anew.
    host.clock += 100;
    host.ruler->Event_MouseUp(300, 8);
    EXPECT_EQ(doubles.count(), 2);
}

TEST(Ruler, theFieldMovesTheMarkersToTheCaretParagraph)
{
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    host.load(para("ab|cd|"), 1);
    auto* ruler = new Ruler(&host.window);
    host.field->viewport().rulerLink().setRuler(ruler);
    ruler->Event_Open();
    // A left margin of 1.50 inches is 1.5 * 72 = 108. LeftPos is kept without the zoom, so it is
    // the same at zoom 1 and 2, and the update must leave the field's zoom as it found it.
    RecordEdits(*host.field).paragraphRecord(3).setLM(QStringLiteral("1.50"));
    for (const float zoom : {1.0F, 2.0F}) {
        host.field->viewport().zoomratio = zoom;
        host.field->viewport().rulerLink().updateRuler(3);
        EXPECT_EQ(ruler->LeftPos, 108);
        EXPECT_EQ(host.field->viewport().zoomratio, zoom);
    }
    // During typing the link compares the markers with the paragraph first. If nothing moves it
    // only sets rulerUpdate for later.
    host.field->editPass().typing = true;
    FieldRulerLink& link = host.field->viewport().rulerLink();
    link.updateRuler(3);
    EXPECT_TRUE(link.rulerUpdate) << "markers that stay wait for the typing burst's redraw";
    // The flag is cleared and the marker displaced by hand, so that the next update has something
    // to move and the flag shows whether it was put off again.
    link.rulerUpdate = false;
    ruler->LeftPos = 0;
    link.updateRuler(3);
    EXPECT_EQ(ruler->LeftPos, 108);
    EXPECT_FALSE(link.rulerUpdate) << "markers that move are drawn at once, whatever the key redraws";
    host.field->editPass().typing = false;
}

TEST(HeaderFooter, bandRecordsFromStyleStrings)
{
    TypingFieldHost host;
    CanvasField& f = *host.field;
    // A run is a start position, a bar and a style, closed by its end sign. The text has seven
    // characters and gets seven records counted from 0. Only the first is a paragraph record and
    // holds the alignment; the others keep 0.
    f.setHTextAndStyle(QStringLiteral("<Page>."), QStringLiteral("1|00000000000021100000.000.00\u00ac"));
    FieldPageSettings& page = f.pageSettings();
    ASSERT_EQ(page.HeaderProps.size(), 7);
    EXPECT_EQ(storedFormat(page.HeaderProps[0]).alignment, 2);
    EXPECT_EQ(storedFormat(page.HeaderProps[0]).element, 1);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(page.HeaderProps[k].isLineBreak, k == 0);
        EXPECT_FALSE(page.HeaderProps[k].bold);
        if (k > 0) {
            EXPECT_EQ(storedFormat(page.HeaderProps[k]).alignment, 0);
        }
    }
    // The second run starts at position 5, so the bold one covers positions 1 to 4, which are the
    // records 0 to 3.
    f.setFTextAndStyle(
        QStringLiteral("abcdefghij"),
        QStringLiteral("1|10000000000001100000.000.00\u00ac5|00000000000000000000.000.00\u00ac"));
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(page.FooterProps[k].bold, k < 4) << k;
    // Runs that do not fit the text are left out.
    f.setFTextAndStyle(QStringLiteral("ab"), QStringLiteral("x|1¬9|1¬0|1¬"));
    EXPECT_FALSE(page.FooterProps[1].bold);
}

// The offset is how far the band reaches beyond its page margin, cut to whole pixels, or 0 when
// the margin has room for it. A shown header needs two lines plus 20 pixels, or plus 45 in script
// format.
TEST(HeaderFooter, bandHeightsReachPastTheirMargins)
{
    TypingFieldHost host;
    CanvasField& f = *host.field;
    f.TextFont = QStringLiteral("Courier");
    FieldPageSettings& page = f.pageSettings();
    page.HFontSize = page.FFontSize = 12;
    Picture measure(1, 1);
    measure.graphics().TextFont = f.TextFont;
    measure.graphics().TextSize = 12;
    const double line = measure.graphics().TextHeight();
    const auto excess = [](double h, int margin) { return margin < h ? static_cast<int>(h - margin) : 0; };
    page.hasHeader = page.hasFooter = true;
    page.ShowHeader = page.ShowFooter = true;
    f.ScriptFormat = false;
    f.TopMargin = 54;
    EXPECT_EQ(f.getHeaderOffset(false), excess(2 * line + 20, 54));
    f.ScriptFormat = true;
    EXPECT_EQ(f.getHeaderOffset(false), excess(2 * line + 45, 54));
    page.ShowHeader = false;
    f.TopMargin = 36;
    // With the header hidden the two lines fall away but the 45 pixels of the script format stay:
    // 45 - 36 = 9. Without a header even they are gone, as the next check shows.
    EXPECT_EQ(f.getHeaderOffset(false), 9);
    page.hasHeader = false;
    EXPECT_EQ(f.getHeaderOffset(false), 0);
    f.BottomMargin = 54;
    EXPECT_EQ(f.getFooterOffset(false), excess(2 * line + 40, 54));
}

namespace {

// The band as drawDrawHeader or drawFooter leaves it on a page-wide picture.
QImage drawnBand(CanvasField& f, const QString& text, int page, int y, bool header)
{
    const QString leftAligned = QStringLiteral("1|00000000000001100000.000.00\u00ac");
    if (header)
        f.setHTextAndStyle(text, leftAligned);
    else
        f.setFTextAndStyle(text, leftAligned);
    Picture pic(612, 120);
    pic.graphics().TextFont = f.TextFont;
    if (header)
        f.renderer().pageBands().drawHeader(pic, page, y);
    else
        f.renderer().pageBands().drawFooter(pic, page, y);
    return pic.image();
}

} // namespace

TEST(HeaderFooter, tagsExpandIntoTheirValues)
{
    TypingFieldHost host([](CanvasField& f) {
        f.PageView = f.PrintWrap = true;
        f.ScriptFormat = true;
    });
    CanvasField& f = *host.field;
    FieldPageSettings& page = f.pageSettings();
    page.ShowHeader = page.ShowFooter = true;
    page.HOnFirstPage = page.FOnFirstPage = true;
    // The first page is numbered 3, so page 1 prints as 3, while the total stays the 10 of Pages.
    page.HFirstPage = 3;
    f.Pages = 10;
    page.HFontSize = page.FFontSize = 12;
    Methods::ProjectTitle.clear();
    Methods::Copyright.clear();
    const struct
    {
        const char* tagged;
        const char* plain;
    } cases[] = {
        {"<title>", "Untitled Project"},
        {"<PAGE X OF Y>", "Page 3 of 10"},
        {"<Page>.", "3."},
        {"A<Scene>B", "A>B"},
        {"Act 1 < Act 2", "Act 1 "},
        {"x<Copyright>y", "xy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tagged);
        const QImage tagged = drawnBand(f, QString::fromUtf8(c.tagged), 1, 40, true);
        EXPECT_EQ(tagged, drawnBand(f, QString::fromUtf8(c.plain), 1, 40, true));
        // Guards against an empty success: two bands that both drew nothing would be equal too.
        EXPECT_NE(tagged, drawnBand(f, QString(), 1, 40, true));
    }
    // A footer's y is the top of its line: its baseline lies one line height lower.
    Picture measure(1, 1);
    measure.graphics().TextFont = f.TextFont;
    measure.graphics().TextSize = 12;
    const int lineHeight = static_cast<int>(measure.graphics().TextHeight());
    // The position is a whole number, so the two bands can be compared only when the line height
    // has no fraction.
    if (lineHeight == measure.graphics().TextHeight()) {
        EXPECT_EQ(drawnBand(f, QStringLiteral("Foot"), 2, 60, false),
                  drawnBand(f, QStringLiteral("Foot"), 2, 60 + lineHeight, true));
    }
    // Page 1 shows a band only when asked.
    page.HOnFirstPage = false;
    EXPECT_EQ(drawnBand(f, QStringLiteral("<Page>."), 1, 40, true), drawnBand(f, QString(), 1, 40, true));
    EXPECT_NE(drawnBand(f, QStringLiteral("<Page>."), 2, 40, true), drawnBand(f, QString(), 2, 40, true));
}

// The bands start in the opposite state to the one asked for, so a switch changes both and a
// refusal leaves both. A read-only field refuses.
TEST(HeaderFooter, onlyAMultiLineEditableFieldSwitchesItsBands)
{
    for (const bool readOnly : {true, false}) {
        TypingFieldHost host([readOnly](CanvasField& f) { f.ReadOnly = readOnly; });
        host.field->pageSettings().ShowHeader = false;
        host.field->pageSettings().ShowFooter = true;
        host.field->setHeaderFooter(true, false);
        EXPECT_EQ(host.field->pageSettings().ShowHeader, !readOnly);
        EXPECT_EQ(host.field->pageSettings().ShowFooter, readOnly);
    }
}

TEST(HeaderFooter, aCentredBandSitsBetweenItsMargins)
{
    TypingFieldHost host([](CanvasField& f) { f.PageView = f.PrintWrap = true; });
    CanvasField& f = *host.field;
    // The arithmetic below counts on this width.
    ASSERT_EQ(f.viewport().getWidth(), 612);
    FieldPageSettings& page = f.pageSettings();
    page.ShowHeader = page.HOnFirstPage = true;
    page.HFontSize = 12;
    page.HLM = page.HRM = 72;
    const QString text = QStringLiteral("Act One");
    const auto drawn = [&](const QString& style) {
        f.setHTextAndStyle(text, style);
        Picture pic(612, 60);
        pic.graphics().TextFont = f.TextFont;
        f.renderer().pageBands().drawHeader(pic, 2, 40);
        return pic.image();
    };
    const QImage centred = drawn(QStringLiteral("1|00000000000011100000.000.00\u00ac"));
    // The same line left-aligned from x = (W - HLM - HRM - width sum) / 2 + HLM.
    Picture measure(1, 1);
    Graphics& g = measure.graphics();
    g.TextFont = f.TextFont;
    g.TextSize = 12;
    // Each character's width is cut to whole pixels before adding, as in the drawing under test.
    // Measuring the whole string at once could differ by some pixels.
    int widthSum = 0;
    for (const QChar c : text)
        widthSum += static_cast<int>(g.StringWidth(QString(c)));
    // Changed only after the centred image was taken, since that one depends on the old margin.
    // With a width sum of 50 the line would start at (612 - 144 - 50) / 2 + 72 = 281.
    page.HLM = (612 - 72 - 72 - widthSum) / 2 + 72;
    EXPECT_EQ(centred, drawn(QStringLiteral("1|00000000000001100000.000.00\u00ac")));
}

TEST(Ruler, aDraggedMarkerDrawsItsLineAcrossTheField)
{
    TypingFieldHost host;
    host.load(para("ab|cd|"), 1);
    auto* ruler = new Ruler(&host.window);
    ruler->setGeometry(0, 0, 500, Ruler::designedHeight);
    host.field->viewport().rulerLink().setRuler(ruler);
    ruler->Event_Open();
    ruler->renderRuler();
    // Marker positions are measured on the scale and mouse positions on the control; XOffset is
    // the difference, taken off here and added again in the last check.
    const int x = ruler->LeftPos - ruler->XOffset;
    QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(x, 8));
    QTest::mouseMove(ruler, QPoint(x + 30, 8));
    EXPECT_FALSE(host.field->viewport().rulerLink().rulerDivider().isNull());
    // The line stands one pixel left of the pointer, as the marker's tip does.
    EXPECT_EQ(host.field->viewport().rulerLink().rulerDividerX(), x + 29);
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(x + 30, 8));
    EXPECT_TRUE(host.field->viewport().rulerLink().rulerDivider().isNull())
        << "the drop repaints the field without the line";
    EXPECT_EQ(ruler->LeftPos, x + 30 + ruler->XOffset);
}

TEST(Ruler, keysGoToTheHost)
{
    RulerHost host;
    // A new Qt event counts as accepted, so the check below shows that it was refused when no
    // KeyDown was set. With a handler, its return value of true marks the key as used.
    QKeyEvent unhandled(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(host.ruler, &unhandled);
    EXPECT_FALSE(unhandled.isAccepted());
    QString heard;
    host.ruler->KeyDown = [&](const QString& key) {
        heard = key;
        return true;
    };
    QKeyEvent handled(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QCoreApplication::sendEvent(host.ruler, &handled);
    EXPECT_TRUE(handled.isAccepted());
    EXPECT_EQ(heard, QStringLiteral("b"));
}
