#pragma once

#include "mainwindow/find/ProjectFind.h"
#include "undo/UndoWindow.h"

#include <QPointer>
#include <QRect>

#include <vector>

class Canvas;
class CanvasField;
class OutlineWindow;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The program's one find window: a floating tool window with the tabs "Find / Replace", "Go To" and
// "SmartSearch". It adapts its choices to the main window's page (updateControls) and keeps the texts
// of its three fields for the next opening. A closed window is released; the next use builds a fresh one.
//
// Sources by concern: FindWindow.cpp (controls), FindWindowLifecycle.cpp (opening, closing, tabs, keys
// and updateControls), FindWindowFind.cpp (the Find / Replace tab), FindWindowGoto.cpp (the Go To tab),
// FindWindowSmart.cpp (the SmartSearch tab).
class FindWindow : public UndoWindow
{
    Q_OBJECT

public:
    FindWindow();
    ~FindWindow() override;

    // The open window, or a new one built with its open sequence run (hidden until shown).
    static FindWindow& instance();
    bool closedForGood() const { return mClosed; }

    static constexpr int windowWidth = 452;
    static constexpr int windowHeight = 225;
    enum Tab
    {
        findTab = 0,
        gotoTab = 1,
        smartTab = 2,
    };

    // The controls in creation order, and one by name.
    const std::vector<QWidget*>& controls() const { return mControls; }
    QWidget* control(const QString& name) const;

    QTabWidget* FindPanel = nullptr;
    QLabel* StaticText2 = nullptr;
    CanvasField* FindField = nullptr;
    QLabel* StaticText3 = nullptr;
    CanvasField* ReplaceField = nullptr;
    QLabel* StaticText1 = nullptr;
    QComboBox* FieldMenu = nullptr;
    QRadioButton* StartRadioButton = nullptr;
    QRadioButton* StepRadioButton = nullptr;
    QPushButton* FindButton = nullptr;
    QPushButton* ReplaceButton = nullptr;
    QPushButton* ReplaceAllButton = nullptr;
    QPushButton* StartOverButton = nullptr;
    QCheckBox* wholeWordCheckbox = nullptr;
    QCheckBox* caseCheckBox = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* GotoStepRadioButton = nullptr;
    QRadioButton* GotoPageRadioButton = nullptr;
    QComboBox* GotoMenu = nullptr;
    QPushButton* GotoButton = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText4 = nullptr;
    CanvasField* smartField = nullptr;
    QComboBox* localeMenu = nullptr;
    QPushButton* searchButton = nullptr;
    QRadioButton* UserRadioButton = nullptr;
    QRadioButton* RefRadioButton = nullptr;
    QCheckBox* wholeWordCheckbox2 = nullptr;
    QCheckBox* caseCheckbox2 = nullptr;
    Canvas* InfoCanvas = nullptr;

    // The page-view field whose pages the Go To tab lists; true while the Go To box is refilled by code;
    // the search-in menus' last acted-on index.
    QPointer<CanvasField> field;
    bool settingIndex = false;
    int lastIndex = 0;

    // Adapts the window to the main window's page (0 outline ... 10 title page).
    void updateControls(int page);
    // The main-window field that matches the search-in choice becomes the field Find works on; with
    // enableReplace, Replace is enabled exactly when that field holds a selection.
    void setSearchField(bool enableReplace);
    // The Go To box: step numbers, or the page numbers of the shown page-view field.
    void fillSteps();
    void fillPages();
    // Goes to a step index (from 0) or a page number.
    void jumpTo(int value);
    // The window's key filter: true drops the key (the Go To tab's box takes digits and editing keys).
    bool Event_KeyDown(int key);
    // The code the key filter gets for a key press: control characters for the editing keys (Return 13,
    // Enter 3, Backspace 8, Tab 9, arrows 28 to 31, Home 1, End 4, Delete 127), else the character.
    static int keyCode(const class QKeyEvent& event);

    // --- the Find / Replace tab ---
    void FindButton_Action();
    void ReplaceButton_Action();
    void ReplaceAllButton_Action();
    void StartOverButton_Action();
    void FindField_TextChange();
    void FindField_KeyDown(const QString& key);
    void FindField_GotFocus();
    void ReplaceField_KeyDown(const QString& key);
    void ReplaceField_GotFocus();
    void FieldMenu_Change();
    void StartRadioButton_Action();
    void StepRadioButton_Action();
    // Whole Words and Match Case alike: Start Over is offered once something was found.
    void optionCheckbox_Action();
    // The single replace's text: the selection in capitals gives the replacement in capitals, a selection
    // beginning with a capital gives it a capital first character; case is never lowered.
    static QString replacementFor(const QString& selected, const QString& replacement);

    // --- the Go To tab ---
    void GotoButton_Action();
    void GotoMenu_Activated();
    void gotoHelpTags();

    // --- the SmartSearch tab ---
    void smartField_TextChange();
    void smartField_KeyDown(const QString& key);
    void searchButton_Action();
    // The search-in entries: with the reference outline there are no notes.
    void fillLocales(bool withNotes);
    void InfoCanvas_Paint(QPainter& g);
    void InfoCanvas_MouseUp();

    void FindPanel_Change();
    void Event_Activate();
    void Event_Open();
    void Event_Close();
    // The one way the window ends, whichever close it was.
    void endWindow();

    // Chooses a radio button from code and raises its handler as the user's choice would, also when it
    // was already chosen.
    void choose(QRadioButton* button);
    // Chooses a popup item from code; its change handler runs as the user's would.
    static void chooseItem(QComboBox* menu, const QString& item);

    // The main window the find window works for.
    OutlineWindow& main() const;

protected:
    void Close() override { endWindow(); }
    bool guardedEventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Tab from the find and replace fields goes on through the window's controls.
    void tabOnFromField();
    template <class T> T* add(T* widget, const char* name, int tab, const QRect& rect);
    void createControls();
    void createFindTab();
    void createGotoTab();
    void createSmartTab();
    void connectControls();
    void placePageControls();
    CanvasField* makeField(bool acceptTabs);

    void resetSearch();
    int currentRow() const;
    // Find Next from the search field's selection; after a replacement, from just after it.
    void findNext(ProjectFind::Start start = ProjectFind::Start::AtSelection);
    void fillNumbers(int count);
    void showPowerViewRow(int row);
    void jumpToStep(int n);
    void smartSearch();

    std::vector<QWidget*> mControls;
    std::vector<std::pair<QWidget*, QRect>> mPageRects;
    QWidget* mContent = nullptr;
    bool mOpenRun = false;
    bool mClosed = false;
};
