#include "formats/import/PdfMarkSpacing.h"

#include <gtest/gtest.h>

struct TightPieceCase
{
    const char* line;
    qsizetype length;
};

// A wrap that breaks after marks may break a word at the marks set tight inside it: the part before that
// break is measured against the room on the line above. A hyphen's break is read on its own, and marks at a
// word's end or before a space are no break inside it.
TEST(PdfMarkSpacingWrap, measuresAWordUpToTheMarksSetTightInsideIt)
{
    const TightPieceCase cases[] = {
        {"ivvu...appudu again", 7}, {"1.0 now", 2}, {"U.S. and L.A.", 2}, {"(V.O.)", 3}, {"twenty-two", 0},
        {"him,. Then", 0},          {"Go, now", 0}, {"know... Then", 0},  {"", 0},       {"well--no", 0},
        {"well-...no", 8},
    };
    for (const TightPieceCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(PdfMarkSpacing::tightPieceLength(QString::fromUtf8(c.line)), c.length);
    }
}

// Once the wrap is seen to move such a word whole, it breaks only at spaces: marks at a line's end were
// set apart from the next line's word, however often the writer sets them tight inside lines.
TEST(PdfMarkSpacingWrap, aWrapThatMovesATightWordWholeEndsNoLineInsideOne)
{
    PdfMarkSpacing spacing;
    spacing.note(QStringLiteral("She sings ivvu...appudu and raaledanta...ninnu to him."));
    ASSERT_TRUE(spacing.setsTight(QStringLiteral("and says raaledanta..."), QStringLiteral("wait, that")));
    spacing.noteWordMovedWhole();
    EXPECT_FALSE(spacing.setsTight(QStringLiteral("and says raaledanta..."), QStringLiteral("wait, that")));
}
