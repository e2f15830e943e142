/*
 * Checks the notepad around the step fields: the toggle that switches the title's format, and the
 * pictures that frame the page. The toggle tests send mouse and enter events to the icon and then
 * compare the title field, the stored preference and the outline row. The drawing tests grab a
 * control into an image and compare single pixels with the frame colour, with white or with the
 * source picture.
 */
#include "ShellFixture.h"

#include "editor/CanvasField.h"
#include "platform/Canvas.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QEnterEvent>

namespace {

const QColor frame(127, 157, 185);

class TitleToggle : public ShellFixture
{
protected:
    // The point is in the icon's own coordinates, so the icon has to be larger than 10 by 20
    // pixels for the click to land on it.
    void click() { QTest::mouseClick(window->stepFields().ACIcon, Qt::LeftButton, {}, QPoint(10, 20)); }
    QString enter()
    {
        // The help tag is renewed only when the pointer enters, so reading toolTip alone would
        // give the text of the previous entry. sendEvent delivers before it returns, which makes
        // the new text readable on the next line.
        QEnterEvent entering(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(window->stepFields().ACIcon, &entering);
        return window->stepFields().ACIcon->toolTip();
    }
    // Reads the title from the first outline row, not from the field, and so shows what was really
    // saved.
    QString title() const { return window->OutlineList->Cell(0, 1); }
    QImage drawn(QWidget* control) const { return control->grab().toImage(); }
};

// The rows of a tiled picture repeat one tile height apart, and the first copy is the tile itself.
void expectTiles(const QImage& canvas, const QImage& tile, int step, int columns)
{
    // The outermost rows and column 0 are left out because frame lines may cover them. The
    // remainder maps a canvas row to its row in the tile: with a step of 100, row 205 is compared
    // with tile row 5. The step must not be zero, and columns is an exclusive bound.
    for (int y = 1; y < canvas.height() - 1; ++y)
        for (int x = 1; x < columns; ++x)
            ASSERT_EQ(canvas.pixelColor(x, y), tile.pixelColor(x, y % step)) << x << "," << y;
}

} // namespace

TEST_F(TitleToggle, aClickSavesFirstThenFlipsTheFormatAndStoresIt)
{
    EXPECT_EQ(enter(), QStringLiteral("Turn On Scene Heading Format")) << "fresh installation";
    EXPECT_EQ(window->stepFields().ACIcon->cursor().shape(), Qt::PointingHandCursor);

    // The title goes into its row before the switch, under the format it was typed in.
    window->stepFields().TitleField->setTextAndStyle(QStringLiteral("ext. house"), QString());
    click();
    EXPECT_TRUE(window->stepFields().TitleField->SlugFormat);
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("titleSlug")));
    EXPECT_EQ(title(), QStringLiteral("ext. house"));
    EXPECT_EQ(window->stepFields().ACIcon->toolTip(), QStringLiteral("Turn On Scene Heading Format"))
        << "the help tag waits for the pointer to enter again";
    EXPECT_EQ(enter(), QStringLiteral("Turn Off Scene Heading Format"));

    window->stepFields().TitleField->setTextAndStyle(QStringLiteral("int. barn"), QString());
    click();
    EXPECT_FALSE(window->stepFields().TitleField->SlugFormat);
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("titleSlug")));
    // Upper-casing the stored title makes this check independent of the case in which the row
    // keeps it.
    EXPECT_EQ(title().toUpper(), QStringLiteral("INT. BARN"));

    // Start-up turns the format on through the title field's own operation.
    window->stepFields().TitleField->setFormat(true);
    EXPECT_TRUE(window->stepFields().TitleField->SlugFormat);
}

TEST_F(TitleToggle, theFormatShowsTheTitleInCapitals)
{
    // The picture of the empty field is the reference for the last check: without it, a field that
    // draws no text at all would still pass the comparison of the two plain pictures.
    const QImage empty = drawn(window->stepFields().TitleField);
    window->stepFields().TitleField->setTextAndStyle(QStringLiteral("ext. house"), QString());
    const QImage plain = drawn(window->stepFields().TitleField);
    window->stepFields().TitleField->setFormat(true);
    const QImage capitals = drawn(window->stepFields().TitleField);
    EXPECT_NE(capitals, plain);
    window->stepFields().TitleField->setFormat(false);
    EXPECT_EQ(drawn(window->stepFields().TitleField), plain);
    EXPECT_EQ(window->stepFields().TitleField->Text(), QStringLiteral("ext. house"))
        << "the text keeps its case";
    EXPECT_NE(plain, empty);
}

TEST_F(TitleToggle, theToggleClosesTheTitleBoxWithItsPicture)
{
    for (const bool slug : {false, true}) {
        SCOPED_TRACE(slug);
        window->stepFields().TitleField->setFormat(slug);
        const QImage image = drawn(window->stepFields().ACIcon);
        const int w = image.width();
        const int h = image.height();
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(image.pixelColor(x, 0), frame);
            EXPECT_EQ(image.pixelColor(x, h - 1), frame);
        }
        for (int y = 0; y < h; ++y)
            EXPECT_EQ(image.pixelColor(w - 1, y), frame);
        if (!slug) {
            // The arrow is centred, its mask keeping the white around it.
            const QImage arrow(QStringLiteral(":/backArrow.gif"));
            // Integer division rounds an odd remainder down: a toggle 40 wide with an arrow 15
            // wide gives a left edge of 12.
            const int left = (w - arrow.width()) / 2;
            const int top = (h - arrow.height()) / 2;
            EXPECT_NE(image.pixelColor(left + arrow.width() / 2, top + arrow.height() / 2), Qt::white);
            // Column 0 is looked at just above the arrow, where neither the picture nor the top
            // frame line should reach.
            EXPECT_EQ(image.pixelColor(0, top - 1), Qt::white) << "no line on the left";
        } else {
            // The script mark of "sicon", from its column 25 on, fills the toggle's middle.
            EXPECT_NE(image.pixelColor(w / 2, h / 2), Qt::white);
        }
    }
}

TEST_F(TitleToggle, theNotepadTilesItsBindingAndEdgeDownTheWholeHeight)
{
    const QImage spiral(QStringLiteral(":/spiral.gif"));
    const QImage edge(QStringLiteral(":/edge.gif"));
    // The sizes are asserted first because the resizing and the column counts below use 51 and 11
    // as plain numbers, and one step serves both pictures.
    ASSERT_EQ(spiral.width(), 51);
    ASSERT_EQ(edge.width(), 11);
    ASSERT_EQ(edge.height(), spiral.height());
    ASSERT_GT(spiral.height(), 0);
    // Shorter than one tile, the page's own height and a taller window.
    for (const int height : {spiral.height() - 5, 421, 700}) {
        SCOPED_TRACE(height);
        // Five rows less than a tile gives a cut-off first copy with no repeat; the larger heights
        // also have to get the joins between copies right.
        window->stepFields().SpiralCanvas->resize(51, height);
        window->stepFields().EdgeCanvas->resize(11, height);
        const QImage binding = drawn(window->stepFields().SpiralCanvas);
        const QImage side = drawn(window->stepFields().EdgeCanvas);
        expectTiles(binding, spiral, spiral.height(), 51);
        // Only columns 1 to 9 are compared, since column 10 of the edge is the frame line checked
        // further down. The binding has its frame line in column 0 instead, so all of its 51
        // columns can be passed.
        expectTiles(side, edge, spiral.height(), 10);
        for (const QImage& image : {binding, side})
            for (int x = 0; x < image.width(); ++x) {
                EXPECT_EQ(image.pixelColor(x, 0), frame);
                EXPECT_EQ(image.pixelColor(x, height - 1), frame);
            }
        for (int y = 0; y < height; ++y) {
            EXPECT_EQ(binding.pixelColor(0, y), frame);
            EXPECT_EQ(side.pixelColor(10, y), frame);
        }
    }

    // The notes field's outer columns turn white between its top and bottom frame lines.
    const QImage notes = drawn(window->stepFields().NotesField);
    for (int y = 1; y < notes.height() - 1; ++y) {
        EXPECT_EQ(notes.pixelColor(0, y), Qt::white);
        EXPECT_EQ(notes.pixelColor(notes.width() - 1, y), Qt::white);
    }
}
