/*
 * Checks what the preferences dialog shows once it has loaded. The tests put stored preferences,
 * page settings of the open project or a deferred action in place, call openDialog() and then read
 * the controls. Whatever should influence loading has to be set before that call, so a test that
 * changes the store again opens another dialog. OK and Cancel are not pressed here; the tests stop
 * at what loading and the controls themselves do.
 */
#include "PrefsDialogFixture.h"

#include "controls/SelectColorBevel.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/Listbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QRadioButton>
#include <QSlider>

namespace {

TEST_F(PrefsDialog, aFirstRunShowsTheDefaults)
{
    // Nothing is stored before this call, so each value expected below is a default.
    const auto dialog = openDialog();
    EXPECT_EQ(dialog->RecentsMenu->currentText(), QStringLiteral("4"));
    EXPECT_EQ(dialog->ExportEncodingMenu->currentText(), QStringLiteral("Mac Roman (West European)"));
    EXPECT_EQ(dialog->PlainTextEncodingMenu->currentText(), QStringLiteral("Mac Roman (Default)"));
    EXPECT_EQ(dialog->AutoSaveMenu->currentText(), QStringLiteral("10"));
    EXPECT_TRUE(dialog->AutoSaveMenu->isEnabled());
    EXPECT_TRUE(dialog->SortCharactersCheckbox->isEnabled());
    EXPECT_TRUE(dialog->ImportCharactersCheckbox->isChecked());
    EXPECT_FALSE(dialog->ShowStepMarkerCheckbox->isChecked());
    EXPECT_EQ(dialog->slugSpeedSlider->value(), 9);
    EXPECT_EQ(dialog->ACColorButton->GetColor(), QColor(128, 128, 128));
    EXPECT_EQ(dialog->SaveDirectoryField->Text(), Methods::ProjectFolder.AbsolutePath());
    EXPECT_EQ(dialog->BackupField->Text(), Methods::BackupFolder.AbsolutePath());
    EXPECT_EQ(dialog->TemplateDirectoryField->Text(), Methods::TemplateFolder.AbsolutePath());
    // Unlike the three folder fields, which show the folder in use when nothing is stored, this
    // one stays empty.
    EXPECT_EQ(dialog->DefaultTemplateField->Text(), QString());
    EXPECT_EQ(dialog->ScriptFontMenu->currentText(), QStringLiteral("Courier"));
    EXPECT_EQ(dialog->OutlineSizeMenu->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(dialog->DefaultFontRadioButton->isChecked());
    EXPECT_FALSE(dialog->DefaultFontMenu->isEnabled());
    EXPECT_FALSE(dialog->matched());
}

TEST_F(PrefsDialog, encodingMenuHoldsTheCodePagesInOrder)
{
    const auto dialog = openDialog();
    const QComboBox& menu = *dialog->ExportEncodingMenu;
    // The count is asserted first because the checks below address entries by position, up to the
    // last index, 25.
    ASSERT_EQ(menu.count(), 26);
    EXPECT_EQ(menu.itemText(1), QStringLiteral("Windows Latin (Central & East European)"));
    // An entry pairs a readable name with its code page number, held as text in the item data.
    EXPECT_EQ(menu.itemData(8).toString(), QStringLiteral("874"));
    EXPECT_EQ(menu.itemText(25), QStringLiteral("Mac Turkish"));
    EXPECT_EQ(menu.itemData(25).toString(), QStringLiteral("10081"));
}

TEST_F(PrefsDialog, storedValuesOutsideTheControlsKeepTheirSelections)
{
    prefs().PutInteger(QStringLiteral("ExportEncoding"), 1252);
    // 13 is not a size the script menu offers, so it stays on 12, while 24 and 8 are found in
    // their menus and selected.
    prefs().PutInteger(QStringLiteral("ScriptFontSize"), 13);
    prefs().PutInteger(QStringLiteral("OutlineFontSize"), 24);
    prefs().PutInteger(QStringLiteral("PVFontSize"), 8);
    // 42 recents and an auto-save index of -1 match no entry; both menus then stand on index 0
    // instead of showing nothing.
    prefs().PutInteger(QStringLiteral("MaxRecents"), 42);
    prefs().PutInteger(QStringLiteral("AutoSaveIndex"), -1);
    prefs().PutInteger(QStringLiteral("slugAnimationSpeed"), 11);
    auto dialog = openDialog();
    EXPECT_EQ(dialog->ExportEncodingMenu->currentText(), QStringLiteral("Windows Latin (West European)"));
    EXPECT_EQ(dialog->ScriptSizeMenu->currentText(), QStringLiteral("12"));
    EXPECT_EQ(dialog->OutlineSizeMenu->currentText(), QStringLiteral("24"));
    EXPECT_EQ(dialog->PVSizeMenu->currentText(), QStringLiteral("8"));
    EXPECT_EQ(dialog->RecentsMenu->currentIndex(), 0);
    EXPECT_EQ(dialog->AutoSaveMenu->currentIndex(), 0);
    EXPECT_EQ(dialog->slugSpeedSlider->value(), 10) << "the slider holds a speed beyond it at its end";

    // A code page without an entry behaves differently from an unknown size: the encoding menu
    // ends with no selection, index -1, and does not fall back to a default that the user never
    // chose.
    prefs().PutInteger(QStringLiteral("ExportEncoding"), 437);
    dialog = openDialog();
    EXPECT_EQ(dialog->ExportEncodingMenu->currentIndex(), -1);
}

TEST_F(PrefsDialog, dependentControlsFollowTheirBoxes)
{
    // The exception is stored as true while the box it depends on is false. Its tick has to load
    // as stored even though the control is disabled, because checked and enabled are separate
    // states.
    prefs().PutBoolean(QStringLiteral("autoCapitalize"), false);
    prefs().PutBoolean(QStringLiteral("autoCapitalizeException"), true);
    prefs().PutBoolean(QStringLiteral("AutoSave"), false);
    prefs().PutBoolean(QStringLiteral("ImportCharacters"), false);
    const auto dialog = openDialog();
    EXPECT_TRUE(dialog->autoCapitalizeExceptionCheckbox->isChecked());
    EXPECT_FALSE(dialog->autoCapitalizeExceptionCheckbox->isEnabled());
    EXPECT_FALSE(dialog->AutoSaveMenu->isEnabled());
    EXPECT_FALSE(dialog->SortCharactersCheckbox->isEnabled());

    // No events are run between these calls and the checks, so the dependent controls have to
    // follow within setChecked itself.
    dialog->AutoSaveCheckbox->setChecked(true);
    dialog->autoCapitalizeCheckbox->setChecked(true);
    EXPECT_TRUE(dialog->AutoSaveMenu->isEnabled());
    EXPECT_TRUE(dialog->autoCapitalizeExceptionCheckbox->isEnabled());
}

TEST_F(PrefsDialog, valuesWrittenUnderOtherCapitalsLoad)
{
    // The lookup of a key has to ignore case; otherwise this false would be missed and the box
    // would show its default.
    prefs().PutBoolean(QStringLiteral("playSound"), false);
    EXPECT_FALSE(openDialog()->SoundCheckbox->isChecked());
}

// One row of the scene numbering table: what is stored for new projects, what the open project
// uses, and what the dialog should make of the two.
struct SceneNumberingCase
{
    const char* name;
    bool newProject;
    // Compared as text with the formatted margin of the open project, not as a number.
    const char* storedLM;
    // In points, 72 to the inch, so 54 is 0.75 inch.
    float scriptLM;
    // Expected both of the checkbox and of matched(), which have to agree.
    bool checked;
    const char* shownLM;
};

TEST_F(PrefsDialog, newProjectSceneNumberingIsCheckedOnlyWhenItEqualsTheOpenProject)
{
    // "0.750" is the same number as 0.75 but a different text, so the box stays unticked. In the
    // last row 63 / 72 = 0.875 is shown as 0.88, which equals the stored text, so it is ticked.
    const SceneNumberingCase cases[] = {
        {"equal", true, "0.75", 54, true, "0.75\""},
        {"same value, other text", true, "0.750", 54, false, "0.75\""},
        {"not used for new projects", false, "0.75", 54, false, "0.75\""},
        {"rounded to two decimals", true, "0.88", 63, true, "0.88\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().PutBoolean(QStringLiteral("NewProjectSceneNumbering"), c.newProject);
        prefs().PutString(QStringLiteral("SceneNumberLM"), QString::fromUtf8(c.storedLM));
        script().pageSettings().sceneNumberLM = c.scriptLM;
        const auto dialog = openDialog();
        EXPECT_EQ(dialog->NewProjectSceneNumberingCheckbox->isChecked(), c.checked);
        EXPECT_EQ(dialog->matched(), c.checked);
        EXPECT_EQ(dialog->LMField->Text(), QString::fromUtf8(c.shownLM));
        // The right margin is not varied by any row and has to keep its 0.75.
        EXPECT_EQ(dialog->RMField->Text(), QStringLiteral("0.75\""));
    }
    // Bold is taken from the page settings of the open project, so setting it there is enough for
    // the next dialog to show it.
    script().pageSettings().sceneNumberBold = true;
    EXPECT_TRUE(openDialog()->BoldSceneNumberingCheckBox->isChecked());
}

TEST_F(PrefsDialog, storedLocationsShowTheirPathsAndDamagedOnesTheFolderInUse)
{
    const FolderItem projects(TestEnvironment::makeFolder(QStringLiteral("chosen")));
    prefs().PutString(QStringLiteral("SaveToDirectory"), projects.SaveInfo());
    // "*" and "!" are not in the Base64 alphabet, so this cannot be decoded as a location and the
    // field shows the folder in use.
    prefs().PutString(QStringLiteral("BackupDirectory"), QStringLiteral("not*base64!"));
    // The test does not create this file; the field shows the stored path all the same.
    prefs().PutString(QStringLiteral("DefaultTemplate"),
                      FolderItem(QStringLiteral("/t/Default.pvt")).SaveInfo());
    const auto dialog = openDialog();
    EXPECT_EQ(dialog->SaveDirectoryField->Text(), projects.AbsolutePath());
    EXPECT_EQ(dialog->BackupField->Text(), Methods::BackupFolder.AbsolutePath());
    EXPECT_EQ(dialog->DefaultTemplateField->Text(), QStringLiteral("/t/Default.pvt"));
}

TEST_F(PrefsDialog, openingEndsAutoCompleteAndShowsADeferredPage)
{
    // The last pair has no action, which leaves the dialog on its first page.
    const std::pair<const char*, int> pages[] = {{"SceneNumbering", 4}, {"ScriptModeOptions", 7}, {"", 0}};
    for (const auto& [action, row] : pages) {
        // Both values are set again in each round because opening uses them up: the action is
        // emptied and auto-complete is switched off.
        window().deferredActions().GlitchAction = QString::fromUtf8(action);
        CanvasFieldGlobals::autoCompleting = true;
        const auto dialog = openDialog();
        EXPECT_FALSE(CanvasFieldGlobals::autoCompleting) << "auto-complete ends as the dialog opens";
        EXPECT_EQ(dialog->PrefsListbox->ListIndex(), row) << action;
        EXPECT_EQ(dialog->PrefsPanel->currentIndex(), row) << action;
        EXPECT_TRUE(window().deferredActions().GlitchAction.isEmpty());
    }
}

TEST_F(PrefsDialog, folderButtonsPutTheChosenFolderInTheirFields)
{
    const FolderItem chosen(TestEnvironment::makeFolder(QStringLiteral("picked")));
    const auto dialog = openDialog(chosen);
    dialog->BackupDirectoryButton->click();
    // Lets anything queued by the click run before the fields are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->BackupField->Text(), chosen.AbsolutePath());
    // The choice goes to the field of the button pressed and leaves the others alone.
    EXPECT_EQ(dialog->SaveDirectoryField->Text(), Methods::ProjectFolder.AbsolutePath());

    // A default FolderItem plays the part of a cancelled chooser, after which the field keeps its
    // path.
    const auto cancelled = openDialog(FolderItem());
    cancelled->SaveDirectoryButton->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(cancelled->SaveDirectoryField->Text(), Methods::ProjectFolder.AbsolutePath());
}

} // namespace
