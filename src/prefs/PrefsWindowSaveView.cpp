#include "prefs/PrefsWindow.h"

#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/SelectColorBevel.h"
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

QList<CanvasField*> editingFields(const OutlineWindow& window)
{
    return {window.TitleField,   window.SceneField,  window.ScriptField, window.NotesField,
            window.STTitleField, window.STInfoField, window.TPField};
}

} // namespace

void PrefsWindow::saveScriptAndViewOptions(PrefContainer& prefs)
{
    OutlineWindow& window = OutlineWindow::instance();
    CanvasField& script = *window.ScriptField;
    CanvasField& title = *window.TitleField;
    RefreshMarks marks;

    const bool ignoredUK = prefs.GetBoolean(QStringLiteral("IgnoreUKVariations"));
    prefs.PutBoolean(QStringLiteral("IgnoreUKVariations"), UKVariationCheckbox->isChecked());
    if (UKVariationCheckbox->isChecked() != ignoredUK)
        SpellingModule::loadAdditions();

    const SceneNumbers numbers{withoutInchMarks(LMField->Text()),
                               withoutInchMarks(RMField->Text()),
                               BoldSceneNumberingCheckBox->isChecked(),
                               PrefsDialogHelpers::marginInches(script.sceneNumberLM),
                               PrefsDialogHelpers::marginInches(script.sceneNumberRM),
                               script.sceneNumberBold};
    if (NewProjectSceneNumberingCheckbox->isChecked()) {
        prefs.PutString(QStringLiteral("sceneNumberLM"), numbers.newLM);
        prefs.PutString(QStringLiteral("sceneNumberRM"), numbers.newRM);
        prefs.PutBoolean(QStringLiteral("sceneNumberBold"), numbers.newBold);
        prefs.PutBoolean(QStringLiteral("NewProjectSceneNumbering"), true);
        prefs.PutBoolean(QStringLiteral("SceneNumberLeft"), script.sceneNumberLeft);
        prefs.PutBoolean(QStringLiteral("SceneNumberRight"), script.sceneNumberRight);
    } else if (sceneNumberingMatch) {
        prefs.PutBoolean(QStringLiteral("NewProjectSceneNumbering"), false);
    }

    saveChecks(prefs, {{"ACSlug", ACSlugCheckBox},
                       {"ACTransition", ACTransitionCheckbox},
                       {"ACCharacter", ACCharacterCheckbox},
                       {"ACGuessCharacter", GuessCharacterCheckbox},
                       {"ACExtension", ACExtensionCheckbox},
                       {"ACSeparator", ACSeparatorCheckbox},
                       {"ACWindow", ACWindowCheckbox}});
    prefs.PutColor(QStringLiteral("ACColor"), ACColorButton->GetColor());
    saveChecks(prefs, {{"TitleACWindow", TitleACWindowCheckbox}, {"TitleAC", TitleACCheckbox}});

    CanvasFieldGlobals::ACSlug = ACSlugCheckBox->isChecked();
    CanvasFieldGlobals::ACTransition = ACTransitionCheckbox->isChecked();
    CanvasFieldGlobals::ACCharacter = ACCharacterCheckbox->isChecked();
    CanvasFieldGlobals::ACGuessCharacter = GuessCharacterCheckbox->isChecked();
    CanvasFieldGlobals::ACExtension = ACExtensionCheckbox->isChecked();
    CanvasFieldGlobals::useACTimeSeparator = ACSeparatorCheckbox->isChecked();
    CanvasFieldGlobals::ACColor = ACColorButton->GetColor();
    script.showACWindow = ACWindowCheckbox->isChecked();
    title.showACWindow = TitleACWindowCheckbox->isChecked();

    if (TitleACCheckbox->isChecked() != title.AutoCompletable) {
        title.AutoCompletable = TitleACCheckbox->isChecked();
        marks.refreshTitle = true;
    }
    // The title field alone tells whether live spelling was switched.
    if (liveSpellCheckbox->isChecked() != title.liveSpell) {
        for (CanvasField* field : editingFields(window))
            field->liveSpell = liveSpellCheckbox->isChecked();
        marks.spellingChanged = true;
    }

    saveChecks(
        prefs,
        {{"ShowRefList", RefListCheckbox}, {"ShowRefPanel", RefPanelCheckbox}, {"playSound", SoundCheckbox}});

    const bool showPageBreak = prefs.GetBoolean(QStringLiteral("ShowPageBreak"));
    if (showPageBreak != script.ShowPageBreak) {
        for (CanvasField* field : {window.ScriptField, window.RefSceneField, window.TPField})
            field->ShowPageBreak = showPageBreak;
        marks.refreshScript = true;
        marks.refreshTitlePage = true;
        Methods::ProjectModified = true;
        if (window.RefScriptView)
            window.RefSceneField->refreshField(false);
    }

    const bool emptyStepHighlight = prefs.GetBoolean(QStringLiteral("EmptyStepHighlight"));
    const bool showStepMarker = prefs.GetBoolean(QStringLiteral("ShowStepMarker"));
    if (emptyStepHighlight != script.EmptyStepHighlight || showStepMarker != script.showStepMarker) {
        script.EmptyStepHighlight = emptyStepHighlight;
        script.showStepMarker = showStepMarker;
        if (script.FullContentMode)
            marks.refreshScript = true;
    }

    if (numbers.changed()) {
        script.sceneNumberBold = numbers.newBold;
        script.sceneNumberLM = marginPixels(numbers.newLM);
        script.sceneNumberRM = marginPixels(numbers.newRM);
        Methods::ProjectModified = true;
        if (!marks.spellingChanged) {
            script.refreshField(true);
            marks.refreshScript = false;
        }
        if (window.RefScriptView)
            window.RefSceneField->refreshField(true);
    }

    if (marks.spellingChanged) {
        for (CanvasField* field : editingFields(window))
            field->refreshField(true);
    } else {
        if (marks.refreshTitle)
            title.refreshField(false);
        if (marks.refreshScript)
            script.refreshField(false);
        if (marks.refreshTitlePage)
            window.TPField->refreshField(false);
    }

    const bool smartBreaks = prefs.GetBoolean(QStringLiteral("SmartBreaks"));
    if (smartBreaks != script.SmartBreaks) {
        script.SmartBreaks = smartBreaks;
        script.redrawField(true);
    }

    window.setFieldPrefs();
}
