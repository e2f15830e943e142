#include "FullScriptFixture.h"
#include "ScriptFieldHost.h"

#include "editor/FullScriptJoin.h"

#include <gtest/gtest.h>

using FullScriptJoin::StoredStep;
using namespace FullScriptFixture;

namespace {

const QChar recordEnd(0xAC);

// The flag row of a fixture record.
QString flags(int element, bool bold = false, bool lineBreak = true)
{
    return record(1, element, bold, lineBreak).mid(2).chopped(1);
}

QString at(int position, const QString& row)
{
    return QString::number(position) + QLatin1Char('|') + row + recordEnd;
}

// The flag row of a step end before a paragraph of that format, plain and at the element's indents.
QString marker(char alignment, char element, char spaceBefore, char lineSpacing)
{
    return QStringLiteral("000000000000") + QLatin1Char(alignment) + QLatin1Char(element) +
           QStringLiteral("100") + QLatin1Char(spaceBefore) + QLatin1Char(lineSpacing) +
           QStringLiteral("0.000.00");
}

// A step's first paragraph after the first step takes its format from the marker in front of it.
QString unbroken(QString row)
{
    row[14] = u'0';
    return row;
}

} // namespace

// The loader gets each step's readable records moved to where the step stands in the joined text, its
// opening record first, and the step end's record after them; what a file damaged is left out.
TEST(FullScriptJoinRecords, eachStepsRecordsAreMovedToWhereItStands)
{
    const FullScriptJoin::HeadingFormat heading{0, 2, 0};
    const QString plain = marker('0', '0', '0', '0');
    struct Case
    {
        const char* name;
        QList<StoredStep> steps;
        QStringList styles;
    };
    const QList<Case> cases{
        {"damaged records left out, a padded position rewritten",
         {{"Ab", record(1, 2) + "x|" + flags(2) + recordEnd + "nobar" + recordEnd + "002|" + flags(2, true) +
                     recordEnd},
          {"Cd", record(1, 3) + record(2, 3, true, false)}},
         {at(1, flags(2)) + at(2, flags(2, true)) + at(3, marker('0', '3', '0', '0')),
          at(4, unbroken(flags(3))) + at(5, flags(3, true, false)) + at(6, marker('0', '3', '0', '0'))}},
        {"no record at 1: a plain General paragraph opens the step",
         {{"a", record(1, 2)}, {"Xy", record(2, 3)}},
         {at(1, flags(2)) + at(2, plain), at(3, unbroken(plain)) + at(4, flags(3)) + at(5, plain)}},
        {"a short record at 1 is kept behind the plain opening",
         {{"a", record(1, 2)}, {"Xy", "1|0000" + QString(recordEnd) + record(2, 3)}},
         {at(1, flags(2)) + at(2, plain),
          at(3, unbroken(plain)) + at(3, QStringLiteral("0000")) + at(4, flags(3)) + at(5, plain)}},
        {"an empty step, and a step that opens with a return",
         {{"a", record(1, 2)}, {"", ""}, {QStringLiteral("\rb"), record(1, 4) + record(2, 4)}},
         {at(1, flags(2)) + at(2, marker('0', '1', '2', '0')), at(3, marker('0', '4', '0', '0')),
          at(4, flags(4)) + at(5, flags(4)) + at(6, marker('0', '4', '0', '0'))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<FullScriptJoin::StepLoad> loads = FullScriptJoin::join(c.steps, heading);
        ASSERT_EQ(loads.size(), c.styles.size());
        for (qsizetype k = 0; k < loads.size(); ++k) {
            EXPECT_EQ(loads[k].text, c.steps[k].text + QChar(13)) << "step " << k + 1;
            EXPECT_EQ(loads[k].style, c.styles[k]) << "step " << k + 1;
        }
    }
}

// A field whose own style is bold makes its new characters bold with a style of their own, its breaks
// bold without: a bold run read from a step, with no style of its own, still reaches every character.
TEST(FullScriptJoinRecords, aFieldOfItsOwnStyleTakesEachStoredRun)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    f.Bold = true;
    loadSteps(f,
              {{"abcd", record(1, 2) + record(3, 2, true, false)},
               {"ef", record(1, 2, true, true) + record(2, 2, false, false)}},
              0);
    ASSERT_EQ(f.Text(), QStringLiteral("abcd\ref\r"));
    struct Shown
    {
        bool bold;
        bool hasStyle;
        bool operator==(const Shown&) const = default;
    };
    // The step ends are plain, as their records say.
    const QList<Shown> expected{{false, false}, {false, false}, {true, false},  {true, false},
                                {false, false}, {true, false},  {false, false}, {false, false}};
    for (int p = 1; p <= static_cast<int>(expected.size()); ++p) {
        const Shown shown{f.characterFields(p).bold, f.characterFields(p).hasStyle};
        EXPECT_TRUE(shown == expected[p - 1])
            << "character " << p << " bold " << shown.bold << " hasStyle " << shown.hasStyle;
    }
}
