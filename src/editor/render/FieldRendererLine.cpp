/*
 * Paints one line of the field into a picture, working from a layout that is computed first and
 * then handed to each drawing step. drawLine takes the line's text, has layoutLine measure it and
 * lineSceneNumber find its number, then paints the empty-step band, the scene numbers and the
 * characters in that order, so later parts lie on top of earlier ones. All steps share one
 * Graphics whose font, style and colour persist between calls, so a step that changes them must
 * restore them or rely on the next step setting its own. GlyphBatch holds characters back until
 * the style changes or something else must be drawn, and its last flush has to come before the
 * line is finished. sceneNumberBeside reaches the same numbering rule without measuring any text.
 */
#include "editor/render/FieldRenderer.h"

#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsSounds.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/SceneIndex.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QVarLengthArray>

namespace {

const QColor white(255, 255, 255);

struct BandColours
{
    QColor from, to, edge, outline;
};

const BandColours caretStepHighlighted{{233, 159, 105}, {235, 140, 71}, {232, 111, 23}, {89, 89, 89}};
const BandColours plainEmptyStep{{185, 185, 185}, {145, 145, 145}, {110, 110, 110}, {128, 128, 128}};

int truncated(double value)
{
    return NumberText::toInt32(value);
}

// Shifts a to z only: 'q' is 113, and 113 - 97 + 65 gives 81, 'Q'. Other characters come back
// unchanged, so this suits only the codes below 0x80 that drawCharacters sends here.
QChar asciiCapital(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 'a' + 'A') : c;
}

// The colour as the framework draws it: its alpha byte plays no part.
QRgb opaque(ColorValue colour)
{
    // A value of 0x00336699 becomes 0xFF336699. Because GlyphStyle compares the result, two
    // colours that differ only in the top byte stay in one batch.
    return 0xFF000000u | (colour & 0xFFFFFFu);
}

// Equality decides whether a batch may go on. A new member joins the comparison by itself, but it
// reaches the graphics only if GlyphBatch::apply sets it too.
struct GlyphStyle
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QRgb colour = 0;

    bool operator==(const GlyphStyle&) const = default;
};

// Shaping a line a character at a time costs more than drawing it: characters of one look go out
// together, each at the x the line's layout gave it. Whatever else is drawn over them flushes first,
// so lines and marks still land on top of the text.
class GlyphBatch
{
public:
    GlyphBatch(Graphics& g, double baseline, qsizetype characters) : mGraphics(g), mBaseline(baseline)
    {
        mText.reserve(characters);
        mXs.reserve(characters);
    }

    // The graphics takes the style on every call: what is drawn between characters may have changed it.
    void setStyle(const GlyphStyle& style)
    {
        // The pending characters belong to the old style, so they are flushed before mStyle and
        // mColour are replaced; flush applies whatever these two hold at that moment.
        if (style != mStyle) {
            flush();
            if (style.colour != mStyle.colour)
                mColour = QColor::fromRgb(style.colour);
            mStyle = style;
        }
        // Characters that drawCharacters draws straight through the graphics, such as a widened
        // space, take their look from this call too.
        apply();
    }

    // Each call that batches adds one x, though a surrogate pair adds two code units: after "a"
    // and an emoji, mText holds three units and mXs two entries.
    void add(const QString& shown, double x)
    {
        // A capital that grows ("ß" to "SS") has no x of its own for its second letter.
        if (shown.size() > 2 || (shown.size() == 2 && !shown.front().isHighSurrogate())) {
            flush();
            mGraphics.DrawString(shown, x, mBaseline);
            return;
        }
        mText.append(shown.cbegin(), shown.size());
        mXs.append(x);
    }

    void add(QChar shown, double x)
    {
        mText.append(shown);
        mXs.append(x);
    }

    void flush()
    {
        if (mXs.isEmpty())
            return;
        // A selection band may have been drawn since these characters were added, so the graphics
        // cannot be assumed to hold their style still.
        apply();
        // DrawCharacters keeps nothing of the text, so it reads the batch's own storage.
        mGraphics.DrawCharacters(QString::fromRawData(mText.cbegin(), mText.size()), mXs, mBaseline);
        // Clearing has to follow the draw, because the string passed above points into mText.
        mText.clear();
        mXs.clear();
    }

private:
    void apply()
    {
        mGraphics.Bold = mStyle.bold;
        mGraphics.Italic = mStyle.italic;
        mGraphics.Underline = mStyle.underline;
        mGraphics.ForeColor = mColour;
    }

    Graphics& mGraphics;
    double mBaseline;
    GlyphStyle mStyle;
    // Kept in step with mStyle.colour, so a QColor is built only when the colour changes and not
    // on each apply.
    QColor mColour = QColor::fromRgb(0);
    QVarLengthArray<QChar, 128> mText;
    QList<double> mXs;
};

// The red wave under a misspelt word, two pixels up and two down at a time.
void drawSquiggle(Graphics& g, int fromX, int toX, int row)
{
    g.ForeColor = QColor(255, 0, 0);
    bool upward = true;
    // Only whole two-pixel strokes are drawn: from 10 to 15 gives 10 to 12 rising and 12 to 14
    // falling, and the last pixel stays bare. A run narrower than two pixels gets no mark.
    for (int i = fromX; i + 2 <= toX; i += 2, upward = !upward) {
        if (upward)
            g.DrawLine(i, row, i + 2, row - 2);
        else
            g.DrawLine(i, row - 2, i + 2, row);
    }
}

} // namespace

// Where a line's text goes and how wide it is, from its paragraph's format.
struct FieldRenderer::LineLayout
{
    QString text;
    int start = 0;
    int line = 0;
    int paragraphBreak = 1; // B: the break that opens the line's paragraph
    // The record that carries the line's paragraph format: B's, but in an emptied first paragraph.
    int formatRecord = 1;
    // 1 centres, 2 sets flush right and 3 justifies; other values start at the left margin.
    int alignment = 0;
    int width = 0;
    int rightEdge = 0; // E
    bool capitals = false;
    double trimmedWidth = 0; // sum over the right-trimmed text; for a justified line its non-space characters
    int x0 = 0;
    double gap = 0;       // G: the widened space of a justified line, 0 when the line is not stretched
    QList<double> widths; // of each character of text, measured once for the layout and the drawing
};

// Fills just the fields that need no measuring. These are all that lineSceneNumber reads, so a
// number can be had without a full layout.
FieldRenderer::LineLayout FieldRenderer::placeLine(int start, int line) const
{
    LineLayout layout;
    layout.start = start;
    layout.line = line;
    // The search begins at the character before the line: a line starting at 20 looks from 19,
    // while one starting at 1 has nothing before it and looks from 1.
    layout.paragraphBreak = mModel.getLastBreak(start > 1 ? start - 1 : 1);
    layout.formatRecord = mModel.lineFormatRecord(start, layout.paragraphBreak);
    return layout;
}

FieldRenderer::LineLayout FieldRenderer::layoutLine(int start, int line, const QString& text)
{
    LineLayout layout = placeLine(start, line);
    layout.text = text;
    // The clamped index serves the two record lookups below; the margins and the capitals test
    // receive the record number as it was found.
    const int formatRecord = std::clamp(layout.formatRecord, 0, mModel.propsBound());
    const CharFormats::Entry& P = mModel.paragraphFormatOn(formatRecord);
    const int paragraphLine = mModel.characterFields(formatRecord).linenum;
    layout.alignment = P.alignment;
    layout.width = mField.mViewport.getWidth();
    const int L = mField.viewport().getLM(layout.formatRecord);
    const int R = mField.viewport().getRM(layout.formatRecord);
    layout.rightEdge = layout.width - R;
    const int W = layout.width - L - R;
    layout.capitals = showsCapitals(layout.formatRecord);
    layout.widths.reserve(text.size());
    // Widths are asked for with the capitals flag, so they match the letters shown. drawCharacters
    // advances by these same values, which keeps measured and drawn positions together.
    for (int i = 0; i < text.size(); ++i)
        layout.widths.append(getStringWidth(start + i, layout.capitals));
    // Trailing white space would push centred or right-aligned text to the left, so it is left out
    // of the sum. A line of nothing but white space comes to width 0.
    qsizetype trimmedLength = text.size();
    while (trimmedLength > 0 && text[trimmedLength - 1].isSpace())
        --trimmedLength;
    double nonSpaceWidth = 0;
    int spaces = 0;
    for (qsizetype i = 0; i < trimmedLength; ++i) {
        const double w = layout.widths[i];
        layout.trimmedWidth += w;
        // Only the plain space can be widened, the same test drawCharacters makes. A tab or
        // no-break space keeps its width and counts as text.
        if (text[i] == QLatin1Char(' '))
            ++spaces;
        else
            nonSpaceWidth += w;
    }
    const int hang = truncated(mModel.bracketWidth * mField.mViewport.zoomratio);
    switch (layout.alignment) {
    case 1:
        // With width 500, L 60, R 40 and text 100 wide, W is 400: centring between the margins
        // gives (400 - 100) / 2 + 60 = 210, centring on the whole width gives 200.
        layout.x0 = mModel.PrintWrap ? truncated((W - layout.trimmedWidth) / 2.0 + L)
                                     : truncated((layout.width - layout.trimmedWidth) / 2.0);
        break;
    case 2:
        layout.x0 = truncated(layout.rightEdge - layout.trimmedWidth);
        break;
    default:
        layout.x0 = L;
        break;
    }
    const bool parenthetical = mModel.ScriptFormat && P.element == 4;
    const bool continuation =
        line != paragraphLine + 1 || (paragraphLine == 1 && line == 2 && layout.paragraphBreak == 1);
    if (parenthetical && line > 1 && continuation && (layout.alignment == 0 || layout.alignment == 3))
        layout.x0 += hang;
    if (layout.alignment == 3) {
        // The line that ends a paragraph and the last line of the text keep their natural spaces.
        const bool stretched = !text.endsWith(paragraphBreak) && line < mModel.lines;
        // For W 400, 340 of non-space width and 5 spaces, the gap becomes (400 - 340) / 5 = 12.
        // Trailing spaces were not counted, so they take no share.
        const int available = W + (parenthetical && line == paragraphLine + 1 ? hang : 0);
        // A line without a space has nothing to widen: it draws like a left-aligned one.
        layout.gap = stretched && spaces > 0 ? (available - nonSpaceWidth) / spaces : 0;
        layout.trimmedWidth = stretched ? nonSpaceWidth : 0;
    }
    return layout;
}

// Returns 0 when the line carries no number; callers test for that and not for an error.
int FieldRenderer::lineSceneNumber(const LineLayout& layout) const
{
    if (!mModel.ScriptFormat || !(mModel.sceneNumberLeft || mModel.sceneNumberRight))
        return 0;
    if (mModel.paragraphFormatOn(std::clamp(layout.formatRecord, 0, mModel.propsBound())).element != 1)
        return 0;
    const int start = layout.start;
    const int paragraphBreakAt = layout.paragraphBreak;
    // A heading that wraps is numbered on its first line only: with the break at 40, the line
    // starting at 41 qualifies and one starting at 75 does not. The first line has no character
    // before it, hence its own case.
    const bool opensParagraph =
        (start == 1 && paragraphBreakAt == 1) || (start > 1 && start == paragraphBreakAt + 1);
    if (!opensParagraph)
        return 0;
    // An emptied first paragraph has a record of its own, numbered by the index like any heading; in the
    // full content a text of a bare break heads no second scene.
    const bool sharedOpening = mModel.textOpening().opensWithSharedBreak();
    if (layout.line == 2 && sharedOpening && mModel.FullContentMode && mModel.textLength() <= 1)
        return 0;
    return SceneIndex::numberOfLine(getSceneNumber(layout.formatRecord), layout.line, sharedOpening);
}

void FieldRenderer::drawLine(Picture& pic, int start, int line, int y, bool selected, bool redraw)
{
    withTrail("CanvasField.drawLine", [&] {
        // drawCharacters reads this member to decide about selection, so it must be set before the
        // characters are drawn.
        const FlagGuard highlight(highlighting, selected);
        const QString text = textOnline.value(line);
        Graphics& g = pic.graphics();
        const int A = truncated(g.TextAscent());
        // y is the baseline. With y 20, ascent 12 and line height 18, the strike line lies at 16,
        // a third of the ascent up, and the spelling mark at 23, halfway into the room left over.
        const int strikeRow = truncated(y - A / 3.0);
        const int markRow = truncated(y + (mField.Lineheight - A) / 2.0);
        const LineLayout layout = layoutLine(start, line, text);
        const int number = lineSceneNumber(layout);
        // The first part changes meaning with the second: "60:0" is a line starting at x 60, while
        // "12:3" is a justified line whose spaces are 12 wide.
        xOffset.insert(line,
                       (layout.alignment == 3 ? QString::number(layout.gap) : QString::number(layout.x0)) +
                           QLatin1Char(':') + QString::number(layout.alignment));
        const bool bandDrawn = drawEmptyStepBand(g, start, y, pic.Height() - mField.inkMargins.below);
        drawSceneNumbers(g, layout, number, y, pic.Height(), bandDrawn);
        // Copied after the scene numbers but before this call draws any characters; the text
        // itself is kept separately as a string.
        if (start == mHeadingAnimation.slugStartPos)
            keepSlugLine(pic, layout, number, mField.ascent, y);
        if (drawsCharacters(start, redraw))
            drawCharacters(g, pic, layout, y, strikeRow, markRow);
    });
}

// redraw overrides everything. Without it, a pass that only renews scene numbers leaves the text
// alone, and so does the line held by the heading animation.
bool FieldRenderer::drawsCharacters(int start, bool redraw) const
{
    return redraw || (!mField.editPass().updateSceneNumbers && start != mHeadingAnimation.slugStartPos);
}

// The result tells drawSceneNumbers whether a band lies in the picture, so that it does not wipe
// part of it with white.
bool FieldRenderer::drawEmptyStepBand(Graphics& g, int start, int y, int pictureHeight)
{
    if (!mModel.FullContentMode || !(mField.options().EmptyStepHighlight || start == mModel.SelStart) ||
        !mModel.isEmptyStep(start))
        return false;
    const int lm = mField.getLeftMargin();
    const int tw = mField.mViewport.getWidth() - lm - mField.getRightMargin();
    // The caller has already taken the margin below off the height, so the band is the lowest full
    // line above that margin: height 24 and line height 18 give top 6.
    const int top = pictureHeight - mField.Lineheight;
    // The orange band needs both the option and the caret. With the option off, a band appears
    // only at the caret and is grey.
    const BandColours& c = start == mModel.SelStart && mField.options().EmptyStepHighlight
                               ? caretStepHighlighted
                               : plainEmptyStep;
    UtilityModule::DrawGradient(g, top, mField.Lineheight - 1, c.from, c.to, c.edge, lm, tw - 2);
    g.ForeColor = c.outline;
    g.DrawRect(lm, top, tw, mField.Lineheight);
    g.ForeColor = white;
    g.Bold = true;
    g.TextFont = Methods::DisplayTextFont;
    g.TextSize = mField.mViewport.zoomratio * 10.0;
    const QString label = QStringLiteral("Step ") +
                          QString::number(mModel.characterFields(start).stepNumber) +
                          QStringLiteral(" has no script");
    const int x = truncated(tw / 2 - g.StringWidth(label) / 2 + lm);
    g.DrawString(label, x, mField.mViewport.zoomratio > 1 ? y + truncated(mField.mViewport.zoomratio) : y);
    // Font and size are no part of GlyphStyle, so without this the scene numbers and the text
    // would be drawn in the label's font. The colour needs no restoring, as later steps set their
    // own.
    g.TextFont = mModel.TextFont;
    g.TextSize = mModel.TextSize * mField.mViewport.zoomratio;
    g.Bold = mModel.Bold;
    return true;
}

void FieldRenderer::drawSceneNumbers(Graphics& g, const LineLayout& layout, int number, int y,
                                     int pictureHeight, bool bandDrawn)
{
    const int L = mField.viewport().getLM(layout.formatRecord);
    int xr = truncated(layout.width - mField.mPageSettings.sceneNumberRM * mField.mViewport.zoomratio);
    // A justified line's trimmedWidth leaves out its spaces, or is 0 when unstretched, so it
    // cannot tell where the text ends; the right edge stands in for it.
    const int afterText =
        layout.alignment == 3 ? layout.rightEdge : truncated(layout.x0 + layout.trimmedWidth);
    // Keeps ten zoomed pixels between text and number: at zoom 1, a number due at 550 beside text
    // ending at 545 moves to 555.
    if (xr < afterText + mField.mViewport.zoomratio * 10)
        xr = truncated(afterText + mField.mViewport.zoomratio * 10);
    // When only the numbers are renewed, the old digits are still in the picture and must be
    // painted over, except where a fresh band has just covered them.
    const bool clearFirst = mField.editPass().updateSceneNumbers && !bandDrawn;
    if (number < 1) {
        // Without a number, old digits are wiped only on an empty last line, and only during a
        // number update.
        if (mField.editPass().updateSceneNumbers && layout.line == mModel.lines && layout.text.isEmpty()) {
            g.ForeColor = white;
            if (mModel.sceneNumberLeft)
                g.FillRect(0, 0, layout.x0, pictureHeight);
            if (mModel.sceneNumberRight)
                g.FillRect(xr, 0, layout.width, pictureHeight);
        }
        return;
    }
    g.Bold = mField.mPageSettings.sceneNumberBold;
    g.Underline = false;
    g.Italic = false;
    const QString shown = QString::number(number);
    if (mModel.sceneNumberLeft) {
        int xl = truncated(mField.mPageSettings.sceneNumberLM * mField.mViewport.zoomratio);
        // The left number stays at least fifteen zoomed pixels before the margin: at zoom 1 with L
        // 60, a setting of 50 is pulled back to 45.
        if (L - mField.mViewport.zoomratio * 15 < xl)
            xl = truncated(L - mField.mViewport.zoomratio * 15);
        if (clearFirst) {
            g.ForeColor = white;
            g.FillRect(0, 0, layout.x0, pictureHeight);
        }
        g.ForeColor = QColor::fromRgb(mModel.TextColor);
        g.DrawString(shown, xl, y);
        // The animation gets the x actually used, after any shift away from the text.
        if (layout.start == mHeadingAnimation.slugStartPos)
            mHeadingAnimation.slugSceneLeftX = xl;
    }
    if (mModel.sceneNumberRight) {
        if (clearFirst) {
            g.ForeColor = white;
            g.FillRect(xr, 0, layout.width, pictureHeight);
        }
        g.ForeColor = QColor::fromRgb(mModel.TextColor);
        g.DrawString(shown, xr, y);
        if (layout.start == mHeadingAnimation.slugStartPos)
            mHeadingAnimation.slugSceneRightX = xr;
    }
    // An empty line sets no glyph style of its own, so completion text drawn on it would otherwise
    // take the number's bold setting.
    g.Bold = mModel.Bold;
    g.Underline = mModel.Underline;
    g.Italic = mModel.Italic;
}

void FieldRenderer::keepSlugLine(Picture& pic, const LineLayout& layout, int number, int ascentValue, int y)
{
    mHeadingAnimation.sluglineText = layout.capitals ? layout.text.toUpper() : layout.text;
    mHeadingAnimation.sluglineYPos = ascentValue;
    mHeadingAnimation.sluglineXPos = layout.x0;
    mHeadingAnimation.slugSceneNumber = (mModel.sceneNumberLeft || mModel.sceneNumberRight) && number > 0
                                            ? QString::number(number)
                                            : QString();
    mHeadingAnimation.sluglinePic = std::make_shared<Picture>(pic.Width(), std::max(mField.Lineheight, 1));
    Graphics& copy = mHeadingAnimation.sluglinePic->graphics();
    copy.TextSize = pic.graphics().TextSize;
    // The shift puts the source baseline y on row ascentValue of the copy, the row stored in
    // sluglineYPos: with y 20 and ascent 14 the picture is drawn at -6.
    copy.DrawPicture(pic, 0, ascentValue - y);
}

void FieldRenderer::drawCharacters(Graphics& g, Picture& pic, const LineLayout& layout, int y, int strikeRow,
                                   int markRow)
{
    const int count = static_cast<int>(layout.text.size());
    // For an empty line this is start - 1, so the loop does not run.
    const int last = layout.start + count - 1;
    const bool justified = layout.alignment == 3;
    const int strikePen = std::max(truncated(mModel.Zoom), 1);
    // Kept fractional so that rounding does not add up along the line; only lines, bands and marks
    // use truncated positions.
    double x = layout.x0;
    // Local to the call, so every line has its own first full stop.
    bool periodDrawn = false;
    bool runOpen = false;
    int runPosition = 0;
    int runX = 0;
    GlyphBatch glyphs(g, y, layout.text.size());
    for (int p = layout.start; p <= last; ++p) {
        const CharacterFields& K = mModel.characterFields(std::clamp(p, 0, mModel.propsBound()));
        if (mField.spelling().liveSpell && K.misSpelled && !runOpen) {
            runOpen = true;
            runPosition = p;
            runX = truncated(x);
        }
        const QChar c = mModel.charAt(p);
        const double w = layout.widths[p - layout.start];
        // The range includes both ends: a start of 10 with length 3 covers 10, 11 and 12, and
        // length 0 covers nothing.
        const bool chosen = highlighting && p >= mModel.originalselstart &&
                            p <= mModel.originalselstart + mModel.SelLength - 1;
        // Drawn before the character so the glyph lands on it. A widened space passes the gap as
        // its width, which keeps the band unbroken between words.
        if (chosen)
            drawSelectionBand(g, layout.line, truncated(x), y, pic.Height(),
                              c == QLatin1Char(' ') && justified && layout.gap > 0 ? layout.gap : w);
        glyphs.setStyle({mModel.Styled ? K.bold : mModel.Bold, mModel.Styled ? K.italic : mModel.Italic,
                         mModel.Styled ? K.underline : mModel.Underline,
                         chosen ? white.rgb() : opaque(mModel.Styled ? K.textcolor : mModel.TextColor)});
        double advance = w;
        // A space that would reach the right edge is not widened and falls to the next branch with
        // its own width.
        if (c == QLatin1Char(' ') && justified && layout.gap > 0 && x + layout.gap < layout.rightEdge) {
            glyphs.flush();
            g.DrawString(QStringLiteral(" "), x, y);
            if (K.underline || K.strikeout) {
                if (K.strikeout) {
                    g.PenHeight = strikePen;
                    g.DrawLine(truncated(x), strikeRow, truncated(x + layout.gap), strikeRow);
                }
                // Has to follow the drawing of the space, since it copies the underline from the
                // picture.
                stretchSpace(pic, truncated(x), y, truncated(w), layout.gap);
            }
            advance = layout.gap;
        } else if (c != paragraphBreak && !c.isLowSurrogate()) {
            // A space that would reach the right edge is not drawn, though x still moves on; any
            // other character is drawn even beyond that edge.
            if (c != QLatin1Char(' ') || x + w < layout.rightEdge) {
                // A display font of the user's choice may lack a clear full stop: the first one takes the
                // system font.
                const bool systemPeriod =
                    mField.options().useCustomFont && c == QLatin1Char('.') && !periodDrawn;
                if (systemPeriod) {
                    glyphs.flush();
                    g.TextFont = QStringLiteral("System");
                    g.DrawString(QString(c), x, y);
                    g.TextFont = mModel.TextFont;
                    periodDrawn = true;
                } else if (c.unicode() < 0x80) {
                    // Most characters are ASCII, whose capitals need no string built for them.
                    glyphs.add(layout.capitals ? asciiCapital(c) : c, x);
                } else {
                    // Text positions count from 1 and the string from 0, so position 7 is index 6.
                    // Both halves of a surrogate pair go out here, which is why the low half is
                    // skipped on its own turn.
                    const QString own = c.isHighSurrogate() ? mModel.Text().mid(p - 1, 2) : QString(c);
                    glyphs.add(layout.capitals ? own.toUpper() : own, x);
                }
            }
            if (mModel.Styled && K.strikeout) {
                glyphs.flush();
                g.PenHeight = strikePen;
                g.DrawLine(truncated(x), strikeRow, truncated(x + w), strikeRow);
            }
        } else if (c == paragraphBreak && CanvasFieldGlobals::autoCompleting &&
                   layout.line == mModel.currentline) {
            // The break takes no room while a completion is shown, so the completion text follows
            // directly after the last letter.
            advance = 0;
        }
        if (runOpen) {
            // A run ends before the first correctly spelled character, at that character's x, or
            // after the last character of the line if that one is still misspelled. A marked run
            // that continues on the next line starts anew there.
            if (!K.misSpelled || p == last) {
                const int end = truncated(K.misSpelled ? x + advance : x);
                if (!mField.spelling().hidesMarkAt(runPosition)) {
                    glyphs.flush();
                    drawSquiggle(g, runX, end, markRow);
                }
                runOpen = false;
            }
        }
        x += advance;
    }
    glyphs.flush();
    if (CanvasFieldGlobals::autoCompleting && CanvasFieldGlobals::ACField == &mField &&
        layout.line == mModel.currentline) {
        // Only the colour is set here; after a line with characters, the completion keeps the
        // bold, italic and underline of the last one.
        g.ForeColor = CanvasFieldGlobals::ACColor;
        g.DrawString(CanvasFieldGlobals::ACText, x, y);
        // An empty line has no last character, so record 1 decides about the strike line.
        const int lastChar = count > 0 ? last : 1;
        if (mModel.Styled && lastChar <= mModel.propsBound() && mModel.characterFields(lastChar).strikeout) {
            g.PenHeight = strikePen;
            g.DrawLine(truncated(x), strikeRow, truncated(x + g.StringWidth(CanvasFieldGlobals::ACText)),
                       strikeRow);
        }
    }
}

// The framework's underline stops at the space's own width; stretching the drawn space over the gap
// carries the underline across.
void FieldRenderer::stretchSpace(Picture& pic, int x, int y, int w, double gap)
{
    if (w < 1)
        return;
    // The piece goes through a picture of its own because source and target overlap. It begins at
    // the baseline, so it holds the underline but not the strike line above, which the caller
    // draws over the full gap itself.
    Picture copy(w, std::max(mField.Lineheight, 1));
    copy.graphics().DrawPicture(pic, 0, 0, w, mField.Lineheight, x, y, w, mField.Lineheight);
    // The added pixel covers the fraction that truncation drops: a gap of 12.6 is filled with 13
    // pixels, leaving no break before the next word.
    pic.graphics().DrawPicture(copy, x, y, truncated(gap + 1), copy.Height(), 0, 0, w, copy.Height());
}

int FieldRenderer::getSceneNumber(int position) const
{
    return SceneIndex::numberOf(mModel.sceneNumbers, position);
}

// Applies the same rule as drawLine, so the answer agrees with the number painted beside the line.
int FieldRenderer::sceneNumberBeside(int line) const
{
    return lineSceneNumber(placeLine(mModel.nLines.value(line), line));
}
