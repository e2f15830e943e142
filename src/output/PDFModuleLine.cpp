/*
 * Places and draws one wrapped line of the body. renderLine takes the paragraph's format from the
 * record at breakPos, works out margins, width, starting x and justified gap, and then writes the
 * line either in one piece or character by character. A coloured band switched on at one line
 * stays on in run.renderPowerView until a line that holds a step's end has been drawn, so lines
 * have to arrive in text order.
 */
#include "output/ExportModule.h"
#include "output/GatheredText.h"
#include "output/PDFModule.h"

#include "editor/SceneIndex.h"
#include "platform/FailureTrail.h"

#include <QColor>

#include <algorithm>

namespace PDFModule {

namespace {

constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int parenthetical = 4;
constexpr int transition = 6;
constexpr int shot = 7;
constexpr int centred = 1;
constexpr int rightAligned = 2;
constexpr int justified = 3;
constexpr int fillAndStroke = 5;
// The x a tab moves the text to.
constexpr double tabStop = 200;
const QChar bulletVal(0x2022);

// Positions count from 1: record p describes the character run.data.at(p - 1).
const charProps& record(const PdfJob& run, int position)
{
    return run.job.gathered.props.at(position);
}

void selectFont(PdfJob& run, const QString& name, int style)
{
    run.pdfDoc->SetFont(name, style, run.fontSize, true, run.fontCode);
}

// The paragraph's first line: the one right after its break record.
bool firstLineOfParagraph(int linePos, int breakPos)
{
    // With a break at 40 the line starting at 41 is the paragraph's first. The text's opening line
    // may have no break in front of it, so for position 1 a breakPos of 0 or 1 is accepted.
    return (linePos == 1 && breakPos <= 1) || (linePos > 1 && breakPos == linePos - 1);
}

// Answers 0 when no number is to be drawn. A heading that wraps is numbered on its first line
// only.
int sceneNumberOf(PdfJob& run, int linePos, int breakPos, int lineIndex)
{
    if (!run.scriptMode || !run.job.exportSceneNumbers ||
        paragraphFormatKeptOn(record(run, breakPos)).element != sceneHeading ||
        !firstLineOfParagraph(linePos, breakPos))
        return 0;
    return SceneIndex::numberOfLine(getSceneNumber(run, breakPos), lineIndex,
                                    run.job.gathered.opensWithSharedBreak());
}

bool isContinuationLine(const PdfJob& run, int lineIndex, int breakPos)
{
    const int first = record(run, breakPos).linenum + 1;
    return lineIndex != first || (breakPos == 1 && record(run, 1).linenum == 1 && lineIndex == 2);
}

// How far a character drawn alone moves the pen. A fixed-pitch face advances by its own pitch in every
// style, as a line drawn whole does, so a line holding a style change stands as wide as one without;
// the layout's whole-point pitch would draw it narrower.
double advanceOf(PdfJob& run, QChar c, int position, bool upper)
{
    // NUL and tab take their width from the tables, as does every character while no font is
    // active or the face is proportional.
    if (c != QChar(0) && c != QChar(9) && run.pdfDoc->GetActiveFont() >= 0 && run.pdfDoc->GetIsFixedPitch())
        return run.pdfDoc->GetTextWidth(QString(c));
    return getStringWidth(run, position, false, false, upper);
}

// The width a line's characters take as they are drawn, its spaces left out where skipSpaces says so.
double widthOf(PdfJob& run, int linePos, qsizetype n, bool upper, bool skipSpaces)
{
    double width = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int p = linePos + int(i);
        // A position past the end of the data counts as NUL and so gets a table width.
        const QChar c = p <= run.data.size() ? run.data.at(p - 1) : QChar(0);
        if (!(skipSpaces && c == QLatin1Char(' ')))
            width += advanceOf(run, c, p, upper);
    }
    return width;
}

QString trimmedEnd(const QString& text)
{
    qsizetype end = text.size();
    // Only spaces and the paragraph's closing return are cut; a trailing tab stays. Left in,
    // trailing spaces would shift centred and right-aligned lines and add gaps to justified ones.
    while (end > 0 && (text.at(end - 1) == QLatin1Char(' ') || text.at(end - 1) == QChar(13)))
        --end;
    return text.left(end);
}

// What one line is drawn with once its place is known.
struct Line
{
    QString text;
    int linePos = 0;
    int lineY = 0;
    double x = 0;
    // In a justified line this is the width without the spaces, or 0 when the line keeps ordinary
    // spaces.
    double w = 0;
    // The full advance of one space in a justified line, not the extra on top of an ordinary
    // space.
    double gap = 0;
    bool justify = false;
    // Has the width tables measure capitals; the text itself is not changed here.
    bool upper = false;
};

void drawSceneNumber(PdfJob& run, const Line& line, int sceneNumber, int lm, int rm)
{
    selectFont(run, run.fontName, run.job.exportSceneNumberBold ? 2 : 0);
    run.pdfDoc->ChangeFontStyle(0);
    run.pdfDoc->SetFillColor(0);
    const QString number = QString::number(sceneNumber);
    // The number stays at least 15 left of the text: with lm at 108 a setting of 54 is kept, while
    // one of 100 becomes 93.
    if (run.job.exportSceneNumberLeft)
        run.pdfDoc->WriteText(std::min<double>(int(run.job.exportSceneNumberLM), lm - 15), line.lineY,
                              number);
    if (!run.job.exportSceneNumberRight)
        return;
    double right = int(run.pageWidth - run.job.exportSceneNumberRM);
    // A justified line's w leaves out its spaces, so its end is taken from the right margin. Other
    // lines push the number outwards when needed: with the number due at 540 and text ending at
    // 535 it moves to 545.
    if (line.justify)
        right = std::max<double>(right, run.pageWidth - rm + 10);
    else if (right < line.x + line.w + 10)
        right = int(line.x + line.w + 10);
    run.pdfDoc->WriteText(right, line.lineY, number);
}

void drawWholeLine(PdfJob& run, Line line, bool bold, bool placeholder)
{
    selectFont(run, run.fontName, bold ? 2 : 0);
    run.pdfDoc->ChangeFontStyle(0);
    // Word spacing is added to the ordinary space, so only the difference is passed: a gap of 9
    // with a space of 6 gives 3.
    run.pdfDoc->SetWordSpacing(line.justify ? line.gap - run.spaceWidth : 0);
    // Without this the text would take the fill colour of a band drawn just before.
    run.pdfDoc->SetFillColor(0);
    // One character replaces another, so the line keeps its length. The line was passed by value
    // and the caller's text is untouched.
    if (placeholder)
        line.text.replace(QChar(0), QLatin1Char(' '));
    run.pdfDoc->WriteText(line.x, line.lineY, line.text);
}

void drawCharacters(PdfJob& run, Line line, bool placeholder)
{
    // A justified line drawn whole may have left its word spacing set.
    run.pdfDoc->SetWordSpacing(0);
    for (qsizetype k = 0; k < line.text.size(); ++k) {
        const int p = line.linePos + int(k);
        const QChar c = line.text.at(k);
        const bool stretched = line.justify && c == QLatin1Char(' ');
        if (p <= run.propsCount) {
            // A tab sets the pen to a fixed x, whatever the margin; its own table width is added
            // further down.
            if (c == QChar(9))
                line.x = tabStop;
            const charProps& r = record(run, p);
            run.pdfDoc->SetFillColor(documentColour(r.textcolor));
            selectFont(run, run.fontName, fontStyleOf(r));
            run.pdfDoc->ChangeFontStyle(8 * r.strikeout + 4 * r.underline);
        }
        // The space is drawn wider to fill its gap: 9 against an ordinary 6 is a scaling of 150.
        // It goes back to 100 right after, or the following characters would be stretched too.
        if (stretched)
            run.pdfDoc->SetTextScaling(line.gap / run.spaceWidth * 100);
        if (placeholder && c == QChar(0)) {
            // The step number's period, which the editor's own font may lack.
            selectFont(run, QStringLiteral("Helvetica"), 0);
            run.pdfDoc->WriteText(line.x, line.lineY, QStringLiteral("."));
            selectFont(run, run.fontName, 0);
            // Only the first NUL of a line is drawn as the period.
            placeholder = false;
        } else {
            run.pdfDoc->WriteText(line.x, line.lineY, QString(c));
        }
        if (stretched) {
            line.x += line.gap;
            run.pdfDoc->SetTextScaling(100);
        } else {
            line.x += advanceOf(run, c, p, line.upper);
        }
    }
}

void startBand(PdfJob& run, int linePos)
{
    // Only a line that begins exactly at a step's position can start a band. Finding no colour, or
    // white, leaves a band that is already running as it is.
    const auto found = run.job.gathered.stepColorDict.constFind(linePos);
    if (!run.showPVBlock || found == run.job.gathered.stepColorDict.constEnd() ||
        *found == QColor(255, 255, 255))
        return;
    run.renderPowerView = true;
    run.PVColor = PdfDocument::RGB(found->red(), found->green(), found->blue());
}

// The gap one space takes in a justified line, and the width of the rest; a paragraph's last line and the
// text's last line keep ordinary spaces.
void justify(PdfJob& run, Line& line, const QString& lineText, int breakPos, int lineIndex, int textWidth)
{
    line.w = 0;
    line.gap = run.spaceWidth;
    if (lineText.endsWith(QChar(13)) || lineIndex >= run.lines)
        return;
    const charProps& paragraph = record(run, breakPos);
    // Each single space counts, so two in a row make two gaps.
    const qsizetype gaps = line.text.split(QLatin1Char(' ')).size() - 1;
    // The first line of a parenthetical may be wider by the bracket because renderLine indents its
    // continuation lines by that much; both then end at the same right edge.
    const bool bracketed = run.scriptMode && paragraphFormatKeptOn(paragraph).element == parenthetical &&
                           lineIndex == paragraph.linenum + 1;
    const double target = textWidth + (bracketed ? run.bracketWidth : 0);
    // With a target of 400, characters 340 wide and 10 spaces, each gap becomes 6.
    line.w = widthOf(run, line.linePos, line.text.size(), line.upper, true);
    // A line without a space has nothing to stretch.
    line.gap = gaps > 0 ? (target - line.w) / double(gaps) : run.spaceWidth;
}

} // namespace

int documentColour(ColorValue colour)
{
    // Red is in the highest of the three bytes: 0xFF8000 becomes 255, 128, 0.
    return PdfDocument::RGB(int(colour >> 16 & 0xFF), int(colour >> 8 & 0xFF), int(colour & 0xFF));
}

int fontStyleOf(const charProps& record)
{
    return record.bold && record.italic ? 3 : record.bold ? 2 : record.italic ? 1 : 0;
}

void renderLine(PdfJob& run, const QString& lineText, int linePos, int lineY, int breakPos, int lineIndex)
{
    withTrail("PDFModule.renderLine", [&] {
        if (!run.pdfDoc)
            return;
        const bool placeholder = run.job.useCustomFont && lineText.contains(QChar(0));
        const int sceneNumber = sceneNumberOf(run, linePos, breakPos, lineIndex);
        const CharFormats::Entry& paragraph = paragraphFormatKeptOn(record(run, breakPos));
        const int element = paragraph.element;
        Line line{trimmedEnd(lineText), linePos, lineY};
        line.upper = run.scriptMode && (element == sceneHeading || element == character ||
                                        element == transition || element == shot);
        // Has to come before wholeLine is decided, since a band starting here forces the line to
        // be drawn whole.
        startBand(run, linePos);
        const bool bullet = lineText.startsWith(bulletVal);
        // Banded and bulleted lines are drawn whole and bold whatever their records say. Other
        // lines go whole only in a fixed-pitch face and without a style change, where one write
        // gives the same spacing.
        const bool wholeLine = run.renderPowerView || bullet ||
                               (!run.styledLineIndex.contains(lineIndex) &&
                                run.pdfDoc->GetActiveFont() >= 0 && run.pdfDoc->GetIsFixedPitch());
        const int lm = ExportModule::getLM(run.job, breakPos, run.scriptMode);
        const int rm = ExportModule::getRM(run.job, breakPos, run.scriptMode);
        const int textWidth = run.pageWidth - (lm + rm);
        line.w = widthOf(run, linePos, line.text.size(), line.upper, false);
        line.x = paragraph.alignment == centred        ? lm + (textWidth - line.w) / 2
                 : paragraph.alignment == rightAligned ? run.pageWidth - rm - line.w
                                                       : lm;
        line.justify = paragraph.alignment == justified;
        // The band is painted before the number and the text, which it would otherwise cover.
        if (run.renderPowerView) {
            run.pdfDoc->SetFillColor(run.PVColor);
            // The band reaches from 4 above the line's top, an ascent above its baseline, to 4 below it.
            run.pdfDoc->Rectangle(line.x - 5, lineY - run.textAscent - 4, textWidth + 10, run.lineheight + 8,
                                  fillAndStroke);
        }
        if (line.justify)
            justify(run, line, lineText, breakPos, lineIndex, textWidth);
        // Later lines of a parenthetical line up behind its opening bracket.
        if (run.scriptMode && lineIndex > 1 && isContinuationLine(run, lineIndex, breakPos) &&
            element == parenthetical && (paragraph.alignment == 0 || paragraph.alignment == justified))
            line.x += run.bracketWidth;
        if (sceneNumber > 0)
            drawSceneNumber(run, line, sceneNumber, lm, rm);
        if (wholeLine)
            drawWholeLine(run, line, run.renderPowerView || bullet, placeholder);
        else
            drawCharacters(run, line, placeholder);
        // Uses the untrimmed text, since a step may end on a character that was cut: a line from
        // 41 with 10 characters ends at 50. The band is switched off after drawing, so this line
        // still has it.
        if (run.stepEndIndex.contains(linePos + int(lineText.size()) - 1))
            run.renderPowerView = false;
    });
}

} // namespace PDFModule
