#include "app/UtilityModule.h"

#include "platform/FailureTrail.h"
#include "platform/Graphics.h"

#include <cmath>

namespace UtilityModule {
namespace {

// One component of line i of count: the weighted sum in double precision, its fraction dropped.
int blend(int start, int end, int i, int count)
{
    const double endWeight = static_cast<double>(i) / count;
    const double startWeight = static_cast<double>(count - i) / count;
    return static_cast<int>(std::trunc(endWeight * end + startWeight * start));
}

void drawRow(Graphics& g, int row, int from, int left, int width)
{
    if (width < 1)
        g.DrawLine(from, row, g.Width(), row);
    else
        g.DrawLine(left, row, left + width, row);
}

} // namespace

// No yield between lines: this runs inside paint handlers, where events must not be processed.
void DrawGradient(Graphics& g, int top, int count, const QColor& start, const QColor& end, const QColor& edge,
                  int left, int width)
{
    withTrail("Utilities.DrawGradient", [&] {
        for (int i = 0; count > 0 && i <= count; ++i) {
            g.ForeColor =
                QColor(blend(start.red(), end.red(), i, count), blend(start.green(), end.green(), i, count),
                       blend(start.blue(), end.blue(), i, count));
            drawRow(g, top + i, left, left, width);
        }
        // The edge line of a full-width band starts at column 0 even when the band starts elsewhere.
        g.ForeColor = edge;
        drawRow(g, top, 0, left, width);
    });
}

PdfMatrix MulMatrix(const PdfMatrix& m1, const PdfMatrix& m2)
{
    return withTrail("Utilities.MulMatrix", [&] {
        PdfMatrix product;
        product.a = m2.a * m1.a + m2.b * m1.c;
        product.b = m2.a * m1.b + m2.b * m1.d;
        product.c = m2.c * m1.a + m2.d * m1.c;
        product.d = m2.c * m1.b + m2.d * m1.d;
        product.x = (m2.x * m1.a + m2.y * m1.c) + m1.x;
        product.y = (m2.x * m1.b + m2.y * m1.d) + m1.y;
        return product;
    });
}

void Transform(const PdfMatrix& m, double& x, double& y)
{
    withTrail("Utilities.Transform", [&] {
        const double givenX = x;
        x = givenX * m.a + y * m.c + m.x;
        y = givenX * m.b + y * m.d + m.y;
    });
}

} // namespace UtilityModule
