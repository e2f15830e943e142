/*
 * Draws a run's title page on the printer or on the preview's pictures. createTitlePage measures
 * the title font, wraps the text, renders it and then measures the body font again, because both
 * share the run's width tables. During rendering the shared layout walks the lines and calls back
 * into PageDrawing, which draws each line and moves to the next sheet or picture. A line without
 * styles or justification is drawn in one piece, and other lines character by character.
 */
#include "output/PrintModule.h"

#include "app/MethodsDisplay.h"
#include "app/charProps.h"
#include "output/PreviewWindow.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QColor>

namespace PrintModule {

namespace {

// The first and last line the render draws: every line when printing; the preview's pages otherwise.
std::pair<int, int> lineRange(const PrintRun& run, int startPage, int pagesShown)
{
    if (!run.printPreview)
        return {1, run.lines};
    const int first = std::max(1, int(run.PageAtLine.indexOf(startPage)));
    int last = int(run.PageAtLine.indexOf(startPage + pagesShown)) - 1;
    if (last < first)
        last = run.lines;
    return {first, last};
}

void useSecondPicture(PrintRun& run, const QString& font, int size)
{
    // The new page draws on another picture with its own graphics, so the font and zoomed size
    // must be set again. A Graphics reference taken from the old page must not be used after this.
    run.g = std::make_unique<PicturePage>(run.previewPic2);
    Graphics& graphics = run.g->graphics();
    graphics.TextFont = font;
    graphics.TextSize = size * run.zoomRatio;
}

TitlePageLayout::Frame titlePageFrame(const PrintRun& run)
{
    // The right edge follows the preview's horizontal scale, whereas the margins are passed
    // unzoomed together with the zoom.
    return {.pageRight = run.pageWidth * run.widthZoomRatio,
            .leftMargin = run.leftMargin,
            .rightMargin = run.rightMargin,
            .zoom = run.zoomRatio,
            .spaceWidth = double(run.spaceWidth)};
}

double titleWidthAt(PrintRun& run, int position)
{
    return getStringWidth(run, position, false, true, false);
}

void drawStyledCharacter(const PrintRun& run, Graphics& graphics, const QString& character, int pos, double x,
                         double y, double advance, bool gapSpace, double rightEdge)
{
    bool drawn = false;
    // A position past the last record has no style of its own and is drawn with whatever the
    // graphics last held.
    if (pos <= run.titlePage.TPCount) {
        const charProps& record = run.titlePage.TPProps.at(pos);
        graphics.ForeColor = QColor::fromRgb(record.textcolor);
        graphics.Bold = record.bold;
        graphics.Italic = record.italic;
        graphics.Underline = record.underline;
        // An underlined widened space is underlined across its whole width.
        if (gapSpace && advance > 0 && x + advance < rightEdge && record.underline) {
            // The space is drawn again at each unit so that the underlines join: x 100 with an
            // advance of 7 draws at 100 to 106. A gap that reaches the right edge gets the single
            // draw below instead.
            for (double at = x; at < x + advance; ++at)
                graphics.DrawString(character, at, y);
            drawn = true;
        }
        if (record.strikeout) {
            graphics.PenHeight = 1;
            // The strike stands a third of the ascent above the baseline: baseline 100 and ascent
            // 12 put it at 96.
            const int strikeY = int(y - run.ascent / 3);
            graphics.DrawLine(int(x), strikeY, int(x + advance), strikeY);
        }
    }
    if (!drawn)
        graphics.DrawString(character, x, y);
}

// The printed page, or the preview's one or two pictures from startPage.
class PageDrawing : public TitlePageDrawing
{
public:
    PageDrawing(PrintRun& run, int pagesShown) : mRun(run), mPagesShown(pagesShown) {}

    void renderTPLine(const QString& text, int start, double y, int breakPos, int line) override
    {
        if (!mRun.printPreview)
            Methods::updateProgressBar(int(text.size()));
        PrintModule::renderTPLine(mRun, text, start, y, breakPos, line);
    }

    bool endPage() override
    {
        if (!mRun.printPreview) {
            mRun.g->NextPage();
            return true;
        }
        // False means there is no picture left to draw on: the preview shows one page, or its
        // second picture is already in use.
        if (mPagesShown != 2 || mRun.pagesDisplayed == 2)
            return false;
        useSecondPicture(mRun, mRun.titlePageFont, mRun.titlePageSize);
        mRun.pagesDisplayed = 2;
        return true;
    }

    // Left empty because renderTitlePage decides what follows the last title page, once the layout
    // has finished.
    void endLastPage() override {}

private:
    PrintRun& mRun;
    int mPagesShown;
};

} // namespace

void renderTPLine(PrintRun& run, const QString& text, int start, double y, int breakPos, int line)
{
    withTrail("PrintModule.renderTPLine", [&] {
        const TitlePageLayout::Frame frame = titlePageFrame(run);
        const TitlePageLayout::PlacedLine placed = run.titlePage.placeLine(text, breakPos, frame);
        const bool plain = !run.styledLines.contains(line) && !placed.justified;
        Graphics& graphics = run.g->graphics();
        double width = 0;
        if (plain) {
            graphics.Bold = graphics.Italic = graphics.Underline = false;
            width = graphics.StringWidth(placed.trimmed);
        } else {
            // The width is summed from the same lookups that later advance x, so the line's start
            // agrees with where its characters land.
            for (int i = 0; i < placed.trimmed.size(); ++i)
                width += titleWidthAt(run, start + i);
        }
        double x = placed.startX(width);
        if (plain) {
            graphics.ForeColor = Qt::black;
            graphics.DrawString(text, x, y);
            return;
        }
        const auto widthAt = [&run](int position) { return titleWidthAt(run, position); };
        // The flag passed for line >= run.lines tells the gap calculation that this is the text's
        // final line.
        const double gap = run.titlePage.spaceGap(placed, text, start, line >= run.lines, frame, widthAt);
        for (int i = 0; i < text.size(); ++i) {
            const int pos = start + i;
            const bool gapSpace = placed.justified && text.at(i) == u' ';
            // Only spaces of a justified line take the widened gap; other characters keep their
            // measured width.
            const double advance = gapSpace ? gap : titleWidthAt(run, pos);
            drawStyledCharacter(run, graphics, text.mid(i, 1), pos, x, y, advance, gapSpace,
                                placed.pageRight - placed.right);
            x += advance;
        }
    });
}

void renderTitlePage(PrintRun& run, int startPage, int pagesShown)
{
    withTrail("PrintModule.renderTitlePage", [&] {
        // Pages still holds the result of the title page wrap here, so the count is kept under its
        // own name.
        run.titlePageCount = run.Pages;
        run.pagesDisplayed = 1;
        const auto [first, last] = lineRange(run, startPage, pagesShown);
        PageDrawing drawing(run, pagesShown);
        run.titlePage.renderTitlePage({.first = first,
                                       .last = last,
                                       .top = run.topMargin * run.zoomRatio + run.ascent,
                                       .lineHeight = run.lineHeight,
                                       .zoom = run.zoomRatio},
                                      run.titlePageResults(), drawing);
        // A print starts another sheet only when body text follows, which avoids a blank page at
        // the end. A two-page preview goes on in the second picture, now with the body font.
        if (!run.printPreview && !run.gathered.text.isEmpty())
            run.g->NextPage();
        else if (run.printPreview && PreviewWindow::instance().pagesViewed == 2)
            useSecondPicture(run, run.printFont, run.printSize);
    });
}

void createTitlePage(PrintRun& run, int startPage, int pagesShown)
{
    withTrail("PrintModule.createTitlePage", [&] {
        createFontArrays(run, true);
        run.titlePage.setTPProps();
        wrapTitlePage(run);
        renderTitlePage(run, startPage, pagesShown);
        createFontArrays(run, false);
    });
}

} // namespace PrintModule
