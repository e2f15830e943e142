#include "output/PDFModule.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsDisplay.h"
#include "platform/FailureTrail.h"

#include <QColor>

#include <functional>

namespace PDFModule {

namespace {

double titleWidthAt(PdfJob& run, int position)
{
    return getStringWidth(run, position, false, true, false);
}

// The width of the title-page character at position in the plain face selected.
double plainDocumentWidthAt(PdfJob& run, int position)
{
    return position <= run.titlePage.titleData.size()
               ? run.pdfDoc->GetTextWidth(run.titlePage.titleData.mid(position - 1, 1))
               : 0;
}

void advanceProgress(const QString& text)
{
    if (App::instance().hasMainWindowHost())
        Methods::updateProgressBar(int(text.size()));
}

// The face, its lines and colour of a title-page character as its record has them.
void selectStyleOf(PdfJob& run, const charProps& record)
{
    const QColor colour = QColor::fromRgb(record.textcolor);
    run.pdfDoc->SetFillColor(PdfDocument::RGB(colour.red(), colour.green(), colour.blue()));
    run.pdfDoc->SetFont(run.fontName, fontStyleOf(record), run.fontSize, true, run.fontCode);
    run.pdfDoc->ChangeFontStyle((record.strikeout ? PdfDocument::strikeOutBit : 0) +
                                (record.underline ? PdfDocument::underlineBit : 0));
}

// Character by character; each space of a justified line is scaled to the gap, so its underline spans it.
void writeStyled(PdfJob& run, const QString& trimmed, int start, double x, int y, bool isJustified,
                 double gap)
{
    // A whole line's word spacing would widen these spaces a second time.
    run.pdfDoc->SetWordSpacing(0);
    for (int i = 0; i < trimmed.size(); ++i) {
        const int pos = start + i;
        if (pos <= run.titlePage.TPCount)
            selectStyleOf(run, run.titlePage.TPProps.at(pos));
        const QString character = trimmed.mid(i, 1);
        if (isJustified && character == QLatin1String(" ")) {
            run.pdfDoc->SetTextScaling(run.spaceWidth > 0 ? gap / run.spaceWidth * 100 : 100);
            run.pdfDoc->WriteText(x, y, character);
            run.pdfDoc->SetTextScaling(100);
            x += gap;
        } else {
            run.pdfDoc->WriteText(x, y, character);
            x += titleWidthAt(run, pos);
        }
    }
}

TitlePageLayout::Frame titlePageFrame(PdfJob& run)
{
    return {.pageRight = double(run.pageWidth),
            .leftMargin = run.LeftMargin,
            .rightMargin = run.RightMargin,
            .zoom = 1.0,
            .spaceWidth = run.spaceWidth};
}

// The document's pages: a bookmark at the first line, each title page ended as its lines run over it.
class DocumentDrawing : public TitlePageDrawing
{
public:
    explicit DocumentDrawing(PdfJob& run) : run(run) {}

    void renderTPLine(const QString& text, int start, double y, int breakPos, int line) override
    {
        if (line == 1 && run.showBookmarks)
            run.pdfDoc->AddBookmark(QStringLiteral("Title Page"), -1, run.PageAtLine.at(1), true);
        advanceProgress(text);
        PDFModule::renderTPLine(run, text, start, int(y), breakPos, line);
    }

    bool endPage() override
    {
        run.pdfDoc->EndPage();
        run.pdfDoc->Append();
        return true;
    }

    void endLastPage() override { run.pdfDoc->EndPage(); }

private:
    PdfJob& run;
};

} // namespace

void renderTPLine(PdfJob& run, const QString& text, int start, int y, int breakPos, int line)
{
    withTrail("PDFModule.renderTPLine", [&] {
        if (!run.pdfDoc)
            return;
        const TitlePageLayout::Frame frame = titlePageFrame(run);
        const TitlePageLayout::PlacedLine placed = run.titlePage.placeLine(text, breakPos, frame);
        const bool whole = !run.styledLines.contains(line) && run.pdfDoc->GetActiveFont() >= 0 &&
                           run.pdfDoc->GetIsFixedPitch();
        if (whole) {
            run.pdfDoc->SetFont(run.fontName, 0, run.fontSize, true, run.fontCode);
            run.pdfDoc->ChangeFontStyle(0);
            run.pdfDoc->SetFillColor(PdfDocument::RGB(0, 0, 0));
        }
        // A whole line is drawn at the face's own fractional widths, which the whole-point tables would
        // miss by a fraction a character: the line would overrun its right margin.
        const std::function<double(int)> widthAt = [&run, whole](int position) {
            return whole ? plainDocumentWidthAt(run, position) : titleWidthAt(run, position);
        };
        double width = 0;
        for (int i = 0; i < placed.trimmed.size(); ++i)
            width += widthAt(start + i);
        const double x = placed.startX(width);
        const double gap = run.titlePage.spaceGap(placed, text, start, line >= run.lines, frame, widthAt);
        if (!whole) {
            writeStyled(run, placed.trimmed, start, x, y, placed.justified, gap);
            return;
        }
        // A line without a space has nothing to widen.
        const bool widened = placed.justified && placed.trimmed.contains(u' ');
        run.pdfDoc->SetWordSpacing(widened ? gap - run.spaceWidth : 0);
        run.pdfDoc->WriteText(x, y, placed.trimmed);
    });
}

void renderTitlePage(PdfJob& run)
{
    withTrail("PDFModule.renderTitlePage", [&] {
        DocumentDrawing drawing(run);
        run.titlePage.renderTitlePage({.first = 1,
                                       .last = run.lines,
                                       .top = double(run.TopMargin + getHeaderOffset(run) + run.textAscent),
                                       .lineHeight = run.lineheight,
                                       .zoom = 1.0},
                                      run.titlePageResults(), drawing);
    });
}

// Without a title-page font there is no title page; the body font and its tables are chosen again
// either way, so the body never runs on the title page's.
void createTitlePage(PdfJob& run, bool pageFollows)
{
    withTrail("PDFModule.createTitlePage", [&] {
        if (setFonts(run, true)) {
            createFontArrays(run);
            run.titlePage.setTPProps();
            wrapTitlePage(run);
            run.pageOffset = run.Pages;
            renderTitlePage(run);
            if (pageFollows)
                run.pdfDoc->Append();
        }
        setFonts(run, false);
        createFontArrays(run);
    });
}

} // namespace PDFModule
