/*
 * Handles editing of the two scene number margins, LMField and RMField. The arrows step a field
 * through SceneNumberMarginArray, typed keys pass through validKey, and gaining the focus
 * reformats both fields against the same array. marginField, MouseDown and selectionTimer carry
 * the focus, mouse and selection state between handlers. Everything here changes controls only;
 * the project's margins follow when the dialog is saved.
 */
#include "prefs/PrefsWindow.h"

#include "dialogs/elements/MarginField.h"
#include "dialogs/elements/MarginRules.h"
#include "dialogs/structure/UpDownArrows.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/WindowTimer.h"

#include <QCheckBox>

void PrefsWindow::buildMarginArray()
{
    // Eighths of an inch from 0.25 to 2.00, rounded to two decimals, so 0.375 is listed as 0.38.
    // The values are appended, so a second call would list each of them twice.
    SceneNumberMarginArray << QStringLiteral("0.25") << QStringLiteral("0.38") << QStringLiteral("0.50")
                           << QStringLiteral("0.63") << QStringLiteral("0.75") << QStringLiteral("0.88")
                           << QStringLiteral("1.00") << QStringLiteral("1.13") << QStringLiteral("1.25")
                           << QStringLiteral("1.38") << QStringLiteral("1.50") << QStringLiteral("1.63")
                           << QStringLiteral("1.75") << QStringLiteral("1.88") << QStringLiteral("2.00");
}

void PrefsWindow::connectMarginField(MarginField* field, UpDownArrows* arrows)
{
    connect(arrows, &UpDownArrows::Up, this, FailureBoundary::slot([this, field] { IncreaseValue(field); }));
    connect(arrows, &UpDownArrows::Down, this,
            FailureBoundary::slot([this, field] { DecreaseValue(field); }));
    connect(field, &CanvasField::GotFocus, this,
            FailureBoundary::slot([this, field] { MarginField_GotFocus(field); }));
    connect(field, &CanvasField::LostFocus, this,
            FailureBoundary::slot([this, field] { MarginField_LostFocus(field); }));
    // Both margin fields share this one flag, which tells that the button is held, not in which
    // field.
    connect(field, &CanvasField::MouseDown, this, [this](int, int) { MouseDown = true; });
    connect(field, &CanvasField::MouseUp, this, [this](int, int) { MouseDown = false; });
    // The signal asks whether the key is invalid, while validKey tells whether it was taken, hence
    // the negation.
    connect(field, &CanvasField::KeyNotValid, this,
            [this, field](const QString& key) { return !validKey(field, key); });
}

void PrefsWindow::IncreaseValue(CanvasField* field)
{
    // The text is set before the focus moves, because gaining the focus reformats both fields and
    // must find the new value there.
    field->setText(MarginRules::stepUp(field->Text(), SceneNumberMarginArray), false);
    field->setFocus();
    selectionTimer->setMode(WindowTimer::Mode::Multiple);
}

void PrefsWindow::DecreaseValue(CanvasField* field)
{
    field->setText(MarginRules::stepDown(field->Text(), SceneNumberMarginArray), false);
    field->setFocus();
    selectionTimer->setMode(WindowTimer::Mode::Multiple);
}

void PrefsWindow::FormatFields(CanvasField* field)
{
    withTrail("PrefsWindow.FormatField", [&] {
        // Both fields are formatted whichever one is passed. A null field is allowed and leaves
        // the focus where it is.
        MarginField::formatAll({LMField, RMField}, SceneNumberMarginArray);
        if (field)
            field->setFocus();
    });
}

bool PrefsWindow::validKey(CanvasField* field, const QString& key)
{
    return MarginField::takeKey(*field, key);
}

void PrefsWindow::MarginField_GotFocus(CanvasField* field)
{
    FormatFields(field);
    marginField = field;
}

void PrefsWindow::MarginField_LostFocus(CanvasField* field)
{
    // Qt reports the focus leaving one widget before it reaches the next, so moving from LMField
    // to RMField clears this pointer and then sets it to RMField.
    marginField = nullptr;
    field->DeselectText();
    field->drawTextPic();
}

void PrefsWindow::ResetSceneNumberingButton_Action()
{
    // The inch mark is included so that the fields look as they do after loading. The open project
    // keeps its numbering until the dialog is saved.
    const QString reset = QStringLiteral("0.75") + MarginRules::inchMark;
    LMField->setText(reset, false);
    RMField->setText(reset, false);
    BoldSceneNumberingCheckBox->setChecked(false);
}
