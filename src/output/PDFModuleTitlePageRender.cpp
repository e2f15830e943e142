#include "output/PDFModule.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "platform/FailureTrail.h"

#include <QColor>

#include <functional>

namespace PDFModule {

namespace {

double titleWidthAt(int position)
{
    return getStringWidth(position, false, true, false);
}

// The width of the title-page character at position in the plain face selected.
double plainDocumentWidthAt(int position)
{
    return position <= titlePage.titleData.size()
               ? pdfDoc->GetTextWidth(titlePage.titleData.mid(position - 1, 1))
               : 0;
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
        if (pos <= titlePage.TPCount)
            selectStyleOf(titlePage.TPProps.at(pos));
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

TitlePageLayout::Frame titlePageFrame()
{
    return {.pageRight = double(pageWidth),
            .leftMargin = LeftMargin,
            .rightMargin = RightMargin,
            .zoom = 1.0,
            .spaceWidth = spaceWidth};
}

// The document's pages: a bookmark at the first line, each title page ended as its lines run over it.
class DocumentDrawing : public TitlePageDrawing
{
public:
    void renderTPLine(const QString& text, int start, double y, int breakPos, int line) override
    {
        if (line == 1 && showBookmarks)
            pdfDoc->AddBookmark(QStringLiteral("Title Page"), -1, PageAtLine.at(1), true);
        advanceProgress(text);
        PDFModule::renderTPLine(text, start, int(y), breakPos, line);
    }

    bool endPage() override
    {
        pdfDoc->EndPage();
        pdfDoc->Append();
        return true;
    }

    void endLastPage() override { pdfDoc->EndPage(); }
};

} // namespace

void renderTPLine(const QString& text, int start, int y, int breakPos, int line)
{
    withTrail("PDFModule.renderTPLine", [&] {
        if (!pdfDoc)
            return;
        const TitlePageLayout::Frame frame = titlePageFrame();
        const TitlePageLayout::PlacedLine placed = titlePage.placeLine(text, breakPos, frame);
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
        for (int i = 0; i < placed.trimmed.size(); ++i)
            width += widthAt(start + i);
        const double x = placed.startX(width);
        const double gap = titlePage.spaceGap(placed, text, start, line >= lines, frame, widthAt);
        if (!whole) {
            writeStyled(placed.trimmed, start, x, y, placed.justified, gap);
            return;
        }
        // A line without a space has nothing to widen.
        const bool widened = placed.justified && placed.trimmed.contains(u' ');
        pdfDoc->SetWordSpacing(widened ? gap - spaceWidth : 0);
        pdfDoc->WriteText(x, y, placed.trimmed);
    });
}

void renderTitlePage()
{
    withTrail("PDFModule.renderTitlePage", [] {
        DocumentDrawing drawing;
        titlePage.renderTitlePage({.first = 1,
                                   .last = lines,
                                   .top = double(TopMargin + getHeaderOffset() + textAscent),
                                   .lineHeight = lineheight,
                                   .zoom = 1.0},
                                  wrapResults(), drawing);
    });
}

// Without a title-page font there is no title page; the body font and its tables are chosen again
// either way, so the body never runs on the title page's.
void createTitlePage()
{
    withTrail("PDFModule.createTitlePage", [] {
        if (setFonts(true)) {
            createFontArrays();
            titlePage.setTPProps();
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
