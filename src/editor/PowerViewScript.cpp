#include "editor/PowerViewScript.h"

#include "editor/CaseRules.h"
#include "editor/StylePlaces.h"
#include "platform/FailureTrail.h"

namespace PowerViewScript {

namespace {

constexpr int elementPlace = 14;
constexpr int breakPlace = 15;

enum Element
{
    SceneHeading = 1,
    Character = 3,
    Parenthetical = 4,
    Dialogue = 5,
    Transition = 6,
    Shot = 7,
};

bool inCapitals(int element)
{
    return element == SceneHeading || element == Character || element == Transition || element == Shot;
}

} // namespace

QList<charProps> setProps(const QString& text, const QString& style)
{
    return withTrail("ListCanvas.setProps", [&] {
        QList<charProps> props;
        if (text.isEmpty())
            return props;
        props.resize(text.size() + 1);
        props[1].isLineBreak = true;
        for (const StyleRecord& record : readStyleRecords(style)) {
            if (record.position < 1 || record.position > text.size())
                continue;
            const FlagRow flags(record.flags);
            if (flags.digitAt(breakPlace) == 0)
                continue;
            props[record.position].element = flags.digitAt(elementPlace);
            props[record.position].isLineBreak = true;
        }
        return props;
    });
}

QString parseScript(const QString& text, const QList<charProps>& scriptProps)
{
    return withTrail("ListCanvas.parseScript", [&] {
        if (scriptProps.size() < 2)
            return QString();
        QString flat;
        flat.reserve(text.size() + text.size() / 8);
        int previous = scriptProps[1].element;
        bool capitals = false;
        // A run of characters in capitals is upper-cased at once, each character on its own.
        QString run;
        const auto endRun = [&] {
            flat += capitals ? CaseRules::upper(run).text : run;
            run.clear();
        };
        const qsizetype count = std::min<qsizetype>(text.size(), scriptProps.size() - 1);
        for (qsizetype i = 1; i <= count; ++i) {
            const QChar c = text.at(i - 1);
            const charProps& props = scriptProps[i];
            if (!props.isLineBreak) {
                run += c;
                continue;
            }
            endRun();
            const int element = props.element;
            const bool colon = (element == Parenthetical || element == Dialogue) && previous == Character;
            const bool space = !colon && ((element == Parenthetical && previous == Dialogue) ||
                                          (element == Dialogue && previous == Parenthetical));
            capitals = inCapitals(element);
            previous = element;
            if (colon)
                flat += QStringLiteral(": ");
            else if (space)
                flat += QLatin1Char(' ');
            else
                run += c;
        }
        endRun();
        return flat;
    });
}

} // namespace PowerViewScript
