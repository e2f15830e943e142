/*
 * Draws one laid-out line on the run's current page. renderLine collects margins, width and start
 * position in a Line, draws the scene numbers and then picks a painter: drawPlain puts the text
 * out in one call, drawStyled goes through it character by character with the records in
 * gathered.props. The power view band is state of the run, not of the line: it is switched on by
 * the line where a step starts and off after the line holding a step's end, so lines have to
 * arrive in text order.
 */
#include "output/PrintModule.h"

#include "editor/SceneIndex.h"
#include "output/GatheredText.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

#include <QGuiApplication>
#include <QPalette>

namespace PrintModule {

namespace {

using NumberText::toInt32;

constexpr char16_t space = 32;
constexpr char16_t tab = 9;
constexpr char16_t nul = 0;
constexpr int justified = 3;
constexpr int parenthetical = 4;
// Unzoomed pixels: the band reaches 5 left of the text, 2 above the line and 7 below the baseline; a
// scene number keeps 15 left of the margin and 10 right of the text; a tab stands 200 from the page edge.
constexpr double bandLeft = 5;
constexpr double bandAbove = 2;
constexpr double bandBelow = 7;
constexpr double numberGapLeft = 15;
constexpr double numberGapRight = 10;
constexpr double tabStop = 200;
const QColor bandOutline(100, 100, 100);
const QChar bullet(0x2022);

Graphics& page(PrintRun& run)
{
    return requireObject(run.g.get(), "PrintModule.g").graphics();
}

QColor colourOf(ColorValue value)
{
    return QColor::fromRgb(static_cast<QRgb>(value));
}

// Trailing white space is left out so that it cannot shift centred or right-aligned text: "ab"
// followed by two blanks gives 2.
int trimmedLength(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return static_cast<int>(n);
}

// The page loop tests the same elements before it turns text into capitals; if the two lists
// differed, widths could be measured for other letters than those drawn.
bool showsCapitals(int element)
{
    return element == 1 || element == 3 || element == 6 || element == 7;
}

// One laid-out line and everything its drawing decides before the first character.
struct Line
{
    // The run, text, carrier and format are held by reference, so a Line must not outlive the
    // renderLine call that builds it.
    PrintRun& run;
    const QString& text;
    // Position of the line's first character in the whole text, counted from 1; the character at
    // index k has position start + k.
    int start;
    // The baseline, not the top of the line.
    double y;
    const charProps& carrier;
    // The paragraph format the carrier keeps for the line.
    const CharFormats::Entry& format;
    int carrierPos;
    int number;
    // P is the page width at the width zoom, L and R the margins; the text area ends at P - R.
    double P = 0;
    double L = 0;
    double R = 0;
    bool capitals = false;
    bool dotMarker = false;
    bool bulleted = false;
    bool plain = false;
    bool justifiedMode = false;
    double gap = 0;
    double width = 0;
    double x = 0;
    // Length without trailing white space. Widths and inner spaces are counted up to here, while
    // the painters go through the whole text.
    int n = 0;

    // A fixed-pitch face advances by its own pitch in every style, as a line drawn whole does, so a line
    // holding a style change stands as wide as one without; the layout's whole-point widths would draw
    // it narrower.
    double widthAt(int position) const
    {
        const QChar c = text.at(position - start);
        Graphics& graphics = page(run);
        if (c.unicode() != nul && c.unicode() != tab && !c.isSurrogate() && graphics.FixedPitch())
            return graphics.StringWidth(QString(c));
        return getStringWidth(run, position, false, false, capitals);
    }
    double inkWidth(bool skipSpaces) const
    {
        double total = 0;
        for (int k = 0; k < n; ++k)
            if (!skipSpaces || text.at(k).unicode() != space)
                total += widthAt(start + k);
        return total;
    }
};

void startPowerView(PrintRun& run, int start)
{
    // A step is found only when its position is the first character of a line.
    if (!run.showPVBlock || !run.gathered.stepColorDict.contains(start))
        return;
    const QColor colour = run.gathered.stepColorDict.value(start);
    // A white step changes nothing, so a band already running goes on in its own color.
    if (colour != QColor(255, 255, 255)) {
        run.renderPowerView = true;
        run.PVColor = colour;
    }
}

double startX(const Line& line)
{
    switch (line.format.alignment) {
    case 1:
        // Centred between the margins, not on the page: with P 600, L 100, R 50 and width 200 the
        // line starts at 100 + 250 / 2 = 225.
        return line.L + (line.P - line.L - line.R - line.width) / 2;
    case 2:
        return line.P - line.R - line.width;
    default:
        return line.L;
    }
}

// The advance of each space of a justified line: the room left by the ink shared among the inner
// spaces; a paragraph's last line, the job's last line and a line without inner space keep plain spaces.
double justifiedGap(const Line& line)
{
    const bool lastOfParagraph = line.text.endsWith(paragraphBreak);
    const int innerSpaces = static_cast<int>(line.text.left(line.n).count(QChar(space)));
    // The test for no inner spaces also keeps the division below from dividing by zero.
    if (lastOfParagraph || line.number >= line.run.lines || innerSpaces == 0)
        return line.run.spaceWidth;
    double target = line.P - (line.L + line.R);
    // A first line starts at L and gets one bracket width more room, while renderLine moves
    // continuation lines right by that width, so stretched lines of both sorts end at the same x.
    if (line.run.scriptMode && line.format.element == parenthetical &&
        line.number == line.carrier.linenum + 1)
        target += line.run.bracketWidth;
    // With a target of 400, ink of 340 and 6 inner spaces, each space advances by 10.
    return (target - line.inkWidth(true)) / innerSpaces;
}

bool isContinuationLine(const Line& line)
{
    if (line.number == 2 && line.carrierPos == 1 && line.carrier.linenum == 1)
        return true;
    return line.number != line.carrier.linenum + 1;
}

int sceneNumberOf(const Line& line)
{
    // Only the first line of a paragraph is numbered: carrier 40 fits a line starting at 41, but
    // not the next one starting at 75 with the same carrier. A result of 0 means no number.
    const bool firstLine = line.start == 1 ? line.carrierPos <= 1 : line.carrierPos == line.start - 1;
    if (!line.run.scriptMode || !line.run.printSceneNumbers || line.format.element != 1 || !firstLine)
        return 0;
    return SceneIndex::numberOfLine(getSceneNumber(line.run, line.carrierPos), line.number,
                                    line.run.gathered.opensWithSharedBreak());
}

void drawSceneNumbers(const Line& line)
{
    const int number = sceneNumberOf(line);
    if (number <= 0)
        return;
    const double z = line.run.zoomRatio;
    Graphics& graphics = page(line.run);
    const QString digits = QString::number(number);
    const QColor textColour = QGuiApplication::palette().color(QPalette::Text);
    graphics.Bold = line.run.printSceneNumberBold;
    if (line.run.printSceneNumberLeft) {
        int xL = toInt32(line.run.printSceneNumberLM * z);
        // The wanted place gives way to the text: at zoom 1 with a number margin of 72 and L at
        // 80, the number moves to 80 - 15 = 65.
        if (line.L - numberGapLeft * z < xL)
            xL = toInt32(line.L - numberGapLeft * z);
        graphics.ForeColor = textColour;
        graphics.DrawString(digits, xL, toInt32(line.y));
    }
    if (line.run.printSceneNumberRight) {
        int xR = toInt32(line.P - line.run.printSceneNumberRM * z);
        // The width of a justified line is measured with unstretched spaces, so its right end is
        // taken from the margin instead.
        const double clearOf = line.justifiedMode ? line.P - line.R : line.x + line.width;
        if (xR < clearOf + numberGapRight * z)
            xR = toInt32(clearOf + numberGapRight * z);
        graphics.ForeColor = textColour;
        graphics.DrawString(digits, xR, toInt32(line.y));
    }
}

void drawBand(const Line& line)
{
    const double z = line.run.zoomRatio;
    Graphics& graphics = page(line.run);
    const int left = toInt32(line.x - bandLeft * z);
    // At zoom 1 with baseline 100 and line height 14, the band starts at 84 and is 23 high, so it
    // ends at 107.
    const int top = toInt32(line.y - line.run.lineHeight * z - bandAbove * z);
    // The left overhang is added to the width as well, so for text starting at L the band ends
    // exactly at P - R.
    const int width = toInt32(line.P - (line.L + line.R) + bandLeft * z);
    const int height = toInt32(line.run.lineHeight * z + (bandAbove + bandBelow) * z);
    graphics.ForeColor = line.run.PVColor;
    graphics.FillRect(left, top, width, height);
    graphics.ForeColor = bandOutline;
    graphics.PenWidth = 1;
    graphics.PenHeight = 1;
    graphics.DrawRect(left, top, width, height);
    graphics.ForeColor = Qt::black;
}

void drawPlain(const Line& line)
{
    Graphics& graphics = page(line.run);
    graphics.Bold = line.run.renderPowerView || line.bulleted;
    // The band is a filled rectangle and would cover the text if it were drawn later.
    if (line.run.renderPowerView)
        drawBand(line);
    graphics.ForeColor = Qt::black;
    graphics.Italic = false;
    graphics.Underline = false;
    QString shown = line.text;
    if (line.dotMarker)
        shown.replace(QChar(nul), QChar(space));
    graphics.DrawString(shown, toInt32(line.x), toInt32(line.y));
}

// The underline of a widened space drawn unbroken: the space again at every whole pixel of its advance.
void drawWidenedSpace(Graphics& graphics, const QString& character, double x, double advance, double y)
{
    for (double xx = x; xx < x + advance; xx += 1)
        graphics.DrawString(character, toInt32(xx), toInt32(y));
}

void drawStyled(Line& line)
{
    Graphics& graphics = page(line.run);
    bool dotMarker = line.dotMarker;
    double x = line.x;
    const int length = static_cast<int>(line.text.size());
    for (int k = 0; k < length; ++k) {
        const int p = line.start + k;
        const QChar c = line.text.at(k);
        // The low half of a pair was drawn with its high half; its record measures nothing.
        if (c.isLowSurrogate() && k > 0 && line.text.at(k - 1).isHighSurrogate()) {
            x += line.widthAt(p);
            continue;
        }
        // Both halves of a pair go out as one string, since neither half is a character by itself.
        const bool pair = c.isHighSurrogate() && k + 1 < length && line.text.at(k + 1).isLowSurrogate();
        const QString character = pair ? line.text.mid(k, 2) : QString(c);
        const double advance = line.justifiedMode && c.unicode() == space ? line.gap : line.widthAt(p);
        bool drawn = false;
        // A character past the last record is still drawn, with whatever color and style the page
        // has at that point.
        if (p <= line.run.gathered.propsCount) {
            const charProps& record = line.run.gathered.props.at(p);
            // The stop is a fixed place on the page, wherever x was before; the tab's own advance
            // is still added at the end of the loop.
            if (c.unicode() == tab)
                x = tabStop * line.run.zoomRatio;
            graphics.ForeColor = colourOf(record.textcolor);
            graphics.Bold = record.bold;
            graphics.Italic = record.italic;
            graphics.Underline = record.underline;
            // Drawn once, a space is underlined over its natural width only, which would leave a
            // hole in a wider gap. Spaces that reach the right margin are not filled this way.
            if (line.justifiedMode && c.unicode() == space && line.gap > 0 &&
                x + line.gap < line.P - line.R && record.underline) {
                drawWidenedSpace(graphics, character, x, advance, line.y);
                drawn = true;
            }
            if (record.strikeout) {
                graphics.PenHeight = 1;
                // A third of the ascent above the baseline: ascent 12 and baseline 100 give 96.
                // The stroke spans the full advance, so it also crosses widened spaces.
                const int strikeY = toInt32(line.y - line.run.ascent / 3.0);
                graphics.DrawLine(toInt32(x), strikeY, toInt32(x + advance), strikeY);
            }
        }
        if (!drawn) {
            // Only the first null character of the line becomes a dot. The print font is put back
            // at once because the following characters are measured and drawn with it.
            if (dotMarker && c.unicode() == nul) {
                graphics.TextFont = QStringLiteral("System");
                graphics.DrawString(QStringLiteral("."), toInt32(x), toInt32(line.y));
                graphics.TextFont = line.run.printFont;
                dotMarker = false;
            } else {
                graphics.DrawString(character, toInt32(x), toInt32(line.y));
            }
        }
        x += advance;
    }
}

} // namespace

void renderLine(PrintRun& run, const QString& text, int lineStart, double y, int carrier, int lineNumber)
{
    withTrail("PrintModule.renderLine", [&] {
        if (carrier < 0 || carrier >= run.gathered.props.size())
            throw RuntimeException::outOfBounds(QStringLiteral("carrier %1").arg(carrier));
        const charProps& carrierRecord = run.gathered.props.at(carrier);
        const CharFormats::Entry& format = paragraphFormatKeptOn(carrierRecord);
        Line line{run, text, lineStart, y, carrierRecord, format, carrier, lineNumber};
        line.P = run.pageWidth * run.widthZoomRatio;
        line.L = getLM(run, carrier, run.scriptMode);
        line.R = getRM(run, carrier, run.scriptMode);
        line.capitals = run.scriptMode && showsCapitals(line.format.element);
        line.dotMarker = run.useCustomFont && text.contains(QChar(nul));
        line.bulleted = text.startsWith(bullet);
        // The capitals flag and n have to be set before any width is taken, and the width before
        // startX, which aligns by it.
        line.n = trimmedLength(text);
        // Has to run before plain is decided, because within a power view step a line that is not
        // justified is drawn plain even if it holds style changes.
        startPowerView(run, lineStart);
        const bool isJustified = line.format.alignment == justified;
        line.plain = !isJustified &&
                     (!run.styledLineIndex.contains(lineNumber) || run.renderPowerView || line.bulleted);
        // Measured the way it will be drawn: in one piece for drawPlain, as a sum of single
        // advances for drawStyled.
        line.width = line.plain ? page(run).StringWidth(text.left(line.n)) : line.inkWidth(false);
        line.x = startX(line);
        line.justifiedMode = isJustified;
        line.gap = isJustified ? justifiedGap(line) : run.spaceWidth;
        if (run.scriptMode && lineNumber > 1 && isContinuationLine(line) &&
            line.format.element == parenthetical && (line.format.alignment == 0 || isJustified))
            line.x += run.bracketWidth;
        // Comes after the last change to x, since the right-hand number keeps clear of x + width.
        drawSceneNumbers(line);
        if (line.plain)
            drawPlain(line);
        else
            drawStyled(line);
        // The last position of the line: a start of 41 and 30 characters give 70. Cleared only
        // after drawing, so the line on which the step ends still gets its band.
        if (run.stepEndIndex.contains(lineStart + static_cast<int>(text.size()) - 1))
            run.renderPowerView = false;
    });
}

} // namespace PrintModule
