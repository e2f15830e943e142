#include "editor/ScriptNames.h"

#include "editor/CaseRules.h"

#include <algorithm>

namespace ScriptNames {
namespace {

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

qsizetype lettersFrom(const QString& text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && text.at(end).isLetter())
        ++end;
    return end - from;
}

// An apostrophe within a word ends a short tail ("Girl's", "We'll") but starts a name of its own
// ("O'Brien"); any other mark between letters starts a word.
bool startsWord(const QString& text, qsizetype at)
{
    if (at == 0)
        return true;
    const QChar before = text.at(at - 1);
    if (before.isLetter())
        return false;
    const bool withinWord = isApostrophe(before) && at >= 2 && text.at(at - 2).isLetter();
    return !withinWord || lettersFrom(text, at) > 2;
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// The case tables map the ASCII letters as ASCII does and leave every other ASCII character: a cue in ASCII,
// nearly every cue, is named without them.
QString asciiTitleCase(const QString& text)
{
    QString result = text;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c.isLetter())
            result[at] = startsWord(text, at) ? c.toUpper() : c.toLower();
    }
    return result;
}

} // namespace

// The case rules keep every character's length, so the text mapped once each way holds each letter's two
// forms at the letter's own place: an import names every cue of its script through here.
QString titleCase(const QString& text)
{
    if (isAscii(text))
        return asciiTitleCase(text);
    const QString upper = CaseRules::upper(text).text;
    const QString lower = CaseRules::lower(text).text;
    QString result = text;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text.at(at).isLetter())
            result[at] = startsWord(text, at) ? upper.at(at) : lower.at(at);
    }
    return result;
}

QString speakerOf(const QString& cue)
{
    const qsizetype bracket = cue.indexOf(QLatin1Char('('));
    return titleCase((bracket < 0 ? cue : cue.left(bracket)).trimmed());
}

} // namespace ScriptNames
