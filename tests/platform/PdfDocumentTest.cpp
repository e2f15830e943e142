#include "platform/PdfDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(PdfDocumentTest, MeasuresTextInTheSelectedFace)
{
    PdfDocument doc;
    EXPECT_EQ(doc.GetTextWidth(QStringLiteral("W")), 0);
    // Times' W is 943, 1000, 833 and 889 thousandths of the em in its four faces.
    struct Case
    {
        int style;
        double width;
    };
    for (const Case c : {Case{0, 94.3}, Case{2, 100.0}, Case{1, 83.3}, Case{7, 88.9}}) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(doc.SetFont(QStringLiteral("Times"), c.style, 100, true, 2), 0);
        EXPECT_NEAR(doc.GetTextWidth(QStringLiteral("W")), c.width, 1e-9);
        EXPECT_EQ(doc.selection().style, c.style);
    }
    // Courier's stand-in is fixed-pitch at 0.6 em, every character of every script it holds alike.
    ASSERT_EQ(doc.SetFont(QStringLiteral("Courier"), 0, 12, true, 2), 0);
    EXPECT_NEAR(doc.GetTextWidth(QStringLiteral("(")), 7.2, 1e-9);
    EXPECT_NEAR(doc.GetTextWidth(QStringLiteral("é—Ω")), 21.6, 1e-9);
    EXPECT_EQ(doc.GetTextWidth(QString()), 0);
}

} // namespace
