#include "output/PrintModule.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

using NumberText::toInt32;

constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int parenthetical = 4;
constexpr int dialogue = 5;

Graphics& page(PrintRun& run)
{
    return requireObject(run.g.get(), "PrintModule.g").graphics();
}

const charProps& recordAt(int position)
{
    if (position < 0 || position >= printProps.size())
        throw RuntimeException::outOfBounds(QStringLiteral("record %1").arg(position));
    return printProps.at(position);
}

bool isBreakOf(int position, int element)
{
    const charProps& record = recordAt(position);
    return record.isLineBreak && record.element() == element;
}

int pageOfLine(int line)
{
    if (line < 0 || line >= PageAtLine.size())
        throw RuntimeException::outOfBounds(QStringLiteral("line %1").arg(line));
    return PageAtLine.at(line);
}

// An element margin of the script's table, in pixels at the zoom; the paragraph's own margins never count.
double elementMargin(const char* key)
{
    const QString inches = OutputHost::scriptField().elementDict.Value(QLatin1String(key)).toString();
    return NumberText::val(inches) * CanvasFieldGlobals::screenDPI * zoomRatio;
}

int slugLeft()
{
    return toInt32(elementMargin("SlugLM"));
}

int characterLeft()
{
    return toInt32(elementMargin("CharacterLM"));
}

int topMarkRow()
{
    return toInt32(hOffset + (showHeader ? 20 : 40) * zoomRatio);
}

double bottomMarkRow(const PrintRun& run)
{
    return run.pageHeight * zoomRatio - (showFooter ? fOffset : 30 * zoomRatio);
}

// The last break at or before from whose record opens a paragraph of the element; 0 when none does.
int breakBefore(int from, int element)
{
    for (int position = from; position >= 1; --position)
        if (isBreakOf(position, element))
            return position;
    return 0;
}

void plainBlack(Graphics& graphics)
{
    graphics.Bold = false;
    graphics.Italic = false;
    graphics.Underline = false;
    graphics.ForeColor = Qt::black;
}

void drawSceneNumbersBeside(PrintRun& run, int line, int sceneBreak)
{
    const bool opensWithReturn = printText.startsWith(paragraphBreak);
    const int number = line == 2 && opensWithReturn ? 2 : getSceneNumber(sceneBreak);
    if (number <= 0)
        return;
    Graphics& graphics = page(run);
    const double z = zoomRatio;
    const double P = run.pageWidth * widthZoomRatio;
    const QString digits = QString::number(number);
    const int y = topMarkRow();
    graphics.Bold = printSceneNumberBold;
    if (printSceneNumberLeft)
        graphics.DrawString(digits, std::min(toInt32(printSceneNumberLM * z), toInt32(slugLeft() - 15 * z)),
                            y);
    if (printSceneNumberRight) {
        const int slugRight = toInt32(elementMargin("SlugRM"));
        graphics.DrawString(
            digits, std::max(toInt32(P - printSceneNumberRM * z), toInt32(P - slugRight + 10 * z)), y);
    }
    graphics.Bold = false;
}

void drawSceneTop(PrintRun& run, int first, int line)
{
    const CanvasField& script = OutputHost::scriptField();
    const bool findHeading = script.numberContinueds || printSceneNumbers;
    const int sceneBreak = findHeading ? breakBefore(first, sceneHeading) : 0;
    QString label = script.STopLabel;
    if (script.numberContinueds) {
        const int since = sceneBreak > 0 ? pageOfLine(recordAt(sceneBreak).linenum) : 0;
        const int k = pageOfLine(line) - since;
        if (k >= 2)
            label += QStringLiteral(" (%1)").arg(k);
    }
    page(run).DrawString(label, slugLeft(), topMarkRow());
    if (sceneBreak > 0 && printSceneNumbers)
        drawSceneNumbersBeside(run, line, sceneBreak);
}

// The speaker's cue paragraph, whole, extensions included: the text after its break up to the next return.
QString cueBefore(int from)
{
    const int cueBreak = breakBefore(from, character);
    if (cueBreak == 0)
        return {};
    const qsizetype end = printText.indexOf(paragraphBreak, cueBreak);
    const qsizetype stop = end < 0 ? std::min<qsizetype>(propsCount, printText.size()) : end;
    return printText.mid(cueBreak, stop - cueBreak);
}

void drawRepeatedCue(PrintRun& run, int first, double y)
{
    const CanvasField& script = OutputHost::scriptField();
    const QString cue =
        CanvasField::capitalsKeepingLength(cueBefore(first)) + QLatin1Char(' ') + script.DTopLabel;
    page(run).DrawString(cue.trimmed(), characterLeft(), toInt32(y - run.lineHeight * zoomRatio));
}

bool inSpeech(int element)
{
    return element == parenthetical || element == dialogue;
}

} // namespace

bool renderContinued(int line)
{
    return withTrail("PrintModule.renderContinued", [&] {
        if (line < 0 || line >= nLines.size())
            throw RuntimeException::outOfBounds(QStringLiteral("line %1").arg(line));
        const int start = nLines.at(line);
        if (pageOfLine(line) < 2)
            return false;
        if (start - 1 >= 2 && isBreakOf(start - 1, sceneHeading))
            return false;
        return !(start <= propsCount && isBreakOf(start, sceneHeading));
    });
}

void renderPageBottom(PrintRun& run, double y, int nextStart, int nextLine)
{
    withTrail("PrintModule.renderPageBottom", [&] {
        Graphics& graphics = page(run);
        plainBlack(graphics);
        if (!scriptMode)
            return;
        const CanvasField& script = OutputHost::scriptField();
        const int element = recordAt(getLastBreak(nextStart == 1 ? 1 : nextStart - 1)).element();
        if (smartBreaks && script.showDBottom && inSpeech(element))
            graphics.DrawString(script.DBottomLabel, characterLeft(), toInt32(y));
        if (script.showSBottom && renderContinued(nextLine)) {
            const double x = run.pageWidth * widthZoomRatio - elementMargin("SlugRM") -
                             graphics.StringWidth(script.SBottomLabel);
            graphics.DrawString(script.SBottomLabel, toInt32(x), toInt32(bottomMarkRow(run)));
        }
    });
}

void renderPageTop(PrintRun& run, int start, int line, double y)
{
    withTrail("PrintModule.renderPageTop", [&] {
        plainBlack(page(run));
        if (!scriptMode || pageOfLine(line) < 2)
            return;
        const CanvasField& script = OutputHost::scriptField();
        const int lastBefore = start == 1 ? 1 : start - 1;
        if (script.showSTop && renderContinued(line))
            drawSceneTop(run, lastBefore, line);
        if (smartBreaks && script.showDTop && inSpeech(recordAt(getLastBreak(lastBefore)).element()))
            drawRepeatedCue(run, lastBefore, y);
    });
}

} // namespace PrintModule
