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
    return withTrail("LayoutWindow.validKey", [&] {
        if (key.size() != 1)
            return false;
        const MarginRules::KeyOutcome outcome = MarginRules::filterKey(
            {field->Text(), field->SelLength, field->SelText, field->TextSelected}, key.front());
        if (outcome.replaces) {
            field->setText(outcome.text, false);
            if (outcome.caret > 0)
                field->updateCharPos(outcome.caret, false);
        }
        return outcome.typed;
    });
}

void LayoutWindow::FormatFields(CanvasField* field)
{
    withTrail("LayoutWindow.FormatFields", [&] {
        for (MarginField* margin : marginFields())
            margin->setText(MarginRules::fieldForm(margin->Text(), MarginArray), false);
        if (field)
            field->setFocus();
    });
}

bool LayoutWindow::Valid()
{
    return withTrail("LayoutWindow.Valid", [&] {
        const double low = MarginRules::value(MarginArray.first());
        const double high = MarginRules::value(MarginArray.last());
        for (MarginField* field : marginFields()) {
            const double value = MarginRules::value(field->Text());
            if (value >= low && value <= high)
                continue;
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
    FormatFields(field);
    marginField = field;
}

void LayoutWindow::Field_LostFocus()
{
    marginField = nullptr;
}

bool LayoutWindow::Field_KeyNotValid(CanvasField* field, const QString& key)
{
    return !ValidKey(field, key);
}

void LayoutWindow::selectionTimer_Action()
{
    if (MouseDown) {
        MouseDown = false;
        selectionTimer->setMode(WindowTimer::Mode::Off);
        return;
    }
    if (marginField && !marginField->Text().isEmpty()) {
        marginField->setSelection(1, int(marginField->Text().size()), true);
        selectionTimer->setMode(WindowTimer::Mode::Off);
    }
}
