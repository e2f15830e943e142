#pragma once

#include "app/charProps.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "mainwindow/OutlineControls.h"
#include "mainwindow/OutlineWindowMenuItems.h"
#include "mainwindow/UpperLayers.h"
#include "mainwindow/cards/StepCardsPanel.h"
#include "mainwindow/characters/CharacterPanel.h"
#include "mainwindow/commands/CommandSurface.h"
#include "mainwindow/find/ProjectFind.h"
#include "mainwindow/powerview/PowerViewPanel.h"
#include "mainwindow/reference/ReferencePanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "mainwindow/shell/DeferredActionRunner.h"
#include "mainwindow/shell/PanelSplitter.h"
#include "mainwindow/shell/SecondLaunchSignal.h"
#include "mainwindow/shell/WindowShortcuts.h"
#include "mainwindow/steps/OutlineSteps.h"
#include "mainwindow/steps/StepConsole.h"
#include "mainwindow/steps/StepFields.h"
#include "mainwindow/steps/StepRecord.h"
#include "mainwindow/tasks/StoryTaskPanel.h"
#include "mainwindow/titlepage/TitlePagePanel.h"
#include "mainwindow/zerudezeri/ZeruDezeriPanel.h"
#include "mainwindow/zuzodivud/ZuzodIvudPanel.h"
#include "output/ZeruDezeri.h"
#include "platform/ControlAnchors.h"
#include "platform/Dictionary.h"
#include "platform/FolderItem.h"
#include "platform/GuiThread.h"
#include "platform/WindowSplitter.h"
#include "platform/WindowTimer.h"
#include "undo/UndoWindow.h"

#include <QColor>
#include <QColorDialog>
#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Canvas;
struct FieldSettings;
class CanvasField;
class CustomBevelButton;
class CustomSlider;
struct ExportJob;
class HPSocket;
class SpellingLoader;
class KTBStyle;
class KillerToolBar;
class LSLineGraph;
class HorizontalScrollBar;
class Listbox;
class Ruler;
class Picture;
class QComboBox;
class QMenu;
class QRadioButton;
class QStackedWidget;
class StatusBarClass;
class UndoableListbox;
class QPainter;
class VerticalScrollbar;
class picCanvas;

// The main window: the hub that holds the open project in its lists and fields, with the undo history
// its fields and lists record on. Its controls sit at exact rectangles of a 780 x 525 content area and
// follow its edges by their locks; OutlineControls makes and opens them. Sources by concern:
// OutlineWindowCreate.cpp (the creation steps), OutlineWindowFrame.cpp and one source per group of pages
// (the controls), and
// OutlineWindowShell.cpp (start-up and shut-down).
class OutlineWindow : public UndoWindow
{
    Q_OBJECT

public:
    explicit OutlineWindow(QWidget* parent = nullptr);
    ~OutlineWindow() override;

    // The single main window, made on first use.
    static OutlineWindow& instance();

    // --- the window's frame (its content area) and the creation of its controls ---
    static constexpr int designWidth = 780;
    static constexpr int designHeight = 525;
    QWidget* contentArea() const { return mControls->content(); }
    // The window's controls in creation order, each registered under its name (the ControlName property);
    // the pages make theirs through it.
    OutlineControls& outlineControls() { return *mControls; }
    const std::vector<QWidget*>& controls() const { return mControls->all(); }
    QWidget* control(const QString& name) const { return mControls->control(name); }
    // The events bound on a control, in binding order ("LostFocus", ...).
    QStringList boundEvents(const QWidget* control) const { return mControls->boundEvents(control); }
    Locks locks(const QWidget* control) const { return mControls->anchors().locks(control); }

    // The one-time set-up of sizes and locks that the start-up runs.
    void setControls();
    // Lays every control out for the present size of the content area.
    void layoutControls();

    // --- frame controls ---
    QComboBox* ElementMenu = nullptr;
    KillerToolBar* bottomToolbar = nullptr;
    StatusBarClass* StatusBar = nullptr;
    QStackedWidget* TabsPanel = nullptr;

    // --- the list panel and its lists ---
    QStackedWidget* ListPanel = nullptr;
    UndoableListbox* OutlineList = nullptr;
    Listbox* ReferenceList = nullptr;
    UndoableListbox* STList = nullptr;
    UndoableListbox* PVListbox = nullptr;

    // --- timers, threads, the splitter and the update socket ---
    WindowTimer* KeyboardTimer = nullptr;
    WindowTimer* AutoSaveTimer = nullptr;
    GuiThread* startUpThread = nullptr;
    WindowSplitter* WindowSplitter1 = nullptr;
    SpellingLoader* spellThread = nullptr;
    HPSocket* HPSocket1 = nullptr;

    // Whether the one main window is open now: late timers, loaders and queued calls ask before they
    // reach it, since instance() would build a new one.
    static bool exists();

    // What the layers above this one provide this window (the preferences dialog, ...).
    const UpperLayers& upperLayers() const { return *mUpperLayers; }

    // Settings taken from the preferences: auto-save, field fonts and editing switches, the display font's
    // canvases and graph, the reference panel's view and the preferences dialog's deferred page.
    void setAutoSave();
    // The auto-save question waits while the window is minimised, while the writer types (a key of the
    // sentence would answer it) and while another modal window holds the keyboard (its Return would).
    bool autoSaveQuestionWaits();
    // A held question asks about a project that has since been saved, opened, closed or replaced: it is
    // dropped and auto-save armed again.
    void dropHeldAutoSave();
    void setFonts(const QString& fontsSection);
    void setFieldPrefs();
    // The fields the writer types the project into, which the editing switches and live spelling govern.
    QList<CanvasField*> editingFields() const;
    void generateFactorGraph() { mZeruDezeriPanel->generateFactorGraph(); }

    // Start-up, window bounds, deferred actions, the second-copy signal and shut-down.
    void startUpThread_Run();
    void spellThread_Run();
    // The deferred actions (shell/DeferredActionRunner.h): posting one, posting an export with its job, and
    // running the posted one.
    DeferredActionRunner& deferredActions() { return *mDeferredActions; }
    const DeferredActionRunner& deferredActions() const { return *mDeferredActions; }
    void runGlitchTimer(const QString& action) { mDeferredActions->runGlitchTimer(action); }
    void runExport(const QString& action, std::shared_ptr<ExportJob> job)
    {
        mDeferredActions->runExport(action, std::move(job));
    }
    void GlitchTimer_Action() { mDeferredActions->GlitchTimer_Action(); }
    static QStringList deferredActionNames() { return DeferredActionRunner::deferredActionNames(); }
    void OpenFile(const QString& saveInfo, const QString& tag);
    // The current step's record in the pages (steps/StepRecord.h): the shown page's fields into the
    // current row, the row into the fields, and every page but the shown one marked stale.
    StepRecord stepRecord() { return StepRecord(*this); }
    void SaveData() { stepRecord().SaveData(); }
    void setFieldsData(bool pvFlag, bool scrollToCard) { stepRecord().setFieldsData(pvFlag, scrollToCard); }
    void resetFieldsData() { stepRecord().resetFieldsData(); }
    void KeyboardTimer_Action();
    void StatusBar_MouseClick(const QString& label);
    // Copies the 56 element formats from the preferences into the field's element dictionary (margins as
    // texts, the rest as integers); neither re-wraps nor redraws it. A nil field fails.
    void setElementDictionary(CanvasField* field);

    // --- the project file's front door (OutlineWindowProjectFile.cpp): the one save prompt, opening a
    // project by menu, toolbar, recent file or desktop, and the sample project ---
    // Offers to save a modified project with the question. True when the action may go on: nothing to
    // save, "Don't Save", or "Save" that really wrote the project; Cancel, a cancelled save dialog or a
    // failed write stop it.
    bool saveFirst(const QString& question);
    // The question of the offers to save before the project is replaced.
    static inline const QString saveFirstQuestion = QStringLiteral("Do you want to save changes first?");
    // File > New and the toolbar's new-project button: ends auto-complete, offers to save a modified
    // project first, then posts "NewFile"; a cancelled or failed save posts nothing.
    void requestNewFile();
    void OpenSampleProject();

    // Sets one entry of a list's column widths text.
    static void setColumnWidth(Listbox& list, int column, const QString& width);

    // The Characters page's own part: the project's and the steps' characters and their answers.
    CharacterPanel& characterPanel() { return *mCharacterPanel; }
    const CharacterPanel& characterPanel() const { return *mCharacterPanel; }
    // The script page: the script field, its modes, the scene list and the scenes.
    ScriptPage& scriptPage() { return *mScriptPage; }
    const ScriptPage& scriptPage() const { return *mScriptPage; }
    // The title page: its field, ruler and scroll bars, and the page's part of the page switch.
    TitlePagePanel& titlePagePanel() { return *mTitlePagePanel; }
    const TitlePagePanel& titlePagePanel() const { return *mTitlePagePanel; }
    // The reference and library pages, and the loaded reference outline's view.
    ReferencePanel& referencePanel() { return *mReferencePanel; }
    const ReferencePanel& referencePanel() const { return *mReferencePanel; }
    // The boards: the PowerView page, the step cards and the story tasks.
    PowerViewPanel& powerViewPanel() { return *mPowerViewPanel; }
    const PowerViewPanel& powerViewPanel() const { return *mPowerViewPanel; }
    StepCardsPanel& stepCardsPanel() { return *mStepCardsPanel; }
    const StepCardsPanel& stepCardsPanel() const { return *mStepCardsPanel; }
    StoryTaskPanel& storyTaskPanel() { return *mStoryTaskPanel; }
    const StoryTaskPanel& storyTaskPanel() const { return *mStoryTaskPanel; }

    // Whether Ctrl is held at start-up's open step, read from the platform's modifier state (no key
    // event exists yet); tests replace it.
    static inline std::function<bool()> controlKeyDown = [] {
        return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
    };

    // The lists' own services the shell needs.
    void STList_Open();
    void SceneList_Open();
    void ListPanel_Change();
    void stopTimers();

    // --- the outline list's handlers and step edits (steps/OutlineSteps.h), the row pictures and the list
    // panel (OutlineWindowSteps.cpp) ---
    OutlineSteps& outlineSteps() { return *mOutlineSteps; }
    const OutlineSteps& outlineSteps() const { return *mOutlineSteps; }
    // A new picture for the head of a row: kind "SceneList", "Reference" or the step list.
    std::unique_ptr<Picture> getRowPicture(int row, const QString& kind);
    // The page in front's main field takes the focus.
    void focusMainField();

    // --- the focus code of the step fields (OutlineWindowFieldFlags.cpp) ---
    // Gives the focus back to the control of ActiveField (the title for none).
    void setFieldFocus();
    // The control of a focus code (ActiveField), or nullptr.
    QWidget* focusControl(int code) const;
    // The current step's fields: the outline page's and the notepad (steps/StepFields.h).
    StepFields& stepFields() { return *mStepFields; }
    const StepFields& stepFields() const { return *mStepFields; }

    // --- the window's style-string codec (OutlineWindowStyleCodec.cpp) ---
    // Reads a stored text and its style string into styleProps, one plain record per character after the
    // template at 0; getStyle writes styleProps back as a style string.
    void setProps(const QString& text, const QString& style);
    QString getStyle() const;

    // --- the step console (steps/StepConsole.h) ---
    StepConsole& stepConsole() { return *mStepConsole; }
    const StepConsole& stepConsole() const { return *mStepConsole; }
    // The merge dialog's menu command.
    void EditMergeSteps_Action();

    // The system's tick count (sixtieths of a second), far from 0 so a first click is never "soon after"
    // a mode change at tick 0; tests replace it.
    static inline std::function<qint64()> tickCount = [] {
        return QDateTime::currentMSecsSinceEpoch() * 60 / 1000;
    };
    // The colour picker: the prompt and the starting colour in, the chosen colour out (none: cancelled).
    static inline std::function<std::optional<QColor>(const QString& prompt, const QColor& start)>
        chooseColor = [](const QString& prompt, const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, nullptr, prompt);
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };

    // The page switch.
    void TabsPanel_Change();
    // Shows a page of the list panel without the list change's own follow-up.
    void showListPage(int list);

    // Layout on resize.
    void Event_Resizing();
    void Event_Resized();
    void resizeFields();
    void checkResize();
    void setListBoxes();
    void checkControls();

    // The window's own events.
    void Event_Minimize();
    void Event_Restore();
    void Event_Maximize();
    void Event_Activate();
    void Event_Deactivate();
    void Event_MouseEnter();
    void Event_Changed();
    bool Event_KeyDown(const QString& key);
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // The band behind the format menus, as drawn at the window's width.
    QImage formatMenuBand() const;

    // The window's own keys and what it shows while Ctrl is held (shell/WindowShortcuts.h).
    WindowShortcuts& windowShortcuts() { return *mShortcuts; }

    // The splitter between the pages and the lists (shell/PanelSplitter.h).
    PanelSplitter& panelSplitter() { return *mPanelSplitter; }
    const PanelSplitter& panelSplitter() const { return *mPanelSplitter; }

    // The step and task titles' remembered typing styles as a new project starts them: bold, black.
    void resetTitleStyles();

    // --- the window's state (what each means is kept by the code that uses it) ---
    FolderItem Document;
    int ActiveField = 0;
    bool SelectedText = false;
    bool ChangeSignal = false;
    bool ShowHighlights = false;
    bool OutlineWindowActive = false;
    bool IconsVisible = false;
    int LastPanel = 0;
    bool PanelChange = false;
    int WizardIndex = 0;
    int lastTabIndex = 0;
    std::vector<charProps> styleProps;
    // The drawing style each toolbar's Open handler makes and hands to its toolbar.
    std::shared_ptr<KTBStyle> toolbarStyle;
    // An auto-save question held back, while the window was minimised or the writer was typing.
    bool askAutoSave = false;

    // The pages laid out at the present size (true) or stale (false); none before the first resize.
    std::optional<QHash<int, bool>> resizeDict;

    // --- the command surface: the toolbar, the format and zoom boxes, the tab strip and the menu commands
    //     (commands/CommandSurface.h), and the items of the window's menu bar by name:
    //     menuItems().EditUndo() is Edit > Undo ---
    CommandSurface& commandSurface() { return *mCommandSurface; }
    const CommandSurface& commandSurface() const { return *mCommandSurface; }
    OutlineWindowMenuItems menuItems() const { return OutlineWindowMenuItems(*this); }
    // Swaps the step list and the reference list, bringing a docked splitter back.
    void switchListView();

    // --- the ZeruDezeri page's services others call ---
    ZeruDezeriPanel& zeruDezeriPanel() { return *mZeruDezeriPanel; }
    const ZeruDezeriPanel& zeruDezeriPanel() const { return *mZeruDezeriPanel; }
    void setFactorKey(int n) { mZeruDezeriPanel->setFactorKey(n); }
    void updateSlider() { mZeruDezeriPanel->updateSlider(); }
    void exportZeruDezeri(ExportJob& run) { mZeruDezeriPanel->exportZeruDezeri(run); }

    // --- find next and replace all across the project, the spelling and thesaurus commands and the tips
    //     (find/ProjectFind.h) ---
    ProjectFind& projectFind() { return *mProjectFind; }
    const ProjectFind& projectFind() const { return *mProjectFind; }

    // --- ZuzodIvud: the control under the mouse explained in the status bar (zuzodivud/ZuzodIvudPanel.cpp,
    //     texts in ZuzodIvudTexts.cpp) ---
    ZuzodIvudPanel& zuzodIvudPanel() { return *mZuzodIvudPanel; }
    const ZuzodIvudPanel& zuzodIvudPanel() const { return *mZuzodIvudPanel; }
    void Event_MouseMove(int x, int y) { mZuzodIvudPanel->Event_MouseMove(x, y); }

    // Closing: True keeps the window open.
    bool CancelClose(bool appQuitting) override;
    void Close() override;

protected:
    void EnableMenuItems() override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();
    void _CreateControls3();
    void createFrame();
    void createStepPages();
    void createListPanel();
    bool mControlsSet = false;

    void setUpShell();
    std::vector<GuiThread::Step> startUpSteps();
    std::vector<GuiThread::Step> startUpStateSteps();
    std::vector<GuiThread::Step> startUpPageSteps();
    std::vector<GuiThread::Step> startUpOpenSteps();
    void createTimersAndThreads();
    void markShownSpelling();
    // The spelling tables' arrival from spellThread: installed, the shown text marked, the load flag down.
    void bindSpellThread();
    void bindListEvents();
    void bindShellHandlers();
    void relayPage(int page);
    // The steps of the page switch (TabsPanel_Change).
    void followToolWindows();
    void refreshShownPage();
    void followListPanel();
    void enableFormatMenus();
    void updatePanelToolbars(int page);
    void setPageFocus(int page);
    void housekeeping();
    void storeWindowSettings();
    void takeWheel();

    std::unique_ptr<UpperLayers> mUpperLayers;
    std::unique_ptr<class SymbolPaletteLink> mSymbolPalette;
    CharacterPanel* mCharacterPanel = nullptr;
    ZeruDezeriPanel* mZeruDezeriPanel = nullptr;
    CommandSurface* mCommandSurface = nullptr;
    std::unique_ptr<ProjectFind> mProjectFind;
    ScriptPage* mScriptPage = nullptr;
    TitlePagePanel* mTitlePagePanel = nullptr;
    ReferencePanel* mReferencePanel = nullptr;
    PowerViewPanel* mPowerViewPanel = nullptr;
    StepCardsPanel* mStepCardsPanel = nullptr;
    StoryTaskPanel* mStoryTaskPanel = nullptr;
    StepFields* mStepFields = nullptr;
    OutlineSteps* mOutlineSteps = nullptr;
    StepConsole* mStepConsole = nullptr;
    DeferredActionRunner* mDeferredActions = nullptr;
    PanelSplitter* mPanelSplitter = nullptr;
    WindowShortcuts* mShortcuts = nullptr;
    std::unique_ptr<OutlineControls> mControls;
    WindowTimer* mResizedTimer = nullptr;
    // The second launch's signal file, looked for on every housekeeping tick.
    SecondLaunchSignal mSecondLaunch;
    // Last, so that its feed of mouse moves goes before anything it reads.
    std::unique_ptr<ZuzodIvudPanel> mZuzodIvudPanel;
};
