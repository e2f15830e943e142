/*
 * Presses the start and end arrows of the PowerView editor on small hand-built structures and
 * checks the lengths, starts and offsets that result. The two text helpers write sections and
 * points, editorOn loads them and selects a row, and the tests call the arrow handlers directly
 * and read the outcome from list cells. Column 1 of the section list is the first step, column 2
 * the length and column 5 the packed points.
 */
#include "StructureFixture.h"

namespace {

// A point's fields are name, colour as three digits per channel, offset, length and description.
// The offset counts from the section's first step, so 0 is that step itself.
QString point(const QString& name, int offset, int length)
{
    return name + QStringLiteral("\t255198140\t") + QString::number(offset) + '\t' + QString::number(length) +
           QStringLiteral("\td") + Methods::pointEnd;
}

// Each result ends with the section separator, so sections can be joined with a plain +.
QString section(const QString& name, int length, const QString& points = {})
{
    return name + QStringLiteral("\t189225255\t") + QString::number(length) + QStringLiteral("\tabout\t") +
           Methods::pointsMarker + points + Methods::sectionSeparator;
}

} // namespace

class Lengths : public StructureFixture
{
protected:
    // The order matters: the point list shows the points of the selected section, so the section
    // row must be chosen before the point row. With selectedPoint at -1 the point list is left
    // alone and the arrows act on the section.
    PVWindow& editorOn(const QString& structure, int selected, int selectedPoint = -1)
    {
        PVWindow& editor = openEditor(false);
        editor.setStructure(structure);
        editor.StructureListbox()->setListIndex(selected);
        if (selectedPoint >= 0)
            editor.SubListbox()->setListIndex(selectedPoint);
        return editor;
    }

    static QStringList lengths(PVWindow& editor) { return rows(*editor.StructureListbox(), 2); }
};

TEST_F(Lengths, theFirstSectionsStartArrowsDoNothing)
{
    PVWindow& editor = editorOn(section("A", 4) + section("B", 1), 0);
    editor.startArrows_Up();
    editor.startArrows_Down();
    EXPECT_EQ(lengths(editor), QStringList({"4", "1"}));
}

TEST_F(Lengths, aSectionThatCannotShrinkMovesWithTheBoundary)
{
    // Starts are 1, 5 and 6. B has a single step, so its end cannot move up.
    PVWindow& editor = editorOn(section("A", 4) + section("B", 1) + section("C", 2), 1);
    editor.endArrows_Up();
    EXPECT_EQ(lengths(editor), QStringList({"4", "1", "2"}));
    editor.startArrows_Down();
    // A takes a step that B cannot give, so B keeps length 1 and slides from 5 to 6, pushing C to
    // 7.
    EXPECT_EQ(lengths(editor), QStringList({"5", "1", "2"}));
    EXPECT_EQ(rows(*editor.StructureListbox(), 1), QStringList({"1", "6", "7"}));
    editor.startArrows_Up();
    // The same boundary moved back does change B: A returns its step and B grows to 2, starting at
    // 5 again.
    EXPECT_EQ(lengths(editor), QStringList({"4", "2", "2"}));
    editor.endArrows_Down();
    // B is now 3 long, so C starts at 5 + 3 = 8.
    EXPECT_EQ(rows(*editor.StructureListbox(), 1), QStringList({"1", "5", "8"}));
}

TEST_F(Lengths, aSectionShrinksNoFurtherThanItsPoints)
{
    PVWindow& editor = openEditor(false);
    editor.setStructure(QString());
    struct Case
    {
        int row;
        int shortest;
    };
    // In the default structure these rows begin at 12 and 21 steps. Five presses bring each to its
    // limit, so 30 presses prove that the rest are ignored.
    for (const Case& c : {Case{1, 7}, Case{2, 16}}) {
        editor.StructureListbox()->setListIndex(c.row);
        for (int press = 0; press < 30; ++press)
            editor.endArrows_Up();
        EXPECT_EQ(editor.StructureListbox()->Cell(c.row, 2), QString::number(c.shortest));
    }
}

// One arrow press on a selected point, with the length of every section and the point's offset and
// length expected afterwards.
struct PointCase
{
    const char* what;
    QString structure;
    int sectionRow;
    int pointRow;
    bool locked;
    void (PVWindow::*press)();
    QStringList sectionLengths;
    QString pointOffset;
    QString pointLength;
};

TEST_F(Lengths, pointArrowsKeepTheirLimits)
{
    // The point fills offsets 1 and 2 of three steps and so touches its section's end: it can go
    // further down only if the section grows. In pair, p and q are neighbours with three free
    // steps behind them, so there the neighbour sets the limit and not the section.
    const QString middle = section("A", 3, point("p", 1, 2)) + section("B", 2);
    const QString last = section("A", 3, point("p", 1, 2));
    const QString pair = section("A", 6, point("p", 0, 2) + point("q", 2, 1));
    // Start down moves a point whole, from 1 to 2 with length 2 kept, and needs a fourth step. End
    // down lengthens it instead. The last section grows for an end press but not for a start
    // press, and a locked one for neither.
    const PointCase cases[] = {
        {"offset 0 stays", pair, 0, 0, false, &PVWindow::startArrows_Up, {"6"}, "0", "2"},
        {"length 1 stays", pair, 0, 1, false, &PVWindow::endArrows_Up, {"6"}, "2", "1"},
        {"touching its previous", pair, 0, 1, false, &PVWindow::startArrows_Up, {"6"}, "2", "1"},
        {"into its next", pair, 0, 0, false, &PVWindow::endArrows_Down, {"6"}, "0", "2"},
        {"free step before", middle, 0, 0, false, &PVWindow::startArrows_Up, {"3", "2"}, "0", "2"},
        {"start down grows the section",
         middle,
         0,
         0,
         false,
         &PVWindow::startArrows_Down,
         {"4", "2"},
         "2",
         "2"},
        {"end down grows the section", middle, 0, 0, false, &PVWindow::endArrows_Down, {"4", "2"}, "1", "3"},
        {"locked start down", middle, 0, 0, true, &PVWindow::startArrows_Down, {"3", "2"}, "1", "2"},
        {"locked end down", middle, 0, 0, true, &PVWindow::endArrows_Down, {"3", "2"}, "1", "2"},
        {"last section start down", last, 0, 0, false, &PVWindow::startArrows_Down, {"3"}, "1", "2"},
        {"last section end down", last, 0, 0, false, &PVWindow::endArrows_Down, {"4"}, "1", "3"},
    };
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Written for each case, false included, so that a locked case does not carry over into
        // the next.
        prefs().PutBoolean(QStringLiteral("lockPVSections"), c.locked);
        PVWindow& editor = editorOn(c.structure, c.sectionRow, c.pointRow);
        (editor.*c.press)();
        EXPECT_EQ(lengths(editor), c.sectionLengths);
        EXPECT_EQ(editor.SubListbox()->Cell(c.pointRow, 2), c.pointOffset);
        EXPECT_EQ(editor.SubListbox()->Cell(c.pointRow, 3), c.pointLength);
        // The section's points text follows at once.
        EXPECT_TRUE(editor.StructureListbox()
                        ->Cell(c.sectionRow, 5)
                        .contains('\t' + c.pointOffset + '\t' + c.pointLength + '\t'));
        ImplicitInstance<PVWindow>::release();
    }
}

TEST_F(Lengths, sectionsWithPointsShowTheirRowPicture)
{
    PVWindow& editor = editorOn(section("A", 3, point("p", 0, 1)) + section("B", 2), 0);
    // Reads one pixel of the row's icon; the masks below drop its alpha byte. White there means a
    // section without points.
    const auto picture = [&](int row) {
        return editor.StructureListbox()->topLevelItem(row)->icon(0).pixmap(36, 18).toImage().pixel(10, 4);
    };
    EXPECT_NE(picture(0) & 0xFFFFFF, 0xFFFFFFU);
    EXPECT_EQ(picture(1) & 0xFFFFFF, 0xFFFFFFU);
    editor.SubListbox()->setListIndex(0);
    choose(*editor.DeleteButton(), QStringLiteral("Delete Sub-Section"));
    EXPECT_EQ(picture(0) & 0xFFFFFF, 0xFFFFFFU);
}
