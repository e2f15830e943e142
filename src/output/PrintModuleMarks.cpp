/*
 * Draws the marks that tie a script's pages together: scene and speech labels at the foot of a
 * page, and the scene label, scene numbers and repeated speaker's cue at the top of the next.
 * renderPageBottom and renderPageTop look back from the page boundary through the gathered records
 * to learn which element the text is in, then place the marks by the script's element margins.
 * Scene marks depend on the script's page settings alone, speech marks on smart breaks as well.
 */
#include "output/PrintModule.h"

#include "app/CanvasFieldGlobals.h"
#include "editor/CanvasField.h"
#include "editor/CapitalsText.h"
#include "output/GatheredText.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

using NumberText::toInt32;

// Element numbers as the paragraph records carry them; the cue search and inSpeech compare against
// these values.
constexpr int character = 3;
constexpr int parenthetical = 4;
constexpr int dialogue = 5;

Graphics& page(PrintRun& run)
{
    return requireObject(run.g.get(), "PrintModule.g").graphics();
}

const charProps& recordAt(const PrintRun& run, int position)
{
    // A bad position raises a runtime exception naming the record, before the list itself is
    // indexed.
    if (position < 0 || position >= run.gathered.props.size())
        throw RuntimeException::outOfBounds(QStringLiteral("record %1").arg(position));
    return run.gathered.props.at(position);
}

int elementOfBreak(const PrintRun& run, int breakPosition)
{
    return paragraphFormatKeptOn(recordAt(run, breakPosition)).element;
}

bool isBreakOf(const PrintRun& run, int position, int element)
{
    return recordAt(run, position).isLineBreak && elementOfBreak(run, position) == element;
}

int pageOfLine(const PrintRun& run, int line)
{
    if (line < 0 || line >= run.PageAtLine.size())
        throw RuntimeException::outOfBounds(QStringLiteral("line %1").arg(line));
    return run.PageAtLine.at(line);
}

// An element margin of the script's table, in pixels at the zoom; the paragraph's own margins never count.
double elementMargin(const PrintRun& run, const char* key)
{
    // The table holds inches as text: "1.5" at a screenDPI of 96 and zoom 0.5 comes to 72 pixels.
    const QString inches = OutputHost::scriptField().elementDict.Value(QLatin1String(key)).toString();
    return NumberText::val(inches) * CanvasFieldGlobals::screenDPI * run.zoomRatio;
}

int slugLeft(const PrintRun& run)
{
    return toInt32(elementMargin(run, "SlugLM"));
}

int characterLeft(const PrintRun& run)
{
    return toInt32(elementMargin(run, "CharacterLM"));
}

int topMarkRow(const PrintRun& run)
{
    // hOffset is added as it stands and only the gap is scaled: offset 50 with a header at zoom
    // 0.5 gives 50 + 10 = 60.
    return toInt32(run.hOffset + (run.showHeader ? 20 : 40) * run.zoomRatio);
}

double bottomMarkRow(const PrintRun& run)
{
    return run.pageHeight * run.zoomRatio - (run.showFooter ? run.fOffset : 30 * run.zoomRatio);
}

// The last break at or before from whose record opens a paragraph of the element; 0 when none does.
int breakBefore(const PrintRun& run, int from, int element)
{
    // Position 0 is never tested, which leaves 0 free to mean that no such break was found.
    for (int position = from; position >= 1; --position)
        if (isBreakOf(run, position, element))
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

void drawSceneNumbersBeside(PrintRun& run, int number)
{
    Graphics& graphics = page(run);
    const double z = run.zoomRatio;
    const double P = run.pageWidth * run.widthZoomRatio;
    const QString digits = QString::number(number);
    const int y = topMarkRow(run);
    graphics.Bold = run.printSceneNumberBold;
    // The number keeps its own margin unless that comes nearer than 15 pixels to the slug line.
    // With the slug at 108 and zoom 1, a margin of 40 stays 40, while 100 is pulled back to 93.
    if (run.printSceneNumberLeft)
        graphics.DrawString(
            digits, std::min(toInt32(run.printSceneNumberLM * z), toInt32(slugLeft(run) - 15 * z)), y);
    // Mirrors the left side: the larger x wins, so the number starts at least 10 pixels beyond the
    // slug's right edge. Width 612, number margin 80 and slug margin 72 give max(532, 550) = 550.
    if (run.printSceneNumberRight) {
        const int slugRight = toInt32(elementMargin(run, "SlugRM"));
        graphics.DrawString(
            digits, std::max(toInt32(P - run.printSceneNumberRM * z), toInt32(P - slugRight + 10 * z)), y);
    }
    graphics.Bold = false;
}

void drawSceneTop(PrintRun& run, int first, int line)
{
    const FieldPageSettings& scriptPage = OutputHost::scriptField().pageSettings();
    const PagedOutput::ContinuedScene scene = run.continuedScene(run.gathered, first, line);
    QString label = scriptPage.STopLabel;
    // The count is shown from 2 upward; a count of 1 leaves the bare label even when numbering is
    // on.
    if (scriptPage.numberContinueds && scene.count >= 2)
        label += QStringLiteral(" (%1)").arg(scene.count);
    page(run).DrawString(label, slugLeft(run), topMarkRow(run));
    if (run.printSceneNumbers && scene.number > 0)
        drawSceneNumbersBeside(run, scene.number);
}

// The speaker's cue paragraph, whole, extensions included: the text after its break up to the next return.
QString cueBefore(const PrintRun& run, int from)
{
    const int cueBreak = breakBefore(run, from, character);
    if (cueBreak == 0)
        return {};
    // Records count from 1 and text from 0, so the break's record position is also the index of
    // the first character after it. A break at record 12 with the next return at index 16 gives
    // the four characters 12 to 15. Without a later return the cue runs to the end of the gathered
    // text.
    const qsizetype end = run.gathered.text.indexOf(paragraphBreak, cueBreak);
    const qsizetype stop =
        end < 0 ? std::min<qsizetype>(run.gathered.propsCount, run.gathered.text.size()) : end;
    return run.gathered.text.mid(cueBreak, stop - cueBreak);
}

void drawRepeatedCue(PrintRun& run, int first, double y)
{
    const CanvasField& script = OutputHost::scriptField();
    // If no cue is found, the trim below removes the leading space and the label is drawn alone.
    const QString cue = CapitalsText::keepingLength(cueBefore(run, first)) + QLatin1Char(' ') +
                        script.pageSettings().DTopLabel;
    page(run).DrawString(cue.trimmed(), characterLeft(run), toInt32(y - run.lineHeight * run.zoomRatio));
}

bool inSpeech(int element)
{
    return element == parenthetical || element == dialogue;
}

} // namespace

bool renderContinued(const PrintRun& run, int line)
{
    return withTrail("PrintModule.renderContinued", [&] { return run.continuesScene(run.gathered, line); });
}

void renderPageBottom(PrintRun& run, double y, int nextStart, int nextLine)
{
    withTrail("PrintModule.renderPageBottom", [&] {
        Graphics& graphics = page(run);
        // The body text may have left any style or colour set, so the marks reset it before
        // drawing, outside script mode too.
        plainBlack(graphics);
        if (!run.scriptMode)
            return;
        const CanvasField& script = OutputHost::scriptField();
        // Looks from the character before the next page's start, held at 1 for the first position,
        // to find the paragraph that reaches the page boundary. Its element decides whether a
        // speech is being split.
        const int element = elementOfBreak(run, getLastBreak(run, nextStart == 1 ? 1 : nextStart - 1));
        const FieldPageSettings& scriptPage = script.pageSettings();
        if (run.smartBreaks && scriptPage.showDBottom && inSpeech(element))
            graphics.DrawString(scriptPage.DBottomLabel, characterLeft(run), toInt32(y));
        if (scriptPage.showSBottom && renderContinued(run, nextLine)) {
            const double x = run.pageWidth * run.widthZoomRatio - elementMargin(run, "SlugRM") -
                             graphics.StringWidth(scriptPage.SBottomLabel);
            graphics.DrawString(scriptPage.SBottomLabel, toInt32(x), toInt32(bottomMarkRow(run)));
        }
    });
}

void renderPageTop(PrintRun& run, int start, int line, double y)
{
    withTrail("PrintModule.renderPageTop", [&] {
        plainBlack(page(run));
        // The first page has nothing to continue. The script test comes first, so line is checked
        // against PageAtLine only in script mode.
        if (!run.scriptMode || pageOfLine(run, line) < 2)
            return;
        const CanvasField& script = OutputHost::scriptField();
        const int lastBefore = start == 1 ? 1 : start - 1;
        if (script.pageSettings().showSTop && renderContinued(run, line))
            drawSceneTop(run, lastBefore, line);
        // The same test as at the foot of the page before, so the closing label and the repeated
        // cue go together when both settings are on.
        if (run.smartBreaks && script.pageSettings().showDTop &&
            inSpeech(elementOfBreak(run, getLastBreak(run, lastBefore))))
            drawRepeatedCue(run, lastBefore, y);
    });
}

} // namespace PrintModule
