/*
 * Runs the Relationships page: it lists the other characters, paints their rows and keeps one text
 * for each. A row holds the name in column 0, the key in column 1 and the text in column 2. The
 * Back and Next buttons just move the selection; RelationshipListbox_Change does the storing and
 * loading.
 */
#include "dialogs/wizard/CharacterWindow.h"

#include "dialogs/wizard/WizardListbox.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

// The other characters, by key: a namesake of the edited character is listed, the character itself not.
void CharacterWindow::fillCharacters()
{
    withTrail("CharacterWindow.fillCharacters", [&] {
        const OutlineWindow& outline = OutlineWindow::instance();
        const UndoableListbox& characters = *outline.characterPanel().CharacterList;
        // A new character has no row yet, so its key is empty and no keyed character is left out.
        const QString editedKey =
            outline.WizardIndex >= 0 ? characters.Cell(outline.WizardIndex, 2) : QString();
        for (int row = 0; row < characters.ListCount(); ++row)
            if (characters.Cell(row, 2).compare(editedKey, Qt::CaseInsensitive) != 0)
                RelationshipListbox->AddRow({characters.Cell(row, 0), characters.Cell(row, 2), QString()});
        if (RelationshipListbox->ListCount() > 0) {
            // Setting keeps the change handler from storing the still unfilled field as a text.
            const FlagGuard setting(Setting, true);
            RelationshipListbox->selectRow(0);
        }
    });
}

bool CharacterWindow::RelationshipListbox_CellBackgroundPaint(QPainter& g, int row, int)
{
    if (row < 0 || row >= RelationshipListbox->ListCount())
        return true;
    // White marks a character without a text, pale orange one that has been written about.
    const QColor fill =
        RelationshipListbox->Cell(row, 2).isEmpty() ? QColor(255, 255, 255) : QColor(253, 227, 192);
    paintRow(g, fill, row == RelationshipListbox->ListIndex(), QColor(244, 194, 122), QColor(244, 148, 46),
             QColor(244, 157, 45));
    return true;
}

bool CharacterWindow::RelationshipListbox_CellTextPaint(QPainter& g, int row, int)
{
    if (row >= 0 && row < RelationshipListbox->ListCount() && row == RelationshipListbox->ListIndex())
        g.setPen(Qt::white);
    return false;
}

// Store the row being left before loading the new one, and note the new row last, so a text typed for
// one row never lands in another.
void CharacterWindow::RelationshipListbox_Change()
{
    WizardListbox& list = *RelationshipListbox;
    const int n = list.ListCount();
    // A lost selection goes back to the row shown last. Before a first row has been shown that is
    // -1, and the check for i < 0 below ends the handler.
    if (n > 0 && list.ListIndex() < 0)
        list.selectRow(lastRelIndex);
    if (n == 0) {
        RelBackButton->setEnabled(false);
        RelNextButton->setEnabled(false);
        return;
    }
    const int i = list.ListIndex();
    RelBackButton->setEnabled(i >= 1);
    // With three rows, Next is enabled on rows 0 and 1 and disabled on row 2.
    RelNextButton->setEnabled(i >= 0 && i < n - 1);
    if (i < 0)
        return;
    if (!Setting)
        saveInfo(QStringLiteral("Relationships"), lastRelIndex);
    setInfo(WizardPanel->currentIndex());
    // setField looks at the current page and loads the text only while a list page is shown.
    setField(i);
    // Reset after the load, when the field already belongs to the new row.
    uMgr->Reset();
    lastRelIndex = i;
}

void CharacterWindow::RelBackButton_Action()
{
    const int i = RelationshipListbox->ListIndex();
    if (i > 0)
        RelationshipListbox->selectRow(i - 1);
}

void CharacterWindow::RelNextButton_Action()
{
    const int i = RelationshipListbox->ListIndex();
    if (i < RelationshipListbox->ListCount() - 1)
        RelationshipListbox->selectRow(i + 1);
}
