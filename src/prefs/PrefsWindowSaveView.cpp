#include "prefs/PrefsWindow.h"

#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/SelectColorBevel.h"
#include "dialogs/elements/MarginField.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/NumberText.h"
#include "prefs/PrefsDialogHelpers.h"
#include "text/SpellingModule.h"

#include <QCheckBox>

namespace {

// Which fields this save must render again, each at most once: a full refresh makes a light one needless.
struct RefreshMarks
{
    bool refreshTitle = false;
    bool refreshScript = false;
    bool refreshTitlePage = false;
    bool spellingChanged = false;
};

// The scene numbering the dialog shows against the one the open project holds.
struct SceneNumbers
{
    QString newLM;
    QString newRM;
    bool newBold = false;
    QString oldLM;
    QString oldRM;
    bool oldBold = false;

    bool changed() const { return oldLM != newLM || oldRM != newRM || oldBold != newBold; }
};

QString withoutInchMarks(const QString& margin)
{
    return QString(margin).remove(QLatin1Char('"'));
}

float marginPixels(const QString& inches)
{
    return static_cast<float>(val(inches) * CanvasFieldGlobals::screenDPI);
}

// The next opening finds the stored numbering in use only when the open project's margins, in the form the
// fields show ("0.50"), equal the stored texts; so a margin is stored as the project now holds it, in that
// form, not as typed ("0.5").
QString storedMargin(const QString& inches)
{
    return PrefsDialogHelpers::marginInches(marginPixels(inches));
}

// Editor-wide switches and the two auto-complete windows follow the dialog at once.
void applyAutoComplete(const PrefsWindow& dialog, OutlineWindow& window)
{
    CanvasFieldGlobals::ACSlug = dialog.ACSlugCheckBox->isChecked();
    CanvasFieldGlobals::ACTransition = dialog.ACTransitionCheckbox->isChecked();
    CanvasFieldGlobals::ACCharacter = dialog.ACCharacterCheckbox->isChecked();
    CanvasFieldGlobals::ACGuessCharacter = dialog.GuessCharacterCheckbox->isChecked();
    CanvasFieldGlobals::ACExtension = dialog.ACExtensionCheckbox->isChecked();
    CanvasFieldGlobals::useACTimeSeparator = dialog.ACSeparatorCheckbox->isChecked();
    CanvasFieldGlobals::ACColor = dialog.ACColorButton->GetColor();
    window.scriptPage().ScriptField->showACWindow = dialog.ACWindowCheckbox->isChecked();
    window.stepFields().TitleField->showACWindow = dialog.TitleACWindowCheckbox->isChecked();
}

// The check boxes against the title field, which alone tells whether live spelling was switched.
void applyTitleAutoCompleteAndSpelling(const PrefsWindow& dialog, OutlineWindow& window, RefreshMarks& marks)
{
    CanvasField& title = *window.stepFields().TitleField;
    if (dialog.TitleACCheckbox->isChecked() != title.options().AutoCompletable) {
        title.options().AutoCompletable = dialog.TitleACCheckbox->isChecked();
        marks.refreshTitle = true;
    }
    if (dialog.liveSpellCheckbox->isChecked() != title.spelling().liveSpell) {
        for (CanvasField* field : window.editingFields())
            field->spelling().setLiveSpell(dialog.liveSpellCheckbox->isChecked());
        marks.spellingChanged = true;
    }
}

// The stored view switches against the script field's present ones.
void applyPageBreaksAndStepHighlighting(const PrefContainer& prefs, OutlineWindow& window,
                                        RefreshMarks& marks)
{
    CanvasField& script = *window.scriptPage().ScriptField;
    const bool showPageBreak = prefs.GetBoolean(QStringLiteral("ShowPageBreak"));
    if (showPageBreak != script.options().ShowPageBreak) {
        for (CanvasField* field : {window.scriptPage().ScriptField, window.referencePanel().RefSceneField,
                                   window.titlePagePanel().TPField})
            field->options().ShowPageBreak = showPageBreak;
        marks.refreshScript = true;
        marks.refreshTitlePage = true;
        Methods::ProjectModified = true;
        if (window.referencePanel().RefScriptView)
            window.referencePanel().RefSceneField->refreshField(false);
    }

    const bool emptyStepHighlight = prefs.GetBoolean(QStringLiteral("EmptyStepHighlight"));
    const bool showStepMarker = prefs.GetBoolean(QStringLiteral("ShowStepMarker"));
    if (emptyStepHighlight != script.options().EmptyStepHighlight ||
        showStepMarker != script.options().showStepMarker) {
        script.options().EmptyStepHighlight = emptyStepHighlight;
        script.options().showStepMarker = showStepMarker;
        if (script.FullContentMode)
            marks.refreshScript = true;
    }
}

// The dialog's scene numbering becomes the open project's; the left and right switches have no control
// here and stay as they are.
void applySceneNumbers(const SceneNumbers& numbers, OutlineWindow& window, RefreshMarks& marks)
{
    if (!numbers.changed())
        return;
    CanvasField& script = *window.scriptPage().ScriptField;
    FieldPageSettings& page = script.pageSettings();
    page.sceneNumberBold = numbers.newBold;
    page.sceneNumberLM = marginPixels(numbers.newLM);
    page.sceneNumberRM = marginPixels(numbers.newRM);
    Methods::ProjectModified = true;
    if (!marks.spellingChanged) {
        script.refreshField(true);
        marks.refreshScript = false;
    }
    if (window.referencePanel().RefScriptView)
        window.referencePanel().RefSceneField->refreshField(true);
}

void refreshMarkedFields(const RefreshMarks& marks, OutlineWindow& window)
{
    if (marks.spellingChanged) {
        for (CanvasField* field : window.editingFields())
            field->refreshField(true);
        return;
    }
    if (marks.refreshTitle)
        window.stepFields().TitleField->refreshField(false);
    if (marks.refreshScript)
        window.scriptPage().ScriptField->refreshField(false);
    if (marks.refreshTitlePage)
        window.titlePagePanel().TPField->refreshField(false);
}

// Re-wraps the whole script, which also takes the keyboard focus.
void applySmartBreaks(const PrefContainer& prefs, CanvasField& script)
{
    const bool smartBreaks = prefs.GetBoolean(QStringLiteral("SmartBreaks"));
    if (smartBreaks == script.SmartBreaks)
        return;
    script.SmartBreaks = smartBreaks;
    script.redrawField(true);
}

} // namespace

void PrefsWindow::saveScriptAndViewOptions(PrefContainer& prefs)
{
    OutlineWindow& window = OutlineWindow::instance();
    const CanvasField& script = *window.scriptPage().ScriptField;

    const bool ignoredUK = prefs.GetBoolean(QStringLiteral("IgnoreUKVariations"));
    prefs.PutBoolean(QStringLiteral("IgnoreUKVariations"), UKVariationCheckbox->isChecked());
    if (UKVariationCheckbox->isChecked() != ignoredUK)
        SpellingModule::loadAdditions();

    const SceneNumbers numbers{withoutInchMarks(LMField->Text()),
                               withoutInchMarks(RMField->Text()),
                               BoldSceneNumberingCheckBox->isChecked(),
                               PrefsDialogHelpers::marginInches(script.pageSettings().sceneNumberLM),
                               PrefsDialogHelpers::marginInches(script.pageSettings().sceneNumberRM),
                               script.pageSettings().sceneNumberBold};
    saveNewProjectSceneNumbering(prefs, numbers.newLM, numbers.newRM);

    saveChecks(prefs, {"ACSlug", "ACTransition", "ACCharacter", "ACGuessCharacter", "ACExtension",
                       "ACSeparator", "ACWindow"});
    prefs.PutColor(QStringLiteral("ACColor"), ACColorButton->GetColor());
    saveChecks(prefs, {"TitleACWindow", "TitleAC"});
    applyAutoComplete(*this, window);

    RefreshMarks marks;
    applyTitleAutoCompleteAndSpelling(*this, window, marks);
    saveChecks(prefs, {"ShowRefList", "ShowRefPanel", "playSound"});
    applyPageBreaksAndStepHighlighting(prefs, window, marks);
    applySceneNumbers(numbers, window, marks);
    refreshMarkedFields(marks, window);
    applySmartBreaks(prefs, *window.scriptPage().ScriptField);
    window.setFieldPrefs();
}

// Checked, the dialog's numbering with the open project's placement becomes the one for new projects;
// unchecked, it stops being used only when the dialog had shown it in use.
void PrefsWindow::saveNewProjectSceneNumbering(PrefContainer& prefs, const QString& newLM,
                                               const QString& newRM)
{
    const CanvasField& script = *OutlineWindow::instance().scriptPage().ScriptField;
    if (NewProjectSceneNumberingCheckbox->isChecked()) {
        prefs.PutString(QStringLiteral("sceneNumberLM"), storedMargin(newLM));
        prefs.PutString(QStringLiteral("sceneNumberRM"), storedMargin(newRM));
        prefs.PutBoolean(QStringLiteral("sceneNumberBold"), BoldSceneNumberingCheckBox->isChecked());
        prefs.PutBoolean(QStringLiteral("NewProjectSceneNumbering"), true);
        prefs.PutBoolean(QStringLiteral("SceneNumberLeft"), script.sceneNumberLeft);
        prefs.PutBoolean(QStringLiteral("SceneNumberRight"), script.sceneNumberRight);
    } else if (sceneNumberingMatch) {
        prefs.PutBoolean(QStringLiteral("NewProjectSceneNumbering"), false);
    }
}
