/*
 * Draws gradients into a small picture and reads single pixels back, then checks the matrix
 * product and point transform with plain numbers. Each gradient test starts from the white 40 by
 * 20 picture that the fixture paints, and a test that draws more than once clears it in between,
 * so a pixel still in the background colour proves that nothing was drawn there. The matrix test
 * needs no fixture.
 */
#include "app/UtilityModule.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

using namespace UtilityModule;

namespace {

const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);
const QColor green(0, 255, 0);

class UtilityModuleGradients : public ::testing::Test
{
protected:
    UtilityModuleGradients() : picture(40, 20), g(picture.graphics()) { clear(white); }

    void clear(const QColor& colour)
    {
        g.ForeColor = colour;
        g.FillRect(0, 0, picture.Width(), picture.Height());
    }

    QColor pixel(int x, int y) { return picture.image().pixelColor(x, y); }

    // Must stay declared before g: members are initialised in declaration order, and g refers to
    // this picture's graphics.
    Picture picture;
    Graphics& g;
};

} // namespace

TEST_F(UtilityModuleGradients, countOneDrawsStartAndEndThenTheEdgeOverTheTop)
{
    DrawGradient(g, 5, 1, red, blue, green, -1, 0);
    EXPECT_EQ(pixel(0, 5), green);
    EXPECT_EQ(pixel(39, 5), green);
    EXPECT_EQ(pixel(0, 6), blue);
    EXPECT_EQ(pixel(39, 6), blue);
    EXPECT_EQ(pixel(0, 7), white);
    EXPECT_EQ(g.ForeColor, green);
}

TEST_F(UtilityModuleGradients, equalColoursCanDropOneBecauseTheFractionIsCut)
{
    const QColor full(255, 255, 255);
    clear(QColor(0, 0, 0));
    DrawGradient(g, 2, 7, full, full, red, 0, 10);
    const int expected[] = {255, 254, 255, 254, 254, 255, 254, 255};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(pixel(3, 2 + i).red(), expected[i]) << "line " << i;
}

TEST_F(UtilityModuleGradients, blendedLinesStartAtLeftButAFullWidthEdgeAtColumnZero)
{
    // With a width of 0 the blended lines run from column 10 to the right border, but the edge
    // still begins at column 0.
    DrawGradient(g, 0, 4, red, red, blue, 10, 0);
    EXPECT_EQ(pixel(0, 0), blue);
    EXPECT_EQ(pixel(9, 1), white);
    EXPECT_EQ(pixel(10, 1), red);
    EXPECT_EQ(pixel(39, 4), red);

    clear(white);
    // Given a width of 5, the edge starts at column 10 like the other lines, and column 20 lies
    // past the end of them all.
    DrawGradient(g, 0, 2, red, red, blue, 10, 5);
    EXPECT_EQ(pixel(9, 0), white);
    EXPECT_EQ(pixel(10, 0), blue);
    EXPECT_EQ(pixel(10, 1), red);
    EXPECT_EQ(pixel(20, 1), white);
}

TEST_F(UtilityModuleGradients, noCountDrawsTheEdgeLineAlone)
{
    for (const int count : {0, -3}) {
        clear(white);
        DrawGradient(g, 3, count, red, red, blue, -1, 0);
        EXPECT_EQ(pixel(5, 3), blue) << count;
        EXPECT_EQ(pixel(5, 4), white) << count;
        EXPECT_EQ(pixel(5, 2), white) << count;
    }
}

TEST(UtilityModuleMatrices, productsAndTransforms)
{
    const PdfMatrix identity;
    const PdfMatrix translation{1, 0, 0, 1, 5, 7};
    const PdfMatrix scaling{2, 0, 0, 2, 0, 0};
    const PdfMatrix general{1.5, 0.5, -0.25, 2, 3, -4};
    const auto expectMatrix = [](const PdfMatrix& m, const PdfMatrix& e) {
        EXPECT_DOUBLE_EQ(m.a, e.a);
        EXPECT_DOUBLE_EQ(m.b, e.b);
        EXPECT_DOUBLE_EQ(m.c, e.c);
        EXPECT_DOUBLE_EQ(m.d, e.d);
        EXPECT_DOUBLE_EQ(m.x, e.x);
        EXPECT_DOUBLE_EQ(m.y, e.y);
    };
    expectMatrix(MulMatrix(identity, general), general);
    expectMatrix(MulMatrix(general, identity), general);
    // The second matrix acts on a point first. Scaling before moving leaves the offset at 5, 7;
    // moving before scaling doubles it to 10, 14.
    expectMatrix(MulMatrix(translation, scaling), {2, 0, 0, 2, 5, 7});
    expectMatrix(MulMatrix(scaling, translation), {2, 0, 0, 2, 10, 14});

    double x = 0;
    double y = 0;
    Transform(general, x, y);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, -4);
    x = 1;
    y = 0;
    Transform(general, x, y);
    EXPECT_DOUBLE_EQ(x, 4.5);
    EXPECT_DOUBLE_EQ(y, -3.5);
    // Both results are 5. Had y been computed from the new x of 5 rather than the given 2, it
    // would be 6.5.
    x = 2;
    y = 4;
    Transform(general, x, y); // the new y uses the x given, not the new one
    EXPECT_DOUBLE_EQ(x, 2 * 1.5 + 4 * -0.25 + 3);
    EXPECT_DOUBLE_EQ(y, 2 * 0.5 + 4 * 2 - 4);
}
