/*
 * Splits text into lines for self-drawn views and shortens titles to a width. Both line scanners
 * walk the text one whole character at a time, keep the width used so far and the last place where
 * a break was allowed, and go back to that place when the next character does not fit. In the list
 * they return, line k runs from entry k up to, but not including, entry k + 1. Nothing is kept
 * between calls.
 */
#include "controls/TextWrap.h"

#include "app/UtilityModule.h"
#include "platform/Graphics.h"

#include <algorithm>

namespace TextWrap {

namespace {

constexpr QChar carriageReturn(13);

// A quote mark holds back a break after punctuation but not after a space or hyphen, which are in
// setA and absent from setB.
bool breaksAfter(QChar c, QChar next)
{
    static const QString setA = QStringLiteral(" ,-;:!?.");
    static const QString setB = QStringLiteral(",';:!?.");
    if (!setA.contains(c))
        return false;
    return (next != QLatin1Char('"') && next != QLatin1Char('\'')) || !setB.contains(c);
}

// The length in UTF-16 units of the character at the 1-based position.
int unitsAt(const QString& text, int position)
{
    const int at = position - 1;
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2 : 1;
}

// The position must lie in 1 to text.size(), since the text is indexed here without a check. A
// surrogate without its partner is returned as its own unit.
char32_t codeAt(const QString& text, int position)
{
    const int at = position - 1;
    if (unitsAt(text, position) == 2)
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
}

} // namespace

std::vector<int> lineStarts(const QString& text, double available, const CharWidth& width)
{
    const int n = int(text.size());
    std::vector<int> starts{0, 1};
    double running = 0;
    int opportunity = 0;
    QChar following;
    int i = 1;
    while (i <= n) {
        const int next = i + unitsAt(text, i);
        const bool hasNext = next <= n;
        const QChar c = text[i - 1];
        if (hasNext)
            following = text[next - 1];
        if (breaksAfter(c, following))
            opportunity = i;
        // Zero marks a fresh line whose first character has not been measured yet. From here on
        // running includes character i, and w is the width of the one after it.
        if (running == 0)
            running = width(codeAt(text, i));
        const double w = hasNext ? width(codeAt(text, next)) : 0;
        if (c == carriageReturn) {
            starts.push_back(next);
            running = 0;
            opportunity = 0;
        } else if (hasNext && following != QLatin1Char(' ') && following != carriageReturn &&
                   running + w > available) {
            // Going back to just after the last break place measures the tail again as part of the
            // next line. With 50 available and characters 10 wide, "aaa bbb" overflows at the
            // second b and gives 0, 1, 5, 8. The opportunity is reset with each line, so start
            // lies beyond the current line's beginning and the scan moves forward.
            const int start = opportunity > 0 ? opportunity + unitsAt(text, opportunity) : next;
            starts.push_back(start);
            running = 0;
            opportunity = 0;
            i = start;
            continue;
        } else {
            running += w;
        }
        i = next;
    }
    // A text that ends in a carriage return gets n + 1 twice and so closes with an empty line. An
    // empty text gives 0, 1, 1.
    starts.push_back(n + 1);
    return starts;
}

QString truncate(const QString& text, Graphics& g, int maxWidth)
{
    if (g.StringWidth(text) < maxWidth)
        return text;
    const int ellipsis = int(g.StringWidth(QStringLiteral("...")));
    const int length = int(text.size());
    // The prefixes end at whole characters. A longer prefix is never narrower, so the first one that
    // reaches the limit is found by halving rather than by measuring every prefix.
    std::vector<int> ends;
    for (int k = 1; k <= length; ++k) {
        k += unitsAt(text, k) - 1;
        ends.push_back(k);
    }
    const auto reaches = [&](int end) { return g.StringWidth(text.left(end)) + ellipsis >= maxWidth; };
    // With characters and dots 10 wide and maxWidth 60, "abcdefgh" stops at end 3, because 30 + 30
    // reaches 60, and "abc..." goes to convertText.
    const auto first = std::partition_point(ends.begin(), ends.end(), [&](int end) { return !reaches(end); });
    // The end test must come first: an empty text leaves ends empty, and first could not be read.
    if (first == ends.end() || *first >= length)
        return text;
    return UtilityModule::convertText(text.left(*first).trimmed() + QStringLiteral("..."));
}

std::vector<int> cardLineStarts(const QString& text, double maxWidth, int maxBaseline, int firstBaseline,
                                int lineHeight, const CharWidth& width)
{
    const int n = int(text.size());
    std::vector<int> starts{0, 1};
    double running = 0;
    int opportunity = 0;
    int baseline = firstBaseline;
    int i = 1;
    while (i <= n) {
        const int next = i + unitsAt(text, i);
        const bool hasNext = next <= n;
        const QChar c = text[i - 1];
        // Past the end there is no quote mark to hold a break back.
        const QChar following = hasNext ? text[next - 1] : QChar();
        if (breaksAfter(c, following))
            opportunity = i;
        if (running == 0)
            running = width(codeAt(text, i));
        // At the last character w is 0, so a break there needs running to be over the limit
        // already, as after a space let past the edge: "aaa " with characters 10 wide and maxWidth
        // 30 gives 0, 1, 5, 5.
        const double w = hasNext ? width(codeAt(text, next)) : 0;
        int resume = next;
        bool newLine = false;
        if (c == carriageReturn) {
            newLine = true;
        } else if (running + w > maxWidth && following != QLatin1Char(' ') && following != carriageReturn) {
            resume = opportunity > 0 ? opportunity + unitsAt(text, opportunity) : next;
            newLine = true;
        } else {
            running += w;
        }
        if (newLine) {
            starts.push_back(resume);
            running = 0;
            opportunity = 0;
            baseline += lineHeight;
        }
        // With firstBaseline 10, lineHeight 12 and maxBaseline 40 the limit is 35: lines at 10, 22
        // and 34 are kept and the break to 46 ends the scan. The baseline moves only with a new
        // line, so without one this test can hold only at the first character.
        if (baseline > maxBaseline - 5) {
            starts.push_back(newLine ? resume : next);
            return starts;
        }
        i = resume;
    }
    starts.push_back(n + 1);
    return starts;
}

} // namespace TextWrap
