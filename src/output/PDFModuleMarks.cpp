/*
 * Writes the marks that show a scene or a speech running over a page break, at the foot of one
 * page and the head of the next. Both ends look at the paragraph holding the later page's first
 * character, so they agree on whether a speech is broken, and both ask renderContinued about the
 * scene. Labels, switches and element margins come from the script field, the text and its records
 * from the run. Outside scriptMode nothing is drawn.
 */
#include "output/ExportModule.h"
#include "output/PDFModule.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <algorithm>

namespace PDFModule {

namespace {

constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int parenthetical = 4;
constexpr int dialogue = 5;

const charProps& record(const PdfJob& run, int position)
{
    return run.job.gathered.props.at(position);
}

bool isBreakOf(PdfJob& run, int position, int element)
{
    // The range test comes first so that a position outside 1 to propsCount never reaches
    // record().
    return position >= 1 && position <= run.propsCount && record(run, position).isLineBreak &&
           run.job.gathered.paragraphFormatOn(position).element == element;
}

// An element's margin from the script field's element table, in whole page units.
int elementLM(int element)
{
    return int(NumberText::val(OutputHost::scriptField().getElementLM(element)) *
               CanvasFieldGlobals::screenDPI);
}

// Keeps its fraction, unlike elementLM; the callers cut to whole units themselves.
double elementRM(int element)
{
    return NumberText::val(OutputHost::scriptField().getElementRM(element)) * CanvasFieldGlobals::screenDPI;
}

void selectBodyFont(PdfJob& run)
{
    run.pdfDoc->SetFont(run.fontName, 0, run.job.exportSize, true, run.fontCode);
    run.pdfDoc->SetFillColor(0);
}

// The break whose paragraph holds the later page's first character at p.
int breakAtPageStart(const PdfJob& run, int p)
{
    // The search starts one position before p, which is the break itself when the page opens with
    // a new paragraph. A p of 1 stays at 1, as there is no position 0.
    return ExportModule::getLastBreak(run.job, p > 1 ? p - 1 : 1);
}

bool inSpeech(const PdfJob& run, int breakPos)
{
    const int element = run.job.gathered.paragraphFormatOn(breakPos).element;
    return element == parenthetical || element == dialogue;
}

// The nearest break of the element at or before n; 0 when there is none.
int breakBefore(PdfJob& run, int n, int element)
{
    for (int k = n; k >= 1; --k)
        if (isBreakOf(run, k, element))
            return k;
    return 0;
}

int screenWidth(PdfJob& run, const QString& text)
{
    // The picture only lends its Graphics for measuring; nothing is drawn on it.
    Picture picture(1, 1);
    Graphics& g = picture.graphics();
    g.TextFont = run.fontName;
    g.TextSize = run.job.exportSize;
    return int(g.StringWidth(text));
}

void drawSceneNumber(PdfJob& run, int number, double y)
{
    run.pdfDoc->SetFont(run.fontName, run.job.exportSceneNumberBold ? 2 : 0, run.fontSize, true,
                        run.fontCode);
    run.pdfDoc->ChangeFontStyle(0);
    run.pdfDoc->SetFillColor(0);
    const QString text = QString::number(number);
    // The number goes to whichever is further out, the export's setting or a place just beyond the
    // scene heading's margin. On the right, with a page width of 612, a setting of 54 and a
    // heading margin of 72, that is the larger of 558 and 550.
    if (run.job.exportSceneNumberLeft)
        run.pdfDoc->WriteTextBelow(std::min(elementLM(sceneHeading) - 15, int(run.job.exportSceneNumberLM)),
                                   y, text);
    if (run.job.exportSceneNumberRight)
        run.pdfDoc->WriteTextBelow(std::max(int(run.pageWidth - run.job.exportSceneNumberRM),
                                            run.pageWidth - int(elementRM(sceneHeading)) + 10),
                                   y, text);
}

// The scene mark at a continued page's head, numbered when the export numbers scenes.
void drawSceneMark(PdfJob& run, int n, int lineIndex, double y)
{
    const FieldPageSettings& settings = OutputHost::scriptField().pageSettings();
    const PagedOutput::ContinuedScene scene = run.continuedScene(run.job.gathered, n, lineIndex);
    QString label = settings.STopLabel;
    // A count below 2 is not shown; a count of 3 adds (3) after the label.
    if (settings.numberContinueds && scene.count >= 2)
        label += QStringLiteral(" (") + QString::number(scene.count) + QLatin1Char(')');
    run.pdfDoc->WriteTextBelow(elementLM(sceneHeading), y, label);
    if (run.job.exportSceneNumbers && scene.number > 0) {
        drawSceneNumber(run, scene.number, y);
        // The number may have switched to bold, and a speaker mark can still follow on this page.
        selectBodyFont(run);
    }
}

void drawSpeakerMark(PdfJob& run, int n, double lineY)
{
    const int cue = breakBefore(run, n, character);
    QString name;
    // The name runs from after the cue's break to the next return or the last record. Without a
    // cue the loop does not run and trimming leaves the label alone.
    for (int p = cue + 1; cue > 0 && p <= run.propsCount && run.data.at(p - 1) != QChar(13); ++p)
        name += run.data.at(p - 1);
    const QString mark =
        QString(name.toUpper() + QLatin1Char(' ') + OutputHost::scriptField().pageSettings().DTopLabel)
            .trimmed();
    // One line height above y, so the mark stands over the page's first line.
    run.pdfDoc->WriteText(elementLM(character), lineY - run.lineheight, mark);
}

} // namespace

bool renderContinued(PdfJob& run, int lineIndex)
{
    return withTrail("PDFModule.renderContinued",
                     [&] { return run.continuesScene(run.job.gathered, lineIndex); });
}

void renderPageBottom(PdfJob& run, int y, int nextPos, int nextLine)
{
    withTrail("PDFModule.renderPageBottom", [&] {
        if (!run.scriptMode)
            return;
        const CanvasField& script = OutputHost::scriptField();
        selectBodyFont(run);
        // A speech that ended on this page gets no mark when another kind of paragraph opens the
        // next one.
        const int b = breakAtPageStart(run, nextPos);
        const FieldPageSettings& page = script.pageSettings();
        if (run.smartBreaks && page.showDBottom && inSpeech(run, b))
            run.pdfDoc->WriteText(elementLM(character), y, page.DBottomLabel);
        // With a footer the mark keeps clear of it by fOffset; without one it sits 40 above the
        // edge, at 752 on a page 792 high.
        const double markY =
            run.job.gathered.option("footer") ? run.pageHeight - run.fOffset : run.pageHeight - 40;
        if (page.showSBottom && renderContinued(run, nextLine)) {
            // Ends the label at the scene heading's right margin: 612 - 72 - 90 gives 450 for a
            // label 90 wide.
            const int x = int(run.pageWidth - elementRM(sceneHeading) - screenWidth(run, page.SBottomLabel));
            run.pdfDoc->WriteTextBelow(x, markY, page.SBottomLabel);
        }
    });
}

void renderPageTop(PdfJob& run, int pos, int lineIndex, double y)
{
    withTrail("PDFModule.renderPageTop", [&] {
        const double markY = run.job.gathered.option("header") ? run.hOffset + 15 : run.hOffset + 30;
        // Read ahead of the scriptMode test, so lineIndex must lie inside PageAtLine for every
        // kind of export.
        const int page = run.PageAtLine.at(lineIndex);
        // The first page has no page before it that could run on.
        if (!run.scriptMode || page <= 1)
            return;
        const CanvasField& script = OutputHost::scriptField();
        selectBodyFont(run);
        const int n = pos > 1 ? pos - 1 : 1;
        const int b = breakAtPageStart(run, pos);
        if (script.pageSettings().showSTop && renderContinued(run, lineIndex))
            drawSceneMark(run, n, lineIndex, markY);
        if (run.smartBreaks && script.pageSettings().showDTop && inSpeech(run, b))
            drawSpeakerMark(run, n, y);
    });
}

} // namespace PDFModule
