#include "mainwindow/MethodsPowerView.h"

#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <algorithm>

namespace Methods {

namespace {

QString pointText(const StructurePoint& point, int offset, int length)
{
    return point.name + QLatin1Char('\t') + point.colour + QLatin1Char('\t') + QString::number(offset) +
           QLatin1Char('\t') + QString::number(length) + QLatin1Char('\t') + point.description + pointEnd;
}

QString sectionHead(const StructureSection& section, int length)
{
    return section.name + QLatin1Char('\t') + section.colour + QLatin1Char('\t') + QString::number(length) +
           QLatin1Char('\t') + section.description;
}

} // namespace

const QList<StructureSection>& defaultStructure()
{
    static const QList<StructureSection> sections{
        {QStringLiteral("Prologue"),
         QStringLiteral("255255159"),
         1,
         QStringLiteral(
             "A glimpse before the story proper: an image, an event or a voice that sets the tone and "
             "hints at what is at stake, often apart from the main line in time or place."),
         {}},
        {QStringLiteral("Act I"),
         QStringLiteral("255198140"),
         12,
         QStringLiteral(
             "The setup: we meet the protagonist in an ordinary world, learn what they want and what is "
             "missing, and see the first disturbance that will not let things stay as they are."),
         {{QStringLiteral("Turning Point I"), QStringLiteral("255219219"), 6, 1,
           QStringLiteral("An event or a decision that spins the story in a new direction and commits the "
                          "protagonist to the journey of the second act.")}}},
        {QStringLiteral("Act II"),
         QStringLiteral("189225255"),
         21,
         QStringLiteral(
             "The confrontation: obstacles grow, allies and opponents show their colours, and every "
             "attempt to reach the goal costs more than the last."),
         {{QStringLiteral("Mid-Point"), QStringLiteral("249232198"), 9, 1,
           QStringLiteral(
               "A reversal or revelation at the centre of the story that raises the stakes and changes "
               "how the protagonist pursues the goal.")},
          {QStringLiteral("Turning Point II"), QStringLiteral("255219219"), 15, 1,
           QStringLiteral(
               "The lowest point or the decisive discovery that sends the protagonist into the final "
               "act with everything on the line.")}}},
        {QStringLiteral("Act III"),
         QStringLiteral("230202255"),
         10,
         QStringLiteral(
             "The resolution: the final confrontation, where the protagonist faces the central conflict "
             "and the story's question is answered."),
         {}},
        {QStringLiteral("Denouement"),
         QStringLiteral("179253174"),
         1,
         QStringLiteral(
             "The aftermath: a last look at the changed world and the people in it once the conflict "
             "is over."),
         {}},
    };
    return sections;
}

QString defaultStructureText()
{
    QStringList sections;
    for (const StructureSection& section : defaultStructure()) {
        QString text = sectionHead(section, section.length);
        if (!section.points.isEmpty()) {
            text += QLatin1Char('\t') + pointsMarker;
            for (const StructurePoint& point : section.points)
                text += pointText(point, point.offset, point.length);
        }
        sections << text;
    }
    return sections.join(sectionSeparator);
}

QString convertPV(const QString& field)
{
    return withTrail("Methods.convertPV", [&] {
        const QStringList values = field.split(QLatin1Char(':'));
        const auto number = [&values](int k) { return NumberText::toInt32(val(values.value(k - 1))); };
        // A field whose positions run backwards gives no negative lengths or offsets.
        const auto atLeastNone = [](int steps) { return std::max(steps, 0); };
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
            text += sectionHead(section, k < 4 ? lengths[k] : section.length) + QLatin1Char('\t');
            if (!section.points.isEmpty()) {
                text += pointsMarker;
                if (k == 1) {
                    carried = section.points;
                } else {
                    for (const StructurePoint& point : carried + section.points)
                        text += pointText(point, offsets[std::min(nextOffset++, 2)], 1);
                    carried.clear();
                }
            }
            text += sectionSeparator;
        }
        return text;
    });
}

} // namespace Methods
