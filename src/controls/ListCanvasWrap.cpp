/*
 * Turns the text of a row into wrapped lines. wrapText leads: in the script view it first has
 * setProps read the style into scriptProps and parseScript build scriptText from them, then it
 * breaks the view's text by the widths charWidth gives. Those widths are cached for one font and
 * size, so a change of view, font or size must go through createFontArrays.
 */
#include "controls/ListCanvas.h"

#include "app/MethodsSounds.h"
#include "app/UnicodeStuff.h"
#include "app/UtilityModule.h"
#include "controls/ScriptStyleHost.h"
#include "controls/TextWrap.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

constexpr int widthTableSize = 257;

// The elements of a script's paragraphs, as its style string codes them.
enum ScriptElement
{
    SceneHeading = 1,
    Character = 3,
    Parenthetical = 4,
    Dialogue = 5,
    Transition = 6,
    Shot = 7,
};

bool showsCapitals(int element)
{
    return element == SceneHeading || element == Character || element == Transition || element == Shot;
}

// A run in capitals by the program's case tables, a character at a time: a capital longer than its
// character (the sharp s) leaves the character as it is.
QString upperRun(const QString& run)
{
    const QString whole = UnicodeStuff::Upper(run);
    // An equal length means no character grew. Otherwise the loop decides for each character: if
    // "straße" came back as the seven letters "STRASSE", the result would be "STRAßE".
    if (whole.size() == run.size())
        return whole;
    QString result;
    result.reserve(run.size());
    for (const QChar c : run) {
        const QString upper = UnicodeStuff::Upper(QString(c));
        result += upper.size() == 1 ? upper : QString(c);
    }
    return result;
}

} // namespace

// The first font serves whatever the view is; viewIndex only has to be one that viewFonts covers,
// else the display font is used.
QString ListCanvas::parentFont() const
{
    return !viewFonts.isEmpty() && viewIndex >= 0 && viewIndex < viewFonts.size() ? viewFonts.front()
                                                                                  : Methods::DisplayTextFont;
}

QString ListCanvas::lineFont() const
{
    return viewIndex >= 0 && viewIndex < viewFonts.size() ? viewFonts[viewIndex] : Methods::DisplayTextFont;
}

void ListCanvas::createFontArrays()
{
    withTrail("ListCanvas.createFontArrays", [&] {
        mMeasure = std::make_unique<Picture>(1, 1);
        Graphics& g = mMeasure->graphics();
        g.TextFont = lineFont();
        g.TextSize = TextSize;
        g.Bold = false;
        // Entry 0 is a filler of width 0, so that a character's code is its position in the table,
        // up to 256.
        regWidths.assign(1, 0.0);
        for (char32_t code = 1; code < widthTableSize; ++code)
            regWidths.push_back(g.StringWidth(QString::fromUcs4(&code, 1)));
        // These widths belong to the former font or size and are measured again on demand.
        otherWidths.clear();
    });
}

double ListCanvas::charWidth(char32_t code)
{
    if (code < regWidths.size())
        return regWidths[code];
    if (const auto known = otherWidths.constFind(code); known != otherWidths.cend())
        return *known;
    // Before any font was set the table is empty, so even a plain letter gets here. The call
    // clears otherWidths, so it has to come before the insert below.
    if (!mMeasure)
        createFontArrays();
    const double width = mMeasure->graphics().StringWidth(QString::fromUcs4(&code, 1));
    otherWidths.insert(code, width);
    return width;
}

void ListCanvas::setFonts(const QString& outlineFont, const QString& scriptFont, const QString& notesFont,
                          bool refresh)
{
    withTrail("ListCanvas.setFonts", [&] {
        viewFonts = {outlineFont, scriptFont, notesFont};
        createFontArrays();
        setView(viewIndex, refresh);
    });
}

void ListCanvas::setTextSize(int size, bool refresh)
{
    withTrail("ListCanvas.setTextSize", [&] {
        TextSize = size;
        createFontArrays();
        if (refresh)
            setView(viewIndex, true);
    });
}

int ListCanvas::wrapText(rowProps& row)
{
    return withTrail("ListCanvas.wrapText", [&] {
        // Parsing happens once per row, because the style in cell 3 counts positions in the raw
        // text, and the parsed text that replaces cell 1 no longer matches them.
        if (viewIndex == 1 && !row.parsed && row.cells.size() > 3) {
            setProps(row.cells[1], row.cells[3]);
            parseScript(row.cells[1]);
            row.parsed = true;
            row.cells[1] = scriptText;
        }
        if (viewIndex < 0 || viewIndex >= row.cells.size())
            throw RuntimeException::outOfBounds(QStringLiteral("The row has no text for this view."));
        const QString& text = row.cells[viewIndex];
        // A list 400 wide with a leftPadding of 50 and a padding of 10 leaves 320 for the text.
        const int available = width() - leftPadding - 20 - padding;
        row.nLines = TextWrap::lineStarts(text, available, [this](char32_t code) { return charWidth(code); });
        return int(row.nLines.size()) - 2;
    });
}

QString ListCanvas::truncateString(const QString& text, Graphics& g, int maxWidth)
{
    return withTrail("ListCanvas.truncateString", [&] { return TextWrap::truncate(text, g, maxWidth); });
}

// Only position 1 and the style's own break records start paragraphs: a line end without one is an
// ordinary character.
void ListCanvas::setProps(const QString& text, const QString& style)
{
    withTrail("ListCanvas.setProps", [&] {
        scriptProps.clear();
        if (text.isEmpty())
            return;
        // One record more than there are characters: record i describes the i-th character counted
        // from 1, and record 0 stands before the text.
        scriptProps.assign(size_t(text.size()) + 1, charProps());
        scriptProps[1].isLineBreak = true;
        ScriptStyleHost::current().readStyle(scriptProps, text, style);
    });
}

// Joins a speaker with the speech that follows: "Anna", a line end and "Hello", marked as
// Character and Dialogue, become "ANNA: Hello". Other paragraphs keep the character at their
// break. Needs the scriptProps that setProps made from the same text; without them scriptText ends
// up empty.
void ListCanvas::parseScript(const QString& text)
{
    withTrail("ListCanvas.parseScript", [&] {
        scriptText.clear();
        if (scriptProps.size() < 2)
            return;
        QString result;
        result.reserve(text.size() + text.size() / 8);
        // A first paragraph emptied by an edit is marked before the text; record 1 opens the one after it.
        int previous =
            paragraphFormatKeptOn(scriptProps[0].isLineBreak ? scriptProps[0] : scriptProps[1]).element;
        bool capitals = false;
        // The characters since the last break, cased when the paragraph ends.
        QString run;
        const auto endRun = [&] {
            result += capitals ? upperRun(run) : run;
            run.clear();
        };
        // Stops at the shorter of text and records, so neither is read past its end.
        const qsizetype count = std::min<qsizetype>(text.size(), qsizetype(scriptProps.size()) - 1);
        for (qsizetype i = 1; i <= count; ++i) {
            const charProps& props = scriptProps[size_t(i)];
            if (props.isLineBreak) {
                // Must run before capitals changes: the collected characters belong to the
                // paragraph that just ended.
                endRun();
                const int element = paragraphFormatKeptOn(props).element;
                const bool colon = (element == Parenthetical || element == Dialogue) && previous == Character;
                const bool space = !colon && ((element == Parenthetical && previous == Dialogue) ||
                                              (element == Dialogue && previous == Parenthetical));
                capitals = showsCapitals(element);
                previous = element;
                // The colon or the space takes the place of the character at the break, which
                // continue leaves out.
                if (colon) {
                    result += QStringLiteral(": ");
                    continue;
                }
                if (space) {
                    result += QLatin1Char(' ');
                    continue;
                }
            }
            run += text.at(i - 1);
        }
        // The last paragraph has no break after it, so it is added here.
        endRun();
        scriptText = UtilityModule::convertText(result);
    });
}
