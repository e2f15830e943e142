#pragma once

#include "platform/Dictionary.h"
#include "prefs/PrefsChoosers.h"
#include "undo/UndoWindow.h"

#include <QStringList>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class CanvasField;
class Listbox;
class MarginField;
class PrefContainer;
class QCheckBox;
class QComboBox;
class QPainter;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class SelectColorBevel;
class UpDownArrows;
class WindowTimer;

// The preferences dialog: eight pages of settings, loaded from the preference store when it opens and
// stored back, with what changed applied to the main window, when the user presses OK. A fresh window is
// made for every opening and is gone once closed, whichever way.
//
// Sources by concern: PrefsWindow.cpp (window, controls, pages), PrefsWindowLifecycle.cpp (opening,
// closing, list, keys, selection timer), PrefsWindowLocations.cpp (the File Locations page),
// PrefsWindowMargins.cpp (the scene-number margin fields), PrefsWindowFonts.cpp (setFonts),
// PrefsWindowLoad.cpp (setPrefs), PrefsWindowSave*.cpp (savePrefs).
class PrefsWindow : public UndoWindow
{
    Q_OBJECT

public:
    static constexpr int windowWidth = 574;
    static constexpr int windowHeight = 426;
    static constexpr int rowHeight = 20;

    // The dialog opens (Event_Open) as it is made; without choosers it uses those of chooserFactory.
    explicit PrefsWindow(std::unique_ptr<PrefsChoosers> choosers = {});
    ~PrefsWindow() override;

    // The open dialog, or a new one filled from the store.
    static PrefsWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }
    // Makes the choosers of every new dialog (tests hand out fakes); empty gives the desktop's own.
    static void setChooserFactory(std::function<std::unique_ptr<PrefsChoosers>()> factory);

    void Event_Open();
    void buildEncodingMenu();
    void setFonts();
    void setPrefs();
    void savePrefs();
    void writePrefs(PrefContainer& prefs);
    void deselect(CanvasField* field);
    // The one way the dialog ends, whichever way it was closed.
    void endWindow();

    // Handlers, as the controls raise them.
    void PrefsPanel_Change();
    void PrefsListbox_Change();
    bool PrefsListbox_CellBackgroundPaint(QPainter& g, int row, int column);
    bool PrefsListbox_CellTextPaint(QPainter& g, int row, int column);
    void selectionTimer_Action();
    bool Event_KeyDown(const QString& key);
    void OKButton_Action();
    void CancelButton_Action();
    void AutoSaveCheckbox_Action();
    void ImportCharactersCheckbox_Action();
    void autoCapitalizeCheckbox_Action();
    void DefaultFontRadioButton_Action();
    void CustomFontRadioButton_Action();
    void ResetColorButton_Action();
    void ResetSceneNumberingButton_Action();
    void DefaultTemplateButton_Action();
    void chooseFolderFor(CanvasField* field, const QString& prompt);
    void PathField_KeyDown(CanvasField* field, const QString& key);
    void MarginField_GotFocus(CanvasField* field);
    void MarginField_LostFocus(CanvasField* field);

    Listbox* PrefsListbox = nullptr;
    QStackedWidget* PrefsPanel = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    WindowTimer* selectionTimer = nullptr;

    // General
    QCheckBox* LoadLastProjectCheckbox = nullptr;
    QCheckBox* backupCheckbox = nullptr;
    QCheckBox* TipsCheckbox = nullptr;
    QCheckBox* AutoSaveCheckbox = nullptr;
    QCheckBox* askSaveCheckbox = nullptr;
    QCheckBox* sectionsCheckbox = nullptr;
    QCheckBox* updateCheckbox = nullptr;
    QCheckBox* RefListCheckbox = nullptr;
    QCheckBox* RefPanelCheckbox = nullptr;
    QCheckBox* SoundCheckbox = nullptr;
    QComboBox* RecentsMenu = nullptr;
    QComboBox* AutoSaveMenu = nullptr;

    // Editing
    QCheckBox* SmartReplaceCheckbox = nullptr;
    QCheckBox* OvertypeCheckbox = nullptr;
    QCheckBox* autoFindCheckbox = nullptr;
    QCheckBox* liveSpellCheckbox = nullptr;
    QCheckBox* scriptPasteCheckbox = nullptr;
    QCheckBox* retainFormatCheckbox = nullptr;
    QCheckBox* autoCapitalizeCheckbox = nullptr;
    QCheckBox* autoCapitalizeExceptionCheckbox = nullptr;
    QCheckBox* UKVariationCheckbox = nullptr;

    // File Locations
    CanvasField* SaveDirectoryField = nullptr;
    CanvasField* BackupField = nullptr;
    CanvasField* TemplateDirectoryField = nullptr;
    CanvasField* DefaultTemplateField = nullptr;
    QPushButton* SaveDirectoryButton = nullptr;
    QPushButton* BackupDirectoryButton = nullptr;
    QPushButton* TemplateDirectoryButton = nullptr;
    QPushButton* DefaultTemplateButton = nullptr;

    // Fonts & Sizes
    QComboBox* OutlineFontMenu = nullptr;
    QComboBox* ScriptFontMenu = nullptr;
    QComboBox* NotesFontMenu = nullptr;
    QComboBox* STFontMenu = nullptr;
    QComboBox* DefaultFontMenu = nullptr;
    QComboBox* OutlineSizeMenu = nullptr;
    QComboBox* ScriptSizeMenu = nullptr;
    QComboBox* NotesSizeMenu = nullptr;
    QComboBox* STSizeMenu = nullptr;
    QComboBox* PVSizeMenu = nullptr;
    QRadioButton* DefaultFontRadioButton = nullptr;
    QRadioButton* CustomFontRadioButton = nullptr;

    // Script Options
    QCheckBox* PageBreakCheckbox = nullptr;
    QCheckBox* MarginsCheckbox = nullptr;
    QCheckBox* ResetHeadersCheckbox = nullptr;
    QCheckBox* ResetBreaksCheckbox = nullptr;
    QCheckBox* ElementsCheckbox = nullptr;
    QCheckBox* ElementStyleCheckbox = nullptr;
    QCheckBox* SmartBreaksCheckbox = nullptr;
    QCheckBox* NewProjectSceneNumberingCheckbox = nullptr;
    QCheckBox* BoldSceneNumberingCheckBox = nullptr;
    MarginField* LMField = nullptr;
    MarginField* RMField = nullptr;
    UpDownArrows* LMArrows = nullptr;
    UpDownArrows* RMArrows = nullptr;
    QPushButton* ResetSceneNumberingButton = nullptr;

    // Auto-Complete
    QCheckBox* ACSlugCheckBox = nullptr;
    QCheckBox* ACTransitionCheckbox = nullptr;
    QCheckBox* ACCharacterCheckbox = nullptr;
    QCheckBox* GuessCharacterCheckbox = nullptr;
    QCheckBox* ACExtensionCheckbox = nullptr;
    QCheckBox* ACSeparatorCheckbox = nullptr;
    QCheckBox* ACWindowCheckbox = nullptr;
    QCheckBox* TitleACCheckbox = nullptr;
    QCheckBox* TitleACWindowCheckbox = nullptr;
    SelectColorBevel* ACColorButton = nullptr;
    QPushButton* ResetColorButton = nullptr;

    // Import & Export
    QCheckBox* exportFileCheckbox = nullptr;
    QCheckBox* ImportSlugCheckBox = nullptr;
    QCheckBox* ImportCharactersCheckbox = nullptr;
    QCheckBox* SortCharactersCheckbox = nullptr;
    QComboBox* ExportEncodingMenu = nullptr;
    QComboBox* PlainTextEncodingMenu = nullptr;

    // Step / Scene Mode
    QCheckBox* slugAnimationCheckbox = nullptr;
    QCheckBox* EmptyStepHighlightCheckbox = nullptr;
    QCheckBox* ShowStepMarkerCheckbox = nullptr;
    QCheckBox* SceneIndexLinkCheckbox = nullptr;
    QSlider* slugSpeedSlider = nullptr;

protected:
    // The margins the scene-number fields step through, "0.25" to "2.00".
    QStringList SceneNumberMarginArray;
    // A mouse press in a margin field is under way: the selection timer leaves the caret where it is.
    bool MouseDown = false;
    // True once setPrefs found the stored new-project scene numbering equal to the open project's.
    bool sceneNumberingMatch = false;
    // The margin field that has the focus, if any.
    CanvasField* marginField = nullptr;

    void buildMarginArray();
    void IncreaseValue(CanvasField* field);
    void DecreaseValue(CanvasField* field);
    void FormatFields(CanvasField* field);
    bool validKey(CanvasField* field, const QString& key);

    void Close() override { endWindow(); }
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    using Keys = std::initializer_list<const char*>;
    using MenuKey = std::pair<QComboBox*, const char*>;

    // The font menus of the fields and the five point-size menus, each with its preference.
    std::array<MenuKey, 4> fieldFontMenus() const;
    std::array<MenuKey, 5> pointSizeMenus() const;

    static std::unique_ptr<PrefsChoosers> defaultChoosers();
    void Layout();
    void CreateControls();
    QWidget* buildGeneralPage();
    QWidget* buildEditingPage();
    QWidget* buildLocationsPage();
    QWidget* buildFontsPage();
    QWidget* buildScriptPage();
    QWidget* buildAutoCompletePage();
    QWidget* buildImportExportPage();
    QWidget* buildStepScenePage();
    void connectHandlers();
    void connectPathField(CanvasField* field);
    void connectMarginField(MarginField* field, UpDownArrows* arrows);
    void setMarginTabOrder();
    void setLocationsTabOrder();
    bool walkPageList(int key);
    void AddMenuHandlers();
    // Runs a button's work once its click is over, unless the window has ended meanwhile.
    void afterClick(QPushButton* button, std::function<void()> action);
    // Puts the path in place of the field's text as one undoable edit, the field taking the focus.
    void replacePath(CanvasField* field, const QString& path);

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

    // The list row whose page showed last; selected again when a click leaves the list without one.
    int lastIndex = 0;
    // Set while the arrows in the page list choose a page.
    bool mWalkingPageList = false;
    std::unique_ptr<PrefsChoosers> mChoosers;
    // The check boxes that stand for one Boolean preference each, by key (any letter case).
    Dictionary<QCheckBox*> mChecks;
    bool mClosed = false;
};
