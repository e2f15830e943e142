/*
 * Predicts how a project's steps look after each writer's gesture by editing plain strings and
 * lists. A step's script is split at its carriage returns, changed paragraph by paragraph and
 * joined again, and the entry of `elements` at an index belongs to the paragraph at that index, so
 * an edit that adds or drops a paragraph has to change both. An empty step has an empty script and
 * no elements, which several rules for cuts, pastes and scenes test for. The test session compares
 * `steps` with what the window shows, and keeps copies of the model to compare again after undo
 * and redo.
 */
#include "CrossViewModel.h"

#include "editor/ElementTable.h"

#include <algorithm>

namespace {

// Stands between paragraphs and not after the last one: three paragraphs hold two breaks.
constexpr QChar paragraphEnd(u'\r');

// A lone "(" does not pass, while "()" does, so a text that passes has at least two characters and
// both can be taken off.
bool inBrackets(const QString& text)
{
    return text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'));
}

bool inSpeech(int element)
{
    return element == ElementTable::Character || element == ElementTable::Dialogue ||
           element == ElementTable::Parenthetical;
}

// Character is left out on purpose: it opens a speech, so a paragraph of that element needs no cue
// from before it.
bool continuesSpeech(int element)
{
    return element == ElementTable::Dialogue || element == ElementTable::Parenthetical;
}

// A step that opens with a parenthetical and goes on past it, whose opening bracket a whole cut keeps
// unless the paragraph after the cut is a Parenthetical too.
bool opensWithOpenParenthetical(const CrossViewModel::Step& step)
{
    // Trimming also drops breaks at the end, so "(softly)" followed by an empty paragraph counts
    // as closed, while "(softly)" followed by "Hello" goes on past its bracket.
    return step.elements.value(0) == ElementTable::Parenthetical &&
           step.script.startsWith(QLatin1Char('(')) && !step.script.trimmed().endsWith(QLatin1Char(')'));
}

// Where a walk back from a step's end over its dialogue and parentheticals stops: at the Character
// paragraph that opens them, with its text, at a paragraph of another element, or past the step's
// paragraph at the walk's first index.
struct CueWalk
{
    enum class Stop
    {
        AtCue,
        AtOtherElement,
        PastFirst,
    };
    Stop stop = Stop::PastFirst;
    QString cue;
};

// With Character, Dialogue, Parenthetical the walk passes indices 2 and 1 and stops at 0 with that
// paragraph's text. `first` set to 1 leaves the opening paragraph unread.
CueWalk walkBackToCue(const CrossViewModel::Step& step, qsizetype first = 0)
{
    const QStringList paragraphs = step.script.split(paragraphEnd);
    for (qsizetype index = step.elements.size() - 1; index >= first; --index) {
        const int element = step.elements.at(index);
        if (element == ElementTable::Character)
            return {CueWalk::Stop::AtCue, paragraphs.value(index)};
        if (!continuesSpeech(element))
            return {CueWalk::Stop::AtOtherElement, {}};
    }
    // The default stop is PastFirst, which an empty step gives too. It tells a caller that the
    // speech may have begun in an earlier step.
    return {};
}

// The cue of the speech the step ends in; empty when the step does not end in a speech that opens with
// a cue inside it.
QString lastSpeaker(const CrossViewModel::Step& step)
{
    return walkBackToCue(step).cue;
}

} // namespace

// Looks at scripts alone, one step at a time: a word in a title or summary, or one split over two
// steps, is not found.
bool CrossViewModel::holds(const QString& word) const
{
    return std::any_of(steps.begin(), steps.end(),
                       [&word](const Step& step) { return step.script.contains(word); });
}

// The elements are left as they are, so neither string may hold a paragraph break, or the script
// and its elements would no longer match in number.
void CrossViewModel::replace(const QString& found, const QString& replacement, bool all)
{
    for (Step& step : steps) {
        if (!step.script.contains(found))
            continue;
        if (all) {
            step.script.replace(found, replacement);
            continue;
        }
        step.script.replace(step.script.indexOf(found), found.size(), replacement);
        return;
    }
}

// An index past the last paragraph gives an empty string, the same as an empty paragraph does.
QString CrossViewModel::paragraph(int step, int index) const
{
    return steps.at(step).script.section(paragraphEnd, index, index);
}

// The paragraph must exist, and the new text must hold no break, since no element is added for
// one.
void CrossViewModel::setParagraph(int step, int index, const QString& text)
{
    QStringList paragraphs = steps.at(step).script.split(paragraphEnd);
    paragraphs[index] = text;
    steps[step].script = paragraphs.join(paragraphEnd);
}

void CrossViewModel::insertParagraph(int step, int index, const QString& text, int element)
{
    Step& changed = steps[step];
    QStringList paragraphs = changed.script.split(paragraphEnd);
    paragraphs.insert(index, text);
    changed.script = paragraphs.join(paragraphEnd);
    changed.elements.insert(index, element);
}

// "softly" made a Parenthetical becomes "(softly)", and made Dialogue again it loses its first and
// last character. A paragraph given the element it already has keeps its text, so brackets are
// never doubled.
void CrossViewModel::changeElement(int step, int index, int element)
{
    const int was = steps.at(step).elements.at(index);
    QString text = paragraph(step, index);
    if (element == ElementTable::Parenthetical && was != element)
        text = QLatin1Char('(') + text + QLatin1Char(')');
    else if (was == ElementTable::Parenthetical && element != was && inBrackets(text))
        text = text.mid(1, text.size() - 2);
    setParagraph(step, index, text);
    steps[step].elements[index] = element;
}

void CrossViewModel::typeInto(int step, int index, const QString& typed)
{
    QString text = paragraph(step, index);
    // Typing "!" into "(softly)" inserts it at index 7, before the closing bracket, and gives
    // "(softly!)".
    if (element(step, index) == ElementTable::Parenthetical && inBrackets(text))
        text.insert(text.size() - 1, typed);
    else
        text += typed;
    setParagraph(step, index, text);
}

bool CrossViewModel::opensAboveItsOwnElement(int step) const
{
    return element(step, 1) == element(step, 0);
}

void CrossViewModel::cutFirstWords(int step, const QString& words)
{
    Step& cut = steps[step];
    if (words == paragraph(step, 0) && opensAboveItsOwnElement(step)) {
        // Everything after the first break stays, and the first element goes with its paragraph,
        // which keeps the two lists in step.
        cut.script = cut.script.section(paragraphEnd, 1);
        cut.elements.removeFirst();
        return;
    }
    QString& script = cut.script;
    // Cutting "Hello" from "Hello there" leaves " there", then "there". A whole line above a
    // paragraph of another element leaves its break behind, so an empty first paragraph keeps its
    // element.
    script.remove(0, words.size());
    if (script.startsWith(QLatin1Char(' ')))
        script.remove(0, 1);
}

void CrossViewModel::pasteFirstWords(int step, QString words)
{
    QString& script = steps[step].script;
    // An apostrophe counts as the start of a word. "Hello" before "there" gets a space, "well-"
    // before "known" gets none, and "Hello " before a comma loses its own.
    const bool wordFollows =
        !script.isEmpty() && (script.front().isLetterOrNumber() || script.front() == QLatin1Char('\''));
    if (wordFollows && !QStringLiteral(" -").contains(words.back()))
        words += QLatin1Char(' ');
    else if (!wordFollows && words.endsWith(QLatin1Char(' ')))
        words.chop(1);
    script.prepend(words);
}

// The walk back ends at the text's first break, which formats the paragraph after an emptied first one.
CrossViewModel::RepeatedCue CrossViewModel::cueRepeatedAfterPasteBefore(int step, int pastedElement) const
{
    // A speech is broken only when the line goes on one and the pasted paragraph stands outside
    // it; otherwise the answer is known and holds no cue.
    if (!fullScript || !continuesSpeech(element(step, 0)) || inSpeech(pastedElement))
        return {};
    // A caret in an empty line stands at its end, where the paragraph after it decides whether the
    // speech goes on.
    if (paragraph(step, 0).isEmpty())
        return {.known = !continuesSpeech(element(step, 1)), .cue = std::nullopt};
    // A step made up of dialogue and parentheticals alone does not end the search, so a speech may
    // reach back over several steps to its cue.
    for (int earlier = step - 1; earlier >= 0; --earlier) {
        const Step& before = steps.at(earlier);
        if (before.elements.isEmpty())
            return {.known = false, .cue = std::nullopt};
        const bool opensEmptied = earlier == 0 && before.script.startsWith(paragraphEnd);
        const CueWalk walk = walkBackToCue(before, opensEmptied ? 1 : 0);
        if (walk.stop == CueWalk::Stop::AtCue)
            return {.cue = walk.cue};
        if (walk.stop == CueWalk::Stop::AtOtherElement)
            return {};
    }
    return {};
}

bool CrossViewModel::cutTakesEmptyStepBefore(int step) const
{
    return step > 0 && steps.at(step - 1).elements.isEmpty();
}

bool CrossViewModel::cutEndsBeforeParenthetical(int step) const
{
    return step + 1 < steps.size() && !cutTakesEmptyStepBefore(step) &&
           steps.at(step).elements.value(0) == ElementTable::Parenthetical &&
           steps.at(step + 1).elements.value(0) == ElementTable::Parenthetical;
}

bool CrossViewModel::cutKeepsBracketUnforeseen(int step) const
{
    // The last step has no paragraph after the cut to decide the brackets, and this test also
    // guards the access to the next step below.
    if (step + 1 >= steps.size())
        return false;
    const Step& cut = steps.at(step);
    const Step& next = steps.at(step + 1);
    return (next.elements.isEmpty() && opensWithOpenParenthetical(cut)) ||
           (cutEndsBeforeParenthetical(step) &&
            (cut.script.endsWith(QLatin1Char(')')) || !next.script.startsWith(QLatin1Char('('))));
}

void CrossViewModel::cutWholeStep(int step)
{
    // A copy, since the step is cleared before its opening, its brackets and its speaker are read.
    // The test for the next parenthetical needs the step's elements as well, so it too comes
    // before the clearing.
    const Step cut = steps.at(step);
    const bool endsBeforeParenthetical = cutEndsBeforeParenthetical(step);
    steps[step].script.clear();
    steps[step].elements.clear();
    if (step + 1 == steps.size() || cut.elements.isEmpty())
        return;
    const int opening = cut.elements.constFirst();
    const int next = element(step + 1, 0);
    const bool takesEmptyStepBefore = cutTakesEmptyStepBefore(step);
    // A cut from one parenthetical into the next, whose opening bracket follows it, leaves the first the
    // closing bracket it lost; a parenthetical that goes on past the cut keeps both its brackets.
    if (endsBeforeParenthetical || (opensWithOpenParenthetical(cut) && !takesEmptyStepBefore)) {
        steps[step].script = endsBeforeParenthetical ? QStringLiteral(")") : QStringLiteral("()");
        steps[step].elements = {ElementTable::Parenthetical};
    }
    // A cut step of SceneHeading, Character "ANNA" and Dialogue, before a step that opens with
    // Dialogue, puts "ANNA" at the head of that next step. Had the cut step opened with the
    // Character paragraph, the cue would be added only when an empty step stood before it.
    const QString speaker = lastSpeaker(cut);
    if ((takesEmptyStepBefore || !inSpeech(opening)) && continuesSpeech(next) && !speaker.isEmpty())
        insertParagraph(step + 1, 0, speaker, ElementTable::Character);
}

void CrossViewModel::pasteScript(int step, const Step& pasted)
{
    Step& target = steps[step];
    if (paragraph(step, 0).isEmpty()) {
        // Nothing is overwritten: the pasted text goes in front of the break that follows the
        // empty paragraph, and `mid(1)` drops that paragraph's element, as the last pasted
        // paragraph now ends at its break.
        target.script.replace(0, 0, pasted.script);
        target.elements = pasted.elements + target.elements.mid(1);
        return;
    }
    target.script = pasted.script + paragraphEnd + target.script;
    target.elements = pasted.elements + target.elements;
}

// With "ab" and "cd" as two paragraphs of one element, typing "wxyz" replaces a, b, the break and
// c, and leaves the single paragraph "wxyzd". Between different elements the typing ends after
// "wx" and the remaining keys are dropped.
void CrossViewModel::overtypeFromStart(int step, const QString& typed)
{
    Step& changed = steps[step];
    QString& script = changed.script;
    qsizetype at = 0;
    for (const QChar key : typed) {
        if (at == script.size()) {
            if (fullScript)
                return;
            script += key;
        } else if (script.at(at) != paragraphEnd) {
            script[at] = key;
        } else if (changed.elements.value(0) == changed.elements.value(1)) {
            // Every break passed joins the paragraph after it to the first, whose element stays.
            script[at] = key;
            changed.elements.removeAt(1);
        } else {
            return;
        }
        ++at;
    }
}

// Elements Character, SceneHeading, Dialogue give rows for 0 and 1: the first paragraph has its
// row whatever its element, and later ones only as headings.
QList<CrossViewModel::SceneRow> CrossViewModel::sceneRows() const
{
    QList<SceneRow> rows;
    for (int step = 0; step < steps.size(); ++step) {
        if (steps.at(step).script.isEmpty()) {
            rows << SceneRow{step, -1};
            continue;
        }
        rows << SceneRow{step, 0};
        for (int index = 1; index < steps.at(step).elements.size(); ++index)
            if (element(step, index) == ElementTable::SceneHeading)
                rows << SceneRow{step, index};
    }
    return rows;
}

bool CrossViewModel::opensScene(const SceneRow& row) const
{
    return row.index >= 0 && element(row.step, row.index) == ElementTable::SceneHeading;
}

// The end is one past the scene's last paragraph. With headings at 0 and 2, the scene of row 0
// ends at 2 and counts two paragraphs.
int CrossViewModel::sceneEnd(const SceneRow& row) const
{
    const int count = int(steps.at(row.step).elements.size());
    int end = row.index + 1;
    while (end < count && element(row.step, end) != ElementTable::SceneHeading)
        ++end;
    return end;
}

bool CrossViewModel::sceneWithinItsStep(const SceneRow& row) const
{
    if (!opensScene(row))
        return false;
    const int next = row.step + 1;
    // The test for a last step must come before the two that read the next step.
    return sceneEnd(row) < steps.at(row.step).elements.size() || next == steps.size() ||
           steps.at(next).script.isEmpty() || element(next, 0) == ElementTable::SceneHeading;
}

void CrossViewModel::moveScene(const SceneRow& scene, const std::optional<SceneRow>& before)
{
    const int count = sceneEnd(scene) - scene.index;
    const int step = before ? before->step : int(steps.size()) - 1;
    // The place is counted before the scene leaves it.
    int at = before ? before->index : -1;
    // Taking a scene out moves the later paragraphs of its step up. A scene of two paragraphs at
    // 0, moved before index 4, goes in at 2.
    if (before && step == scene.step && at > scene.index)
        at -= count;
    const Step moved = takeParagraphs(scene.step, scene.index, count);
    // The end is measured after the scene has been taken out, so it holds when the scene lay in
    // that same step. An index of -1 from an empty step's row ends up here too and means its
    // start.
    insertParagraphs(step, at < 0 ? int(steps.at(step).elements.size()) : at, moved);
}

// The paragraphs are copied before they are removed. When the whole script is taken, the step is
// left with an empty script and no elements, as an empty step must be.
CrossViewModel::Step CrossViewModel::takeParagraphs(int step, int index, int count)
{
    Step& from = steps[step];
    QStringList paragraphs = from.script.split(paragraphEnd);
    const Step taken{
        {}, {}, paragraphs.mid(index, count).join(paragraphEnd), from.elements.mid(index, count)};
    paragraphs.remove(index, count);
    from.elements.remove(index, count);
    from.script = paragraphs.join(paragraphEnd);
    return taken;
}

void CrossViewModel::insertParagraphs(int step, int index, const Step& inserted)
{
    Step& into = steps[step];
    // Splitting an empty string gives one empty paragraph, which would leave a break too many
    // after the inserted ones.
    QStringList paragraphs = into.script.isEmpty() ? QStringList() : into.script.split(paragraphEnd);
    const QStringList added = inserted.script.split(paragraphEnd);
    for (int k = 0; k < added.size(); ++k) {
        paragraphs.insert(index + k, added.at(k));
        into.elements.insert(index + k, inserted.elements.at(k));
    }
    into.script = paragraphs.join(paragraphEnd);
}

// GoogleTest calls this to print a step when a comparison fails. Breaks are shown as "|" because a
// carriage return would garble the line in a terminal, and the script is copied first since
// `replace` changes the string it is called on.
void PrintTo(const CrossViewModel::Step& step, std::ostream* out)
{
    *out << "\n    \"" << step.title.toStdString() << "\" / \"" << step.summary.toStdString() << "\" / \""
         << QString(step.script).replace(paragraphEnd, QLatin1Char('|')).toStdString() << "\" / elements";
    for (const int element : step.elements)
        *out << ' ' << element;
}
