/*
 * Drives the Basics page of the wizard: it checks the character's name, moves the keyboard focus
 * through the fields and passes changes of name and gender on to the rest of the window. Leaving
 * the name field or changing the gender updates the pronoun values first and the interview
 * questions after that, since the questions are worded from those values. NameField_GotFocus notes
 * the name in force before an edit, and NameField_LostFocus compares the new text with it.
 */
#include "dialogs/wizard/CharacterWindow.h"

#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>

namespace {

const QString returnKey(QChar(13));
const QString tabKey(QChar(9));

} // namespace

bool CharacterWindow::nameInvalid(const QString& name)
{
    return withTrail("CharacterWindow.nameInvalid", [&] {
        const OutlineWindow& outline = OutlineWindow::instance();
        const QString wanted = name.trimmed();
        // The row being edited is skipped, so a character may keep its own name; with WizardIndex
        // at -1 no row is skipped. Case is ignored and the wanted name is trimmed first, so " anna
        // " clashes with a stored "Anna".
        for (int row = 0; row < outline.characterPanel().CharacterList->ListCount(); ++row)
            if (row != outline.WizardIndex && outline.characterPanel().CharacterList->Cell(row, 0).compare(
                                                  wanted, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    });
}

// Only the field with the focus shows a selection: a field that lost the focus keeps its selection drawn.
void CharacterWindow::deselect(CanvasField* field)
{
    withTrail("CharacterWindow.deselect", [&] {
        for (CanvasField* other : basicsFields())
            if (other != field) {
                other->DeselectText();
                other->drawTextPic();
            }
    });
}

void CharacterWindow::NameField_GotFocus()
{
    lastCharacter = CurrentCharacter;
    deselect(NameField);
}

void CharacterWindow::NameField_LostFocus()
{
    const QString name = NameField->Text();
    if (name.isEmpty()) {
        CurrentCharacter.clear();
    } else {
        const bool renamed = name.compare(lastCharacter, Qt::CaseInsensitive) != 0;
        CurrentCharacter = name;
        if (renamed)
            lastCharacter = name;
        {
            // With setCharacter off, setValues works from the name just typed instead of reading
            // the stored one back from the character list.
            const FlagGuard fromField(setCharacter, false);
            setValues();
        }
        if (renamed)
            refillQuestions();
    }
    setInfo(0);
}

// Return walks the Basics fields in their order and the last field sends it back to the first; Tab goes on
// from the last field to the window's buttons.
void CharacterWindow::basicsField_KeyDown(CanvasField* field, const QString& key)
{
    const std::vector<CanvasField*> fields = basicsFields();
    if (field == DescriptionField) {
        const bool shift = KeyboardState::instance().shift();
        if (key == returnKey)
            NameField->setFocus();
        else if (key == tabKey && !shift)
            focusNextPrevChild(true);
        else if (key == tabKey)
            AmbitionField->setFocus();
        return;
    }
    if (key != returnKey)
        return;
    // The gender menu is no CanvasField and so is not among basicsFields(); the step from age to
    // gender is made by hand.
    if (field == AgeField) {
        GenderMenu->setFocus();
        return;
    }
    const auto at = std::find(fields.begin(), fields.end(), field);
    if (at != fields.end() && std::next(at) != fields.end())
        (*std::next(at))->setFocus();
}

void CharacterWindow::GenderMenu_Open()
{
    Gender = GenderMenu->currentText();
    setValues();
    refillQuestions();
}

void CharacterWindow::GenderMenu_Change()
{
    Gender = GenderMenu->currentText();
    {
        const FlagGuard fromMenu(setCharacter, false);
        setValues();
    }
    refillQuestions();
    MaritalField->setFocus();
}
