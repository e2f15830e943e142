#pragma once

#include "platform/Dictionary.h"
#include "platform/FailureGuarded.h"
#include "prefs/PrefsChoosers.h"

#include <QDialog>

#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

class CanvasField;
class Listbox;
class PrefContainer;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class SelectColorBevel;

// The preferences dialog: eight pages of settings, loaded from the preference store when it opens and
// stored back, with what changed applied to the main window, when the user presses OK.
//
// Sources by concern: PrefsWindow.cpp (controls, pages, open event, handlers), PrefsWindowLoad.cpp
// (setPrefs), PrefsWindowSave.cpp (savePrefs: folders and general options), PrefsWindowSaveFonts.cpp
// (fonts, sizes and editing switches), PrefsWindowSaveView.cpp (script, auto-complete and view options).
class PrefsWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    // The dialog opens (Event_Open) as it is made; without choosers it uses the desktop's own.
    explicit PrefsWindow(QWidget* parent = nullptr, std::unique_ptr<PrefsChoosers> choosers = {});
    ~PrefsWindow() override;

    void Event_Open();
    void buildEncodingMenu();
    void setFonts();
    void setPrefs();
    void savePrefs();

    void OKButton_Action();
    void CancelButton_Action();
    void AutoSaveCheckbox_Action();
    void ImportCharactersCheckbox_Action();
    void autoCapitalizeCheckbox_Action();

    Listbox* PrefsListbox;
    QStackedWidget* PrefsPages;
    QPushButton* OKButton;
    QPushButton* CancelButton;

    // General
    QCheckBox* LoadLastProjectCheckbox;
    QCheckBox* backupCheckbox;
    QCheckBox* TipsCheckbox;
    QCheckBox* AutoSaveCheckbox;
    QCheckBox* askSaveCheckbox;
    QCheckBox* sectionsCheckbox;
    QCheckBox* updateCheckbox;
    QCheckBox* RefListCheckbox;
    QCheckBox* RefPanelCheckbox;
    QCheckBox* SoundCheckbox;
    QComboBox* RecentsMenu;
    QComboBox* AutoSaveMenu;

    // Editing
    QCheckBox* SmartReplaceCheckbox;
    QCheckBox* OvertypeCheckbox;
    QCheckBox* autoFindCheckbox;
    QCheckBox* liveSpellCheckbox;
    QCheckBox* scriptPasteCheckbox;
    QCheckBox* retainFormatCheckbox;
    QCheckBox* autoCapitalizeCheckbox;
    QCheckBox* autoCapitalizeExceptionCheckbox;
    QCheckBox* UKVariationCheckbox;

    // File Locations
    CanvasField* SaveDirectoryField;
    CanvasField* BackupField;
    CanvasField* TemplateDirectoryField;
    CanvasField* DefaultTemplateField;
    QPushButton* SaveDirectoryButton;
    QPushButton* BackupDirectoryButton;
    QPushButton* TemplateDirectoryButton;

    // Fonts & Sizes
    QComboBox* OutlineFontMenu;
    QComboBox* ScriptFontMenu;
    QComboBox* NotesFontMenu;
    QComboBox* STFontMenu;
    QComboBox* DefaultFontMenu;
    QComboBox* OutlineSizeMenu;
    QComboBox* ScriptSizeMenu;
    QComboBox* NotesSizeMenu;
    QComboBox* STSizeMenu;
    QComboBox* PVSizeMenu;
    QRadioButton* DefaultFontRadioButton;
    QRadioButton* CustomFontRadioButton;

    // Script Options
    QCheckBox* PageBreakCheckbox;
    QCheckBox* MarginsCheckbox;
    QCheckBox* ResetHeadersCheckbox;
    QCheckBox* ResetBreaksCheckbox;
    QCheckBox* ElementsCheckbox;
    QCheckBox* ElementStyleCheckbox;
    QCheckBox* SmartBreaksCheckbox;
    QCheckBox* NewProjectSceneNumberingCheckbox;
    QCheckBox* BoldSceneNumberingCheckBox;
    CanvasField* LMField;
    CanvasField* RMField;

    // Auto-Complete
    QCheckBox* ACSlugCheckBox;
    QCheckBox* ACTransitionCheckbox;
    QCheckBox* ACCharacterCheckbox;
    QCheckBox* GuessCharacterCheckbox;
    QCheckBox* ACExtensionCheckbox;
    QCheckBox* ACSeparatorCheckbox;
    QCheckBox* ACWindowCheckbox;
    QCheckBox* TitleACCheckbox;
    QCheckBox* TitleACWindowCheckbox;
    SelectColorBevel* ACColorButton;

    // Import & Export
    QCheckBox* exportFileCheckbox;
    QCheckBox* ImportSlugCheckBox;
    QCheckBox* ImportCharactersCheckbox;
    QCheckBox* SortCharactersCheckbox;
    QComboBox* ExportEncodingMenu;
    QComboBox* PlainTextEncodingMenu;

    // Step / Scene Mode
    QCheckBox* slugAnimationCheckbox;
    QCheckBox* EmptyStepHighlightCheckbox;
    QCheckBox* ShowStepMarkerCheckbox;
    QCheckBox* SceneIndexLinkCheckbox;
    QSlider* slugSpeedSlider;

protected:
    // True once setPrefs found the stored new-project scene numbering equal to the open project's.
    bool sceneNumberingMatch = false;

private:
    using Keys = std::initializer_list<const char*>;
    using MenuKey = std::pair<QComboBox*, const char*>;

    // The font menus of the fields and the five point-size menus, each with its preference.
    std::array<MenuKey, 4> fieldFontMenus() const;
    std::array<MenuKey, 5> pointSizeMenus() const;

    void buildPages();
    QWidget* buildGeneralPage();
    QWidget* buildEditingPage();
    QWidget* buildLocationsPage();
    QWidget* buildFontsPage();
    QWidget* buildScriptPage();
    QWidget* buildAutoCompletePage();
    QWidget* buildImportExportPage();
    QWidget* buildStepScenePage();
    void connectHandlers();
    void chooseFolderFor(CanvasField* field, const QString& prompt);

    void loadChecks(const PrefContainer& prefs, Keys keys);
    void loadSceneNumbering(const PrefContainer& prefs);
    void loadLocations(const PrefContainer& prefs);
    void loadPointSizes(const PrefContainer& prefs);

    void saveChecks(PrefContainer& prefs, Keys keys) const;
    void saveLocations(PrefContainer& prefs);
    void saveGeneralOptions(PrefContainer& prefs);
    void saveFontsAndSizes(PrefContainer& prefs);
    void applyDisplayFont(const PrefContainer& prefs);
    void applyReferenceListFont(const PrefContainer& prefs, bool systemFont);
    void saveSwitches(PrefContainer& prefs);
    void saveScriptAndViewOptions(PrefContainer& prefs);
    void saveNewProjectSceneNumbering(PrefContainer& prefs, const QString& newLM, const QString& newRM);

    std::unique_ptr<PrefsChoosers> mChoosers;
    // The check boxes that stand for one Boolean preference each, by key (any letter case).
    Dictionary<QCheckBox*> mChecks;
};
