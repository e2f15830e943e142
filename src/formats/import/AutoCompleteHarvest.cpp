#include "formats/import/AutoCompleteHarvest.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"

namespace {

void add(QStringList& list, const QString& text)
{
    const QString entry = text.trimmed();
    if (!entry.isEmpty() && !list.contains(entry, Qt::CaseInsensitive))
        list.append(entry);
}

void addSceneHeading(const QString& value)
{
    using namespace CanvasFieldGlobals;
    QString rest = value;
    const qsizetype introEnd =
        ACIntroSeparator.isEmpty() ? -1 : value.indexOf(ACIntroSeparator, 0, Qt::CaseInsensitive);
    if (introEnd >= 0) {
        add(ACIntros, value.left(introEnd));
        rest = value.mid(introEnd + ACIntroSeparator.size());
    }
    const qsizetype timeStart =
        ACTimeSeparator.isEmpty() ? -1 : rest.indexOf(ACTimeSeparator, 0, Qt::CaseInsensitive);
    add(ACLocations, timeStart < 0 ? rest : rest.left(timeStart));
    if (timeStart >= 0)
        add(ACTimes, rest.mid(timeStart + ACTimeSeparator.size()));
}

void addCue(const QString& value)
{
    using namespace CanvasFieldGlobals;
    const qsizetype bracket = value.indexOf(u'(');
    add(ACCharacters, bracket < 0 ? value : value.left(bracket));
    if (bracket >= 0)
        add(ACExtensions, value.mid(bracket));
}

} // namespace

namespace AutoCompleteHarvest {

void appendAC(const QString& value, int kind)
{
    withTrail("ImportModule.appendAC", [&] {
        switch (kind) {
        case 1:
            addSceneHeading(value);
            break;
        case 3:
            addCue(value);
            break;
        case 6:
            add(CanvasFieldGlobals::ACTransitions, value);
            break;
        default:
            break;
        }
    });
}

} // namespace AutoCompleteHarvest
