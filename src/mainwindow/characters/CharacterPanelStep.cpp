/*
 * Puts project characters into the selected step and moves the step's selection on when a
 * character is deleted. The step's characters live as text in one outline cell; StepCharacterList
 * shows them as rows. addStepChar extends that text and then has the fields refreshed, while
 * setStepChar goes the other way and writes the cell from the rows.
 */
#include "mainwindow/characters/CharacterPanel.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/StepCharactersText.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

bool CharacterPanel::newStepChar(const QString& name) const
{
    return withTrail("OutlineWindow.newStepChar", [&] {
        const UndoableListbox& step = *StepCharacterList;
        // Names are compared without regard to case, so "ANNA" is refused when "Anna" is in the
        // step. An empty list accepts any name.
        for (int r = 0; r < step.ListCount(); ++r)
            if (step.Cell(r, 0).compare(name, Qt::CaseInsensitive) == 0)
                return false;
        return true;
    });
}

void CharacterPanel::addStepChar(const QString& name)
{
    withTrail("OutlineWindow.addStepChar", [&] {
        if (name.isEmpty() || !newStepChar(name))
            return;
        const UndoableListbox& characters = *CharacterList;
        QString key;
        // The first row with this name and a key that isn't empty wins.
        for (int r = 0; r < characters.ListCount() && key.isEmpty(); ++r)
            if (characters.Cell(r, 0).compare(name, Qt::CaseInsensitive) == 0)
                key = characters.Cell(r, 2);
        // Only a project character can join a step: outside text would reach the step's record with
        // no key to show it by.
        UndoableListbox& outline = *w.OutlineList;
        const int step = outline.ListIndex();
        if (key.isEmpty() || step < 0)
            return;
        // Saving comes before the cell is read, so the new character is added to the step's saved
        // text.
        w.SaveData();
        {
            const FlagGuard processing(Methods::ProcessingData, true);
            w.ChangeSignal = false;
            Methods::Play(QStringLiteral("click"));
            const QString added =
                StepCharactersText::withAdded(outline.Cell(step, StepRow::Characters), name, key);
            // The undo call gets only the cell's place, so it must run while the cell still holds
            // the old text.
            outline.uModifyCell(step, StepRow::Characters, QStringLiteral("Add Character to Step"));
            outline.setCell(step, StepRow::Characters, added);
            w.setFieldsData(true, true);
            w.outlineSteps().UpdateListbox();
            CanvasField& first = *CharacterField1;
            first.setFocus();
            // The field may still be read-only after the refresh, and is then not redrawn as an
            // editable one.
            if (!first.ReadOnly)
                first.SetPic();
            Methods::ProjectModified = true;
        }
    });
}

void CharacterPanel::setStepChar(const QString& key)
{
    withTrail("OutlineWindow.setStepChar", [&] {
        const UndoableListbox& step = *StepCharacterList;
        const int selected = step.ListIndex();
        // Nothing needs to move unless the selected row is the character being deleted.
        if (selected < 0 || step.Cell(selected, 5).compare(key, Qt::CaseInsensitive) != 0)
            return;
        // The next row takes over the selection, or the previous one if the last was selected.
        // With keys A, B, C, deleting B flags C and deleting C flags B; a lone row flags itself.
        QString flagged = step.Cell(0, 5);
        if (selected < step.ListCount() - 1)
            flagged = step.Cell(selected + 1, 5);
        else if (selected > 0)
            flagged = step.Cell(selected - 1, 5);
        QList<StepRow::StepCharacter> rows;
        for (int r = 0; r < step.ListCount(); ++r) {
            StepRow::StepCharacter row;
            // Answers count from 0 and columns from 1, so answers[0] comes from column 1 and
            // answers[3] from column 4.
            for (int a = 0; a < 4; ++a)
                row.answers[a] = step.Cell(r, 1 + a);
            row.key = step.Cell(r, 5);
            row.selected = row.key == flagged;
            rows << row;
        }
        UndoableListbox& outline = *w.OutlineList;
        // No undo call is made here, because deleteCharacter has already recorded the column. It
        // has also taken the key out of charDict, while the deleted character's row is still among
        // rows.
        if (const int current = outline.ListIndex(); current >= 0)
            outline.setCell(current, StepRow::Characters, StepRow::writeCharacters(rows, Methods::charDict));
    });
}
