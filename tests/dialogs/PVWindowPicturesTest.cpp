/*
 * Checks what the PowerView editor paints, and how colour, header and key input act on it.
 * Structures with pure colours and round proportions are loaded, then single pixels of the map,
 * the step bars and the list cells are compared with positions worked out by hand. Text labels are
 * instead drawn a second time and compared as whole pictures. Later tests replace the colour
 * picker with a function, so that a button click gives a known colour.
 */
#include "StructureFixture.h"

#include "app/MethodsSounds.h"
#include "platform/Graphics.h"

#include <QHeaderView>

namespace {

QString section(int length, const QString& colour, const QString& points = {})
{
    return QStringLiteral("S\t") + colour + '\t' + QString::number(length) + QStringLiteral("\ts\t") +
           Methods::pointsMarker + points + Methods::sectionSeparator;
}

// The description is left empty, but its Tab is still written, so the field count stays the same.
QString point(int offset, int length, const QString& colour)
{
    return QStringLiteral("p\t") + colour + '\t' + QString::number(offset) + '\t' + QString::number(length) +
           QStringLiteral("\t") + Methods::pointEnd;
}

// These values have no alpha byte, so a pixel must have its alpha removed before it is compared
// with them.
constexpr QRgb frame = 0x7F9DB9;
constexpr QRgb red = 0xFF0000;
constexpr QRgb green = 0x00FF00;
constexpr QRgb blue = 0x0000FF;
constexpr QRgb yellow = 0xFFFF00;

} // namespace

class Pictures : public StructureFixture
{
protected:
    // Replaces the main window's steps with a number cell such as "1." and a title cell such as
    // "Title 1", the two parts a step bar joins into its label.
    void addSteps(int count)
    {
        window->OutlineList->DeleteAllRows();
        for (int step = 1; step <= count; ++step)
            window->OutlineList->AddRow(
                QStringList{QString::number(step) + '.', QStringLiteral("Title %1").arg(step)});
    }

    // A height inside the band where both sections and points are painted, so one row of pixels
    // crosses them both.
    static int bandRow() { return 40; }
};

TEST_F(Pictures, theMapScalesSectionsAndInsetsFreePoints)
{
    PVWindow& editor = openEditor(false);
    // The sections cover x 5 to 144, 145 to 494 and 495 to 564. The point starts at 145 + 3 * 14 =
    // 187 and ends before 145 + 7 * 14 = 243; with two columns left free on each side, blue runs
    // from 189 to 240.
    editor.setStructure(section(10, "255000000") + section(25, "000255000", point(3, 4, "000000255")) +
                        section(5, "255255000"));
    picCanvas* map = editor.mapCanvas();
    // T 40, P 14: widths 140, 350 and 70, centred with a margin of 5.
    EXPECT_EQ(pixel(map, 4, bandRow()), frame);
    EXPECT_EQ(pixel(map, 5, bandRow()), red);
    EXPECT_EQ(pixel(map, 144, bandRow()), red);
    EXPECT_EQ(pixel(map, 145, bandRow()), green);
    EXPECT_EQ(pixel(map, 188, bandRow()), green);
    EXPECT_EQ(pixel(map, 189, bandRow()), blue);
    EXPECT_EQ(pixel(map, 240, bandRow()), blue);
    EXPECT_EQ(pixel(map, 241, bandRow()), green);
    // The point is inset vertically too: it fills rows 23 to 61, and the section's colour shows
    // above and below.
    EXPECT_EQ(pixel(map, 189, 22), green);
    EXPECT_EQ(pixel(map, 189, 23), blue);
    EXPECT_EQ(pixel(map, 189, 61), blue);
    EXPECT_EQ(pixel(map, 189, 62), green);
    EXPECT_EQ(pixel(map, 564, bandRow()), yellow);
    EXPECT_EQ(pixel(map, 565, bandRow()), frame);
    EXPECT_EQ(pixel(map, 2, 2), frame);
    EXPECT_EQ(pixel(map, 0, bandRow()), frame);
}

TEST_F(Pictures, touchingPointsArePartedByOneColumn)
{
    PVWindow& editor = openEditor(false);
    // T 10, P 57: the two points meet at x 0 + 2 * 57 = 114.
    editor.setStructure(section(10, "255000000", point(0, 2, "000000255") + point(2, 2, "000255000")));
    picCanvas* map = editor.mapCanvas();
    // The outer ends are free and keep their two-column inset: the first point begins at 2, and
    // the second, ending before 4 * 57 = 228, stops at 225. Where they meet only column 114 is
    // left to the section.
    EXPECT_EQ(pixel(map, 1, bandRow()), red);
    EXPECT_EQ(pixel(map, 2, bandRow()), blue);
    EXPECT_EQ(pixel(map, 113, bandRow()), blue);
    EXPECT_EQ(pixel(map, 114, bandRow()), red);
    EXPECT_EQ(pixel(map, 115, bandRow()), green);
    EXPECT_EQ(pixel(map, 225, bandRow()), green);
    EXPECT_EQ(pixel(map, 226, bandRow()), red);
}

TEST_F(Pictures, aStructureWiderThanTheMapShowsOnlyFrameAndTitle)
{
    PVWindow& editor = openEditor(false);
    // 600 steps do not get a whole pixel each, and a length of 0 gives no total to scale by. In
    // both cases the band keeps the frame colour from edge to edge.
    for (const QString& structure : {section(600, "255000000"), section(0, "255000000")}) {
        editor.setStructure(structure);
        picCanvas* map = editor.mapCanvas();
        for (int x : {1, 284, 285, 568})
            EXPECT_EQ(pixel(map, x, bandRow()), frame) << x;
        EXPECT_EQ(pixel(map, 0, 64), frame);
    }
}

TEST_F(Pictures, theStepBarsNameTheFirstAndLastStep)
{
    addSteps(3);
    // The second title is far too wide for the bar, so the end label of the first section, steps 1
    // and 2, has to be cut.
    window->OutlineList->setCell(1, 1, QString(200, QLatin1Char('W')));
    PVWindow& editor = openEditor(false);
    editor.setStructure(section(2, "255000000") + section(3, "000255000", point(1, 1, "000000255")));
    const auto label = [](picCanvas* canvas, const QString& text) {
        // The same label drawn again on a picture of the same kind must give the same pixels.
        Picture expected(canvas->width(), canvas->height());
        Graphics& g = expected.graphics();
        // The background is taken from the canvas under test, so this comparison proves the frame
        // and the text but not the fill colour. That needs a pixel check of its own, as for the
        // blue point below.
        g.ForeColor = QColor(QRgb(canvas->myPic->image().pixel(3, 3)));
        g.FillRect(0, 0, expected.Width(), expected.Height());
        g.ForeColor = QColor(127, 157, 185);
        g.DrawRect(0, 0, expected.Width(), expected.Height());
        g.TextFont = Methods::DisplayTextFont;
        g.TextSize = Methods::DisplayTextSize;
        g.ForeColor = Qt::black;
        // DrawString takes the baseline, hence the ascent added to the top of the vertically
        // centred text.
        g.DrawString(text, 7, (expected.Height() - int(g.TextHeight())) / 2 + int(g.TextAscent()));
        return expected.image() == canvas->myPic->image();
    };
    EXPECT_TRUE(label(editor.StartCanvas(), "1. Title 1"));
    // "2." and a long title: cut at the first character that reaches W - 23 pixels, then "...".
    Picture measure(1, 1);
    Graphics& g = measure.graphics();
    g.TextFont = Methods::DisplayTextFont;
    g.TextSize = Methods::DisplayTextSize;
    QString cut = QStringLiteral("2. ");
    while (g.StringWidth(cut) < editor.EndCanvas()->width() - 23)
        cut += QLatin1Char('W');
    EXPECT_TRUE(label(editor.EndCanvas(), cut + QStringLiteral("...")));
    // The second section covers steps 3 to 5, but the outline has three rows. Step 3 is shown with
    // its title, step 5 by number alone.
    editor.StructureListbox()->setListIndex(1);
    EXPECT_TRUE(label(editor.StartCanvas(), "3. Title 3"));
    EXPECT_TRUE(label(editor.EndCanvas(), "Step 5"));
    // The point at offset 1 with length 1 is step 3 + 1 = 4, again past the outline.
    editor.SubListbox()->setListIndex(0);
    EXPECT_EQ(pixel(editor.StartCanvas(), 3, 3), blue);
    EXPECT_TRUE(label(editor.EndCanvas(), "Step 4"));

    // A first section of no steps starts and ends outside the outline.
    editor.setStructure(section(0, "255000000") + section(3, "000255000"));
    EXPECT_TRUE(label(editor.StartCanvas(), "1. Title 1"));
    // The end is start plus length less one, here 1 + 0 - 1 = 0, and no step has that number.
    EXPECT_TRUE(label(editor.EndCanvas(), "Step 0"));
}

TEST_F(Pictures, theListsPaintSwatchesAndSelectionGradients)
{
    PVWindow& editor = openEditor();
    // Paints one cell on white the way the list would: the background handler must report that it
    // painted, the text handler must leave the drawing to the list and at most change the pen.
    const auto paintCell = [&](StructureList* list, int row, int column, bool textWhite) {
        QImage cell(60, 30, QImage::Format_RGB32);
        cell.fill(Qt::white);
        QPainter g(&cell);
        g.setClipRect(cell.rect());
        EXPECT_TRUE(list->CellBackgroundPaintHandler(g, row, column));
        // Red is neither the normal nor the selected text colour, so a white pen afterwards can
        // only come from the handler.
        g.setPen(Qt::red);
        EXPECT_FALSE(list->CellTextPaintHandler(g, row, column));
        EXPECT_EQ(g.pen().color() == Qt::white, textWhite);
        g.end();
        return cell;
    };
    StructureList* sections = editor.StructureListbox();
    // Row 0 is selected, yet its colour column keeps the section's own colour and its text is not
    // whitened.
    EXPECT_EQ(paintCell(sections, 0, 1, false).pixel(10, 10) & 0xFFFFFF, 0xFFFF9FU);
    const QImage selectedName = paintCell(sections, 0, 0, true);
    EXPECT_EQ(selectedName.pixel(10, 0) & 0xFFFFFF, qRgb(15, 145, 224) & 0xFFFFFFU);
    // The gradient is as high as a row of the main window's step list, whatever the editor's rows.
    const int height = window->OutlineList->rowheight;
    ASSERT_GT(height, 0);
    // The pixel just below the gradient is read next and must lie inside the test image.
    ASSERT_LT(height + 1, selectedName.height());
    EXPECT_EQ(selectedName.pixel(10, height) & 0xFFFFFF, qRgb(0, 117, 215) & 0xFFFFFFU);
    EXPECT_EQ(selectedName.pixel(10, height + 1) & 0xFFFFFF, 0xFFFFFFU);
    // An unselected name cell has its row picture at the left and plain white further right.
    EXPECT_EQ(paintCell(sections, 1, 0, false).pixel(50, 10) & 0xFFFFFF, 0xFFFFFFU);
    EXPECT_NE(paintCell(sections, 1, 0, false).pixel(10, 10) & 0xFFFFFF, 0xFFFFFFU);
    EXPECT_EQ(paintCell(sections, 1, 1, false).pixel(10, 10) & 0xFFFFFF, 0xFFC68CU);
    EXPECT_EQ(paintCell(sections, 9, 0, false).pixel(10, 10) & 0xFFFFFF, 0xFFFFFFU);

    sections->setListIndex(1);
    editor.SubListbox()->setListIndex(0);
    // A selected point gets an orange gradient where a selected section gets a blue one.
    const QImage point = paintCell(editor.SubListbox(), 0, 0, true);
    EXPECT_EQ(point.pixel(10, 0) & 0xFFFFFF, qRgb(244, 157, 45) & 0xFFFFFFU);
}

TEST_F(Pictures, aHeaderClickNeverReorders)
{
    PVWindow& editor = openEditor();
    const QStringList before = rows(*editor.StructureListbox(), 0);
    // Calling a signal emits it, with or without Q_EMIT, so the header is clicked twice. In a
    // sortable list the second click would reverse the order.
    editor.StructureListbox()->header()->sectionClicked(0);
    Q_EMIT editor.StructureListbox()->header()->sectionClicked(0);
    EXPECT_EQ(rows(*editor.StructureListbox(), 0), before);
    EXPECT_EQ(editor.StructureListbox()->SortColumn(), -1);
    EXPECT_FALSE(editor.StructureListbox()->header()->isSortIndicatorShown());
}

TEST_F(Pictures, aPointsColourReachesItsSectionAtOnce)
{
    SelectColorBevel::setPicker(
        [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(1, 2, 3)); });
    PVWindow& editor = openEditor();
    editor.StructureListbox()->setListIndex(2);
    editor.SubListbox()->setListIndex(1);
    editor.colorButton_MouseEnter();
    EXPECT_EQ(editor.colorButton()->toolTip(), "Section Point Color");
    editor.colorButton()->click();
    // The click's result is read only after the event queue has run.
    QCoreApplication::processEvents();
    // A point's colour is in column 5 of its own list. In the section list, column 5 is the packed
    // points text, which must already hold the new colour without another selection change.
    EXPECT_EQ(editor.SubListbox()->Cell(1, 5), "001002003");
    EXPECT_TRUE(
        editor.StructureListbox()->Cell(2, 5).contains(QStringLiteral("Turning Point II\t001002003\t")));
    EXPECT_EQ(pixel(editor.StartCanvas(), 3, 3), 0x010203U);

    // The colour already shown changes nothing.
    SelectColorBevel::setPicker([](QWidget*, const QColor& start) { return std::optional<QColor>(start); });
    // With no point selected the button works on the section. Its colour in column 4 must still be
    // the first one, untouched by the point's change above.
    editor.SubListbox()->setListIndex(-1);
    editor.colorButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.StructureListbox()->Cell(2, 4), "189225255");
    editor.colorButton_MouseEnter();
    EXPECT_EQ(editor.colorButton()->toolTip(), "Section Color");
}

TEST_F(Pictures, returnAndTabMoveBetweenTheFields)
{
    PVWindow& editor = openEditor();
    editor.show();
    editor.LabelField_KeyDown(QString(QChar(13)));
    EXPECT_EQ(editor.focusWidget(), editor.InfoField());
    editor.InfoField_KeyDown(QString(QChar(13)));
    // Return leaves the name field but not the description, while Tab goes back and forth between
    // the two.
    EXPECT_EQ(editor.focusWidget(), editor.InfoField());
    editor.InfoField_KeyDown(QString(QChar(9)));
    EXPECT_EQ(editor.focusWidget(), editor.LabelField());
    editor.LabelField_KeyDown(QString(QChar(9)));
    EXPECT_EQ(editor.focusWidget(), editor.InfoField());
}
