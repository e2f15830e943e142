/*
 * Fills the window's controls from the stored preferences, the open project's page settings and
 * the folders in use. setPrefs runs the whole load in one trail: plain check boxes go through
 * loadChecks, while scene numbering, locations and point sizes have their own loaders. Loading
 * leaves the stored preferences untouched; savePrefs later reads the same controls back. What the
 * load found out about scene numbering stays in sceneNumberingMatch, which the save consults. The
 * handlers for dependent controls run last, because they need their boxes in the loaded state.
 */
#include "prefs/PrefsWindow.h"

#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/SelectColorBevel.h"
#include "dialogs/elements/MarginField.h"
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
        // The stored number is the menu row itself, since saving writes currentIndex, so
        // reordering the rows would change what an existing preference means.
        selectRowIfPresent(RecentsMenu, prefs.GetInteger(QStringLiteral("MaxRecents")));
        loadChecks(prefs, {"Tips", "launchExport"});

        // Unlike the row-based menus, this one is stored by the tag of its row, so the row has to
        // be searched for. The first matching tag wins, and with no match the menu's selection is
        // left as it is.
        const std::int32_t encoding = prefs.GetInteger(QStringLiteral("ExportEncoding"));
        const int rows = ExportEncodingMenu->count();
        for (int row = 0; row < rows; ++row) {
            if (tagNumber(ExportEncodingMenu, row) == encoding) {
                ExportEncodingMenu->setCurrentIndex(row);
                break;
            }
        }
        selectRowIfPresent(PlainTextEncodingMenu, prefs.GetInteger(QStringLiteral("PlainTextEncoding")));

        loadChecks(prefs, {"autoCapitalize", "autoCapitalizeException", "AutoSave", "askAutoSave"});
        selectRowIfPresent(AutoSaveMenu, prefs.GetInteger(QStringLiteral("AutoSaveIndex")));
        loadChecks(prefs,
                   {"AutoFind", "liveSpell", "autoBackup", "scriptPaste", "retainFormat", "checkUpdate",
                    "ShowPageBreak", "ResetHeaders", "ResetPageBreaks", "ResetMargins", "ResetElements",
                    "ResetElementStyle", "ImportSlug", "ImportCharacters", "SortCharacters", "SmartBreaks",
                    "SlugAnimation", "EmptyStepHighlight", "ShowStepMarker"});
        // Passed unchecked: the slider itself holds a speed outside its range at the nearer end.
        slugSpeedSlider->setValue(prefs.GetInteger(QStringLiteral("slugAnimationSpeed")));
        loadChecks(prefs, {"SceneIndexScriptLink", "IgnoreUKVariations", "OpenLastProject"});

        loadSceneNumbering(prefs);
        loadLocations(prefs);
        loadChecks(prefs, {"lockPVSections"});
        loadPointSizes(prefs);
        loadChecks(prefs, {"SmartReplace", "Overtype", "ShowRefList", "ShowRefPanel", "PlaySound", "ACSlug",
                           "ACTransition", "ACCharacter", "ACGuessCharacter", "ACExtension", "ACSeparator",
                           "ACWindow"});
        ACColorButton->SetColor(prefs.GetColor(QStringLiteral("ACColor")));
        loadChecks(prefs, {"TitleAC", "TitleACWindow"});

        // The dependent controls follow their boxes once loading is done, whether or not a box changed.
        autoCapitalizeCheckbox_Action();
        AutoSaveCheckbox_Action();
        ImportCharactersCheckbox_Action();
    });
}

// A key names both the stored boolean and its box in mChecks, so a new check box needs the same
// spelling in both places.
void PrefsWindow::loadChecks(const PrefContainer& prefs, Keys keys)
{
    for (const char* key : keys)
        mChecks.Value(QLatin1String(key))->setChecked(prefs.GetBoolean(QLatin1String(key)));
}

// The dialog always shows the open project's scene numbering; the stored new-project numbering only
// decides whether "Use for New Projects" starts checked.
void PrefsWindow::loadSceneNumbering(const PrefContainer& prefs)
{
    const CanvasField& script =
        requireObject(OutlineWindow::instance().scriptPage().ScriptField, "OutlineWindow.ScriptField");
    const FieldPageSettings& page = script.pageSettings();
    // Page settings hold margins in pixels, while the dialog works with inches as text: at a
    // screenDPI of 72, a margin of 36 becomes 0.50.
    const QString leftMargin = marginInches(page.sceneNumberLM);
    const QString rightMargin = marginInches(page.sceneNumberRM);

    // All five values must agree, and the margins are compared as text. Left and right placement
    // count too, although the dialog has no control for them, so a project that differs only there
    // starts unchecked.
    bool matches = false;
    if (prefs.GetBoolean(QStringLiteral("NewProjectSceneNumbering"))) {
        matches = leftMargin == prefs.GetString(QStringLiteral("SceneNumberLM")) &&
                  rightMargin == prefs.GetString(QStringLiteral("SceneNumberRM")) &&
                  page.sceneNumberBold == prefs.GetBoolean(QStringLiteral("SceneNumberBold")) &&
                  script.sceneNumberLeft == prefs.GetBoolean(QStringLiteral("SceneNumberLeft")) &&
                  script.sceneNumberRight == prefs.GetBoolean(QStringLiteral("SceneNumberRight"));
    }
    // The flag is only ever raised here. When the box is unchecked at saving, it separates a user
    // who switched the numbering off from a project whose numbering merely differed from the
    // start; only the first clears the stored switch.
    NewProjectSceneNumberingCheckbox->setChecked(matches);
    if (matches)
        sceneNumberingMatch = true;

    // The inch mark is added after the comparison above, which works on bare numbers, and saving
    // strips it again before converting the text.
    const QLatin1Char inchMark('"');
    LMField->setText(leftMargin + inchMark, false);
    RMField->setText(rightMargin + inchMark, false);
    BoldSceneNumberingCheckBox->setChecked(page.sceneNumberBold);
}

void PrefsWindow::loadLocations(const PrefContainer& prefs)
{
    // The third element refers to the global folder itself, so the fallback is whatever folder is
    // in use when the dialog loads.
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
    // The default template has no fallback: without a usable record its field is not touched, and
    // a field left blank keeps the stored value when saving.
    if (const FolderItem defaultTemplate = storedLocation(prefs, "DefaultTemplate"))
        DefaultTemplateField->setText(defaultTemplate.AbsolutePath(), false);
}

// The size menus share their rows, so the rows of the first stand for all five.
void PrefsWindow::loadPointSizes(const PrefContainer& prefs)
{
    // There is no early exit, because each menu may find its size on a different row. A menu whose
    // stored size matches no row keeps its present selection.
    for (int row = 0; row < OutlineSizeMenu->count(); ++row) {
        const std::int32_t size = tagNumber(OutlineSizeMenu, row);
        for (const auto& [menu, key] : pointSizeMenus())
            if (size == prefs.GetInteger(QLatin1String(key)))
                menu->setCurrentIndex(row);
    }
}
