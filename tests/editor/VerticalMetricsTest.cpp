#include "editor/CanvasField.h"
#include "editor/RecordEdits.h"
#include "platform/FontFamilies.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// A field that is never shown, with a line height of 10 (text height 9 at a zoom ratio of 1.0) and no
// text picture yet, so its ascent is 0 and every baseline follows from the line steps alone.
std::unique_ptr<CanvasField> makeField()
{
    auto field = std::make_unique<CanvasField>();
    field->resize(400, 300);
    field->Multiline = true;
    field->Styled = true;
    field->TextSize = 12;
    field->Zoom = 1;
    field->viewport().zoomlineheight = 9;
    field->viewport().zoomratio = 1.0F;
    field->Lineheight = 10;
    field->wrapTextHeight = 9;
    field->viewport().heightAvailable = 1000;
    field->firstline = 1;
    return field;
}

// Gives the field its text, one record per character, then a hand-made layout: line k begins at the
// text position starts[k - 1] and lies on page pages[k - 1].
void layOut(CanvasField& field, const QString& text, const QList<int>& starts, const QList<int>& pages)
{
    field.createProps(0);
    field.setTextValue(text);
    field.SelStart = 1 + static_cast<int>(text.size());
    field.buildCharProps(text, QStringLiteral("add"));
    field.SelStart = 1;
    field.nLines = QList<int>{0} + starts + QList<int>{static_cast<int>(text.size()) + 1};
    field.lines = static_cast<int>(starts.size());
    field.PageAtLine = QList<int>{0} + pages;
    field.Pages = pages.isEmpty() ? 0 : pages.last();
}

QList<int> pagesOf(int linesOnFirst, int linesOnSecond)
{
    return QList<int>(linesOnFirst, 1) + QList<int>(linesOnSecond, 2);
}

TEST(VerticalMetrics, lineSpacingOfTheParagraphThatHoldsAPosition)
{
    struct Case
    {
        float linespacing;
        int position;
        int extra;
    };
    // "aaaa" then a break at 5 whose paragraph "bbbbbbbb" runs to the break at 14, then "cc".
    const Case cases[] = {
        {1, 10, 8}, {2, 10, 17}, {1.5F, 10, 17}, {0, 10, 0}, {1, 5, 8},
        {1, 3, 0},  {1, 17, 0},  {1, 0, 0},      {1, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "spacing " << c.linespacing << " at " << c.position);
        auto field = makeField();
        layOut(*field, QStringLiteral("aaaa\rbbbbbbbb\rcc"), {1}, {1});
        field->Lineheight = 17;
        RecordEdits(*field).paragraphRecord(5).setLinespacing(c.linespacing);
        EXPECT_EQ(field->viewport().getlsValue(c.position), c.extra);
    }
}

TEST(VerticalMetrics, lineHeightIsTheZoomedTextHeightPlusTheZoomRatio)
{
    struct Case
    {
        int zoomlineheight;
        float zoomratio;
        int lineheight;
    };
    const Case cases[] = {{15, 1.0F, 16}, {30, 2.0F, 32}, {22, 1.49F, 23}, {0, 0.5F, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoomlineheight);
        auto field = makeField();
        field->viewport().zoomlineheight = c.zoomlineheight;
        field->viewport().zoomratio = c.zoomratio;
        field->viewport().setYPos();
        EXPECT_EQ(field->Lineheight, c.lineheight);
    }
}

TEST(VerticalMetrics, firstBaselineOfTheView)
{
    struct Case
    {
        const char* name;
        bool printWrap;
        int firstline;
        int height;
        int expectedAtAscent12; // the baseline with a text ascent of 12
        bool noBorder;
    };
    // Lines 1-4 on page 1, 5-8 on page 2, 9-12 on page 3; top margin 80, border offset 10, padding 0.
    const Case cases[] = {
        {"first line of page 3", true, 9, 400, 102, false},
        {"too short for the top margin", true, 9, 90, 12, true},
        {"first line of page 1", true, 1, 400, 102, false},
        {"a line inside a page", true, 10, 400, 12, false},
        {"normal wrap", false, 9, 400, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makeField();
        layOut(*field, QString(12, QLatin1Char('a')), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
               pagesOf(4, 4) + QList<int>(4, 3));
        field->PrintWrap = c.printWrap;
        field->TopMargin = 80;
        field->options().BorderOffset = 10;
        field->Lineheight = 16;
        field->resize(400, c.height);
        field->renderer().createPic(field->renderer().textpic, 400, c.height);
        field->firstline = c.firstline;
        field->viewport().NoBorder = !c.noBorder; // a stale value from an earlier call never survives
        const int baseline = field->viewport().getYStart(0);
        EXPECT_EQ(field->ascent, NumberText::toInt32(field->renderer().textpic->graphics().TextAscent()));
        EXPECT_EQ(baseline - field->ascent, c.expectedAtAscent12 - 12);
        EXPECT_EQ(field->viewport().NoBorder, c.noBorder);
        EXPECT_EQ(field->viewport().getYStart(c.firstline), baseline)
            << "line 0 stands for the first shown line";
    }
}

TEST(VerticalMetrics, singleLineFieldCentredVertically)
{
    struct Case
    {
        int height;
        int baseline;
    };
    // (height - 2 x padding + line height) / 2 with the fraction dropped, whatever the ascent.
    const Case cases[] = {{22, 15}, {23, 16}, {40, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        auto field = makeField();
        field->Multiline = false;
        field->options().CenterVertical = true;
        field->Padding = 3;
        field->Lineheight = 15;
        field->resize(200, c.height);
        field->renderer().createPic(field->renderer().textpic, 200, c.height);
        EXPECT_EQ(field->viewport().getYStart(0), c.baseline);
    }
}

TEST(VerticalMetrics, caretBaselineFollowsTheLineSteps)
{
    struct Case
    {
        const char* name;
        int firstline;
        int currentline;
        int heightAvailable;
        int yPos;
    };
    // "aa" | "bb" "bb" (space before 1, double spacing) | "cc" (single), one line each, padding 5.
    const Case cases[] = {
        {"first line", 1, 1, 1000, 5},
        {"a paragraph with space before and double spacing", 1, 2, 1000, 35},
        {"its continuation keeps the double spacing", 1, 3, 1000, 55},
        {"a single-spaced paragraph after it", 1, 4, 1000, 65},
        {"the line just above the view", 2, 1, 1000, 5 - 10},
        {"the first line below the view", 1, 3, 50, 55},
        {"further below the view", 1, 4, 50, 5 - 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makeField();
        layOut(*field, QStringLiteral("aa\rbbbb\rcc\r"), {1, 4, 6, 9}, {1, 1, 1, 1});
        RecordEdits(*field).paragraphRecord(3).setSpacebefore(1);
        RecordEdits(*field).paragraphRecord(3).setLinespacing(2);
        field->Padding = 5;
        field->firstline = c.firstline;
        field->currentline = c.currentline;
        field->viewport().heightAvailable = c.heightAvailable;
        field->viewport().setYPos();
        EXPECT_EQ(field->viewport().YPos, c.yPos);
    }
}

TEST(VerticalMetrics, positionOneOpensAParagraphOnlyWhenTheTextBeginsWithABreak)
{
    struct Case
    {
        QString text;
        int secondBaseline;
    };
    const Case cases[] = {{QStringLiteral("abc"), 10}, {QStringLiteral("\rbc"), 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto field = makeField();
        layOut(*field, c.text, {1, 2}, {1, 1});
        RecordEdits(*field)[1].isLineBreak = true;
        RecordEdits(*field).paragraphRecord(1).setSpacebefore(1);
        field->currentline = 2;
        field->viewport().setYPos();
        EXPECT_EQ(field->viewport().YPos, c.secondBaseline);
    }
}

// Page height 100, top margin 20, bottom margin 10, border offset 10; the wrapper fitted 4 lines of
// text height 9 to a page, so the display line height of 10 moves the page's lower limit down by 4:
// the text area ends at 100 - 10 + 4 = 94.
std::unique_ptr<CanvasField> makePages(const QList<int>& pages)
{
    auto field = makeField();
    field->PrintWrap = field->PageView = true;
    field->PageHeight = 100;
    field->TopMargin = 20;
    field->BottomMargin = 10;
    field->options().BorderOffset = 10;
    field->linesPerPage = 4;
    QList<int> starts;
    for (int k = 1; k <= pages.size(); ++k)
        starts.append(k);
    layOut(*field, QString(static_cast<int>(pages.size()), QLatin1Char('a')), starts, pages);
    return field;
}

TEST(VerticalMetrics, blankSpaceBelowALineOnItsPage)
{
    struct Case
    {
        const char* name;
        QList<int> pages;
        int line;
        int blank;
    };
    const Case cases[] = {
        {"first line of page 1", pagesOf(4, 2), 1, 94 - (20 + 10)},
        {"last line of page 1", pagesOf(4, 2), 4, 94 - 60},
        {"first line of page 2", pagesOf(4, 2), 5, 94 - 30},
        {"the line that just fits", pagesOf(8, 0), 7, 94 - 90},
        {"a page already overfull before the line", pagesOf(8, 0), 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makePages(c.pages);
        EXPECT_EQ(field->viewport().getPageBreak(c.line), c.blank);
    }
}

TEST(VerticalMetrics, pageBlankCountsSpaceBeforeAndSpacingOfEveryLine)
{
    // Line 3 opens a paragraph with one line of space before and one and a half spacing; line 4
    // continues it and carries the same extra 5.
    auto field = makePages(pagesOf(4, 2));
    layOut(*field, QStringLiteral("ab\rdef"), {1, 2, 4, 5, 6}, pagesOf(4, 1));
    RecordEdits(*field).paragraphRecord(3).setSpacebefore(1);
    RecordEdits(*field).paragraphRecord(3).setLinespacing(1);
    EXPECT_EQ(field->viewport().getPageBreak(4), 94 - (30 + 10 + (10 + 10 + 5) + (10 + 5)));
}

TEST(VerticalMetrics, zoomedPageLimitDropsTheFractionOfTheWholeShift)
{
    // At zoom 1.5 the text height 9 becomes 13.5 against a line height of 15: four lines move the
    // limit by 6 (not by 4 x 2). Page 150 high, margins 30 and 15: the limit is 150 - 15 + 6 = 141.
    auto field = makePages(pagesOf(4, 0));
    field->Zoom = 1.5F;
    field->Lineheight = 15;
    EXPECT_EQ(field->viewport().getPageBreak(1), 141 - (30 + 15));
}

TEST(VerticalMetrics, firstLineOfTooSmallAPageLeavesNoBlank)
{
    auto field = makePages(pagesOf(1, 1));
    field->TopMargin = 90;
    EXPECT_EQ(field->viewport().getPageBreak(1), 0)
        << "its bottom lies 6 below the limit: no blank, never less";
}

TEST(VerticalMetrics, caretBaselineInPageView)
{
    struct Case
    {
        const char* name;
        int firstline;
        int currentline;
        int yPos;
    };
    // Page 1 begins at the top margin plus border offset (30); its last line leaves a blank of 34,
    // then come the bottom margin 10, border offset 10 + 3 and the new page's top margin 20. Padding 5.
    const Case cases[] = {
        {"first line of page 1", 1, 1, 30},
        {"last line of page 1", 1, 4, 60},
        {"first line of page 2", 1, 5, 60 + 34 + 10 + 13 + 20},
        {"second line of page 2", 1, 6, 60 + 34 + 10 + 13 + 20 + 10},
        {"just above a view that opens page 2", 5, 4, -10},
        {"just above a view inside page 2", 6, 5, 5 - 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makePages(pagesOf(4, 3));
        field->Padding = 5;
        field->firstline = c.firstline;
        field->currentline = c.currentline;
        field->viewport().setYPos();
        EXPECT_EQ(field->viewport().YPos, c.yPos);
    }
}

TEST(VerticalMetrics, lineOnItsPage)
{
    struct Case
    {
        const char* name;
        QList<int> pages;
        int pageCount;
        int line;
        int onPage;
    };
    const Case cases[] = {
        {"second line of page 2", pagesOf(5, 5), 2, 7, 2},
        {"last line of page 1", pagesOf(5, 5), 2, 5, 5},
        {"two lines below the last", pagesOf(5, 5), 2, 12, 7},
        {"one page only", pagesOf(10, 0), 1, 7, 7},
        {"below the last, no earlier page", pagesOf(3, 0), 2, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makePages(c.pages);
        field->Pages = c.pageCount;
        EXPECT_EQ(field->getLineOnPage(c.line), c.onPage);
    }
}

TEST(VerticalMetrics, rewrapStartsAtThePageFiftyLinesAboveTheCaret)
{
    struct Case
    {
        const char* name;
        int pages;
        bool selected;
        int currentline;
        int startline;
        int startWrap;
    };
    // Pages of 50 lines begin at lines 1, 51 and 101.
    const Case cases[] = {
        {"caret on line 30", 3, false, 30, 0, 1},
        {"caret on line 130", 3, false, 130, 0, 51},
        {"selection from line 130", 3, true, 10, 130, 51},
        {"no pages yet", 0, false, 130, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = makePages(QList<int>(50, 1) + QList<int>(50, 2) + QList<int>(50, 3));
        field->Pages = c.pages;
        field->TextSelected = c.selected;
        field->currentline = c.currentline;
        field->startline = c.startline;
        EXPECT_EQ(field->getStartWrap(), c.startWrap);
    }
}

TEST(VerticalMetrics, caretBaselineAgreesWithTheRenderedLines)
{
    // A real page-view field over a page change, with paragraphs that mix space before and spacing:
    // the caret on any shown line stands on the baseline the render pass drew that line at.
    QWidget window;
    window.resize(720, 1400);
    auto* field = new CanvasField(&window);
    field->setGeometry(0, 0, 700, 1400);
    field->Multiline = field->Styled = true;
    field->PageView = field->PrintWrap = true;
    field->TextFont = QStringLiteral("Liberation Mono");
    field->TextSize = 12;
    window.show();
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("Paragraph %1 runs long enough to need a second line at this page width in "
                               "twelve-pixel type.\r")
                    .arg(i);
    field->setText(text, true);
    for (int p = 1; p <= field->propsBound(); ++p) {
        if (field->charAt(p) != QChar(13))
            continue;
        RecordEdits(*field).paragraphRecord(p).setSpacebefore(p % 3 == 0 ? 1 : 0);
        RecordEdits(*field).paragraphRecord(p).setLinespacing(
            static_cast<float>(p % 4 == 0 ? 2 : p % 5 == 0 ? 1 : 0));
    }
    field->Pages = 0;
    field->wrapText(QString(), false, field->textLength());
    field->editPass().Redraw = true;
    field->renderer().renderText(true);
    const int lastShown = std::min(field->lastline, field->lines);
    ASSERT_GE(field->PageAtLine.value(lastShown), 2) << "the view reaches the second page";

    for (int line = field->firstline; line < lastShown; ++line) {
        if (field->PageAtLine.value(line) < field->PageAtLine.value(line + 1))
            continue; // a page's last line carries the page's bottom in its band
        SCOPED_TRACE(line);
        field->currentline = line;
        field->viewport().setYPos();
        const int bandBottom = field->renderer().yOffset.value(line).section(QLatin1Char(':'), 2, 2).toInt();
        EXPECT_EQ(field->viewport().YPos, bandBottom - (field->Lineheight - field->ascent));
    }
}

} // namespace

TEST(VerticalMetrics, aFieldWithoutAFontMeasuresWithTheFamilyDrawnForCourier)
{
    // The line height, ascent and widths the editor lays out with come from the family that is drawn, so
    // the layout does not change when fontconfig's own choice for "Courier" does.
    const auto opened = [](QWidget& window, const QString& font) {
        auto* field = new CanvasField(&window);
        field->setGeometry(0, 0, 400, 300);
        field->Multiline = true;
        field->TextFont = font;
        return field;
    };
    QWidget window;
    CanvasField* byDefault = opened(window, QString());
    CanvasField* standIn = opened(window, FontFamilies::installedFamily(QStringLiteral("Courier")));
    window.show();
    ASSERT_EQ(byDefault->TextFont, QStringLiteral("Courier"));
    byDefault->setText(QStringLiteral("FADE IN:"), true);
    standIn->setText(QStringLiteral("FADE IN:"), true);
    EXPECT_EQ(byDefault->Lineheight, standIn->Lineheight);
    EXPECT_EQ(byDefault->ascent, standIn->ascent);
    EXPECT_EQ(byDefault->renderer().regWidths, standIn->renderer().regWidths);
    EXPECT_EQ(byDefault->WrapregWidths, standIn->WrapregWidths);
}
