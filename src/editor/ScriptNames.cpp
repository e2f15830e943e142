#include "editor/ScriptNames.h"

#include "editor/CaseRules.h"

namespace ScriptNames {

QString titleCase(const QString& text)
{
    QString result;
    bool wordStart = true;
    for (const QChar c : text) {
        const QString one(c);
        result += c.isLetter() ? (wordStart ? CaseRules::upper(one).text : CaseRules::lower(one).text) : one;
        wordStart = !c.isLetter();
    }
    return result;
}

QString speakerOf(const QString& cue)
{
    const qsizetype bracket = cue.indexOf(QLatin1Char('('));
    return titleCase((bracket < 0 ? cue : cue.left(bracket)).trimmed());
}

} // namespace ScriptNames
