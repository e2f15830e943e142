#include "prefs/PrefsWindow.h"

#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/SelectColorBevel.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/RuntimeException.h"
#include "prefs/PrefsDialogHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

using PrefsDialogHelpers::marginInches;
using PrefsDialogHelpers::requireFolder;
using PrefsDialogHelpers::selectRowIfPresent;
using PrefsDialogHelpers::tagNumber;

namespace {

// The folder a location preference names, found again from its saved location record; nil when the
// record is empty or damaged.
FolderItem storedLocation(const PrefContainer& prefs, const char* key)
{
    return FolderItem::fromSaveInfo(prefs.GetString(QLatin1String(key)));
}

} // namespace

void PrefsWindow::setPrefs()
{
    withTrail("PrefsWindow.setPrefs", [&] {
        const PrefContainer& prefs = PrefsDialogHelpers::store();
        selectRowIfPresent(RecentsMenu, prefs.GetInteger(QStringLiteral("MaxRecents")));
        loadChecks(prefs, {{"Tips", TipsCheckbox}, {"launchExport", exportFileCheckbox}});

        const std::int32_t encoding = prefs.GetInteger(QStringLiteral("ExportEncoding"));
        const int rows = ExportEncodingMenu->count();
        for (int row = 0; row < rows; ++row) {
            if (tagNumber(ExportEncodingMenu, row) == encoding) {
                ExportEncodingMenu->setCurrentIndex(row);
                break;
            }
        }
        selectRowIfPresent(PlainTextEncodingMenu, prefs.GetInteger(QStringLiteral("PlainTextEncoding")));

        loadChecks(prefs, {{"autoCapitalize", autoCapitalizeCheckbox},
                           {"autoCapitalizeException", autoCapitalizeExceptionCheckbox},
                           {"AutoSave", AutoSaveCheckbox},
                           {"askAutoSave", askSaveCheckbox}});
        selectRowIfPresent(AutoSaveMenu, prefs.GetInteger(QStringLiteral("AutoSaveIndex")));
        loadChecks(prefs, {{"AutoFind", autoFindCheckbox},
                           {"liveSpell", liveSpellCheckbox},
                           {"autoBackup", backupCheckbox},
                           {"scriptPaste", scriptPasteCheckbox},
                           {"retainFormat", retainFormatCheckbox},
                           {"checkUpdate", updateCheckbox},
                           {"ShowPageBreak", PageBreakCheckbox},
                           {"ResetHeaders", ResetHeadersCheckbox},
                           {"ResetPageBreaks", ResetBreaksCheckbox},
                           {"ResetMargins", MarginsCheckbox},
                           {"ResetElements", ElementsCheckbox},
                           {"ResetElementStyle", ElementStyleCheckbox},
                           {"ImportSlug", ImportSlugCheckBox},
                           {"ImportCharacters", ImportCharactersCheckbox},
                           {"SortCharacters", SortCharactersCheckbox},
                           {"SmartBreaks", SmartBreaksCheckbox},
                           {"SlugAnimation", slugAnimationCheckbox},
                           {"EmptyStepHighlight", EmptyStepHighlightCheckbox},
                           {"ShowStepMarker", ShowStepMarkerCheckbox}});
        // A speed outside the slider's range keeps the present one, as menu rows do.
        const std::int32_t speed = prefs.GetInteger(QStringLiteral("slugAnimationSpeed"));
        if (speed >= slugSpeedSlider->minimum() && speed <= slugSpeedSlider->maximum())
            slugSpeedSlider->setValue(speed);
        loadChecks(prefs, {{"SceneIndexScriptLink", SceneIndexLinkCheckbox},
                           {"IgnoreUKVariations", UKVariationCheckbox},
                           {"OpenLastProject", LoadLastProjectCheckbox}});

        loadSceneNumbering(prefs);
        loadLocations(prefs);
        loadChecks(prefs, {{"lockPVSections", sectionsCheckbox}});
        loadPointSizes(prefs);
        loadChecks(prefs, {{"SmartReplace", SmartReplaceCheckbox},
                           {"Overtype", OvertypeCheckbox},
                           {"ShowRefList", RefListCheckbox},
                           {"ShowRefPanel", RefPanelCheckbox},
                           {"PlaySound", SoundCheckbox},
                           {"ACSlug", ACSlugCheckBox},
                           {"ACTransition", ACTransitionCheckbox},
                           {"ACCharacter", ACCharacterCheckbox},
                           {"ACGuessCharacter", GuessCharacterCheckbox},
                           {"ACExtension", ACExtensionCheckbox},
                           {"ACSeparator", ACSeparatorCheckbox},
                           {"ACWindow", ACWindowCheckbox}});
        ACColorButton->SetColor(prefs.GetColor(QStringLiteral("ACColor")));
        loadChecks(prefs, {{"TitleAC", TitleACCheckbox}, {"TitleACWindow", TitleACWindowCheckbox}});

        // The dependent controls follow their boxes once loading is done, whether or not a box changed.
        autoCapitalizeCheckbox_Action();
        AutoSaveCheckbox_Action();
        ImportCharactersCheckbox_Action();
    });
}

void PrefsWindow::loadChecks(const PrefContainer& prefs, std::initializer_list<CheckKey> checks)
{
    for (const auto& [key, box] : checks)
        box->setChecked(prefs.GetBoolean(QLatin1String(key)));
}

// The dialog always shows the open project's scene numbering; the stored new-project numbering only
// decides whether "Use for New Projects" starts checked.
void PrefsWindow::loadSceneNumbering(const PrefContainer& prefs)
{
    const CanvasField& script =
        requireObject(OutlineWindow::instance().ScriptField, "OutlineWindow.ScriptField");
    const QString leftMargin = marginInches(script.sceneNumberLM);
    const QString rightMargin = marginInches(script.sceneNumberRM);

    bool matches = false;
    if (prefs.GetBoolean(QStringLiteral("NewProjectSceneNumbering"))) {
        matches = leftMargin == prefs.GetString(QStringLiteral("SceneNumberLM")) &&
                  rightMargin == prefs.GetString(QStringLiteral("SceneNumberRM")) &&
                  script.sceneNumberBold == prefs.GetBoolean(QStringLiteral("SceneNumberBold")) &&
                  script.sceneNumberLeft == prefs.GetBoolean(QStringLiteral("SceneNumberLeft")) &&
                  script.sceneNumberRight == prefs.GetBoolean(QStringLiteral("SceneNumberRight"));
    }
    NewProjectSceneNumberingCheckbox->setChecked(matches);
    if (matches)
        sceneNumberingMatch = true;

    const QLatin1Char inchMark('"');
    LMField->setText(leftMargin + inchMark, false);
    RMField->setText(rightMargin + inchMark, false);
    BoldSceneNumberingCheckBox->setChecked(script.sceneNumberBold);
}

void PrefsWindow::loadLocations(const PrefContainer& prefs)
{
    const std::tuple<const char*, CanvasField*, const FolderItem&, const char*> folders[] = {
        {"SaveToDirectory", SaveDirectoryField, Methods::ProjectFolder, "Methods.ProjectFolder"},
        {"BackupDirectory", BackupField, Methods::BackupFolder, "Methods.BackupFolder"},
        {"TemplateDirectory", TemplateDirectoryField, Methods::TemplateFolder, "Methods.TemplateFolder"},
    };
    for (const auto& [key, field, fallback, fallbackName] : folders) {
        const FolderItem folder = storedLocation(prefs, key);
        field->setText(folder ? folder.AbsolutePath() : requireFolder(fallback, fallbackName).AbsolutePath(),
                       false);
    }
    if (const FolderItem defaultTemplate = storedLocation(prefs, "DefaultTemplate"))
        DefaultTemplateField->setText(defaultTemplate.AbsolutePath(), false);
}

// The size menus share their rows, so the rows of the first stand for all five.
void PrefsWindow::loadPointSizes(const PrefContainer& prefs)
{
    const std::pair<QComboBox*, const char*> sizeMenus[] = {
        {OutlineSizeMenu, "OutlineFontSize"}, {ScriptSizeMenu, "ScriptFontSize"},
        {NotesSizeMenu, "NotesFontSize"},     {STSizeMenu, "STFontSize"},
        {PVSizeMenu, "PVFontSize"},
    };
    for (int row = 0; row < OutlineSizeMenu->count(); ++row) {
        const std::int32_t size = tagNumber(OutlineSizeMenu, row);
        for (const auto& [menu, key] : sizeMenus)
            if (size == prefs.GetInteger(QLatin1String(key)))
                menu->setCurrentIndex(row);
    }
}
