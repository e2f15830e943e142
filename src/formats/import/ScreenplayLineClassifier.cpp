/*
 * Sorts one screenplay line into an element number through a chain of tests in which the first
 * match wins. A line equal to its own upper-case form goes through capitalsElement, which judges
 * by wording alone. Lines it leaves undecided, and lines with lower-case letters, go to
 * generalElement, which weighs the previous element and the layout flags in ScriptLineContext. The
 * only thing classification writes there is parentheticalClosed, so the caller has to set
 * lastElement and the other flags between lines.
 */
#include "formats/import/ScreenplayLineClassifier.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ScriptLineContext.h"
#include "formats/import/FoldedEntries.h"
#include "formats/import/ImportState.h"
#include "formats/import/ScriptLineCleanup.h"
#include "platform/FailureTrail.h"

#include <initializer_list>

namespace {

enum Element
{
    sceneHeading = 1,
    action = 2,
    character = 3,
    parenthetical = 4,
    dialogue = 5,
    transition = 6,
    shot = 7,
};

// Internal to the two-stage search: it means that the capitals tests found no match, and
// getElement replaces it with generalElement's answer.
constexpr int none = 0;

using Words = std::initializer_list<const char*>;

bool startsWith(const QString& line, const QString& text)
{
    return line.startsWith(text, Qt::CaseInsensitive);
}

bool endsWith(const QString& line, const QString& text)
{
    return line.endsWith(text, Qt::CaseInsensitive);
}

bool is(const QString& line, const QString& text)
{
    return line.compare(text, Qt::CaseInsensitive) == 0;
}

bool startsWithAny(const QString& line, Words words)
{
    for (const char* word : words)
        if (startsWith(line, QLatin1String(word)))
            return true;
    return false;
}

bool endsWithAny(const QString& line, Words words)
{
    for (const char* word : words)
        if (endsWith(line, QLatin1String(word)))
            return true;
    return false;
}

bool isAny(const QString& line, Words words)
{
    for (const char* word : words)
        if (is(line, QLatin1String(word)))
            return true;
    return false;
}

bool containsAny(const QString& line, Words words)
{
    for (const char* word : words)
        if (line.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    return false;
}

template <class Matches> bool anyEntry(const QStringList& list, Matches matches)
{
    for (const QString& entry : list)
        if (matches(entry))
            return true;
    return false;
}

// The spaces around the dash are required, so the hyphen in "X-RAY ROOM" does not count.
bool hasDash(const QString& line)
{
    return containsAny(line, {" - ", " -- "});
}

// "INT/EXT." needs its own entry because "INT." does not match its fourth character. The list's
// backing array lives as long as this namespace-scope constant, so passing copies of it around is
// fine.
const Words headingIntros = {"INT.", "EXT.", "I/E.", "INT/EXT."};

// "TWO WEEKS LATER", "10 DAYS LATER": a jump of one to ten weeks, months or years, or two to ten days.
bool isTimeJump(const QString& line)
{
    // Nearly every line leaves here, before the loops below build number words and make up to 72
    // comparisons.
    if (!endsWith(line, QStringLiteral(" LATER")))
        return false;
    if (isAny(line, {"1 WEEK LATER", "ONE WEEK LATER", "1 MONTH LATER", "ONE MONTH LATER", "1 YEAR LATER",
                     "ONE YEAR LATER"}))
        return true;
    for (int n = 2; n <= 10; ++n) {
        // Each number is tried in digits and in words, so 2 covers both "2 WEEKS LATER" and the
        // spelled-out form; "11 DAYS LATER" lies past the end of the loop.
        for (const QString& number : {QString::number(n), UtilityModule::GetNumToWord(n)}) {
            for (const char* unit : {" WEEKS LATER", " MONTHS LATER", " YEARS LATER", " DAYS LATER"})
                if (is(line, number + QLatin1String(unit)))
                    return true;
        }
    }
    return false;
}

// An intro from the project's list counts only with the separator right behind it: with "INT" and
// ". " as the two, "INT. HOUSE" matches and "INTO THE HOUSE" does not. The built-in intros carry
// their own period and need no separator.
bool startsWithIntro(const QString& line)
{
    using namespace CanvasFieldGlobals;
    const auto introWithSeparator = [&](const QString& intro) {
        return startsWith(line, intro) &&
               QStringView(line).mid(intro.size()).startsWith(ACIntroSeparator, Qt::CaseInsensitive);
    };
    return anyEntry(ACIntros, introWithSeparator) || startsWithAny(line, headingIntros);
}

bool isTitlesOrMusic(const QString& line)
{
    const Words phrases = {"TEASER",          "TITLES",       "OPENING TITLES", "CREDITS",
                           "OPENING CREDITS", "END CREDITS",  "END OF CREDITS", "CLOSING CREDITS",
                           "BEGIN TITLES",    "TITLES ROLL",  "CREDITS ROLL",   "MUSIC STARTS",
                           "START OF MUSIC",  "MUSIC BEGINS", "MUSIC ENDS",     "END OF MUSIC"};
    // A closing colon or period lets more words follow the phrase, as in "TITLES OVER BLACK:".
    // Without one the whole line must be the phrase, so "CREDITS CARD" is not taken. "ROLL
    // CREDITS" counts only in this unpunctuated form.
    if (line.endsWith(u':') || line.endsWith(u'.'))
        return startsWithAny(line, phrases);
    return isAny(line, phrases) || is(line, QStringLiteral("ROLL CREDITS"));
}

// The line opens with a known name followed by mark; endingInS: a name that ends with "S".
bool opensWithNameBefore(QStringView line, QStringView mark, FoldedEntries& names, bool endingInS)
{
    // Tries each place where the mark occurs, since the text before the first one need not be a
    // known name. In "JOHN'S POV" the mark "'S POV" is found at 4, and the four characters before
    // it are looked up.
    for (qsizetype at = line.indexOf(mark, 0, Qt::CaseInsensitive); at >= 0;
         at = line.indexOf(mark, at + 1, Qt::CaseInsensitive)) {
        const QStringView name = line.left(at);
        if ((!endingInS || name.endsWith(u'S', Qt::CaseInsensitive)) && names.contains(name))
            return true;
    }
    return false;
}

// "ON JOHN", "JOHN'S POV", "JAMES' POV" of a known name: each name the line could open with is looked up,
// rather than every known name tried against the line.
bool isKnownNameShot(const QString& line, FoldedEntries& names)
{
    const QStringView text(line);
    if (startsWith(line, QStringLiteral("ON "))) {
        // Looks up each beginning of the text after "ON ": for "ON JOHN" these run from length 0
        // to 4. The name need not end at a word boundary or fill the line.
        for (qsizetype length = 0; length <= text.size() - 3; ++length)
            if (names.contains(text.mid(3, length)))
                return true;
    }
    return opensWithNameBefore(text, u"'S POV", names, false) ||
           opensWithNameBefore(text, u"' POV", names, true);
}

// The preference that takes "BACK TO THE KITCHEN" for a scene heading.
bool takesBackToForHeading()
{
    return App::instance().prefs().GetBoolean(QStringLiteral("ImportSlug"));
}

// The line's last opening bracket stands after its last closing one: a parenthetical goes on under it. One
// closed within the line ("(simply) You didn't need to do that.") leaves nothing open.
bool leavesBracketOpen(const QString& line)
{
    return line.lastIndexOf(u'(') > line.lastIndexOf(u')');
}

} // namespace

void ScreenplayLineClassifier::parseScriptLine(QString& line, ScriptLineContext& context) const
{
    withTrail("ImportModule.parseScriptLine", [&] {
        const ImportState& state = ImportState::shared();
        // The third member of the mode, pdfPages, keeps its default of false, so numbers standing
        // alone are dropped here. lastLineText goes in by reference because a dropped "(MORE)"
        // must still be known when the next line arrives.
        ScriptLineCleanup::parseScriptLine(line, {state.importOutline, state.splitImportData},
                                           context.lastLineText);
    });
}

int ScreenplayLineClassifier::getElement(const QString& line, ScriptLineContext& context) const
{
    // Paste as script reads the names as they stand now, whoever changed them since the last line.
    FoldedEntries names(CanvasFieldGlobals::ACCharacters);
    return getElement(line, context, names);
}

int ScreenplayLineClassifier::getElement(const QString& line, ScriptLineContext& context,
                                         FoldedEntries& names) const
{
    return withTrail("ImportModule.getElement", [&] {
        // A line without letters, such as "1945", equals its upper-case form too and so takes the
        // capitals tests first.
        const bool inCapitals = line == line.toUpper();
        const int element = inCapitals ? capitalsElement(line, names) : none;
        return element != none ? element : generalElement(line, inCapitals, context);
    });
}

bool ScreenplayLineClassifier::opensScene(const QString& line)
{
    return startsWithIntro(line);
}

// The order of the tests carries the meaning, because later ones are broader: the colon test takes
// almost anything ending in a colon, and the space count takes any line of four words. Moving a
// test can change the element of lines that it never mentions. A result of none hands the line on
// to generalElement.
int ScreenplayLineClassifier::capitalsElement(const QString& line, FoldedEntries& names) const
{
    using namespace CanvasFieldGlobals;
    if (startsWithIntro(line))
        return sceneHeading;
    // Has to come before the colon test, which would make "FADE IN:" a transition.
    if (isAny(line, {"FADE IN", "FADE IN.", "FADE IN:"}) || startsWith(line, QStringLiteral("THE END")))
        return action;
    // The time is matched first, so chopped never removes more than the line holds. With "DAY" and
    // " - " as entries, "KITCHEN - DAY" leaves "KITCHEN - ", which ends with the separator.
    const auto separatorWithTime = [&](const QString& time) {
        return endsWith(line, time) &&
               QStringView(line).chopped(time.size()).endsWith(ACTimeSeparator, Qt::CaseInsensitive);
    };
    if (anyEntry(ACTimes, separatorWithTime))
        return sceneHeading;
    // The words are found anywhere in the line, even inside longer ones: "OFFICE - MONDAY" counts
    // through "DAY".
    if (hasDash(line) && containsAny(line, {"NIGHT", "DAY", "SAME", "CONTINUOUS", "INTERCUT", "INTERCUTTING",
                                            "LATER", "MOVING", "ANOTHER", "MORNING", "DUSK", "AFTERNOON",
                                            "EVENING", "FOLLOWING", "SUNSET"}))
        return sceneHeading;
    // A closing colon keeps "BACK TO SCENE:" out of this test and leaves it for the transitions.
    // The preference is read last, only for lines whose wording already fits.
    if (startsWithAny(line, {"BACK TO ", "BACK WITH ", "BACK ON ", "BACK INSIDE", "BACK OUTSIDE"}) &&
        !line.endsWith(u':') && takesBackToForHeading())
        return sceneHeading;
    if (isAny(line, {"ACT ONE", "ACT 1", "ACT I", "ACT TWO", "ACT 2", "ACT II", "ACT THREE", "ACT 3",
                     "ACT III", "END OF ACT ONE", "END OF ACT 1", "END OF ACT I", "END OF ACT TWO",
                     "END OF ACT 2", "END OF ACT II", "END OF ACT THREE", "END OF ACT 3", "END OF ACT III"}))
        return action;
    if (isTitlesOrMusic(line))
        return action;
    if (anyEntry(ACTransitions, [&](const QString& entry) { return is(line, entry); }))
        return transition;
    if (line.endsWith(u':'))
        return startsWith(line, QStringLiteral("INSERT:")) ? shot : transition;
    if (isAny(line, {"BLACKOUT", "BLACKOUT.", "FADE OUT", "FADE OUT."}))
        return transition;
    // Comes before the space count, so a long cue such as "THE VERY OLD MAN (V.O.)" stays a
    // character and does not become a shot.
    if (anyEntry(ACExtensions, [&](const QString& entry) { return endsWith(line, entry); }) ||
        endsWithAny(line, {"(V.O.)", "(O.S.)", "(O.C.)", "(VO)", "(OS)", "(OC)", "(CONT'D)", "(SUBTITLE)"}))
        return character;
    if (anyEntry(shotList, [&](const QString& phrase) { return startsWith(line, phrase); }) ||
        isKnownNameShot(line, names))
        return shot;
    // One space in the whole line is the one before "POV", so this catches one-word owners that
    // are not in the names list, as in "SOLDIER'S POV". Three or more spaces mean at least four
    // words when words are singly spaced, taken as too long for a cue.
    const qsizetype spaces = line.count(u' ');
    if (spaces == 1 && endsWithAny(line, {"S' POV", "'S POV", "S' P.O.V.", "'S P.O.V."}))
        return shot;
    if (spaces >= 3)
        return shot;
    if (hasDash(line) && containsAny(line, {"POV", "P.O.V.", "CLOSE", "CLOSER", "ANGLE", "SCENE", "OVERHEAD",
                                            "ABOVE", "BELOW", "BENEATH", "UNDER"}))
        return shot;
    if (isTimeJump(line))
        return action;
    return none;
}

int ScreenplayLineClassifier::generalElement(const QString& line, bool inCapitals,
                                             ScriptLineContext& context) const
{
    // Capitals with these intros were settled in capitalsElement, so this serves mixed case such
    // as "Int. House - Day". The ending is required because a sentence of action may open the same
    // way.
    if (startsWithAny(line, headingIntros) && endsWithAny(line, {"- DAY", "- NIGHT", "- SAME", "- CONTINUOUS",
                                                                 "- INTERCUT", "- MOVING", "- LATER"}))
        return sceneHeading;
    const bool opens = line.startsWith(u'(');
    const bool closes = line.endsWith(u')');
    const bool inSpeech = context.lastElement == character || context.lastElement == dialogue;
    // Only a bracket right after a cue or dialogue starts a parenthetical; elsewhere, as in
    // action, an opening bracket has no such effect. The flag recorded here decides whether the
    // next line may continue it.
    if (opens && inSpeech) {
        context.parentheticalClosed = !leavesBracketOpen(line);
        return parenthetical;
    }
    // Carries a parenthetical over several lines: after "(looking at", "the door" continues it and
    // "and sighing)" ends it. A line that opens a new bracket without closing it falls through to
    // dialogue.
    if (context.lastElement == parenthetical && !context.parentheticalClosed) {
        if (!opens && !closes)
            return parenthetical;
        if (closes) {
            context.parentheticalClosed = true;
            return parenthetical;
        }
    }
    // What follows a cue or a finished parenthetical is speech, even in capitals, unless an
    // earlier test claimed it.
    if (context.lastElement == character || context.lastElement == parenthetical)
        return dialogue;
    // Speech goes on only while the line is indented, in mixed case and in the same paragraph. A
    // capitals line is left for the cue test below.
    if (context.lastElement == dialogue && !context.newParagraph && !inCapitals && context.spacesOnLeft)
        return dialogue;
    if (!inCapitals)
        return action;
    // An empty line yields an empty string here, because back() must not be called on an empty
    // QString.
    const QString last(line.isEmpty() ? QString() : QString(line.back()));
    if (!UtilityModule::Punctuation(last))
        return character;
    // Capitals ending in punctuation become a shot, except for name suffixes, so "HENRY JONES JR."
    // remains a cue.
    return endsWithAny(line, {"JR.", "SR.", "ESQ."}) ? character : shot;
}
