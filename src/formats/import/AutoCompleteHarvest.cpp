/*
 * Splits heading and cue text into pieces and appends each to a folded index built on one of the
 * global auto-complete lists. appendAC picks the splitter by element code, and every piece passes
 * through add, which trims it and drops it when nothing is left.
 */
#include "formats/import/AutoCompleteHarvest.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"

namespace {

void add(FoldedEntries& entries, const QString& text)
{
    const QString entry = text.trimmed();
    if (!entry.isEmpty())
        entries.addNew(entry);
}

} // namespace

AutoCompleteHarvest::AutoCompleteHarvest()
    : mIntros(CanvasFieldGlobals::ACIntros), mLocations(CanvasFieldGlobals::ACLocations),
      mTimes(CanvasFieldGlobals::ACTimes), mTransitions(CanvasFieldGlobals::ACTransitions),
      mCharacters(CanvasFieldGlobals::ACCharacters), mExtensions(CanvasFieldGlobals::ACExtensions)
{}

void AutoCompleteHarvest::addSceneHeading(const QString& value)
{
    using namespace CanvasFieldGlobals;
    QString rest = value;
    // An empty separator would match at position 0, so it counts as not found and the whole value
    // goes on to the location.
    const qsizetype introEnd =
        ACIntroSeparator.isEmpty() ? -1 : value.indexOf(ACIntroSeparator, 0, Qt::CaseInsensitive);
    if (introEnd >= 0) {
        add(mIntros, value.left(introEnd));
        rest = value.mid(introEnd + ACIntroSeparator.size());
    }
    // Searched only in what follows the intro. With the separators ". " and " - ", "INT. HOUSE -
    // DAY" gives "INT", "HOUSE" and "DAY".
    const qsizetype timeStart =
        ACTimeSeparator.isEmpty() ? -1 : rest.indexOf(ACTimeSeparator, 0, Qt::CaseInsensitive);
    add(mLocations, timeStart < 0 ? rest : rest.left(timeStart));
    if (timeStart >= 0)
        add(mTimes, rest.mid(timeStart + ACTimeSeparator.size()));
}

void AutoCompleteHarvest::addCue(const QString& value)
{
    const qsizetype bracket = value.indexOf(u'(');
    add(mCharacters, bracket < 0 ? value : value.left(bracket));
    // The bracket stays with the extension: "JOHN (V.O.)" gives "JOHN" and "(V.O.)".
    if (bracket >= 0)
        add(mExtensions, value.mid(bracket));
}

void AutoCompleteHarvest::appendAC(const QString& value, int kind)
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
            add(mTransitions, value);
            break;
        default:
            break;
        }
    });
}
