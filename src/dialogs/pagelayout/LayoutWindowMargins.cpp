/*
 * Drives the margin fields of the page layout dialog: a step or a focus change rewrites the field
 * text through MarginRules or MarginField, and Valid() checks the result against the ends of
 * MarginArray. marginField remembers which field has the focus, and selectionTimer_Action() works
 * on that field. A step starts the timer in Multiple mode, and it keeps firing until the value is
 * selected.
 */
#include "dialogs/pagelayout/LayoutWindow.h"

#include "dialogs/elements/MarginField.h"
#include "dialogs/elements/MarginRules.h"
#include "platform/FailureTrail.h"
#include "platform/WindowTimer.h"

void LayoutWindow::IncreaseValue(CanvasField* field)
{
    withTrail("LayoutWindow.IncreaseValue", [&] {
        field->setText(MarginRules::stepUp(field->Text(), MarginArray), false);
        field->setFocus();
        selectionTimer->setMode(WindowTimer::Mode::Multiple);
    });
}

void LayoutWindow::DecreaseValue(CanvasField* field)
{
    withTrail("LayoutWindow.DecreaseValue", [&] {
        field->setText(MarginRules::stepDown(field->Text(), MarginArray), false);
        field->setFocus();
        selectionTimer->setMode(WindowTimer::Mode::Multiple);
    });
}

bool LayoutWindow::ValidKey(CanvasField* field, const QString& key)
{
    return withTrail("LayoutWindow.validKey", [&] { return MarginField::takeKey(*field, key); });
}

void LayoutWindow::FormatFields(CanvasField* field)
{
    withTrail("LayoutWindow.FormatFields", [&] {
        MarginField::formatAll(marginFields(), MarginArray);
        if (field)
            field->setFocus();
    });
}

bool LayoutWindow::Valid()
{
    return withTrail("LayoutWindow.Valid", [&] {
        // The first and last entries of MarginArray are the limits, both allowed, so the array
        // must stay sorted from lowest to highest.
        const double low = MarginRules::value(MarginArray.first());
        const double high = MarginRules::value(MarginArray.last());
        for (MarginField* field : marginFields()) {
            const double value = MarginRules::value(field->Text());
            if (value >= low && value <= high)
                continue;
            // The first field out of range gets the focus and a selection; later fields are not
            // looked at.
            field->setFocus();
            field->setSelection(1, int(field->Text().size()), true);
            return false;
        }
        return true;
    });
}

void LayoutWindow::RadioButton_GotFocus()
{
    FormatFields(nullptr);
}

void LayoutWindow::Field_GotFocus(CanvasField* field)
{
    // Focus that merely returns with the window's activation leaves the field's text unformatted.
    if (mFocusWithActivation && field == marginField)
        return;
    FormatFields(field);
    marginField = field;
}

void LayoutWindow::Field_LostFocus()
{
    if (!mFocusWithActivation)
        marginField = nullptr;
}

bool LayoutWindow::Field_KeyNotValid(CanvasField* field, const QString& key)
{
    return !ValidKey(field, key);
}

void LayoutWindow::selectionTimer_Action()
{
    // A pending mouse press cancels the automatic selection once.
    if (MouseDown) {
        MouseDown = false;
        selectionTimer->setMode(WindowTimer::Mode::Off);
        return;
    }
    if (MarginField::selectValue(marginField))
        selectionTimer->setMode(WindowTimer::Mode::Off);
}
