/*
 * Checks the text form of the PowerView structure, which convertPV() makes from an older
 * colon-separated field and defaultStructureText() writes for the built-in sections. The expected
 * texts take their descriptions from defaultStructure(), so rewording those does not break the
 * tests.
 */
#include "mainwindow/MethodsPowerView.h"

#include <gtest/gtest.h>

namespace {

QString description(int section)
{
    return Methods::defaultStructure()[section].description;
}

QString point(int section, int index)
{
    return Methods::defaultStructure()[section].points[index].description;
}

} // namespace

TEST(ConvertPV, anOlderFieldGivesTheDefaultSectionsWithItsLengthsAndOffsets)
{
    const QString sep = QStringLiteral("<|>\t<|>");
    const QString marker = QStringLiteral("<#>\t<#>");
    const QString end = QStringLiteral("<||>\t<||>");
    const QString expected = "Prologue\t255255159\t2\t" + description(0) + "\t" + sep +         //
                             "Act I\t255198140\t12\t" + description(1) + "\t" + marker + sep +  //
                             "Act II\t189225255\t21\t" + description(2) + "\t" + marker +       //
                             "Turning Point I\t255219219\t3\t1\t" + point(1, 0) + end +         //
                             "Mid-Point\t249232198\t9\t1\t" + point(2, 0) + end +               //
                             "Turning Point II\t255219219\t15\t1\t" + point(2, 1) + end + sep + //
                             "Act III\t230202255\t10\t" + description(3) + "\t" + sep +         //
                             "Denouement\t179253174\t1\t" + description(4) + "\t" + sep;
    EXPECT_EQ(Methods::convertPV(QStringLiteral("1:3:15:18:24:30:36:46")).toStdString(),
              expected.toStdString());
}

TEST(ConvertPV, noPrologueAndMalformedNumbersGiveNoNegativeSteps)
{
    const QString converted = Methods::convertPV(QStringLiteral("0:1:x"));
    // A Prologue start of 0 leaves that section out, so the text opens with Act I.
    EXPECT_TRUE(converted.startsWith(QStringLiteral("Act I\t255198140\t0\t")));
    EXPECT_TRUE(converted.endsWith(QStringLiteral("<|>\t<|>")));
    EXPECT_EQ(converted.count(QStringLiteral("<||>\t<||>")), 3);
    // Names such as Mid-Point hold a hyphen too, so the search is for a minus followed by a 1.
    EXPECT_FALSE(converted.contains(QLatin1Char('-') + QString::number(1)));
}

TEST(ConvertPV, theDefaultStructureTextHasNoSeparatorAfterItsLastSection)
{
    const QString text = Methods::defaultStructureText();
    // Four separators give five parts; convertPV() differs in writing one after the last section
    // as well.
    EXPECT_EQ(text.split(QStringLiteral("<|>\t<|>")).size(), 5);
    EXPECT_TRUE(text.endsWith(description(4)));
    EXPECT_TRUE(text.contains(QStringLiteral("Act I\t255198140\t12\t") + description(1) +
                              QStringLiteral("\t<#>\t<#>Turning Point I\t255219219\t6\t1\t")));
}
