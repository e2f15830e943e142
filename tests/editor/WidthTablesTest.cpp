#include "TypingFieldHost.h"

#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/FieldViewport.h"
#include "editor/render/FieldRenderer.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <gtest/gtest.h>

namespace {

constexpr int letterW = 'W';

QList<double> tableOf(int size, bool styled)
{
    TypingFieldHost host([&](CanvasField& field) {
        field.TextSize = size;
        field.Styled = styled;
    });
    return host.field->WrapregWidths + QList<double>{-1} + host.field->wrapWidths(1);
}

const QString proportional = QStringLiteral("DejaVu Sans");

// A table measured the way a field measured all its tables when its fonts were set: each character in
// turn on a picture of the field's width.
QList<double> measuredOnAFieldPicture(const CanvasField& field, double size, int style)
{
    Picture picture(field.viewport().getWidth(), field.height());
    Graphics& g = picture.graphics();
    g.TextFont = field.TextFont;
    g.TextSize = size;
    g.Bold = style == 1 || style == 3;
    g.Italic = style == 2 || style == 3;
    g.Underline = style == 3;
    QList<double> table{0};
    for (qsizetype k = 1; k < CanvasFieldGlobals::fontArray.size(); ++k)
        table.append(FieldRenderer::layoutWidth(g, CanvasFieldGlobals::fontArray.at(k)));
    return table;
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

// A styled table is measured when a style first needs it, and holds what measuring it with the others did,
// in the font and at the zoom the field has then.
TEST(FieldWidthTables, everyStyleAtEveryZoomMeasuresAsTheFontDoes)
{
    TypingFieldHost host([](CanvasField& field) {
        field.Styled = true;
        field.PrintWrap = true;
    });
    CanvasField& field = *host.field;
    for (const QString& font : {proportional, QStringLiteral("DejaVu Sans Mono")}) {
        field.viewport().setFont(font);
        for (const float zoom : {1.0F, 0.75F, 1.5F, 2.0F}) {
            field.viewport().setZoom(zoom);
            ASSERT_EQ(field.Zoom, zoom);
            for (int style = 0; style < 4; ++style) {
                SCOPED_TRACE(
                    QStringLiteral("%1 at %2, style %3").arg(font).arg(zoom).arg(style).toStdString());
                EXPECT_EQ(field.wrapWidths(style), measuredOnAFieldPicture(field, field.TextSize, style));
                EXPECT_EQ(field.renderer().displayWidths(style),
                          measuredOnAFieldPicture(field, field.TextSize * field.Zoom, style));
            }
        }
        field.viewport().setZoom(1.0F);
    }
}

// Bold letters typed into a field break into lines at the bold widths, the bold table measured as the
// first of them is laid out.
TEST(FieldWidthTables, boldTypingBreaksAtTheBoldWidths)
{
    const auto lineStartsOfTyping = [](bool bold, bool boldTableGiven) {
        TypingFieldHost host([](CanvasField& field) {
            field.Styled = true;
            field.TextFont = proportional;
        });
        CanvasField& field = *host.field;
        if (boldTableGiven)
            field.WrapboldWidths = measuredOnAFieldPicture(field, field.TextSize, 1);
        field.SelBold = bold;
        for (int k = 0; k < 150; ++k)
            host.key(Qt::Key_W, Qt::NoModifier, QStringLiteral("W"));
        EXPECT_EQ(field.characterFields(1).bold, bold);
        return field.nLines;
    };
    const QList<int> given = lineStartsOfTyping(true, true);
    EXPECT_NE(lineStartsOfTyping(false, false), given);
    EXPECT_EQ(lineStartsOfTyping(true, false), given);
}
