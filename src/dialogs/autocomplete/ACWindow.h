#pragma once

#include "undo/UndoWindow.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class CanvasField;
class Listbox;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class SelectColorBevel;

// The "Auto-Complete" dialog: the open project's six completion lists and two scene-heading separators,
// the nine completion switches and the suggestion colour. Everything is edited on copies held by the
// dialog's own controls; only OK writes back (the switches and colour first, then the lists). A fresh
// window is built for every opening and ends when it closes.
//
// The six list pages work alike: selecting a row loads its text into the page's entry field, and every
// change of the field's text is written into that row at once. With no row selected the field is empty
// and read-only.
//
// Sources by concern: ACWindow.cpp (controls), ACWindowLifecycle.cpp (opening, closing, focus, keys,
// fonts), ACWindowLists.cpp (list pages, loading and saving), ACWindowCommands.cpp (the buttons under
// the tabs and the defaults), ACWindowOptions.cpp (the Options page).
class ACWindow : public UndoWindow
{
    Q_OBJECT

public:
    ACWindow();
    ~ACWindow() override;

    // The open dialog, or a new one built and opened (its open sequence run, not yet shown).
    static ACWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    static constexpr int contentWidth = 643;
    static constexpr int contentHeight = 451;
    static constexpr int listCount = 6;
    static constexpr int optionsTab = 6;

    struct ControlEntry
    {
        QWidget* widget;
        int page;   // -1 on the window itself
        QRect rect; // in window coordinates, also for the controls on a page
        int tabIndex;
    };
    const std::vector<ControlEntry>& controls() const { return mControls; }
    QWidget* control(const QString& name) const;

    // --- the controls, in creation order ---
    QTabWidget* ACPanel = nullptr;
    CanvasField* CharacterField = nullptr;
    Listbox* CharacterList = nullptr;
    CanvasField* ExtensionField = nullptr;
    Listbox* ExtensionList = nullptr;
    CanvasField* IntroField = nullptr;
    QLabel* StaticText1 = nullptr;
    CanvasField* IntroSepField = nullptr;
    Listbox* IntroList = nullptr;
    CanvasField* LocationField = nullptr;
    Listbox* LocationList = nullptr;
    CanvasField* TimeField = nullptr;
    QLabel* StaticText2 = nullptr;
    CanvasField* TimeSepField = nullptr;
    Listbox* TimeList = nullptr;
    CanvasField* TransitionField = nullptr;
    Listbox* TransitionList = nullptr;
    QCheckBox* CharacterCheckbox = nullptr;
    QCheckBox* SlugCheckbox = nullptr;
    QCheckBox* TransitionCheckbox = nullptr;
    QCheckBox* GuessCharacterCheckbox = nullptr;
    QCheckBox* ExtensionCheckbox = nullptr;
    QCheckBox* SeparatorCheckbox = nullptr;
    QCheckBox* ACWindowCheckbox = nullptr;
    SelectColorBevel* ColorButton = nullptr;
    QLabel* StaticText16 = nullptr;
    QPushButton* ResetColorButton = nullptr;
    QFrame* Separator1 = nullptr;
    QCheckBox* TitleACCheckbox = nullptr;
    QCheckBox* TitleACWindowCheckbox = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* ResetButton = nullptr;
    QPushButton* AlphaButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* OKButton = nullptr;
    QFrame* Separator2 = nullptr;

    // The list, the entry field and the remembered row of each list page, by tab (0 to 5).
    Listbox* list(int kind) const { return mPages[kind].list; }
    CanvasField* entryField(int kind) const { return mPages[kind].field; }
    int lastIndex(int kind) const { return *mPages[kind].last; }
    // The eight text fields in the order the display font reaches them.
    std::vector<CanvasField*> textFields() const;

    // --- tabs and focus ---
    void ACPanel_GotFocus();
    void ACPanel_Change();
    void deselect(CanvasField* field);

    // --- list pages ---
    void list_Open(int kind);
    bool list_CellBackgroundPaint(int kind, QPainter& g, int row, int column);
    bool list_CellTextPaint(int kind, QPainter& g, int row, int column);
    void list_Change(int kind);
    void field_TextChange(int kind);
    void pairField_KeyDown(CanvasField* field, const QString& key);
    void pairField_GotFocus(CanvasField* field);

    // --- the buttons under the tabs ---
    void AddButton_Action();
    void DeleteButton_Action();
    void ClearButton_Action();
    void ResetButton_Action();
    void AlphaButton_Action();
    // The help tag of a list button for the visible tab.
    void listButton_MouseEnter(QPushButton* button);
    void ResetColorButton_Action();

    void OKButton_Action();
    void CancelButton_Action();

    void Event_Open();
    void Event_Close();
    void AddMenuHandlers();
    // The one way the window ends, whichever close it was.
    void endWindow();

    // The defaults Reset puts back, by tab; empty where a list has none.
    static QStringList defaultEntries(int kind);
    // The six lists as OK stores them: each row trimmed, blank rows dropped, in row order.
    static QStringList savedRows(const Listbox& list);
    // The width of a list's column after loading, given its width and its widest text: widened (and the
    // horizontal bar shown) when the text and a 20-pixel margin do not fit. A fraction of a pixel counts
    // whole.
    struct ColumnFit
    {
        int width;
        bool bar;
    };
    static ColumnFit fitColumn(int columnWidth, double widestText);
    // The states setButtons gives the five list buttons on a tab.
    struct ButtonStates
    {
        bool visible, add, remove, clear, reset, alpha;
        bool operator==(const ButtonStates&) const = default;
    };
    static ButtonStates buttonStates(int tab, int rowCount, int selectedRow);
    // The help tag of a list button (Add, Delete, Clear All, Alphabetize, Reset) on a tab.
    QString helpTag(const QPushButton* button, int tab) const;

    int activeField = 0;

protected:
    void savePrefs();
    void setValues();
    void setButtons();
    void setPageFocus();
    void setText(Listbox* list);
    void fillLists();
    void saveLists();
    void updateText(CanvasField* field);
    void setFonts();

    int lastCharacterIndex = 0;
    int lastExtensionIndex = 0;
    int lastIntroIndex = 0;
    int lastLocationIndex = 0;
    int lastTimeIndex = 0;
    int lastTransitionIndex = 0;

    void Close() override { endWindow(); }
    void keyPressEvent(QKeyEvent* event) override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    struct Page
    {
        Listbox* list = nullptr;
        CanvasField* field = nullptr;
        int* last = nullptr;
    };

    void Layout();
    void CreateControls();
    void createListPages();
    void createOptions();
    void createButtons();
    void openControls();
    void setTabOrder();
    void placePageControls();
    template <class T> T* add(T* widget, const char* name, int page, const QRect& rect, int tabIndex);
    CanvasField* makeField(const char* name, int page, const QRect& rect, int tabIndex, int limit, bool upper,
                           bool acceptTabs);
    Listbox* makeList(const char* name, int page, int tabIndex);
    QCheckBox* makeCheck(const char* name, const QRect& rect, int tabIndex, const char* caption);
    QPushButton* makeButton(const char* name, int page, const QRect& rect, int tabIndex, const char* caption,
                            int size);
    // A press runs its action, and nothing once the window has ended.
    void onClick(QPushButton* button, void (ACWindow::*action)());

    int visibleKind() const;
    int kindOf(const Listbox* list) const;
    int kindOf(const CanvasField* field) const;
    // Gives a field the focus when its page is showing; a field on a hidden page is left alone.
    void focusField(CanvasField* field);
    // Selects a row by code and makes sure the list's selection handling ran for the new state.
    void selectRow(int kind, int row);

    QWidget* mContent = nullptr;
    std::vector<ControlEntry> mControls;
    std::array<Page, listCount> mPages;
    bool mOpenRun = false;
    bool mClosed = false;
    // Set while a command removes rows: the list's own reports of the lost selection wait for the end.
    bool mQuietLists = false;
    int mChangeRuns = 0;
};
