#include "formats/import/PdfLineAssembler.h"

#include <gtest/gtest.h>

namespace {

using PdfLineAssembler::Assembly;

QString assembled(QList<pdfLine> lines, Assembly& assembly)
{
    PdfLineAssembler::assemblePageLines(lines, assembly);
    return assembly.resultText;
}

QString assembled(const QList<pdfLine>& lines)
{
    Assembly assembly;
    return assembled(lines, assembly);
}

TEST(PdfLineAssembler, writesFromTheTopDownWithBlankLinesAtWiderGaps)
{
    // Body lines 12 units apart set the spacing; 15 under the last is 3 more, 14 only 2.
    EXPECT_EQ(assembled({{QStringLiteral("c"), 72, 676},
                         {QStringLiteral("a"), 72, 700},
                         {QStringLiteral("b"), 72, 688},
                         {QStringLiteral("d"), 72, 661},
                         {QStringLiteral("e"), 72, 647}}),
              QStringLiteral("  a\r  b\r  c\r\r  d\r  e\r"));
}

TEST(PdfLineAssembler, breaksWhereALineStartsFurtherLeft)
{
    EXPECT_EQ(assembled({{QStringLiteral("a"), 76, 700},
                         {QStringLiteral("b"), 72, 695},
                         {QStringLiteral("c"), 75, 690},
                         {QStringLiteral("d"), 72, 685}}),
              QStringLiteral("  a\r\r  b\r  c\r  d\r"));
}

// Without a measured spacing, the same indent under a full stop starts a paragraph.
TEST(PdfLineAssembler, breaksAfterASentenceOnlyWithoutSpacing)
{
    EXPECT_EQ(assembled({{QStringLiteral("One."), 72, 700}, {QStringLiteral("Two"), 72, 695}}),
              QStringLiteral("  One.\r\r  Two\r"));
    EXPECT_EQ(assembled({{QStringLiteral("One."), 72, 700}, {QStringLiteral("Two"), 72, 688}}),
              QStringLiteral("  One.\r  Two\r"));
}

TEST(PdfLineAssembler, leavesOutAContinuedCueOnlyAtTheTopOfAPage)
{
    const QString cue = QStringLiteral("JOHN (CONT'D)");
    EXPECT_EQ(
        assembled({{QStringLiteral("2."), 500, 760}, {cue, 250, 700}, {QStringLiteral("Well."), 150, 688}}),
        QStringLiteral("  2.\r  Well.\r"));
    EXPECT_EQ(assembled({{QStringLiteral("a"), 150, 736},
                         {QStringLiteral("b"), 150, 724},
                         {QStringLiteral("c"), 150, 712},
                         {cue, 150, 700}}),
              QStringLiteral("  a\r  b\r  c\r  JOHN (CONT'D)\r"));
}

// Furniture is written but the next line's gap is measured from the body line above it.
TEST(PdfLineAssembler, furnitureMovesNoMeasure)
{
    Assembly assembly;
    const PdfLineAssembler::PageEnd end = [&] {
        QList<pdfLine> lines{{QStringLiteral("a"), 72, 700},
                             {QStringLiteral("b"), 72, 688},
                             {QStringLiteral("(MORE)"), 72, 676},
                             {QStringLiteral("c"), 72, 664}};
        return PdfLineAssembler::assemblePageLines(lines, assembly);
    }();
    EXPECT_EQ(assembly.resultText, QStringLiteral("  a\r  b\r  (MORE)\r\r  c\r"));
    EXPECT_EQ(end.previousY, 664);
    EXPECT_EQ(assembly.previousX, 72);
    EXPECT_EQ(assembly.lastLineText, QStringLiteral("c"));
}

} // namespace
