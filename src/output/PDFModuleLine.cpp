#include "output/ExportModule.h"
#include "output/PDFModule.h"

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

const charProps& record(int position)
{
    return ExportModule::gathered.props.at(position);
}

void selectFont(const QString& name, int style)
{
    pdfDoc->SetFont(name, style, fontSize, true, fontCode);
}

// The paragraph's first line: the one right after its break record.
bool firstLineOfParagraph(int linePos, int breakPos)
{
    return (linePos == 1 && breakPos == 1) || (linePos > 1 && breakPos == linePos - 1);
}

int sceneNumberOf(int linePos, int breakPos, int lineIndex)
{
    if (!scriptMode || !ExportModule::exportSceneNumbers || record(breakPos).element() != sceneHeading ||
        !firstLineOfParagraph(linePos, breakPos))
        return 0;
    if (lineIndex == 2 && data.startsWith(QChar(13)))
        return 2;
    return getSceneNumber(breakPos);
}

bool isContinuationLine(int lineIndex, int breakPos)
{
    const int first = record(breakPos).linenum + 1;
    return lineIndex != first || (breakPos == 1 && record(1).linenum == 1 && lineIndex == 2);
}

double widthOf(int linePos, qsizetype n, bool upper, bool skipSpaces)
{
    double width = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int p = linePos + int(i);
        if (!(skipSpaces && p <= data.size() && data.at(p - 1) == QLatin1Char(' ')))
            width += getStringWidth(p, false, false, upper);
    }
    return width;
}

QString trimmedEnd(const QString& text)
{
    qsizetype end = text.size();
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
    double w = 0;
    double gap = 0;
    bool justify = false;
    bool upper = false;
};

void drawSceneNumber(const Line& line, int sceneNumber, int lm, int rm)
{
    selectFont(fontName, ExportModule::exportSceneNumberBold ? 2 : 0);
    pdfDoc->ChangeFontStyle(0);
    pdfDoc->SetFillColor(0);
    const QString number = QString::number(sceneNumber);
    if (ExportModule::exportSceneNumberLeft)
        pdfDoc->WriteText(std::min<double>(int(ExportModule::exportSceneNumberLM), lm - 15), line.lineY,
                          number);
    if (!ExportModule::exportSceneNumberRight)
        return;
    double right = int(pageWidth - ExportModule::exportSceneNumberRM);
    if (line.justify)
        right = std::max<double>(right, pageWidth - rm + 10);
    else if (right < line.x + line.w + 10)
        right = int(line.x + line.w + 10);
    pdfDoc->WriteText(right, line.lineY, number);
}

void drawWholeLine(Line line, bool bold, bool placeholder)
{
    selectFont(fontName, bold ? 2 : 0);
    pdfDoc->ChangeFontStyle(0);
    pdfDoc->SetWordSpacing(line.justify ? line.gap - spaceWidth : 0);
    pdfDoc->SetFillColor(0);
    if (placeholder)
        line.text.replace(QChar(0), QLatin1Char(' '));
    pdfDoc->WriteText(line.x, line.lineY, line.text);
}

void drawCharacters(Line line, bool placeholder)
{
    pdfDoc->SetWordSpacing(0);
    for (qsizetype k = 0; k < line.text.size(); ++k) {
        const int p = line.linePos + int(k);
        const QChar c = line.text.at(k);
        const bool stretched = line.justify && c == QLatin1Char(' ');
        if (p <= propsCount) {
            if (c == QChar(9))
                line.x = tabStop;
            const charProps& r = record(p);
            pdfDoc->SetFillColor(documentColour(r.textcolor));
            selectFont(fontName, fontStyleOf(r));
            pdfDoc->ChangeFontStyle(8 * r.strikeout + 4 * r.underline);
        }
        if (stretched)
            pdfDoc->SetTextScaling(line.gap / spaceWidth * 100);
        if (placeholder && c == QChar(0)) {
            // The step number's period, which the editor's own font may lack.
            selectFont(QStringLiteral("Helvetica"), 0);
            pdfDoc->WriteText(line.x, line.lineY, QStringLiteral("."));
            selectFont(fontName, 0);
            placeholder = false;
        } else {
            pdfDoc->WriteText(line.x, line.lineY, QString(c));
        }
        if (stretched) {
            line.x += line.gap;
            pdfDoc->SetTextScaling(100);
        } else {
            line.x += getStringWidth(p, false, false, line.upper);
        }
    }
}

void startBand(int linePos)
{
    const auto found = ExportModule::gathered.stepColorDict.constFind(linePos);
    if (!showPVBlock || found == ExportModule::gathered.stepColorDict.constEnd() ||
        *found == QColor(255, 255, 255))
        return;
    renderPowerView = true;
    PVColor = PdfDocument::RGB(found->red(), found->green(), found->blue());
}

// The gap one space takes in a justified line, and the width of the rest; a paragraph's last line and the
// text's last line keep ordinary spaces.
void justify(Line& line, const QString& lineText, int breakPos, int lineIndex, int textWidth)
{
    line.w = 0;
    line.gap = spaceWidth;
    if (lineText.endsWith(QChar(13)) || lineIndex >= lines)
        return;
    const charProps& paragraph = record(breakPos);
    const qsizetype gaps = line.text.split(QLatin1Char(' ')).size() - 1;
    const bool bracketed =
        scriptMode && paragraph.element() == parenthetical && lineIndex == paragraph.linenum + 1;
    const double target = textWidth + (bracketed ? bracketWidth : 0);
    line.w = widthOf(line.linePos, line.text.size(), line.upper, true);
    // A line without a space has nothing to stretch.
    line.gap = gaps > 0 ? (target - line.w) / double(gaps) : spaceWidth;
}

} // namespace

int documentColour(ColorValue colour)
{
    return PdfDocument::RGB(int(colour >> 16 & 0xFF), int(colour >> 8 & 0xFF), int(colour & 0xFF));
}

int fontStyleOf(const charProps& record)
{
    return record.bold && record.italic ? 3 : record.bold ? 2 : record.italic ? 1 : 0;
}

void renderLine(const QString& lineText, int linePos, int lineY, int breakPos, int lineIndex)
{
    withTrail("PDFModule.renderLine", [&] {
        if (!pdfDoc)
            return;
        const bool placeholder = ExportModule::useCustomFont && lineText.contains(QChar(0));
        const int sceneNumber = sceneNumberOf(linePos, breakPos, lineIndex);
        const charProps& paragraph = record(breakPos);
        const int element = paragraph.element();
        Line line{trimmedEnd(lineText), linePos, lineY};
        line.upper = scriptMode && (element == sceneHeading || element == character ||
                                    element == transition || element == shot);
        startBand(linePos);
        const bool bullet = lineText.startsWith(bulletVal);
        const bool wholeLine =
            renderPowerView || bullet ||
            (!styledLines.contains(lineIndex) && pdfDoc->GetActiveFont() >= 0 && pdfDoc->GetIsFixedPitch());
        const int lm = ExportModule::getLM(breakPos, scriptMode);
        const int rm = ExportModule::getRM(breakPos, scriptMode);
        const int textWidth = pageWidth - (lm + rm);
        line.w = widthOf(linePos, line.text.size(), line.upper, false);
        line.x = paragraph.alignment() == centred        ? lm + (textWidth - line.w) / 2
                 : paragraph.alignment() == rightAligned ? pageWidth - rm - line.w
                                                         : lm;
        line.justify = paragraph.alignment() == justified;
        if (renderPowerView) {
            pdfDoc->SetFillColor(PVColor);
            // The band reaches from 4 above the line's top, an ascent above its baseline, to 4 below it.
            pdfDoc->Rectangle(line.x - 5, lineY - textAscent - 4, textWidth + 10, lineheight + 8,
                              fillAndStroke);
        }
        if (line.justify)
            justify(line, lineText, breakPos, lineIndex, textWidth);
        if (scriptMode && lineIndex > 1 && isContinuationLine(lineIndex, breakPos) &&
            element == parenthetical && (paragraph.alignment() == 0 || paragraph.alignment() == justified))
            line.x += bracketWidth;
        if (sceneNumber > 0)
            drawSceneNumber(line, sceneNumber, lm, rm);
        if (wholeLine)
            drawWholeLine(line, renderPowerView || bullet, placeholder);
        else
            drawCharacters(line, placeholder);
        if (ExportModule::gathered.stepEndPos.contains(linePos + int(lineText.size()) - 1))
            renderPowerView = false;
    });
}

} // namespace PDFModule
