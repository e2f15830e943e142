#include "output/PrintModule.h"

#include "app/CanvasFieldGlobals.h"
#include "app/MethodsDisplay.h"
#include "app/charProps.h"
#include "output/PreviewWindow.h"
#include "output/TitlePageWrap.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QColor>

namespace PrintModule {

namespace {

constexpr int justified = 3;

// A paragraph's own indent from the page edge, or the page margin when it has none ("0.00").
int indent(const QString& inches, int pageMargin)
{
    if (inches == QLatin1String("0.00"))
        return int(pageMargin * zoomRatio);
    return int(val(inches) * CanvasFieldGlobals::screenDPI * zoomRatio);
}

bool opensParagraph(int last)
{
    const bool afterFirst = last >= 2 || (last == 1 && titleData.startsWith(paragraphBreak));
    return afterFirst && last <= TPCount && TPProps.at(last).isLineBreak;
}

// The first and last line the render draws: every line when printing; the preview's pages otherwise.
std::pair<int, int> lineRange(int startPage, int pagesShown)
{
    if (!printPreview)
        return {1, lines};
    const int first = std::max(1, int(PageAtLine.indexOf(startPage)));
    int last = int(PageAtLine.indexOf(startPage + pagesShown)) - 1;
    if (last < first)
        last = lines;
    return {first, last};
}

void useSecondPicture(const QString& font, int size)
{
    g = std::make_unique<PicturePage>(previewPic2);
    Graphics& graphics = g->graphics();
    graphics.TextFont = font;
    graphics.TextSize = size * zoomRatio;
}

void drawStyledCharacter(Graphics& graphics, const QString& character, int pos, double x, double y,
                         double advance, bool gapSpace, double rightEdge)
{
    bool drawn = false;
    if (pos <= TPCount) {
        const charProps& record = TPProps.at(pos);
        graphics.ForeColor = QColor::fromRgb(record.textcolor);
        graphics.Bold = record.bold;
        graphics.Italic = record.italic;
        graphics.Underline = record.underline;
        // An underlined widened space is underlined across its whole width.
        if (gapSpace && advance > 0 && x + advance < rightEdge && record.underline) {
            for (double at = x; at < x + advance; ++at)
                graphics.DrawString(character, at, y);
            drawn = true;
        }
        if (record.strikeout) {
            graphics.PenHeight = 1;
            const int strikeY = int(y - ascent / 3);
            graphics.DrawLine(int(x), strikeY, int(x + advance), strikeY);
        }
    }
    if (!drawn)
        graphics.DrawString(character, x, y);
}

} // namespace

void renderTPLine(const QString& text, int start, double y, int breakPos, int line)
{
    withTrail("PrintModule.renderTPLine", [&] {
        const charProps& paragraph = TPProps.at(breakPos);
        const double pageRight = pageWidth * widthZoomRatio;
        const int left = indent(paragraph.LM(), leftMargin);
        const int right = indent(paragraph.RM(), rightMargin);
        const double usable = pageRight - left - right;
        const QString trimmed = TitlePageWrap::withoutTrailingSpace(text);
        const bool isJustified = paragraph.alignment() == justified;
        const bool plain = !styledLines.contains(line) && !isJustified;
        Graphics& graphics = g->graphics();
        double width = 0;
        if (plain) {
            graphics.Bold = graphics.Italic = graphics.Underline = false;
            width = graphics.StringWidth(trimmed);
        } else {
            for (int i = 0; i < trimmed.size(); ++i)
                width += getStringWidth(start + i, false, true, false);
        }
        double x = left;
        if (paragraph.alignment() == 1)
            x = (usable - width) / 2 + left;
        else if (paragraph.alignment() == 2)
            x = pageRight - right - width;
        if (plain) {
            graphics.ForeColor = Qt::black;
            graphics.DrawString(text, x, y);
            return;
        }
        const bool wrapped = !text.endsWith(paragraphBreak) && line < lines;
        const auto widthAt = [](int pos) { return double(getStringWidth(pos, false, true, false)); };
        const double gap = isJustified && wrapped
                               ? TitlePageWrap::justificationGap(titleData, start, int(trimmed.size()),
                                                                 usable, spaceWidth, widthAt)
                               : spaceWidth;
        for (int i = 0; i < text.size(); ++i) {
            const int pos = start + i;
            const bool gapSpace = isJustified && text.at(i) == u' ';
            const double advance = gapSpace ? gap : getStringWidth(pos, false, true, false);
            drawStyledCharacter(graphics, text.mid(i, 1), pos, x, y, advance, gapSpace, pageRight - right);
            x += advance;
        }
    });
}

void renderTitlePage(int startPage, int pagesShown)
{
    withTrail("PrintModule.renderTitlePage", [&] {
        titlePageCount = Pages;
        pagesDisplayed = 1;
        const double top = topMargin * zoomRatio + ascent;
        int leading = getlsValue(1, true);
        int spaceBefore = 0;
        const auto [first, last] = lineRange(startPage, pagesShown);
        double y = top;
        for (int w = first; w <= last; ++w) {
            const int start = nLines.at(w);
            const int next = nLines.at(w + 1);
            const QString text = titleData.mid(start - 1, next - start);
            if (!printPreview)
                Methods::updateProgressBar(int(text.size()));
            renderTPLine(text, start, y, getLastTPBreak(start), w);
            const int p = next - 1;
            const bool paragraphNext = w < lines && opensParagraph(p);
            const bool samePage = w < lines && PageAtLine.at(w) == PageAtLine.at(w + 1);
            spaceBefore = samePage && paragraphNext ? TPProps.at(p).spacebefore() * lineHeight : 0;
            if (paragraphNext)
                leading = getlsValue(p, true);
            if (w < lines && PageAtLine.at(w) < PageAtLine.at(w + 1)) {
                if (!printPreview) {
                    g->NextPage();
                } else {
                    if (pagesShown != 2 || pagesDisplayed == 2)
                        break;
                    useSecondPicture(titlePageFont, titlePageSize);
                    pagesDisplayed = 2;
                }
                y = top;
                spaceBefore = 0;
            } else {
                y += (lineHeight + spaceBefore + leading) * zoomRatio;
            }
        }
        if (!printPreview && !printText.isEmpty())
            g->NextPage();
        else if (printPreview && PreviewWindow::instance().pagesViewed == 2)
            useSecondPicture(printFont, printSize);
    });
}

void createTitlePage(int startPage, int pagesShown)
{
    withTrail("PrintModule.createTitlePage", [&] {
        createFontArrays(true);
        setTPProps();
        wrapTitlePage();
        renderTitlePage(startPage, pagesShown);
        createFontArrays(false);
    });
}

} // namespace PrintModule
