#include "formats/import/ImportParser.h"

#include "editor/ScriptLineContext.h"
#include "formats/import/ImportState.h"
#include "formats/import/ImportTarget.h"
#include "formats/import/PdfLineAssembler.h"
#include "formats/import/ScriptLineCleanup.h"
#include "platform/FailureTrail.h"

namespace {

constexpr QChar paragraphEnd(u'\r');

enum Element
{
    general = 0,
    sceneHeading = 1,
    character = 3,
    transition = 6,
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// An outline title line begins with a digit or has no small letters.
bool isOutlineTitle(const QString& line)
{
    return isDigit(line.front()) || line == line.toUpper();
}

// The leading step number and its punctuation: "12. Arrival", "12)Arrival" and "3A Arrival" give
// "Arrival". Nothing after a final "." or ")" counts as a digit, so "12." and "2001" stay whole, and so
// does a line that opens with no digit.
QString withoutStepNumber(const QString& line)
{
    if (line.isEmpty() || !isDigit(line.front()))
        return line;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (isDigit(c))
            continue;
        if (c == u' ')
            return line.mid(i).trimmed();
        const bool last = i + 1 == line.size();
        if ((c == u'.' || c == u')') && !last && line.at(i + 1) != u' ' && !isDigit(line.at(i + 1)))
            return line.mid(i + 1).trimmed();
    }
    return line;
}

} // namespace

bool ImportParser::parseElement(int index)
{
    return withTrail("ImportModule.parseElement", [&] {
        const QString& raw = state.lineArray.at(index);
        const int previous = context.lastElement;
        const bool script = !state.importOutline;
        context.spacesOnLeft = script && raw.startsWith(QLatin1String("  "));
        const QString* before = index >= 1 ? &state.lineArray.at(index - 1) : nullptr;
        // A PDF's paragraph that keeps the indent of the speech above stays a paragraph of its own, in an
        // outline's text as in a script, which classifies it as the speech's next line.
        const bool keepsIndent = before != nullptr && isPdf() && *before == PdfLineAssembler::indentKeptBreak;
        // A PDF's reader sets the lines that go on with their paragraph after two spaces, an outline's
        // text as a script's, and a blank line where a paragraph ends.
        const bool goesOn = context.spacesOnLeft || (isPdf() && raw.startsWith(QLatin1String("  ")));
        context.newParagraph = !goesOn || ((script || isPdf()) && before != nullptr && before->isEmpty());
        const bool opensParagraph = context.newParagraph || keepsIndent;
        const bool last = index == state.lineCount;
        const bool listedTitle = !script && takesListedTitle(raw);
        if (script && state.splitImportData && takesStepTitle(raw)) {
            titleAbove = raw.trimmed();
            return openTitledStep(withoutStepNumber(titleAbove), last);
        }
        QString line = keptLine(raw, context.lastLineText);
        if (line.isEmpty()) {
            if (last)
                state.nextStepTitle.clear();
            return last;
        }
        titleAbove.clear();
        context.lastLineText = line;
        const int element = elementOf(line, listedTitle);
        if (element == character && state.importCharacters)
            target.registerCharacter(line, state.emptyCharData);
        if (script && (element == sceneHeading || element == character || element == transition))
            harvest->appendAC(line.trimmed(), element);
        context.lastElement = element;
        // A step opened by its printed title takes its first heading as its first paragraph.
        const bool underTitle = element == sceneHeading && state.stepTitled && state.stepText.isEmpty();
        if (((element == sceneHeading && index > 0) || last) && !underTitle)
            return closeStepWith(line, element, last);
        addLine(line, element, previous, opensParagraph);
        if (last)
            state.nextStepTitle.clear();
        return last;
    });
}

QString ImportParser::keptLine(const QString& raw, QString& lastLineText) const
{
    QString line = raw.trimmed();
    ScriptLineCleanup::parseScriptLine(line, {state.importOutline, state.splitImportData, isPdf()},
                                       lastLineText);
    return line;
}

bool ImportParser::isPdf() const
{
    return state.importFileType.compare(QLatin1String("PDF"), Qt::CaseInsensitive) == 0;
}

int ImportParser::elementOf(QString& line, bool listedTitle)
{
    if (!state.importOutline)
        return classifier.getElement(line, context, harvest->characters());
    if (titlesListed ? !listedTitle : !isOutlineTitle(line))
        return general;
    if (state.splitImportData && isDigit(line.front()))
        line = withoutStepNumber(line);
    return sceneHeading;
}

QString ImportParser::paragraphRecord(int position, int element)
{
    return QString::number(position) + QStringLiteral("|000000000000") +
           QString::number(target.alignment(element)) + QString::number(element) + QStringLiteral("100") +
           QString::number(target.spaceBefore(element)) + QString::number(target.lineSpacing(element)) +
           QStringLiteral("0.000.00\u00AC");
}

// A scene heading (outline title) above the first line, or the last line. With splitting, a heading
// opens the next step and is not part of this one.
bool ImportParser::closeStepWith(const QString& line, int element, bool last)
{
    const bool split = state.splitImportData;
    const bool closes = (last && element != sceneHeading) || (!split && element == sceneHeading);
    if (!closes) {
        state.nextStepTitle = line.toUpper();
        return true;
    }
    if (state.stepTitle.isEmpty())
        state.stepTitle = element == sceneHeading ? line.toUpper() : line;
    state.stepText += split ? line : line + paragraphEnd;
    // The first paragraph taken keeps its record at 1 without moving the count, as an ordinary first line
    // does: the count is where the next paragraph's break stands, and a record past it formats nothing.
    state.stepStyle += paragraphRecord(state.charCount == 0 ? 1 : state.charCount, element);
    state.nextStepTitle.clear();
    if (!split)
        state.charCount += static_cast<int>(line.size()) + 1;
    return true;
}

// The raw line prints the next step's title, as the PDF's reader found it.
bool ImportParser::takesStepTitle(const QString& raw)
{
    // A step titled as its heading prints the heading again under its title, and the next step may be
    // titled the same.
    if (state.stepTitles.isEmpty() || raw.trimmed() != state.stepTitles.constFirst() ||
        raw.trimmed() == titleAbove)
        return false;
    state.stepTitles.removeFirst();
    return true;
}

// An outline's PDF lists the lines its layout sets as step titles, which the raw line may be the next of.
bool ImportParser::takesListedTitle(const QString& raw)
{
    if (!titlesListed || state.stepTitles.isEmpty() || raw.trimmed() != state.stepTitles.constFirst())
        return false;
    state.stepTitles.removeFirst();
    return true;
}

// A printed step title completes the step before it and opens its own, which holds no paragraph yet; the
// first step takes it while nothing is written.
bool ImportParser::openTitledStep(const QString& title, bool last)
{
    if (target.stepCount() == 0 && state.stepText.isEmpty()) {
        state.stepTitle = title;
        state.stepTitled = true;
        return last;
    }
    state.nextStepTitle = title;
    state.nextStepTitled = true;
    return true;
}

void ImportParser::addLine(const QString& line, int element, int previous, bool opensParagraph)
{
    const bool continues = !opensParagraph && element == previous && state.stepText.endsWith(paragraphEnd);
    const bool titleOnly = state.importOutline && state.splitImportData && element == sceneHeading;
    const bool first = state.stepTitle.isEmpty();
    if (first)
        state.stepTitle = element == sceneHeading ? line.toUpper() : line;
    else if (state.charCount == 0)
        state.charCount = 1;
    if (continues) {
        // The wrapped line joins its paragraph and keeps that paragraph's record.
        state.stepText.back() = u' ';
        state.stepText += line + paragraphEnd;
    } else if (!(first && titleOnly)) {
        state.stepText += line + paragraphEnd;
        state.stepStyle += paragraphRecord(first ? 1 : state.charCount, element);
    }
    if (!titleOnly)
        state.charCount += static_cast<int>(line.size()) + 1;
}
