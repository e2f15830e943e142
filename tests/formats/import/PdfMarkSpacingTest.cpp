#include "formats/import/PdfMarkSpacing.h"

#include <gtest/gtest.h>

struct MarkSpacingCase
{
    const char* seen;
    const char* above;
    const char* below;
    bool tight;
};

// The lines the writer set before decide each shape by its own count: the marks, the classes of the
// characters around them and an initial's single letter.
TEST(PdfMarkSpacing, setsMarksTightWhereTheWriterSetsTheSameShapeTight)
{
    const MarkSpacingCase cases[] = {
        {"She says ivvu...appudu to him.", "He says ivvu...", "appudu again.", true},
        {"I was... thinking of you.", "He says ivvu...", "appudu again.", false},
        {"", "He says ivvu...", "appudu again.", false},
        {"ivvu...appudu and ivvu...appudu, then no... never", "He says ivvu...", "appudu.", true},
        {"INT. HOUSE - DAY and MR. SMITH", "ANNA (V.", "O.)", false},
        {"INT. HOUSE - DAY, the U.S. and L.A.", "ANNA (V.", "O.)", true},
        {"It holds, so we keep it.", "version 1.", "0. It holds.", true},
        {"He counts 1. 2. 3.", "version 1.", "0. It holds.", false},
        {"", "He counts to 10:", "30 and stops.", true},
        {"", "version 1...", "0 of it.", false},
        {"", "Go,", "now.", false},
    };
    for (const MarkSpacingCase& c : cases) {
        SCOPED_TRACE(std::string(c.seen) + " | " + c.above + " / " + c.below);
        PdfMarkSpacing spacing;
        spacing.note(QString::fromUtf8(c.seen));
        EXPECT_EQ(spacing.setsTight(QString::fromUtf8(c.above), QString::fromUtf8(c.below)), c.tight);
    }
}
