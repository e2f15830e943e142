/*
 * Applies long runs of random edits to the PowerView editor and checks after every step that
 * starts still follow from lengths and that no point was lost or doubled. A seeded generator picks
 * the action, and a running count predicts the number of points. Each round ends by reading the
 * structure text back in, then by confirming with OK and undoing, which must restore the stored
 * rows cell by cell.
 */
#include "StructureFixture.h"

#include <random>

namespace {

// Each point's text closes with one end marker, so counting markers counts points.
int pointCount(const QString& structure)
{
    return static_cast<int>(structure.count(Methods::pointEnd));
}

// Every start follows from the lengths: sections from step 1 without gaps, points at their offset.
void expectStartsDerived(PVWindow& editor)
{
    const Listbox& sections = *editor.StructureListbox();
    // With the default lengths 1, 12 and 21, the starts are 1, 2 and 14; a point at offset 9 of
    // the third section then starts at 23.
    int next = 1;
    for (int row = 0; row < sections.ListCount(); ++row) {
        // A failed ASSERT leaves only this function; the calling test goes on with its next check.
        ASSERT_EQ(sections.Cell(row, 1), QString::number(next)) << row;
        next += sections.Cell(row, 2).toInt();
    }
    const int selected = sections.ListIndex();
    if (selected < 0)
        return;
    const Listbox& points = *editor.SubListbox();
    for (int row = 0; row < points.ListCount(); ++row)
        ASSERT_EQ(points.Cell(row, 1).toInt(),
                  sections.Cell(selected, 1).toInt() + points.Cell(row, 2).toInt());
}

} // namespace

using StructureProperty = StructureFixture;

TEST_F(StructureProperty, randomEditsKeepStartsAndPointsAndOkUndoesExactly)
{
    // The fixed seed repeats the same edits in every run. The raw output is reduced with % because
    // mt19937's numbers are fixed by the standard, while those of the library distributions are
    // not.
    std::mt19937 random(34);
    // Gives 0 to n - 1, and 0 for an empty range without using up a number.
    const auto below = [&](int n) {
        return n <= 0 ? 0 : static_cast<int>(random() % static_cast<unsigned>(n));
    };
    randomValues.clear();
    // The editor's random components come from the same generator, so they repeat as well.
    PVWindow::setRandomComponent([&] { return below(256); });
    for (int round = 0; round < 3; ++round) {
        PVWindow& editor = openEditor();
        int expectedPoints = pointCount(editor.getStructure());
        for (int step = 0; step < 150; ++step) {
            StructureList& sections = *editor.StructureListbox();
            StructureList& points = *editor.SubListbox();
            // An action whose condition does not hold matches no other branch, so that step edits
            // nothing and is simply checked again.
            const int action = below(12);
            if (action == 0) {
                choose(*editor.AddButton(), QStringLiteral("Add Section"));
            } else if (action == 1 && sections.ListIndex() >= 0) {
                choose(*editor.AddButton(), QStringLiteral("Add Sub-Section"));
                ++expectedPoints;
            } else if (action == 2 && sections.ListIndex() >= 0 && sections.ListCount() > 2) {
                // The points must be counted before the deletion, while the section is still in
                // the text. Piece n of the split text belongs to row n. The condition on ListCount
                // keeps at least two sections.
                expectedPoints -=
                    pointCount(editor.getStructure().split(Methods::sectionSeparator)[sections.ListIndex()]);
                choose(*editor.DeleteButton(), QStringLiteral("Delete Section"));
            } else if (action == 3 && points.ListIndex() >= 0) {
                choose(*editor.DeleteButton(), QStringLiteral("Delete Sub-Section"));
                --expectedPoints;
            } else if (action == 4 && editor.startArrows()->isEnabled()) {
                below(2) ? editor.startArrows_Up() : editor.startArrows_Down();
            } else if (action == 5 && editor.endArrows()->isEnabled()) {
                below(2) ? editor.endArrows_Up() : editor.endArrows_Down();
            } else if (action == 6) {
                // The menu offers different moves depending on the selection, so one is drawn from
                // those present.
                const QStringList moves = menuTexts(*editor.ArrangeButton()).filter(QStringLiteral("Move"));
                if (!moves.isEmpty())
                    choose(*editor.ArrangeButton(), moves[below(static_cast<int>(moves.size()))]);
            } else if (action == 7 && points.ListIndex() >= 0) {
                points.dropRowAt(below(points.ListCount()));
            } else if (action == 8 && sections.ListIndex() >= 0) {
                sections.dropRowAt(below(sections.ListCount()));
            } else if (action == 9 && !editor.LabelField()->ReadOnly) {
                editor.LabelField()->setText(QStringLiteral("Name %1 é").arg(step), false);
            } else if (action == 10) {
                // Runs from -1 to the last row, so that clearing the selection is tried too: five
                // rows give -1 to 4.
                sections.setListIndex(below(sections.ListCount() + 1) - 1);
            } else if (action == 11) {
                points.setListIndex(below(points.ListCount() + 1) - 1);
            }
            SCOPED_TRACE(QStringLiteral("step %1 action %2").arg(step).arg(action).toStdString());
            expectStartsDerived(editor);
            ASSERT_EQ(pointCount(editor.getStructure()), expectedPoints);
        }
        const QString text = editor.getStructure();
        editor.setStructure(text);
        EXPECT_EQ(editor.getStructure(), text);

        // Taken after the edits and just before OK, so the comparison shows that one undo takes
        // back all that OK wrote. A changed number of rows shows as a list of different length.
        QStringList before;
        for (int row = 0; row < store().ListCount(); ++row)
            for (int c = 0; c < 8; ++c)
                before << store().Cell(row, c);
        editor.OKButton_Action();
        window->EditUndo();
        QStringList after;
        for (int row = 0; row < store().ListCount(); ++row)
            for (int c = 0; c < 8; ++c)
                after << store().Cell(row, c);
        EXPECT_EQ(after, before);
        // Clears the undo history and drops the window, so the next round starts afresh while the
        // generator runs on to new edits.
        window->uMgr->Reset();
        ImplicitInstance<PVWindow>::release();
    }
}
