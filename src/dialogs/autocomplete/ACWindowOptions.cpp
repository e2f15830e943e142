/*
 * Carries the dialog's options between the preferences and the controls. Opening reads the check
 * boxes and the colour; OK stores them and also copies them to the editor's globals and to the
 * main window's script and title fields, so the running editor holds the same choices as the
 * preferences.
 */
#include "dialogs/autocomplete/ACWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "controls/SelectColorBevel.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"

#include <QCheckBox>

void ACWindow::setValues()
{
    withTrail("ACWindow.setValues", [&] {
        const PrefContainer& prefs = App::instance().prefs();
        const auto load = [&](QCheckBox* box, const char* key) {
            box->setChecked(prefs.GetBoolean(QLatin1String(key)));
        };
        load(SlugCheckbox, "ACSlug");
        load(TransitionCheckbox, "ACTransition");
        load(CharacterCheckbox, "ACCharacter");
        load(GuessCharacterCheckbox, "ACGuessCharacter");
        load(ExtensionCheckbox, "ACExtension");
        load(SeparatorCheckbox, "ACSeparator");
        load(ACWindowCheckbox, "ACWindow");
        ColorButton->SetColor(prefs.GetColor(QStringLiteral("ACColor")));
        load(TitleACCheckbox, "TitleAC");
        load(TitleACWindowCheckbox, "TitleACWindow");
    });
}

void ACWindow::savePrefs()
{
    withTrail("ACWindow.savePrefs", [&] {
        PrefContainer& prefs = App::instance().prefs();
        // Takes the same key strings as load in setValues; a key changed in one place alone would
        // make the option come back wrong at the next opening.
        const auto store = [&](const char* key, const QCheckBox* box) {
            prefs.PutBoolean(QLatin1String(key), box->isChecked());
        };
        store("ACSlug", SlugCheckbox);
        store("ACTransition", TransitionCheckbox);
        store("ACCharacter", CharacterCheckbox);
        store("ACGuessCharacter", GuessCharacterCheckbox);
        store("ACExtension", ExtensionCheckbox);
        store("ACSeparator", SeparatorCheckbox);
        store("ACWindow", ACWindowCheckbox);
        prefs.PutColor(QStringLiteral("ACColor"), ColorButton->GetColor());
        store("TitleACWindow", TitleACWindowCheckbox);
        store("TitleAC", TitleACCheckbox);

        using namespace CanvasFieldGlobals;
        // These globals are separate variables from the stored preferences, so both are written.
        // The ACSeparator preference goes to useACTimeSeparator, the one whose name differs from
        // its key.
        ACSlug = SlugCheckbox->isChecked();
        ACTransition = TransitionCheckbox->isChecked();
        ACCharacter = CharacterCheckbox->isChecked();
        ACGuessCharacter = GuessCharacterCheckbox->isChecked();
        ACExtension = ExtensionCheckbox->isChecked();
        useACTimeSeparator = SeparatorCheckbox->isChecked();
        ACColor = ColorButton->GetColor();

        OutlineWindow& outline = OutlineWindow::instance();
        outline.scriptPage().ScriptField->showACWindow = ACWindowCheckbox->isChecked();
        CanvasField& title = *outline.stepFields().TitleField;
        title.showACWindow = TitleACWindowCheckbox->isChecked();
        // The title field is refreshed only on a real change: with AutoCompletable false and the
        // box checked it is set and refreshed, with both true nothing happens.
        if (title.options().AutoCompletable != TitleACCheckbox->isChecked()) {
            title.options().AutoCompletable = TitleACCheckbox->isChecked();
            title.refreshField(false);
        }
    });
}
