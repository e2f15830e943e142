/*
 * Decides whether a speaker's block passes the talking-to filter, and decodes a step's style
 * string into character records. The filter walks the step's cue list outwards from the block's
 * own cue, first back and then ahead, with a rule that says at each entry whether to go on. The
 * same walk serves both to test for a chosen person and to gather names when none is chosen. The
 * decoder prepares the records from which the collector builds that cue list, so it has to run
 * first for each step.
 */
#include "output/SpotlightCollector.h"

#include "app/UnicodeStuff.h"
#include "output/SpotlightText.h"

#include <functional>

namespace {

// A cue entry read as the match test reads it: its scene and the name in list and compare form.
struct CueEntry
{
    // A view into the probed entry, valid only while that string lives.
    QStringView scene;
    QString listForm;
    QString compareForm;
};

CueEntry probe(const QString& entry)
{
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    CueEntry probed;
    probed.scene = colon < 0 ? QStringView(entry) : QStringView(entry).left(colon);
    if (colon >= 0) {
        const qsizetype next = entry.indexOf(QLatin1Char(':'), colon + 1);
        // The name ends at a second colon if there is one: "2:ANNA: X" gives scene "2" and the
        // name "ANNA".
        const QString name = entry.mid(colon + 1, next < 0 ? -1 : next - colon - 1);
        probed.listForm = SpotlightText::trimBlank(SpotlightText::titleCase(name));
        probed.compareForm = UnicodeStuff::Upper(probed.listForm);
    }
    return probed;
}

enum class Walk
{
    Stop,
    Found,
    Next
};

// Walks from the block's own cue to one end of the list, probing only positions the list holds.
void walk(const QStringList& cues, int from, int direction, const std::function<Walk(const CueEntry&)>& rule,
          bool& found)
{
    // A start outside the list, such as -1, makes the walk end at once with found unchanged.
    for (int n = from; n >= 0 && n < cues.size(); n += direction) {
        const Walk next = rule(probe(cues.at(n)));
        if (next == Walk::Found)
            found = true;
        if (next != Walk::Next)
            return;
    }
}

bool isDigitRecord(QStringView field)
{
    // An empty field fails, and so do digits of other scripts, which QChar::isDigit would accept.
    if (field.isEmpty())
        return false;
    for (const QChar c : field)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

bool SpotlightCollector::getMatch(int sceneInStep, int cueIndex, const QString& speaker,
                                  const QString& talkingTo, const QStringList& cues,
                                  QStringList& characterNames, bool talkingToAction)
{
    const QString scene = QString::number(sceneInStep);
    // A block before the step's first Character paragraph has no cue of its own: its walks start at the
    // first position the list holds.
    const int backFrom = qMin(cueIndex, static_cast<int>(cues.size()) - 1);
    // For cueIndex -1 the backward walk starts at -1 and does nothing, while the forward one
    // starts at 0.
    const int forwardFrom = qMax(cueIndex, 0);
    bool found = false;
    if (!talkingTo.isEmpty() && !cues.isEmpty()) {
        const auto rule = [&](const CueEntry& entry) {
            const bool sameScene = entry.scene == scene;
            if (sameScene && entry.compareForm == talkingTo)
                return Walk::Found;
            // Only the speaker's own cues are passed over. With cues ANNA, BEN, ANNA, CARL in one
            // scene, ANNA's first block matches BEN but not CARL, because BEN stops the walk. Both
            // names must arrive in upper case, as collect passes them.
            if (!sameScene || (entry.compareForm != talkingTo && entry.compareForm != speaker))
                return Walk::Stop;
            return Walk::Next;
        };
        walk(cues, backFrom, -1, rule, found);
        if (!found)
            walk(cues, forwardFrom, 1, rule, found);
        return found;
    }
    if (talkingTo.isEmpty() && !cues.isEmpty() && !talkingToAction) {
        const auto rule = [&](const CueEntry& entry) {
            const bool sameScene = entry.scene == scene;
            if (sameScene && entry.compareForm != speaker && !characterNames.contains(entry.listForm)) {
                // A nameless entry, as listCues leaves for a voice-over cue, is passed over so
                // that the walk can reach the next name.
                if (entry.listForm.isEmpty())
                    return Walk::Next;
                characterNames << entry.listForm;
                return Walk::Stop;
            }
            // A name already listed also stops the walk, so each direction offers its nearest
            // speaker at most.
            if (!sameScene || entry.compareForm != speaker)
                return Walk::Stop;
            return Walk::Next;
        };
        walk(cues, backFrom, -1, rule, found);
        walk(cues, forwardFrom, 1, rule, found);
        return true;
    }
    return talkingTo.isEmpty();
}

void SpotlightCollector::setProps(std::vector<charProps>& props, const QString& text, const QString& style,
                                  bool emptyScriptHasTemplate)
{
    props.clear();
    if (text.isEmpty() && !emptyScriptHasTemplate)
        return;
    const qsizetype length = text.size();
    props.resize(static_cast<std::size_t>(length) + 1);
    if (length > 0)
        props[1].isLineBreak = true;
    for (const QStringView record : QStringView(style).split(QChar(0xAC))) {
        const qsizetype bar = record.indexOf(QLatin1Char('|'));
        if (bar < 0)
            continue;
        const QStringView position = record.left(bar);
        const QStringView flags = record.mid(bar + 1);
        // Nine digits at most keep the position within an int. Flags 13 and 14 hold the element
        // digit and the break mark, so shorter records are skipped.
        if (!isDigitRecord(position) || position.size() > 9 || flags.size() < 15 ||
            !isDigitRecord(flags.mid(13, 2)))
            continue;
        const auto p = static_cast<std::size_t>(position.toInt());
        // A break inside a surrogate pair would split a character the editor keeps whole.
        const auto at = static_cast<qsizetype>(p);
        if (at > length || (at >= 2 && text.at(at - 1).isLowSurrogate() && text.at(at - 2).isHighSurrogate()))
            continue;
        // A record without the break mark is dropped along with its element. Position 0 is
        // accepted and changes the template record.
        if (flags.at(14) != QLatin1Char('0')) {
            props[p].setElement(flags.at(13).digitValue());
            props[p].isLineBreak = true;
        }
    }
}
