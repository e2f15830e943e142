#include "output/PDFModule.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "output/TitlePageWrap.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <QColor>

#include <functional>

namespace PDFModule {

namespace {

constexpr int centred = 1;
constexpr int rightAligned = 2;
constexpr int justified = 3;
const QChar paragraphBreak(13);

// A paragraph's own indent from the page edge, or the page margin when it has none ("0.00").
int indent(const QString& inches, int pageMargin)
{
    if (inches == QLatin1String("0.00"))
        return pageMargin;
    return int(val(inches) * CanvasFieldGlobals::screenDPI);
}

double titleWidthAt(int position)
{
    return getStringWidth(position, false, true, false);
}

// The width of the title-page character at position in the plain face selected.
double plainDocumentWidthAt(int position)
{
    return position <= titleData.size() ? pdfDoc->GetTextWidth(titleData.mid(position - 1, 1)) : 0;
}

bool opensParagraph(int last)
{
    const bool afterFirst = last >= 2 || (last == 1 && titleData.startsWith(paragraphBreak));
    return afterFirst && last <= TPCount && TPProps.at(last).isLineBreak;
}

void advanceProgress(const QString& text)
{
    if (App::instance().hasMainWindowHost())
        Methods::updateProgressBar(int(text.size()));
}

// The face, its lines and colour of a title-page character as its record has them.
void selectStyleOf(const charProps& record)
{
    const QColor colour = QColor::fromRgb(record.textcolor);
    pdfDoc->SetFillColor(PdfDocument::RGB(colour.red(), colour.green(), colour.blue()));
    pdfDoc->SetFont(fontName, fontStyleOf(record), fontSize, true, fontCode);
    pdfDoc->ChangeFontStyle((record.strikeout ? PdfDocument::strikeOutBit : 0) +
                            (record.underline ? PdfDocument::underlineBit : 0));
}

// Character by character; each space of a justified line is scaled to the gap, so its underline spans it.
void writeStyled(const QString& trimmed, int start, double x, int y, bool isJustified, double gap)
{
    // A whole line's word spacing would widen these spaces a second time.
    pdfDoc->SetWordSpacing(0);
    for (int i = 0; i < trimmed.size(); ++i) {
        const int pos = start + i;
        if (pos <= TPCount)
            selectStyleOf(TPProps.at(pos));
        const QString character = trimmed.mid(i, 1);
        if (isJustified && character == QLatin1String(" ")) {
            pdfDoc->SetTextScaling(spaceWidth > 0 ? gap / spaceWidth * 100 : 100);
            pdfDoc->WriteText(x, y, character);
            pdfDoc->SetTextScaling(100);
            x += gap;
        } else {
            pdfDoc->WriteText(x, y, character);
            x += titleWidthAt(pos);
        }
    }
}

} // namespace

void renderTPLine(const QString& text, int start, int y, int breakPos, int line)
{
    withTrail("PDFModule.renderTPLine", [&] {
        if (!pdfDoc)
            return;
        const charProps& paragraph = TPProps.at(breakPos);
        const int left = indent(paragraph.LM(), LeftMargin);
        const int right = indent(paragraph.RM(), RightMargin);
        const double usable = pageWidth - left - right;
        const QString trimmed = TitlePageWrap::withoutTrailingSpace(text);
        const bool whole =
            !styledLines.contains(line) && pdfDoc->GetActiveFont() >= 0 && pdfDoc->GetIsFixedPitch();
        if (whole) {
            pdfDoc->SetFont(fontName, 0, fontSize, true, fontCode);
            pdfDoc->ChangeFontStyle(0);
            pdfDoc->SetFillColor(PdfDocument::RGB(0, 0, 0));
        }
        // A whole line is drawn at the face's own fractional widths, which the whole-point tables would
        // miss by a fraction a character: the line would overrun its right margin.
        const std::function<double(int)> widthAt = whole ? plainDocumentWidthAt : titleWidthAt;
        double width = 0;
        for (int i = 0; i < trimmed.size(); ++i)
            width += widthAt(start + i);
        double x = left;
        if (paragraph.alignment() == centred)
            x = (usable - width) / 2 + left;
        else if (paragraph.alignment() == rightAligned)
            x = pageWidth - right - width;
        const bool isJustified = paragraph.alignment() == justified;
        const bool wrapped = !text.endsWith(paragraphBreak) && line < lines;
        const double gap = isJustified && wrapped
                               ? TitlePageWrap::justificationGap(titleData, start, int(trimmed.size()),
                                                                 usable, spaceWidth, widthAt)
                               : spaceWidth;
        if (!whole) {
            writeStyled(trimmed, start, x, y, isJustified, gap);
            return;
        }
        // A line without a space has nothing to widen.
        const bool widened = isJustified && trimmed.contains(u' ');
        pdfDoc->SetWordSpacing(widened ? gap - spaceWidth : 0);
        pdfDoc->WriteText(x, y, trimmed);
    });
}

void renderTitlePage()
{
    withTrail("PDFModule.renderTitlePage", [] {
        const int top = TopMargin + getHeaderOffset() + textAscent;
        int leading = getlsValue(1, true);
        int y = top;
        for (int i = 1; i <= lines; ++i) {
            if (i == 1 && showBookmarks)
                pdfDoc->AddBookmark(QStringLiteral("Title Page"), -1, PageAtLine.at(1), true);
            const int start = nLines.at(i);
            const int next = nLines.at(i + 1);
            const QString text = titleData.mid(start - 1, next - start);
            advanceProgress(text);
            renderTPLine(text, start, y, getLastTPBreak(start), i);
            const int p = next - 1;
            const bool paragraphNext = i < lines && opensParagraph(p);
            const bool pageEnds = i < lines && PageAtLine.at(i) < PageAtLine.at(i + 1);
            const int spaceBefore = paragraphNext && !pageEnds ? TPProps.at(p).spacebefore() * lineheight : 0;
            if (paragraphNext)
                leading = getlsValue(p, true);
            if (pageEnds) {
                pdfDoc->EndPage();
                pdfDoc->Append();
                y = top;
            } else if (i == lines) {
                pdfDoc->EndPage();
            } else {
                y += lineheight + spaceBefore + leading;
            }
        }
    });
}

// Without a title-page font there is no title page; the body font and its tables are chosen again
// either way, so the body never runs on the title page's.
void createTitlePage()
{
    withTrail("PDFModule.createTitlePage", [] {
        if (setFonts(true)) {
            createFontArrays();
            setTPProps();
            wrapTitlePage();
            pageOffset = Pages;
            renderTitlePage();
            pdfDoc->Append();
        }
        setFonts(false);
        createFontArrays();
    });
}

} // namespace PDFModule
