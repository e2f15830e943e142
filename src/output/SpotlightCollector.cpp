/*
 * Walks each step's script twice when a speaker is chosen and turns that speaker's dialogue into
 * measured lines with y positions. The first walk lists the step's cues; it must finish before the
 * second, because getMatch looks both back and ahead in that list. The second finds the speaker's
 * cues in the text, gathers the blocks they open and appends a line as a block ends. The character
 * records sit in the owner's vector and are rebuilt for each step, while the result and the
 * running y build up over the whole run.
 */
#include "output/SpotlightCollector.h"

#include "app/UnicodeStuff.h"
#include "app/UtilityModule.h"
#include "app/charProps.h"
#include "output/SpotlightText.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <climits>
#include <cmath>
#include <memory>
#include <utility>

namespace {

// setProps reads an element as one decimal digit, so these codes have to stay within 0 to 9.
constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr int parenthetical = 4;
constexpr int dialogue = 5;

// The element of the paragraph a break record opens; no element's number for any other record.
int breakElement(const charProps& record)
{
    return record.isLineBreak ? paragraphFormatKeptOn(record).element : -1;
}

} // namespace

// One step's walk: its script, its records and the per-step state of the collection.
struct SpotlightCollector::Step
{
    int number = 0;
    const SpotlightRow& row;
    QString script;
    // The script's length once setProps has run, or -1 when it kept no records.
    int last = -1;
    QStringList cues{};
    QString speech{};
    int sceneInStep = 0;
    int cueIndex = -1;
    // The record walkBlocks jumps to next; 0 when there is no jump.
    int resume = 0;
    bool inBlock = false;
    bool inParenthetical = false;
    bool voiceOver = false;
    // True from the space added for a break until the next gathered character, so a run of breaks
    // adds one space.
    bool separatorPending = false;
    bool headingWritten = false;
};

SpotlightFilters::Extensions SpotlightFilters::extensionsForRow(int row)
{
    if (row == 0)
        return Extensions::Include;
    return row == 1 ? Extensions::Exclude : Extensions::VoiceOverOnly;
}

SpotlightMetrics SpotlightMetrics::forFont(const QString& font, int size, int canvasWidth)
{
    const int side = qMax(1, canvasWidth);
    // The stringHeight lambda shares ownership of this picture, so the font set here lasts as long
    // as the metrics do. The line height is measured once, now.
    auto scratch = std::make_shared<Picture>(side, side);
    Graphics& g = scratch->graphics();
    g.TextFont = font;
    g.TextSize = size;
    const int line = static_cast<int>(std::lround(g.TextHeight()));
    return {[line] { return line; },
            [scratch](const QString& text, int width) {
                return static_cast<int>(std::lround(scratch->graphics().StringHeight(text, width)));
            }};
}

// mProps is the owner's own vector, not a copy, so the owner and its vector must outlive the
// collector.
SpotlightCollector::SpotlightCollector(Owner& owner, SpotlightMetrics metrics, Sinks sinks)
    : mOwner(owner), mProps(owner.scriptProps), mMetrics(std::move(metrics)), mSinks(std::move(sinks))
{}

QString SpotlightCollector::trail(const char* method) const
{
    return mOwner.className + QLatin1Char('.') + QLatin1String(method);
}

SpotlightLines SpotlightCollector::collect(const QList<SpotlightRow>& rows, const SpotlightFilters& filters,
                                           int canvasWidth, int canvasHeight)
{
    mOwner.characterNames.clear();
    mResult = {};
    mSpeaker = filters.character.isEmpty() ? QString() : UnicodeStuff::Upper(filters.character);
    mTalkingTo = UnicodeStuff::Upper(filters.talkingTo);
    mMode = filters.extensions;
    mVoiceOverForms.clear();
    mOpeners.clear();
    // mOpeners stays empty without a speaker. walkBlocks indexes it unchecked and relies on
    // collectStep returning early in that case.
    if (!mSpeaker.isEmpty()) {
        for (const char* suffix : {" (VO)", "(VO)", " (V.O.)", "(V.O.)"})
            mVoiceOverForms << mSpeaker + QLatin1String(suffix);
        mOpeners << mSpeaker + QStringLiteral(" (") << mSpeaker + QStringLiteral("(");
    }
    mWrapWidth = canvasWidth - 20;
    mResult.lineHeight = mMetrics.lineHeight();
    mY = firstY;

    qsizetype total = 0;
    for (const SpotlightRow& row : rows)
        total += row.script.size();
    if (mSinks.progressStart)
        mSinks.progressStart(static_cast<int>(qMin<qsizetype>(total, INT_MAX)));

    for (int i = 0; i < rows.size(); ++i) {
        if (mSinks.progressStep)
            mSinks.progressStep(static_cast<int>(rows.at(i).script.size()));
        Step step{i + 1, rows.at(i), rows.at(i).script};
        collectStep(step);
    }

    // This must be read before the placeholder goes in, which would otherwise count as dialogue.
    // mY already lies one entry past the last line, so the height includes the gap below it.
    mResult.dialogueFound = !mResult.lines.isEmpty();
    mResult.pictureHeight = qMax(canvasHeight, mY);
    if (!mResult.dialogueFound) {
        mResult.lines << noDialogue;
        mResult.ys << mY;
        mResult.heights << mResult.lineHeight;
        if (mSinks.lineWritten)
            mSinks.lineWritten(noDialogue, mY);
    }
    return std::move(mResult);
}

void SpotlightCollector::collectStep(Step& step)
{
    SpotlightText::trailed(trail("setProps"), [&] {
        setProps(mProps, step.script, step.row.style, mOwner.emptyScriptHasTemplate);
    });
    step.last = static_cast<int>(mProps.size()) - 1;
    // Without a speaker no cue can be the speaker's.
    if (mSpeaker.isEmpty() || step.last < 1)
        return;
    listCues(step);
    walkBlocks(step);
    // A block that runs to the script's end meets no closing break, so its speech is written here.
    if (step.inBlock)
        endBlock(step);
}

// Pass A: one entry per Character paragraph, "scene:name" with the name cut before its extension.
void SpotlightCollector::listCues(Step& step)
{
    const QString& script = step.script;
    for (int k = 1; k <= step.last; ++k) {
        const int element = breakElement(mProps[k]);
        // Record 1 opens scene 1 whether or not it is a heading. walkBlocks counts by the same
        // rule, so the scene numbers in the cue list agree with its own.
        if (k == 1 || element == sceneHeading)
            ++step.sceneInStep;
        if (element != character)
            continue;
        const int from = k - 1;
        // Beyond record 1, index k - 1 holds the break that opens the paragraph; searching from k
        // finds the one that ends it.
        const qsizetype lineEnd = script.indexOf(paragraphBreak, k);
        const qsizetype end = lineEnd < 0 ? script.size() : lineEnd;
        const qsizetype paren = script.indexOf(QLatin1Char('('), k);
        QString name;
        // "ANNA (CONT'D)" in scene 2 gives "2:ANNA", but "ANNA (VO)" gives "2:" with no name. The
        // entry is added even so, because cueIndex counts every Character paragraph and must point
        // at the right one.
        if (paren >= 0 && paren < end) {
            const QStringView paragraph = QStringView(script).mid(from, end - from);
            if (!paragraph.contains(QLatin1String("(VO)"), Qt::CaseInsensitive) &&
                !paragraph.contains(QLatin1String("(V.O.)"), Qt::CaseInsensitive))
                name = SpotlightText::trimBlank(script.mid(from, paren - from));
        } else {
            name = SpotlightText::trimBlank(script.mid(from, end - from));
        }
        step.cues << QString::number(step.sceneInStep) + QLatin1Char(':') + name;
    }
    // walkBlocks counts the scenes again from the start.
    step.sceneInStep = 0;
}

// Pass B: finds the speaker's cues and gathers the blocks that pass the filters.
void SpotlightCollector::walkBlocks(Step& step)
{
    for (int k = 1; k <= step.last; ++k) {
        if (step.resume > k) {
            k = step.resume;
            if (k > step.last)
                break;
        }
        step.resume = 0;
        if (!step.cues.isEmpty()) {
            const int element = breakElement(mProps[k]);
            if (k == 1 || element == sceneHeading)
                ++step.sceneInStep;
            if (element == character)
                ++step.cueIndex;
        }
        // A cue is recognised by its text at a paragraph's start, not by its element. The counters
        // above have already moved on at the break before it, so cueIndex points at this cue.
        if ((k == 1 || mProps[k - 1].isLineBreak) &&
            SpotlightText::startsWithForm(step.script, k - 1, mSpeaker)) {
            if (plainCue(step, k))
                continue;
            if (mMode != SpotlightFilters::Extensions::Exclude &&
                (SpotlightText::startsWithForm(step.script, k - 1, mOpeners.at(0)) ||
                 SpotlightText::startsWithForm(step.script, k - 1, mOpeners.at(1)))) {
                extensionCue(step, k);
                continue;
            }
        }
        if (step.inBlock)
            gather(step, k);
    }
}

// A paragraph that is exactly the speaker's name followed by a parenthetical or dialogue paragraph.
bool SpotlightCollector::plainCue(Step& step, int k)
{
    // The record right after the name must be a break. With "ANNA" at k = 5, after is 9; in
    // "ANNABEL" record 9 is a letter, breakElement gives -1 and the cue is refused.
    const int after = k + static_cast<int>(mSpeaker.size());
    if (after > step.last)
        return false;
    const int element = breakElement(mProps[after]);
    if (element != parenthetical && element != dialogue)
        return false;
    if (mMode == SpotlightFilters::Extensions::VoiceOverOnly)
        return false;
    const bool match = SpotlightText::trailed(trail("getMatch"), [&] {
        return getMatch(step.sceneInStep, step.cueIndex, mSpeaker, mTalkingTo, step.cues,
                        mOwner.characterNames, mOwner.talkingToAction);
    });
    if (match) {
        step.inBlock = true;
        step.inParenthetical = element == parenthetical;
        // Resuming past the break means gather never sees it, which is why inParenthetical is set
        // here.
        step.resume = after + 1;
    }
    // True even when the filter refuses the block: the paragraph was a plain cue, so the extension
    // test is not tried.
    return true;
}

// The speaker's name followed by an extension: a voice-over form, or any other parenthesis.
void SpotlightCollector::extensionCue(Step& step, int k)
{
    bool fits = false;
    for (const QString& form : std::as_const(mVoiceOverForms)) {
        const int end = k + static_cast<int>(form.size());
        if (end <= step.last && mProps[end].isLineBreak &&
            SpotlightText::startsWithForm(step.script, k - 1, form)) {
            fits = true;
            step.voiceOver = true;
            step.resume = end;
            break;
        }
    }
    if (!fits) {
        // Record 1 is a break without ending a paragraph, so a cue at the script's start searches
        // from 2.
        for (int m = qMax(k, 2); m <= step.last; ++m) {
            if (mProps[m].isLineBreak) {
                step.resume = m;
                break;
            }
        }
    }
    // resume is still 0 when no break follows the cue, so there is no speech to take.
    if (step.resume < 1 || step.resume > step.last || !mProps[step.resume].isLineBreak)
        return;
    bool take = false;
    if (mMode == SpotlightFilters::Extensions::Include) {
        // Without a person to match, getMatch is not called, so these cues add nothing to
        // characterNames. With one chosen, voice-over is left out and its flag cleared so that it
        // can't mark a later block.
        if (mTalkingTo.isEmpty()) {
            take = true;
        } else if (step.voiceOver) {
            step.voiceOver = false;
        } else {
            take = SpotlightText::trailed(trail("getMatch"), [&] {
                return getMatch(step.sceneInStep, step.cueIndex, mSpeaker, mTalkingTo, step.cues,
                                mOwner.characterNames, mOwner.talkingToAction);
            });
        }
    } else {
        // Exclude never reaches this method, so this is the voice-over-only mode, which ignores
        // the talking-to choice.
        take = step.voiceOver;
    }
    if (take) {
        step.inBlock = true;
        step.inParenthetical = breakElement(mProps[step.resume]) == parenthetical;
    }
}

// Inside a block: dialogue characters are gathered, parentheticals left out, breaks become one space.
void SpotlightCollector::gather(Step& step, int k)
{
    const charProps& record = mProps[k];
    const int element = breakElement(record);
    if (element == dialogue || element == parenthetical) {
        // "Hello", a parenthetical "(softly)" and then "again" become "Hello again": the first
        // break adds the space, the skipped parenthetical leaves the flag set, and the second
        // break adds none.
        if (!step.separatorPending) {
            step.speech += QLatin1Char(' ');
            step.separatorPending = true;
        }
        step.inParenthetical = element == parenthetical;
    } else if (record.isLineBreak) {
        endBlock(step);
        step.inParenthetical = false;
        step.inBlock = false;
    } else if (!step.inParenthetical) {
        const QChar c = step.script.at(k - 1);
        // The heading waits for the step's first character that is not a space, so a step without
        // speech gets none. It still precedes the speech, which endBlock writes later.
        if (!step.headingWritten && c != QLatin1Char(' ')) {
            append(UtilityModule::convertText(QStringLiteral("Step %1: ").arg(step.number)) + step.row.title);
            step.headingWritten = true;
        }
        step.speech += c;
        step.separatorPending = false;
    }
}

void SpotlightCollector::endBlock(Step& step)
{
    // Taking the speech out empties it for the next block, even when nothing but blanks was
    // gathered.
    const QString text = SpotlightText::trimBlank(std::exchange(step.speech, QString()));
    if (!text.isEmpty()) {
        const QString converted = UtilityModule::convertText(text);
        // SpotlightBands tells headings and voice-over lines by their openings, "Step" and "VO: ",
        // so those prefixes must change in both places together.
        if (step.voiceOver) {
            append(UtilityModule::convertText(QStringLiteral("VO: ")) + converted);
        } else {
            const QString quote = UtilityModule::convertText(QStringLiteral("\""));
            append(quote + converted + quote);
        }
    }
    step.voiceOver = false;
}

void SpotlightCollector::append(const QString& line)
{
    const int lineHeight = mResult.lineHeight;
    const int height = mMetrics.stringHeight(line, mWrapWidth);
    mResult.lines << line;
    mResult.ys << mY;
    mResult.heights << qMax(height, lineHeight);
    if (mSinks.lineWritten)
        mSinks.lineWritten(line, mY);
    // One blank line follows each entry. At line height 12, a text 36 high moves y from 20 to 68,
    // and a single line moves it by 24.
    mY += lineHeight < height ? height + lineHeight : 2 * lineHeight;
}
