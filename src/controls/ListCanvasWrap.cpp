#include "controls/ListCanvas.h"

#include "app/MethodsSounds.h"
#include "app/UnicodeStuff.h"
#include "app/UtilityModule.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

namespace {

constexpr QChar carriageReturn(13);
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

// Where a line may break: after a space or hyphen always, after other punctuation unless a quote follows.
bool breaksAfter(QChar c, QChar next)
{
    static const QString setA = QStringLiteral(" ,-;:!?.");
    static const QString setB = QStringLiteral(",';:!?.");
    if (!setA.contains(c))
        return false;
    return (next != QLatin1Char('"') && next != QLatin1Char('\'')) || !setB.contains(c);
}

// The length in UTF-16 units of the character at the 1-based position: a surrogate pair is one.
int unitsAt(const QString& text, int position)
{
    const int at = position - 1;
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

char32_t codeAt(const QString& text, int position)
{
    const int at = position - 1;
    if (unitsAt(text, position) == 2)
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
}

} // namespace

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
        regWidths.assign(1, 0.0);
        for (char32_t code = 1; code < widthTableSize; ++code)
            regWidths.push_back(g.StringWidth(QString::fromUcs4(&code, 1)));
        otherWidths.clear();
    });
}

double ListCanvas::charWidth(char32_t code)
{
    if (code < regWidths.size())
        return regWidths[code];
    if (const auto known = otherWidths.constFind(code); known != otherWidths.cend())
        return *known;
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
        if (viewIndex == 1 && !row.parsed && row.cells.size() > 3) {
            setProps(row.cells[1], row.cells[3]);
            parseScript(row.cells[1]);
            row.parsed = true;
            row.cells[1] = scriptText;
        }
        if (viewIndex < 0 || viewIndex >= row.cells.size())
            throw RuntimeException::outOfBounds(QStringLiteral("The row has no text for this view."));
        const QString& text = row.cells[viewIndex];
        const int n = int(text.size());
        row.nLines = {0, 1};
        const int available = width() - leftPadding - 20 - padding;
        double running = 0;
        int opportunity = 0; // none
        int i = 1;
        while (i <= n) {
            const int next = i + unitsAt(text, i);
            const bool hasNext = next <= n;
            const QChar c = text[i - 1];
            const QChar following = hasNext ? text[next - 1] : QChar();
            if (breaksAfter(c, following))
                opportunity = i;
            if (running == 0)
                running = charWidth(codeAt(text, i));
            const double w = hasNext ? charWidth(codeAt(text, next)) : 0;
            if (c == carriageReturn) {
                row.nLines.push_back(next);
                running = 0;
                opportunity = 0;
            } else if (hasNext && following != QLatin1Char(' ') && following != carriageReturn &&
                       running + w > available) {
                const int start = opportunity > 0 ? opportunity + unitsAt(text, opportunity) : next;
                row.nLines.push_back(start);
                running = 0;
                opportunity = 0;
                i = start;
                continue;
            } else {
                running += w;
            }
            i = next;
        }
        row.nLines.push_back(n + 1);
        return int(row.nLines.size()) - 2;
    });
}

QString ListCanvas::truncateString(const QString& text, Graphics& g, int maxWidth)
{
    return withTrail("ListCanvas.truncateString", [&]() -> QString {
        if (g.StringWidth(text) < maxWidth)
            return text;
        const int ellipsis = int(g.StringWidth(QStringLiteral("...")));
        const int length = int(text.size());
        for (int k = 1; k <= length;) {
            k += unitsAt(text, k) - 1;
            const QString prefix = text.left(k);
            if (g.StringWidth(prefix) + ellipsis >= maxWidth && k < length)
                return UtilityModule::convertText(prefix.trimmed() + QStringLiteral("..."));
            ++k;
        }
        return text;
    });
}

// Only position 1 and the style's own break records start paragraphs: a line end without one is an
// ordinary character.
void ListCanvas::setProps(const QString& text, const QString& style)
{
    withTrail("ListCanvas.setProps", [&] {
        scriptProps.clear();
        if (text.isEmpty())
            return;
        scriptProps.assign(size_t(text.size()) + 1, charProps());
        scriptProps[1].isLineBreak = true;
        if (readStyle)
            readStyle(scriptProps, text, style);
    });
}

void ListCanvas::parseScript(const QString& text)
{
    withTrail("ListCanvas.parseScript", [&] {
        scriptText.clear();
        if (scriptProps.size() < 2)
            return;
        QString result;
        result.reserve(text.size() + text.size() / 8);
        int previous = scriptProps[1].element;
        bool capitals = false;
        // The characters since the last break, cased when the paragraph ends.
        QString run;
        const auto endRun = [&] {
            result += capitals ? upperRun(run) : run;
            run.clear();
        };
        const qsizetype count = std::min<qsizetype>(text.size(), qsizetype(scriptProps.size()) - 1);
        for (qsizetype i = 1; i <= count; ++i) {
            const charProps& props = scriptProps[size_t(i)];
            if (props.isLineBreak) {
                endRun();
                const int element = props.element;
                const bool colon = (element == Parenthetical || element == Dialogue) && previous == Character;
                const bool space = !colon && ((element == Parenthetical && previous == Dialogue) ||
                                              (element == Dialogue && previous == Parenthetical));
                capitals = showsCapitals(element);
                previous = element;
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
        endRun();
        scriptText = UtilityModule::convertText(result);
    });
}
