#include "TypingFieldHost.h"

#include <gtest/gtest.h>

namespace {

constexpr int letterW = 'W';

QList<double> tableOf(int size, bool styled)
{
    TypingFieldHost host([&](CanvasField& field) {
        field.TextSize = size;
        field.Styled = styled;
    });
    return host.field->WrapregWidths + QList<double>{-1} + host.field->WrapboldWidths;
}

} // namespace

// Fields opened one after another share what they measured only where their fonts agree.
TEST(FieldWidthTables, eachFontSizeKeepsItsOwnTable)
{
    const QList<double> small = tableOf(12, true);
    const QList<double> large = tableOf(24, true);
    const QList<double> smallAgain = tableOf(12, true);
    EXPECT_EQ(smallAgain, small);
    EXPECT_GT(large.at(letterW), small.at(letterW));
    const qsizetype bold = small.indexOf(-1) + 1;
    EXPECT_EQ(tableOf(12, false).mid(0, bold - 1), small.mid(0, bold - 1));
}
