/*
 * Strips printed page furniture from a line in stages, each working on what the last one left.
 * Scene numbers are cut from the edges first, then the remainder is compared with continued marks,
 * omitted marks and lone numbers, and a match empties it. The number helpers rely on runs of three
 * spaces, or on equal numbers at both ends, to tell a margin number from the script's own text.
 * lastLineText is the only state carried from one line to the next.
 */
#include "formats/import/ScriptLineCleanup.h"

#include "formats/import/ContinuedCue.h"
#include "platform/NumberText.h"

namespace {

const QString twoSpaces = QStringLiteral("  ");

// Only ASCII digits count, unlike QChar::isDigit, which accepts those of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool firstIsDigit(const QString& line)
{
    return !line.isEmpty() && isDigit(line.front());
}

bool lastIsDigit(const QString& line)
{
    return !line.isEmpty() && isDigit(line.back());
}

bool startsWith(const QString& line, const char* text)
{
    return line.startsWith(QLatin1String(text), Qt::CaseInsensitive);
}

bool is(const QString& line, const char* text)
{
    return line.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
}

// The line's first and last words are the same number, as a scene number printed on both sides is:
// "12 INT. HOUSE - DAY 12". A line of action that begins and ends with numbers keeps them.
bool framedBySceneNumber(const QString& line)
{
    const qsizetype first = line.indexOf(u' ');
    if (first < 0 || !firstIsDigit(line) || !lastIsDigit(line))
        return false;
    // The words are compared as text, so "12" and "012" differ.
    return line.left(first) == line.mid(line.lastIndexOf(u' ') + 1);
}

void removeAsterisks(QString& line)
{
    while (line.endsWith(u'*')) {
        line.chop(1);
        // Trimming inside the loop exposes the next mark, so "He runs. * *" loses both.
        line = line.trimmed();
    }
}

// The run of three or more spaces that ends the text on the right, and what follows it.
bool removeRightRun(QString& line)
{
    // In "INT. HOUSE   12" the last pair of spaces starts at 11 and another space stands at 10, so
    // the cut leaves "INT. HOUSE". A gap of two spaces changes nothing.
    const qsizetype pair = line.lastIndexOf(twoSpaces);
    if (pair > 0 && line.at(pair - 1) == u' ') {
        line = line.left(pair).trimmed();
        return true;
    }
    return false;
}

void removeLeftNumber(QString& line, bool framed)
{
    if (!firstIsDigit(line))
        return;
    const qsizetype pair = line.indexOf(twoSpaces);
    // Once a double space exists, only a run of three or more at its first occurrence permits the
    // cut; the framed rule is not tried then.
    if (pair >= 0) {
        if (pair + 2 < line.size() && line.at(pair + 2) == u' ')
            line = line.mid(pair).trimmed();
    } else if (framed) {
        line = line.mid(line.indexOf(u' ')).trimmed();
    }
}

void removeRightNumber(QString& line, bool framed)
{
    const qsizetype n = line.size();
    if (lastIsDigit(line)) {
        // The left number may already be gone, hence the check for a space: "12 12" arrives here
        // as "12" and is kept whole.
        if (line.contains(twoSpaces))
            removeRightRun(line);
        else if (framed && line.contains(u' '))
            line = line.left(line.lastIndexOf(u' ') + 1).trimmed();
    } else if (n >= 3 && isLetter(line.at(n - 1)) && line.at(n - 2) == u'-' && isDigit(line.at(n - 3))) {
        removeRightRun(line);
    }
}

// Case matters, so the word "out" in ordinary text survives. Callers test only whether nothing is
// left, which is also true of an empty line.
QString withoutUpperOut(QString text)
{
    return text.remove(QStringLiteral("OUT"), Qt::CaseSensitive).trimmed();
}

bool isContinuedOrOmitted(const QString& line)
{
    return startsWith(line, "CONTINUED:") || startsWith(line, "(CONTINUED)") || is(line, "OMITTED") ||
           is(line, "OMIT") || withoutUpperOut(line).isEmpty();
}

bool hasValueAboveZero(const QString& text)
{
    return val(text) > 0;
}

bool isPageNumber(const QString& line)
{
    const qsizetype n = line.size();
    if (n < 2 || !line.endsWith(u'.') || !hasValueAboveZero(line.left(1)))
        return false;
    // Looks at up to three characters before the period, so "12A." passes through its "2", while
    // "3 men." finds only letters.
    for (qsizetype back = 2; back <= 4 && n - back >= 0; ++back) {
        const QChar c = line.at(n - back);
        if (c >= u'1' && c <= u'9')
            return true;
    }
    return false;
}

// Needed for "3-4", whose hyphen keeps it from reducing to nothing in isNumberAlone's last test.
bool isBareNumber(const QString& line)
{
    return firstIsDigit(line) && lastIsDigit(line) && hasValueAboveZero(line) && !line.contains(u' ');
}

QString withoutSpacesPeriodsAndDigits(QString line)
{
    line.remove(u' ').remove(u'.');
    return line.removeIf([](QChar c) { return isDigit(c); });
}

// An empty line counts as well, since nothing remains of it after the reduction.
bool isNumberAlone(const QString& line)
{
    return isPageNumber(line) || line == QLatin1String(".") || isBareNumber(line) ||
           withoutSpacesPeriodsAndDigits(line).isEmpty();
}

// Furniture with numbers inside or around it.
bool isNumberedFurniture(const QString& line)
{
    const QString reduced = withoutSpacesPeriodsAndDigits(line);
    return startsWith(reduced, "CONTINUED:") || is(reduced, "OMITTED") || is(reduced, "OMIT") ||
           (!reduced.isEmpty() && withoutUpperOut(reduced).isEmpty());
}

// The line as passed in is framed by digits and holds a space: an outline drops numbers only then.
bool isSpaced(const QString& line)
{
    return firstIsDigit(line) && lastIsDigit(line) && line.contains(u' ');
}

} // namespace

namespace ScriptLineCleanup {

void parseScriptLine(QString& line, Mode mode, QString& lastLineText)
{
    // Both facts are taken before anything is cut: once the left number is gone, the line no
    // longer looks framed and its right number would stay.
    const bool spaced = isSpaced(line);
    const bool sceneNumbered = framedBySceneNumber(line);
    removeAsterisks(line);
    if (!mode.importOutline || mode.splitImportData) {
        removeLeftNumber(line, sceneNumbered);
        removeRightNumber(line, sceneNumbered);
    }
    if (isContinuedOrOmitted(line)) {
        line.clear();
    } else if (is(line, "(MORE)")) {
        lastLineText = line;
        line.clear();
    } else if (is(lastLineText, "(MORE)") && ContinuedCue::endsText(line)) {
        line.clear();
    }
    if (!mode.importOutline || spaced) {
        if ((!mode.pdfPages && isNumberAlone(line)) || isNumberedFurniture(line))
            line.clear();
    }
    if (startsWith(line, "Converted to PDF") || startsWith(line, "ConvertedtoPDF"))
        line.clear();
}

QString withoutSceneNumbers(QString line)
{
    const bool sceneNumbered = framedBySceneNumber(line);
    removeLeftNumber(line, sceneNumbered);
    removeRightNumber(line, sceneNumbered);
    return line;
}

bool isNumberLine(const QString& line, bool importOutline)
{
    return (!importOutline || isSpaced(line)) && isNumberAlone(line);
}

} // namespace ScriptLineCleanup
