/*
 * Steps, checks and selects the values of the two margin fields. A text change passes through
 * Field_TextChange, which applies the one-inch rule and then saves the row. Incrementing puts that
 * check off while an arrow steps, and Arrows_MouseMove makes it afterwards. Field_GotFocus sets
 * marginField, which the selection timer reads.
 */
#include "dialogs/elements/ElementWindow.h"

#include "app/CanvasFieldGlobals.h"
#include "app/UtilityModule.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/elements/MarginRules.h"
#include "dialogs/wizard/WizardListbox.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/WindowTimer.h"

void ElementWindow::IncreaseValue(CanvasField* field)
{
    withTrail("ElementWindow.IncreaseValue", [&] {
        {
            const FlagGuard stepping(Incrementing, true);
            // The value goes to the next listed step, not up by a fixed amount: 1.40 becomes 1.50.
            field->setText(MarginRules::stepUp(field->Text(), MarginArray), false);
        }
        field->setFocus();
        selectionTimer->setMode(WindowTimer::Mode::Multiple);
    });
}

void ElementWindow::DecreaseValue(CanvasField* field)
{
    withTrail("ElementWindow.DecreaseValue", [&] {
        {
            const FlagGuard stepping(Incrementing, true);
            field->setText(MarginRules::stepDown(field->Text(), MarginArray), false);
        }
        field->setFocus();
        selectionTimer->setMode(WindowTimer::Mode::Multiple);
    });
}

bool ElementWindow::ValidKey(CanvasField* field, const QString& key)
{
    // False can also mean that takeKey has already written the new text itself.
    return withTrail("ElementWindow.validKey", [&] { return MarginField::takeKey(*field, key); });
}

void ElementWindow::FormatFields(CanvasField* field)
{
    withTrail("ElementWindow.FormatFields", [&] {
        // Both fields are rewritten, whichever one is passed; a null field only leaves the focus
        // where it is.
        MarginField::formatAll({LMField, RMField}, MarginArray);
        if (field)
            field->setFocus();
    });
}

double ElementWindow::pageInches() const
{
    // A PageWidth of 612 at 72 dots per inch gives 8.5.
    return double(OutlineWindow::instance().scriptPage().ScriptField->PageWidth) /
           double(CanvasFieldGlobals::screenDPI);
}

void ElementWindow::checkField(CanvasField* field)
{
    withTrail("ElementWindow.checkField", [&] {
        if (Incrementing)
            return;
        // Set before the correction below, so that the text change it raises isn't checked again.
        const FlagGuard checking(Checking, true);
        const double lm = MarginRules::value(LMField->Text());
        const double rm = MarginRules::value(RMField->Text());
        const double pw = pageInches();
        if (!MarginRules::breaksOneInch(pw, lm, rm))
            return;
        // Only the edited field gives way. On an 8.5 inch page with a right margin of 4, a left
        // margin of 4.5 is cut to 3.5.
        const double allowed = field == LMField ? pw - rm - 1 : pw - lm - 1;
        field->setText(QString::number(allowed) + MarginRules::inchMark, false);
        FormatFields(field);
        tellLater(QStringLiteral("Margin Value Invalid"),
                  QStringLiteral("You must allow at least 1 inch of space for text between margins."));
    });
}

void ElementWindow::Arrows_MouseMove(CanvasField* field)
{
    if (!Incrementing)
        checkField(field);
}

void ElementWindow::Field_GotFocus(CanvasField* field)
{
    FormatFields(field);
    marginField = field;
}

void ElementWindow::Field_LostFocus()
{
    marginField = nullptr;
}

bool ElementWindow::Field_KeyNotValid(CanvasField* field, const QString& key)
{
    return !ValidKey(field, key);
}

void ElementWindow::Field_TextChange(CanvasField* field)
{
    if (!Checking && !SettingValues)
        checkField(field);
    // Also runs for a corrected value, so the cell ends up with the text the field shows.
    saveData(ElementList->ListIndex());
}

void ElementWindow::selectionTimer_Action()
{
    if (MouseDown) {
        MouseDown = false;
        selectionTimer->setMode(WindowTimer::Mode::Off);
        return;
    }
    // With no field or an empty one the timer stays on and tries again at its next run.
    if (MarginField::selectValue(marginField))
        selectionTimer->setMode(WindowTimer::Mode::Off);
}
