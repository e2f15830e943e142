/*
 * Holds the built-in story structure, writes it as structure text and converts an older
 * colon-separated field to that kind of text. A section is written as name, colour, length and
 * description with tabs between; if it has points, a tab, pointsMarker and the point entries
 * follow. Both defaultStructureText and convertPV take their names, colours and descriptions from
 * defaultStructure and write through sectionHead and pointText, so a change to either helper
 * reaches both. Numbers read from text pass through structureSteps, which bounds them before any
 * arithmetic.
 */
#include "mainwindow/MethodsPowerView.h"

#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace Methods {

namespace {

// The field order is a contract with getPVColor, which reads colour, offset and length as fields
// 1, 2 and 3. pointEnd contains a tab itself, so a reader has to split on pointEnd before
// splitting on tabs. Offset and length are separate arguments because convertPV replaces the
// point's own values.
QString pointText(const StructurePoint& point, int offset, int length)
{
    return point.name + QLatin1Char('\t') + point.colour + QLatin1Char('\t') + QString::number(offset) +
           QLatin1Char('\t') + QString::number(length) + QLatin1Char('\t') + point.description + pointEnd;
}

// Ends without a tab; the caller adds one before whatever follows. The length is an argument so
// that convertPV can put in a length worked out from the older field.
QString sectionHead(const StructureSection& section, int length)
{
    return section.name + QLatin1Char('\t') + section.colour + QLatin1Char('\t') + QString::number(length) +
           QLatin1Char('\t') + section.description;
}

// Two paragraphs of a description, joined as the structure text keeps them.
QString paragraphs(const char* first, const char* second)
{
    return QString::fromUtf8(first) + QStringLiteral("\r\r") + QString::fromUtf8(second);
}

} // namespace

// Built on the first call and kept until the program ends, so references into it stay valid.
// convertPV depends on the order and number of sections: it may skip index 0, moves the points of
// index 1 on to the next section with points, and replaces the lengths of the first four.
const QList<StructureSection>& defaultStructure()
{
    // Gives both turning points the same opening paragraph; only the second differs.
    const auto turningPoint = [](const char* second) {
        return paragraphs(
            "Turning Points have various names (depending on which structure paradigm you follow) but they "
            "all "
            "essentially mean and represent the same thing: change. Something happens, from outside or from "
            "within the protagonist, that closes the way back and opens a new one. The story cannot go on as "
            "it "
            "was, and the audience feels the ground shift under the characters.",
            second);
    };
    // The lengths 1, 12, 21, 10 and 1 make 45 steps. Counted from step 1, the sections start at 2,
    // 14, 35 and 45 after the Prologue, and the Mid-Point, 9 steps into Act II, falls on 23.
    static const QList<StructureSection> sections{
        {QStringLiteral("Prologue"),
         QStringLiteral("255255159"),
         1,
         paragraphs(
             "Not every film has one but most do. A prologue is a glimpse before the story proper: an "
             "image, an event or a voice that sets the tone, hints at what is at stake and promises the "
             "kind of story the audience is about to see.",
             "It often stands apart from the main line in time or place: a moment from the past, a "
             "flash of the ending, or a scene with people we will only understand later. Keep it short; "
             "its work is to raise a question the story will answer."),
         {}},
        {QStringLiteral("Act I"),
         QStringLiteral("255198140"),
         12,
         paragraphs(
             "This is where the story truly begins. We meet the protagonist in an ordinary world, learn "
             "what they want and what is missing in their life, and meet the people who matter to "
             "them. The rules of the story's world are laid down here.",
             "Early in the act a disturbance arrives that will not let things stay as they are. The "
             "protagonist may resist it at first, but by the end of the act a decision or an event "
             "commits them to the journey that the rest of the story follows."),
         {{QStringLiteral("Turning Point I"), QStringLiteral("255219219"), 6, 1,
           turningPoint(
               "Turning Point One ends the setup: the protagonist takes on the problem of the story, "
               "willingly or not, and the second act's pursuit of the goal begins. Place it where the "
               "audience is ready to follow.")}}},
        {QStringLiteral("Act II"),
         QStringLiteral("189225255"),
         21,
         paragraphs(
             "This is where the plot thickens and the story shifts gear. Obstacles grow, allies and "
             "opponents show their true colours, and every attempt to reach the goal costs more than the "
             "last. Subplots weave in and carry the theme.",
             "The second act is the longest and the easiest to lose. Keep the pressure rising: each "
             "sequence should change the protagonist's situation, and the stakes should be higher at "
             "the end of the act than at its start."),
         {{QStringLiteral("Mid-Point"), QStringLiteral("249232198"), 9, 1,
           paragraphs(
               "The Mid-Point occurs exactly halfway through the movie and Act Two. A reversal or a "
               "revelation changes how the protagonist pursues the goal: what looked like victory turns "
               "sour, or a defeat shows the way forward.",
               "From here the protagonist stops reacting and starts acting. The stakes rise, the clock "
               "often starts ticking, and the second half of the act drives towards the crisis.")},
          {QStringLiteral("Turning Point II"), QStringLiteral("255219219"), 15, 1,
           turningPoint(
               "Turning Point Two occurs during the second half of Act Two and sends the protagonist "
               "into the final act: the lowest point, or the discovery that makes the last "
               "confrontation unavoidable, with everything on the line.")}}},
        {QStringLiteral("Act III"),
         QStringLiteral("230202255"),
         10,
         paragraphs(
             "This is what the audience has been waiting for: the dramatic conclusion to the story. The "
             "protagonist faces the central conflict head on, using everything the story has taught "
             "them, and the question raised at the start is answered.",
             "Pace quickens and subplots resolve. The climax should come from the protagonist's own "
             "choice; an ending that arrives by chance or by someone else's hand leaves the audience "
             "feeling cheated."),
         {}},
        {QStringLiteral("Denouement"),
         QStringLiteral("179253174"),
         1,
         paragraphs("Denouement comes from the French word dénouer which means to untie a knot. After the "
                    "climax the story's threads are untied: we see the changed world and what the struggle "
                    "has cost and won.",
                    "Keep it brief. A last image that mirrors the opening shows how far the protagonist has "
                    "come and lets the audience leave the story with its meaning."),
         {}},
    };
    return sections;
}

QString defaultStructureText()
{
    QStringList sections;
    for (const StructureSection& section : defaultStructure()) {
        QString text = sectionHead(section, section.length);
        // A section without points ends at its description, with neither tab nor marker.
        if (!section.points.isEmpty()) {
            text += QLatin1Char('\t') + pointsMarker;
            for (const StructurePoint& point : section.points)
                text += pointText(point, point.offset, point.length);
        }
        sections << text;
    }
    return sections.join(sectionSeparator);
}

int structureSteps(const QString& cell)
{
    // "12" gives 12, "-3" gives 0 and "250000" gives 100000.
    return std::clamp(NumberText::toInt32(val(cell)), 0, largestStructureStep);
}

int stepAfter(int start, int length)
{
    // Both numbers are bounded before they are added, so the sum can't pass 200000. A section
    // starting at 14 with 21 steps gives 35; a start of 100000 with 5 steps gives 100001.
    const auto bounded = [](int steps) { return std::clamp(steps, 0, largestStructureStep); };
    return std::min(bounded(start) + bounded(length), largestStructureStep + 1);
}

// Traced with "1:2:14:14:23:29:35:45": the first four lengths become 2 - 1 = 1, 14 - 2 = 12, 35 -
// 14 = 21 and 45 - 35 = 10, and the point offsets, all measured from Act II's start, become 0, 9
// and 15.
QString convertPV(const QString& field)
{
    return withTrail("Methods.convertPV", [&] {
        const QStringList values = field.split(QLatin1Char(':'));
        // k counts from 1, as the field's positions do. A position missing from a short field
        // reads as an empty string, so the conversion needs no length check.
        const auto number = [&values](int k) { return structureSteps(values.value(k - 1)); };
        // A field whose positions run backwards gives no negative lengths or offsets.
        const auto atLeastNone = [](int steps) { return std::max(steps, 0); };
        // A prologue position of 0 means there is no prologue; its length is then 0 and the loop
        // leaves the section out.
        const int lengths[] = {number(1) != 0 ? atLeastNone(number(2) - number(1)) : 0,
                               atLeastNone(number(3) - number(2)), atLeastNone(number(7) - number(3)),
                               atLeastNone(number(8) - number(7))};
        const int offsets[] = {atLeastNone(number(4) - number(3)), atLeastNone(number(5) - number(3)),
                               atLeastNone(number(6) - number(3))};
        const QList<StructureSection>& sections = defaultStructure();
        QString text;
        QList<StructurePoint> carried; // Act I's turning point is written in Act II
        int nextOffset = 0;
        for (qsizetype k = 0; k < sections.size(); ++k) {
            const StructureSection& section = sections[k];
            if (k == 0 && lengths[0] <= 0)
                continue;
            // The field gives the Denouement's start but no end, so that section keeps its default
            // length. The tab is written even where no points follow.
            text += sectionHead(section, k < 4 ? lengths[k] : section.length) + QLatin1Char('\t');
            if (!section.points.isEmpty()) {
                text += pointsMarker;
                if (k == 1) {
                    carried = section.points;
                } else {
                    // The carried point comes first, so Turning Point I, Mid-Point and Turning
                    // Point II take offsets 0, 1 and 2 in turn. The cap at 2 keeps the index
                    // inside the array if the default structure gains more points.
                    for (const StructurePoint& point : carried + section.points)
                        text += pointText(point, offsets[std::min(nextOffset++, 2)], 1);
                    carried.clear();
                }
            }
            // Written after the last section too, unlike in defaultStructureText.
            text += sectionSeparator;
        }
        return text;
    });
}

} // namespace Methods
