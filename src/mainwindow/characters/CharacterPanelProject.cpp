/*
 * Adds, changes and deletes the project's characters and keeps the places that know them in step.
 * A character is identified by a generated key, stored in column 2 of CharacterList, column 5 of
 * StepCharacterList and charDict, so a rename leaves its links intact. Each change goes to the
 * lists' undo calls as well as to the cells, runs with ProcessingData raised so that LostFocus
 * does not write answers meanwhile, and ends by updating the outline's list.
 */
#include "mainwindow/characters/CharacterPanel.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsSounds.h"
#include "app/MethodsStatus.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "mainwindow/DialogsHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/StepCharactersText.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QRandomGenerator>
#include <QStackedWidget>

// Returns 0 to 25, which makeKey adds to 'A' to get a letter from A to Z. A replacement has to
// keep to that range.
std::function<int()> CharacterPanel::drawLetter = [] {
    return static_cast<int>(QRandomGenerator::global()->bounded(26));
};

namespace {

// Separates the cells of a row, and the rows of a column, in the text handed to the undo calls.
const QChar tab(u'\t');

// The row to select after row removed left a list of count rows: the one that took its place, or the
// new last row.
int rowAfterRemoval(int removed, int count)
{
    // count is taken after the removal. Removing row 1 and leaving 3 gives 1, removing row 3 and
    // leaving 3 gives 2, and emptying the list gives -1, which callers must not select.
    return removed < count ? removed : count - 1;
}

} // namespace

QString CharacterPanel::makeKey() const
{
    QString key;
    // Ten letters are drawn again until charDict does not have the key. The key is not reserved
    // here; the caller has to store it.
    do {
        key.clear();
        for (int i = 0; i < 10; ++i)
            key += QChar(u'A' + drawLetter());
    } while (Methods::charDict.HasKey(key));
    return key;
}

void CharacterPanel::addCharacter(const QString& name, const QString& record)
{
    withTrail("OutlineWindow.addCharacter", [&] {
        UndoableListbox& characters = *CharacterList;
        w.upperLayers().dialogs().closeSavedCharacterWindow();
        w.SaveData();
        const FlagGuard processing(Methods::ProcessingData, true);
        w.ChangeSignal = false;
        Methods::Play(QStringLiteral("click"));
        const int row = w.WizardIndex;
        // -1 adds a new character; a valid row number changes that row.
        if (row == -1) {
            const QString key = makeKey();
            // The count before the insertion is the new row's index afterwards: with 3 rows, the
            // new one is row 3.
            const int last = characters.ListCount();
            characters.uInsertRow(last, name + tab + record + tab + key,
                                  QStringLiteral("Add Character to Project"));
            // The flag drops before the selection, so handlers that answer the new selection do
            // not see data processing. The branch below selects its row with the flag still up.
            Methods::ProcessingData = false;
            characters.setListIndex(last);
            Methods::charDict.setValue(key, name);
            Methods::ProjectModified = true;
            if (w.TabsPanel->currentIndex() != OutlinePages::characters)
                w.TabsPanel->setCurrentIndex(OutlinePages::characters);
        } else if (row >= 0 && row < characters.ListCount() && record != characters.Cell(row, 1)) {
            // Reached only when the record differs from the stored one. The undo call is given no
            // old values, so it has to come before the cells change.
            characters.uModifyRow(row, QStringLiteral("Modify Character"));
            characters.setCell(row, 0, name);
            characters.setCell(row, 1, record);
            characters.setListIndex(row);
            const QString key = characters.Cell(row, 2);
            Methods::charDict.setValue(key, name);
            UndoableListbox& step = *StepCharacterList;
            for (int r = 0; r < step.ListCount(); ++r) {
                // The key survives a rename, so it finds the step's row whose name must now
                // follow.
                if (step.Cell(r, 5).compare(key, Qt::CaseInsensitive) == 0) {
                    step.setCell(r, 0, Methods::charDict.Value(key));
                    break;
                }
            }
            w.SaveData();
            w.setFieldFocus();
            Methods::ProjectModified = true;
        }
        w.outlineSteps().UpdateListbox();
        Methods::ShowStatusBar(true);
    });
}

void CharacterPanel::deleteCharacter(const QString& kind)
{
    withTrail("OutlineWindow.deleteCharacter", [&] {
        w.SaveData();
        {
            const FlagGuard processing(Methods::ProcessingData, true);
            w.ChangeSignal = false;
            UndoableListbox& characters = *CharacterList;
            UndoableListbox& step = *StepCharacterList;
            const int projectRow = characters.ListIndex();
            const int stepRow = step.ListIndex();
            if (kind.compare(QLatin1String("Project"), Qt::CaseInsensitive) == 0 && projectRow >= 0) {
                // The key has to be read now, because the row that holds it is removed below.
                const QString key = characters.Cell(projectRow, 2);
                if (Methods::charDict.HasKey(key))
                    Methods::charDict.Remove(key);
                UndoableListbox& outline = *w.OutlineList;
                const QString oldColumn = characters.Col2String(StepRow::Characters, outline);
                // One new cell is worked out for each step before anything is removed. Old and new
                // column go into a single undo entry, so the character's row and its mentions in
                // the steps belong together.
                QStringList newCells;
                for (int r = 0; r < outline.ListCount(); ++r)
                    newCells << StepCharactersText::without(outline.Cell(r, StepRow::Characters), key);
                characters.uRemoveModify(projectRow, &outline, StepRow::Characters, oldColumn,
                                         newCells.join(tab), QStringLiteral("Delete Character From Project"));
                for (int r = 0; r < outline.ListCount(); ++r)
                    outline.setCell(r, StepRow::Characters, newCells.at(r));
                const int next = rowAfterRemoval(projectRow, characters.ListCount());
                if (next >= 0)
                    characters.setListIndex(next);
                // This reads the step list's selection and neighbouring rows, so it comes before
                // setFieldsData.
                setStepChar(key);
                w.setFieldsData(true, true);
                Methods::ProjectModified = true;
                Methods::ShowStatusBar(true);
            } else if (kind.compare(QLatin1String("Step"), Qt::CaseInsensitive) == 0 && stepRow >= 0) {
                step.uRemoveRow(stepRow, QStringLiteral("Delete Character From Step"));
                const int next = rowAfterRemoval(stepRow, step.ListCount());
                if (next >= 0)
                    step.setListIndex(next);
                w.SaveData();
                w.setFieldsData(true, true);
                Methods::ProjectModified = true;
                Methods::ShowStatusBar(true);
            }
            w.runGlitchTimer(QStringLiteral("characterToolbar"));
            w.outlineSteps().UpdateListbox();
        }
        // The guard's block has ended, so a LostFocus caused by this move may store text again,
        // but only if answersRow still finds its character.
        w.ActiveField = 10;
        CharacterField1->setFocus();
        setCharCanvas();
    });
}

void CharacterPanel::showCharacterWizard()
{
    w.upperLayers().dialogs().showCharacterWindow();
}
