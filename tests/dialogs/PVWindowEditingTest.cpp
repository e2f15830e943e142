/*
 * Checks the structure editor's add, delete, move and drag actions on sections and the points
 * inside them. A structure is loaded from tab-separated text, an action is chosen from a button's
 * menu or a row is dropped, and the names, offsets, lengths and selection in the two list boxes
 * are compared. Points are also kept as text in column 5 of their section's row, so several tests
 * check that this copy follows the edit. The tables of cases release the editor after each round,
 * so that no state carries over.
 */
#include "StructureFixture.h"

namespace {

// Writes one point for each pair of offset and length, named A, B, C and so on by position. The
// pairs {0, 2} and {2, 1} give A at 0, two long, and B at 2, one long.
QString points(const QList<std::pair<int, int>>& spans)
{
    QString text;
    // The sum of a letter and an index is a wide integer, so it is cast back to a character before
    // it becomes text.
    for (qsizetype i = 0; i < spans.size(); ++i)
        text += QString(QChar(char16_t(u'A' + i))) + QStringLiteral("\t255198140\t") +
                QString::number(spans[i].first) + '\t' + QString::number(spans[i].second) +
                QStringLiteral("\t") + Methods::pointEnd;
    return text;
}

// Builds one complete section named S. It ends with the section separator, so results can be
// joined to make a structure of several sections.
QString oneSection(int length, const QList<std::pair<int, int>>& spans)
{
    return QStringLiteral("S\t189225255\t") + QString::number(length) + QStringLiteral("\ts\t") +
           Methods::pointsMarker + points(spans) + Methods::sectionSeparator;
}

} // namespace

class Editing : public StructureFixture
{
protected:
    // Opens an editor on the given text and selects a point by row; -1 leaves no point selected.
    // The structure has to be loaded first, since the row must exist before it can be selected.
    PVWindow& editorOn(const QString& structure, int selectedPoint)
    {
        PVWindow& editor = openEditor(false);
        editor.setStructure(structure);
        if (selectedPoint >= 0)
            editor.SubListbox()->setListIndex(selectedPoint);
        return editor;
    }
};

TEST_F(Editing, addSectionPlacesTheNewSectionAfterTheSelectedOne)
{
    // The three values become the new section's colour, each padded to three digits: 7, 45 and 200
    // give "007045200".
    randomValues = {7, 45, 200};
    PVWindow& editor = openEditor(false);
    EXPECT_EQ(menuTexts(*editor.AddButton()), QStringList({"Add Section"}));
    choose(*editor.AddButton(), QStringLiteral("Add Section"));
    EXPECT_EQ(rows(*editor.StructureListbox(), 0), QStringList({"New Section"}));
    EXPECT_EQ(editor.StructureListbox()->Cell(0, 2), "1");
    EXPECT_EQ(editor.StructureListbox()->Cell(0, 4), "007045200");
    EXPECT_EQ(editor.StructureListbox()->ListIndex(), 0);

    editor.setStructure(QString());
    // Row 1 is Act I, so the new section belongs at row 2.
    editor.StructureListbox()->setListIndex(1);
    choose(*editor.AddButton(), QStringLiteral("Add Section"));
    EXPECT_EQ(rows(*editor.StructureListbox(), 0),
              QStringList({"Prologue", "Act I", "New Section", "Act II", "Act III", "Denouement"}));
    // Column 1 holds where each section starts. The new one is one long and starts at 14, which
    // moves Act II to 15; the sections behind it shift by one too.
    EXPECT_EQ(rows(*editor.StructureListbox(), 1), QStringList({"1", "2", "14", "15", "36", "46"}));
    // Act I kept its point while the selection moved on.
    EXPECT_EQ(editor.StructureListbox()->Cell(1, 5).count(Methods::pointEnd), 1);

    // With nothing selected the new section goes to the top of the list.
    editor.StructureListbox()->setListIndex(-1);
    choose(*editor.AddButton(), QStringLiteral("Add Section"));
    EXPECT_EQ(editor.StructureListbox()->Cell(0, 0), "New Section");
}

// One structure to start from and what adding a point must make of it. The offsets and the length
// are strings because they are compared with cell texts, and selected is -1 when no point is
// chosen.
struct AddPointCase
{
    const char* what;
    QList<std::pair<int, int>> spans;
    int sectionLength;
    int selected;
    QStringList offsets;
    QString grownLength;
};

TEST_F(Editing, addSubSectionMakesRoomAndGrowsTheSectionByOneStep)
{
    // In the first case the new point takes 1, B and C move to 2 and 3, and C now ends at 4, so
    // the length grows from 3 to 4. A section 5 long has the room and keeps its length. Where B is
    // two long, it moves to 2 while C stays at 3. With none selected, the new point starts where
    // the last one ends: B at 1, two long, puts it at 3.
    const AddPointCase cases[] = {
        {"A B C, A selected, short section", {{0, 1}, {1, 1}, {2, 1}}, 3, 0, {"0", "1", "2", "3"}, "4"},
        {"A B C, A selected, long section", {{0, 1}, {1, 1}, {2, 1}}, 5, 0, {"0", "1", "2", "3"}, "5"},
        {"B two long", {{0, 1}, {1, 2}, {3, 1}}, 3, 0, {"0", "1", "2", "3"}, "4"},
        {"none selected appends", {{0, 1}, {1, 2}}, 3, -1, {"0", "1", "3"}, "4"},
        {"the first point", {}, 0, -1, {"0"}, "1"},
        {"the first point, room enough", {}, 2, -1, {"0"}, "2"},
    };
    for (const AddPointCase& c : cases) {
        SCOPED_TRACE(c.what);
        PVWindow& editor = editorOn(oneSection(c.sectionLength, c.spans), c.selected);
        choose(*editor.AddButton(), QStringLiteral("Add Sub-Section"));
        EXPECT_EQ(rows(*editor.SubListbox(), 2), c.offsets);
        EXPECT_EQ(editor.StructureListbox()->Cell(0, 2), c.grownLength);
        // Without a selection the point was appended, so it is in the last row; otherwise it
        // directly follows the selected one. The count is read after the addition.
        const int added = c.selected < 0 ? editor.SubListbox()->ListCount() - 1 : c.selected + 1;
        EXPECT_EQ(editor.SubListbox()->Cell(added, 0), "New Sub-Section");
        EXPECT_EQ(editor.SubListbox()->ListIndex(), added);
        // Each stored point ends with the marker, so counting markers gives the number of points
        // in the section's text.
        EXPECT_EQ(editor.StructureListbox()->Cell(0, 5).count(Methods::pointEnd), c.offsets.size());
        ImplicitInstance<PVWindow>::release();
    }
}

TEST_F(Editing, deletingLeavesTheNextRowOrNothingSelected)
{
    PVWindow& editor = editorOn(oneSection(5, {{0, 1}, {1, 1}, {2, 1}}), 1);
    choose(*editor.DeleteButton(), QStringLiteral("Delete Sub-Section"));
    EXPECT_EQ(rows(*editor.SubListbox(), 0), QStringList({"A", "C"}));
    // Deleting B leaves its gap: C stays at 2 and isn't pulled up to 1.
    EXPECT_EQ(rows(*editor.SubListbox(), 2), QStringList({"0", "2"}));
    EXPECT_EQ(editor.SubListbox()->ListIndex(), 1);
    EXPECT_EQ(editor.LabelField()->Text(), "C");

    editor.SubListbox()->setListIndex(-1);
    editor.setStructure(oneSection(5, {{0, 1}}));
    editor.SubListbox()->setListIndex(0);
    choose(*editor.DeleteButton(), QStringLiteral("Delete Sub-Section"));
    EXPECT_EQ(editor.SubListbox()->ListCount(), 0);
    // With the last point gone, editing falls back to the section list, and the label field shows
    // the section's name again.
    EXPECT_EQ(editor.targetListbox, editor.StructureListbox());
    EXPECT_EQ(editor.StructureListbox()->Cell(0, 5), "");
    EXPECT_EQ(editor.LabelField()->Text(), "S");

    choose(*editor.DeleteButton(), QStringLiteral("Delete Section"));
    EXPECT_EQ(editor.StructureListbox()->ListCount(), 0);
    // An empty list leaves no section to edit, so the index is -1, deleting is disabled and the
    // label can't be changed.
    EXPECT_EQ(editor.lastSetIndex, -1);
    EXPECT_FALSE(editor.DeleteButton()->isEnabled());
    EXPECT_TRUE(editor.LabelField()->ReadOnly);
    // The empty structure map: white, the title strip, the frame.
    EXPECT_EQ(pixel(editor.mapCanvas(), 5, 10), 0x7F9DB9U);
    EXPECT_EQ(pixel(editor.mapCanvas(), 5, 40), 0xFFFFFFU);

    editor.setStructure(QString());
    editor.StructureListbox()->setListIndex(4);
    choose(*editor.DeleteButton(), QStringLiteral("Delete Section"));
    // The last row has no successor, so the selection goes to the row above it.
    EXPECT_EQ(editor.StructureListbox()->ListIndex(), 3);
    EXPECT_EQ(editor.lastSetIndex, 3);
    EXPECT_EQ(editor.LabelField()->Text(), "Act III");
}

// A move is left out of the menu when the row is already at that end, and nothing is offered
// without a selection.
TEST_F(Editing, theArrangeMenuOffersOnlyPossibleMoves)
{
    PVWindow& editor = openEditor();
    editor.StructureListbox()->setListIndex(-1);
    EXPECT_EQ(menuTexts(*editor.ArrangeButton()), QStringList());
    editor.StructureListbox()->setListIndex(0);
    EXPECT_EQ(menuTexts(*editor.ArrangeButton()), QStringList({"Move Section Down"}));
    editor.StructureListbox()->setListIndex(4);
    EXPECT_EQ(menuTexts(*editor.ArrangeButton()), QStringList({"Move Section Up"}));
    editor.setStructure(oneSection(9, {{0, 1}, {1, 1}, {2, 1}}) + oneSection(2, {}) + oneSection(3, {}));
    // Leaving row 0 and coming back makes the section a fresh selection before its middle point is
    // chosen.
    editor.StructureListbox()->setListIndex(1);
    editor.StructureListbox()->setListIndex(0);
    editor.SubListbox()->setListIndex(1);
    // The first section can only go down, while a point in the middle can go both ways; a
    // separator divides the two groups.
    EXPECT_EQ(menuTexts(*editor.ArrangeButton()),
              QStringList({"Move Section Down", "-", "Move Sub-Section Up", "Move Sub-Section Down"}));
}

// As in AddPointCase, offsets and length are cell texts. The points are named by position, so
// selected 1 means that B is moved.
struct MoveCase
{
    const char* what;
    QList<std::pair<int, int>> spans;
    int sectionLength;
    int selected;
    const char* move;
    QStringList names;
    QStringList offsets;
    QString length;
};

TEST_F(Editing, movingSubSectionsReflowsTheirOffsets)
{
    // Moving up, B takes A's offset 0 and A follows at B's end, 1, so the length stays 3. Moving
    // down, B keeps its own offset 2 and A follows at 3; being two long it ends at 5, so the
    // section grows to 5 unless it was longer already. Points outside the swapped pair stay put,
    // as C does at 9.
    const MoveCase cases[] = {
        {"B up", {{0, 2}, {2, 1}}, 3, 1, "Move Sub-Section Up", {"B", "A"}, {"0", "1"}, "3"},
        {"A down", {{0, 2}, {2, 1}}, 3, 0, "Move Sub-Section Down", {"B", "A"}, {"2", "3"}, "5"},
        {"A down, long section",
         {{0, 2}, {2, 1}},
         8,
         0,
         "Move Sub-Section Down",
         {"B", "A"},
         {"2", "3"},
         "8"},
        {"gaps stay",
         {{0, 1}, {5, 1}, {9, 1}},
         10,
         1,
         "Move Sub-Section Up",
         {"B", "A", "C"},
         {"0", "1", "9"},
         "10"},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        PVWindow& editor = editorOn(oneSection(c.sectionLength, c.spans), c.selected);
        choose(*editor.ArrangeButton(), QLatin1String(c.move));
        EXPECT_EQ(rows(*editor.SubListbox(), 0), c.names);
        EXPECT_EQ(rows(*editor.SubListbox(), 2), c.offsets);
        EXPECT_EQ(editor.StructureListbox()->Cell(0, 2), c.length);
        // The selection stays with the moved point, not with its old row: A moved down from row 0
        // must be selected in row 1.
        EXPECT_EQ(editor.SubListbox()->ListIndex(),
                  c.names.indexOf(QString(QChar(char16_t(u'A' + c.selected)))));
        EXPECT_EQ(editor.LabelField()->Text(), QString(QChar(char16_t(u'A' + c.selected))));
        ImplicitInstance<PVWindow>::release();
    }
}

// A dragged point lands where it is dropped, and the offsets re-flow from there as a move does.
TEST_F(Editing, draggingASubSectionReflowsAsAMove)
{
    // The same structure and selection as the "B up" case, so the drop must give the same offsets,
    // 0 and 1.
    PVWindow& editor = editorOn(oneSection(3, {{0, 2}, {2, 1}}), 1);
    editor.SubListbox()->dropRowAt(0);
    EXPECT_EQ(rows(*editor.SubListbox(), 0), QStringList({"B", "A"}));
    EXPECT_EQ(rows(*editor.SubListbox(), 2), QStringList({"0", "1"}));
    EXPECT_FALSE(editor.dragReorder);
    // The text kept in the section's row must be rewritten in the new order, not just the visible
    // list.
    EXPECT_TRUE(editor.StructureListbox()->Cell(0, 5).startsWith(QStringLiteral("B\t")));

    // B is already in row 0, so dropping it there must change no offset.
    editor.SubListbox()->dropRowAt(0);
    EXPECT_EQ(rows(*editor.SubListbox(), 2), QStringList({"0", "1"}));
}

TEST_F(Editing, sectionsTakeTheirPointsWhenMovedOrDragged)
{
    PVWindow& editor = openEditor();
    editor.StructureListbox()->setListIndex(1);
    editor.SubListbox()->setListIndex(0);
    // The point is renamed just before the move, to check that the edit travels with the section.
    editor.LabelField()->setText(QStringLiteral("Edited"), false);
    choose(*editor.ArrangeButton(), QStringLiteral("Move Section Down"));
    EXPECT_EQ(rows(*editor.StructureListbox(), 0),
              QStringList({"Prologue", "Act II", "Act I", "Act III", "Denouement"}));
    EXPECT_EQ(editor.StructureListbox()->ListIndex(), 2);
    EXPECT_EQ(editor.lastSetIndex, 2);
    EXPECT_EQ(rows(*editor.SubListbox(), 0), QStringList({"Edited"}));

    // Drops the selected section, Act I, from row 2 onto the top row; the selection and its points
    // must go with it.
    editor.StructureListbox()->dropRowAt(0);
    EXPECT_EQ(rows(*editor.StructureListbox(), 0),
              QStringList({"Act I", "Prologue", "Act II", "Act III", "Denouement"}));
    EXPECT_EQ(editor.StructureListbox()->ListIndex(), 0);
    EXPECT_EQ(editor.lastSetIndex, 0);
    EXPECT_EQ(rows(*editor.SubListbox(), 0), QStringList({"Edited"}));
    // Act II must still list its own two points, which shows that the moves didn't mix up the
    // points of different sections.
    editor.StructureListbox()->setListIndex(2);
    EXPECT_EQ(rows(*editor.SubListbox(), 0), QStringList({"Mid-Point", "Turning Point II"}));
}
