#include "formats/import/ImportParser.h"

#include "app/UtilityModule.h"
#include "editor/ScriptLineContext.h"
#include "formats/import/ImportState.h"
#include "formats/import/ImportTarget.h"
#include "platform/FailureTrail.h"
#include "platform/SystemClipboard.h"

#include <QScopeGuard>
#include <QStringTokenizer>

#include <utility>

namespace {

constexpr QChar paragraphEnd(u'\r');

enum Column
{
    titleColumn = 1,
    titleStyleColumn = 2,
    contentColumn = 3,
    scriptColumn = 6,
};

// Line ends as this desktop writes them (LF, CR LF) become the program's own; tabs, en dashes and the
// placeholders of the program's own outline output become plain characters; other control characters go.
QString cleanedText(const QString& text)
{
    QString cleaned = SystemClipboard::fromSystemText(text);
    cleaned.replace(u'\t', u' ');
    cleaned.replace(QChar(0x2013), UtilityModule::convertText(QStringLiteral("-")));
    cleaned.replace(QChar(4), u' ');
    cleaned.replace(QChar(5), u' ');
    return UtilityModule::stripControlCharacters(cleaned);
}

QString stepLabel(int step)
{
    return QString::number(step + 1) + QLatin1Char('.');
}

bool isEdge(QChar c)
{
    return c == u' ' || c == paragraphEnd;
}

} // namespace

const QString ImportParser::titleStyle = QStringLiteral("1|10000000000001110000.000.00\u00AC");

ImportParser::ImportParser(ImportState& state, ScriptLineContext& context, ImportTarget& target)
    : state(state), context(context), target(target)
{}

void ImportParser::parseData(const QString& text, const QStringList& stepTitles)
{
    withTrail("ImportModule.parseData", [&] {
        harvest.emplace();
        startLines(text, stepTitles);
        target.beginProgress(state.lineCount);
        // The status texts come back however the pass ends.
        const auto statusBack = qScopeGuard([this] { target.endProgress(); });
        int step = 0;
        context.parentheticalClosed = true;
        for (int j = 0; j <= state.lineCount; ++j) {
            target.advanceProgress();
            parseLine(j, step);
        }
    });
}

bool ImportParser::holdsText(const QString& text) const
{
    const QString cleaned = cleanedText(text);
    // Every line before the first kept one was dropped, so the only last line the clean-up can have met is
    // a "(MORE)" it kept itself, as in the pass.
    QString lastLineText;
    for (const QStringView raw : QStringTokenizer(cleaned, paragraphEnd)) {
        if (!keptLine(raw.toString(), lastLineText).isEmpty())
            return true;
    }
    return false;
}

void ImportParser::startLines(const QString& text, const QStringList& stepTitles)
{
    const QString cleaned = cleanedText(text);
    state.stepTitles.clear();
    for (const QString& title : stepTitles)
        state.stepTitles << cleanedText(title).trimmed();
    titlesListed = state.importOutline && isPdf() && !state.stepTitles.isEmpty();
    state.nextStepTitled = false;
    state.stepTitled = false;
    state.charCount = 0;
    state.stepTitle.clear();
    state.nextStepTitle.clear();
    state.stepText.clear();
    state.stepStyle.clear();
    context.lastLineText.clear();
    context.lastElement = 0;
    QStringList lines = cleaned.split(paragraphEnd);
    const auto firstUsed =
        std::find_if(lines.cbegin(), lines.cend(), [](const QString& l) { return !l.isEmpty(); });
    lines.erase(lines.cbegin(), firstUsed);
    state.lineArray = lines;
    state.lineCount = static_cast<int>(lines.size()) - 1;
}

void ImportParser::parseLine(int index, int& step)
{
    const bool ended = parseElement(index);
    if (!ended)
        return;
    if (!state.splitImportData) {
        if (index == state.lineCount && !state.stepText.isEmpty())
            writeSingleStep(state.importOutline ? contentColumn : scriptColumn);
    } else if (state.importOutline) {
        endOutlineStep(step);
    } else {
        endScriptStep(index, step);
    }
}

void ImportParser::endOutlineStep(int& step)
{
    if (target.stepCount() == 0)
        addTitledRow(0, state.stepTitle);
    if (!state.stepText.isEmpty()) {
        target.setStepCell(step, contentColumn, finishedStepText());
        target.setStepCell(step, contentColumn + 1, state.stepStyle);
    }
    if (!state.nextStepTitle.isEmpty())
        addTitledRow(++step, state.nextStepTitle);
    state.stepText.clear();
    state.stepStyle.clear();
    state.charCount = 0;
}

// Every later step of a split script opens with its own heading, as its title and its first paragraph, or
// with the title printed over it, which is no paragraph of its script.
void ImportParser::endScriptStep(int index, int& step)
{
    if (target.stepCount() == 0)
        addTitledRow(0, state.stepTitle);
    target.setStepCell(step, scriptColumn, finishedStepText());
    target.setStepCell(step, scriptColumn + 1, state.stepStyle);
    state.stepTitled = std::exchange(state.nextStepTitled, false);
    if (!state.nextStepTitle.isEmpty()) {
        addTitledRow(++step, state.nextStepTitle);
        state.stepText = state.stepTitled ? QString() : state.nextStepTitle + paragraphEnd;
        state.stepStyle = state.stepTitled ? QString() : openingRecord();
        if (index == state.lineCount) {
            target.setStepCell(step, scriptColumn, finishedStepText());
            target.setStepCell(step, scriptColumn + 1, state.stepStyle);
            state.nextStepTitle.clear();
        }
    }
    // A printed title stands outside the script, which may go on under it in the middle of a speech.
    if (!state.stepTitled) {
        context.parentheticalClosed = true;
        context.lastLineText.clear();
        context.lastElement = 0;
    }
    state.charCount = state.stepTitled ? 0 : static_cast<int>(state.nextStepTitle.size()) + 1;
}

void ImportParser::writeSingleStep(int textColumn)
{
    addTitledRow(0, state.stepTitle);
    target.setStepCell(0, textColumn, finishedStepText());
    target.setStepCell(0, textColumn + 1, state.stepStyle);
}

void ImportParser::addTitledRow(int step, const QString& title)
{
    target.addStepRow(stepLabel(step));
    target.setStepCell(step, titleColumn, title);
    target.setStepCell(step, titleStyleColumn, titleStyle);
}

QString ImportParser::finishedStepText() const
{
    const QString& text = state.stepText;
    if (text.size() <= 1 || !text.endsWith(paragraphEnd))
        return text;
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isEdge(text.at(start)))
        ++start;
    while (end > start && isEdge(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString ImportParser::openingRecord()
{
    constexpr int sceneHeading = 1;
    return QStringLiteral("1|000000000000") + QString::number(target.alignment(sceneHeading)) +
           QStringLiteral("1100") + QString::number(target.spaceBefore(sceneHeading)) +
           QString::number(target.lineSpacing(sceneHeading)) + QStringLiteral("0.000.00\u00AC");
}
