#include "formats/import/PdfHeaderBand.h"

#include "formats/import/PdfRunSource.h"
#include "formats/import/ScreenplayLineClassifier.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>

namespace {

QString keyOf(QString text)
{
    text.remove(u' ');
    return text.removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
}

QList<qlonglong> numbersIn(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QList<qlonglong> numbers;
    // Nine digits stay far from overflow when a page number is compared.
    for (const QRegularExpressionMatch& match : digits.globalMatch(text))
        numbers << match.captured().right(9).toLongLong();
    return numbers;
}

int roundedY(const PdfRun& run)
{
    return qRound(run.y);
}

// The highest line of a page: the words within a unit of the highest baseline, in the order they stand.
pdfLine topLine(const QList<PdfRun>& runs)
{
    const int y =
        roundedY(*std::max_element(runs.cbegin(), runs.cend(), [](const PdfRun& a, const PdfRun& b) {
            return roundedY(a) < roundedY(b);
        }));
    QList<PdfRun> words;
    std::copy_if(runs.cbegin(), runs.cend(), std::back_inserter(words),
                 [y](const PdfRun& run) { return roundedY(run) >= y - 1; });
    std::stable_sort(words.begin(), words.end(), [](const PdfRun& a, const PdfRun& b) { return a.x < b.x; });
    QStringList texts;
    for (const PdfRun& word : words)
        texts << word.text;
    return {texts.join(u' '), 0, y};
}

// Where the second list has the first's numbers but one, which is one higher; -1 when it has not.
qsizetype grownNumber(const QList<qlonglong>& before, const QList<qlonglong>& after)
{
    if (before.size() != after.size())
        return -1;
    qsizetype grown = -1;
    for (qsizetype k = 0; k < before.size(); ++k) {
        if (after.at(k) == before.at(k) + 1 && grown < 0)
            grown = k;
        else if (after.at(k) != before.at(k))
            return -1;
    }
    return grown;
}

// The smallest step of at least 9 units from one baseline below the band's down to the next, as the line
// assembly measures a page's spacing; 0 when the page has fewer than two lines below the band.
int spacingBelow(const QList<int>& baselines)
{
    int spacing = 0;
    for (qsizetype k = 1; k < baselines.size(); ++k) {
        const int step = baselines.at(k - 1) - baselines.at(k);
        if (step >= 9 && (spacing == 0 || step < spacing))
            spacing = step;
    }
    return spacing;
}

// The baselines below the band's line at y, from the top down.
QList<int> baselinesBelow(QList<int> baselines, int y)
{
    baselines.removeIf([y](int baseline) { return baseline >= y - 1; });
    std::sort(baselines.begin(), baselines.end(), std::greater<>());
    baselines.erase(std::unique(baselines.begin(), baselines.end()), baselines.end());
    return baselines;
}

QList<int> baselinesOf(const QList<PdfRun>& runs)
{
    QList<int> baselines;
    for (const PdfRun& run : runs)
        baselines << roundedY(run);
    return baselines;
}

// The band's line at y stands above the body below it further than the body's lines are apart: by the
// spacing measured on the page, or where the page measures none (a body of one line), by the spacing
// given.
bool standsApart(const QList<int>& below, int y, int givenSpacing)
{
    const int own = spacingBelow(below);
    const int spacing = own > 0 ? own : givenSpacing;
    return !below.isEmpty() && spacing > 0 && y - below.first() > spacing;
}

// The body's spacing under a band that stands above the body on both pages; 0 when it does not. A line at
// the top of the body's own flow keeps to the body's spacing, and one over a body of a single line on both
// pages shows no spacing to stand apart by.
int spacingOfTheBand(const QList<PdfRun>& beforeLast, const QList<PdfRun>& last, int y)
{
    const QList<int> before = baselinesBelow(baselinesOf(beforeLast), y);
    const QList<int> after = baselinesBelow(baselinesOf(last), y);
    const int spacingBefore = spacingBelow(before);
    const int spacingAfter = spacingBelow(after);
    // A page of one line below the band measures none; the other page's spacing is the body's.
    const int spacing = spacingBefore == 0 || spacingAfter == 0 ? std::max(spacingBefore, spacingAfter)
                                                                : std::min(spacingBefore, spacingAfter);
    return standsApart(before, y, spacing) && standsApart(after, y, spacing) ? spacing : 0;
}

// A key of full stops alone is a bare page number, which the line assembly knows already.
bool holdsText(const QString& key)
{
    return std::any_of(key.cbegin(), key.cend(), [](QChar c) { return c != u'.'; });
}

// The line opens with the first step's number, as an outline numbers its titles.
bool opensFirstStep(const QString& text)
{
    static const QRegularExpression first(QStringLiteral("^1\\.(\\s|$)"));
    return first.match(text.trimmed()).hasMatch();
}

} // namespace

PdfHeaderBand PdfHeaderBand::find(const QList<PdfRun>& beforeLast, const QList<PdfRun>& last, int pages,
                                  bool outline)
{
    if (beforeLast.isEmpty() || last.isEmpty())
        return {};
    const pdfLine before = topLine(beforeLast);
    const pdfLine after = topLine(last);
    PdfHeaderBand band;
    band.numbers = numbersIn(after.text);
    const QList<qlonglong> numbersBefore = numbersIn(before.text);
    band.pageNumberAt = grownNumber(numbersBefore, band.numbers);
    // An outline's header may print the project line and its date alone, the same on every page; in a
    // script, a line alike on two pages with no page number in it is the writer's, kept in the text.
    const bool alike = numbersBefore == band.numbers;
    band.writers = !outline && alike && band.pageNumberAt < 0;
    const QString key = keyOf(after.text);
    // Scenes of a page each, their numbers in their headings, open the pages alike too.
    if ((band.pageNumberAt < 0 && !alike) || std::abs(after.y - before.y) > 1 || keyOf(before.text) != key ||
        !holdsText(key) || ScreenplayLineClassifier::opensScene(after.text))
        return {};
    band.spacing = spacingOfTheBand(beforeLast, last, after.y);
    if (band.spacing == 0)
        return {};
    band.key = key;
    band.y = after.y;
    band.lastPage = pages;
    return band;
}

PdfHeaderBand PdfHeaderBand::findOverFirstStep(const QList<PdfRun>& page)
{
    if (page.isEmpty())
        return {};
    const pdfLine top = topLine(page);
    QList<PdfRun> rest = page;
    rest.removeIf([&top](const PdfRun& run) { return roundedY(run) >= top.y - 1; });
    const QList<int> below = baselinesBelow(baselinesOf(page), top.y);
    const QString key = keyOf(top.text);
    if (rest.isEmpty() || !holdsText(key) || opensFirstStep(top.text) ||
        !opensFirstStep(topLine(rest).text) || !standsApart(below, top.y, 0))
        return {};
    PdfHeaderBand band;
    band.key = key;
    band.y = top.y;
    band.spacing = spacingBelow(below);
    band.numbers = numbersIn(top.text);
    band.pageNumberAt = -1;
    band.lastPage = 1;
    return band;
}

bool PdfHeaderBand::holds(const pdfLine& line, int page) const
{
    if (writers || !standsInPlace(line))
        return false;
    QList<qlonglong> expected = numbers;
    if (pageNumberAt >= 0)
        expected[pageNumberAt] -= lastPage - page;
    return numbersIn(line.text) == expected;
}

bool PdfHeaderBand::standsInPlace(const pdfLine& line) const
{
    return !key.isEmpty() && std::abs(line.y - y) <= 1 && keyOf(line.text) == key;
}

bool PdfHeaderBand::standsApartOn(const QList<pdfLine>& pageLines) const
{
    if (key.isEmpty())
        return false;
    QList<int> baselines;
    for (const pdfLine& line : pageLines)
        baselines << line.y;
    return standsApart(baselinesBelow(baselines, y), y, spacing);
}
