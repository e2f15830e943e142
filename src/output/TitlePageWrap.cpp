#include "output/TitlePageWrap.h"

#include "app/charProps.h"
#include "output/WidthTables.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

#include <algorithm>

namespace {

constexpr char16_t carriageReturn = 13;
constexpr char16_t space = 32;

template <typename T> void setOrAppend(QList<T>& list, int index, const T& value)
{
    if (index < list.size())
        list[index] = value;
    else
        list.append(value);
}

// A paragraph's own indent, or the field's when it has none ("0.00").
int indent(const QString& inches, int fieldMargin, int dpi)
{
    if (inches == QLatin1String("0.00"))
        return fieldMargin;
    return NumberText::toInt32(val(inches) * dpi);
}

} // namespace

TitlePageWrap::TitlePageWrap(const Inputs& inputs, const Results& results) : in(inputs), out(results) {}

int TitlePageWrap::lastBreak(const QList<charProps>& props, int count, int position)
{
    const int bound = std::min({position, count, int(props.size()) - 1});
    for (int k = bound; k >= 1; --k) {
        if (props.at(k).isLineBreak)
            return k;
    }
    return 1;
}

const charProps& TitlePageWrap::record(int position) const
{
    if (position < 0 || position >= in.props.size())
        throw RuntimeException::nilObject(QStringLiteral("TPProps(%1)").arg(position));
    return in.props.at(position);
}

int TitlePageWrap::width(int position) const
{
    // The wrap tables hold whole widths.
    return NumberText::toInt32(in.widths.width(in.text, position - 1, widthTableStyle(record(position))));
}

// Before a quote only a space or a hyphen is a break: a closing mark stays with the quote after it.
bool TitlePageWrap::isBreakOpportunity(int position) const
{
    static const QString breakChars = QStringLiteral(" ,-;:!?.");
    static const QString quoteBreakChars = QStringLiteral(",';:!?.");
    const QChar c = in.text.at(position - 1);
    if (!breakChars.contains(c))
        return false;
    if (position == n)
        return true;
    const QChar next = in.text.at(position);
    return !((next == u'"' || next == u'\'') && quoteBreakChars.contains(c));
}

void TitlePageWrap::takeParagraphFormat(int position)
{
    const CharFormats::Entry& carrier = paragraphFormatKeptOn(record(position));
    if (carrier.linespacing == 0)
        lineAdvance = in.lineHeight;
    else if (carrier.linespacing == 1.0f)
        lineAdvance = in.lineHeight * 3 / 2;
    else
        lineAdvance = in.lineHeight * 2;
    availableWidth = in.pageWidth - indent(carrier.LM, in.fieldLeftMargin, in.dpi) -
                     indent(carrier.RM, in.fieldRightMargin, in.dpi);
}

void TitlePageWrap::run()
{
    n = int(in.text.size());
    const int bottomLimit = in.pageHeight - in.bottomMargin;
    lineBottom = in.topMargin + in.lineHeight;
    out.nLines = {0, 1};
    out.PageAtLine = {0, 1};
    out.styledLines.clear();
    out.Pages = 1;
    line = 1;
    // An empty title page has no record to take a format from, and no line to measure.
    if (n > 0)
        takeParagraphFormat(1);
    lineWidth = 0;
    lastBreakAt = 0;
    styled = false;
    for (i = 1; i <= n; ++i) {
        visit();
        if (lineBottom > bottomLimit) {
            ++out.Pages;
            lineBottom = in.topMargin + in.lineHeight;
            out.PageAtLine[line] = out.Pages;
        }
    }
    setOrAppend(out.nLines, line + 1, n + 1);
    out.nLines.resize(line + 2);
    out.lines = line;
    out.PageAtLine.resize(line + 1);
    if (styled)
        markStyled();
}

void TitlePageWrap::visit()
{
    if (isBreakOpportunity(i))
        lastBreakAt = i;
    if (lineWidth == 0)
        lineWidth = width(i);
    const bool last = i == n;
    nextWidth = last ? 0 : width(i + 1);
    if (record(i).hasStyle)
        styled = true;
    const char16_t nextChar = last ? 0 : in.text.at(i).unicode();
    if (in.text.at(i - 1) == carriageReturn)
        endParagraph();
    // Nothing follows the last character, so a last character past the width opens no empty line; and a
    // character above U+FFFF is never cut in two.
    else if (!last && availableWidth < lineWidth + nextWidth && nextChar != space &&
             nextChar != carriageReturn && !QChar::isLowSurrogate(nextChar))
        wrapLine();
    else {
        markStyled();
        lineWidth += nextWidth;
    }
}

void TitlePageWrap::markStyled()
{
    if (styled && !out.styledLines.contains(line))
        out.styledLines.append(line);
    styled = false;
}

void TitlePageWrap::startLine(int position)
{
    ++line;
    setOrAppend(out.nLines, line, position);
    setOrAppend(out.PageAtLine, line, out.Pages);
    lineWidth = 0;
    lastBreakAt = 0;
}

void TitlePageWrap::endParagraph()
{
    markStyled();
    startLine(i + 1);
    takeParagraphFormat(i);
    lineBottom += lineAdvance + paragraphFormatKeptOn(record(i)).spacebefore * in.lineHeight;
}

// The characters after the last break are measured again on the new line; a word wider than the line,
// with no break before it, is cut after the character at the walk.
void TitlePageWrap::wrapLine()
{
    const int breakAt = lastBreakAt;
    startLine((breakAt > 0 ? breakAt : i) + 1);
    if (breakAt > 0)
        i = breakAt;
    lineBottom += lineAdvance;
}

QString TitlePageWrap::withoutTrailingSpace(const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

double TitlePageWrap::justificationGap(const QString& text, int start, int count, double usable,
                                       double spaceWidth, const std::function<double(int)>& widthAt)
{
    double ink = 0;
    int spaces = 0;
    for (int i = 0; i < count; ++i) {
        if (text.at(start + i - 1) == u' ')
            ++spaces;
        else
            ink += widthAt(start + i);
    }
    return spaces == 0 ? spaceWidth : (usable - ink) / spaces;
}
