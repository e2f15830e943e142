#pragma once

#include "platform/WheelSteps.h"
#include "undo/UndoWindow.h"

#include <QRect>
#include <QString>

#include <vector>

class CanvasField;
class Listbox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class UndoableListbox;
class VerticalScrollbar;

// The floating spell-check window: walks the chosen text of the open project word by word, shows each
// misspelled word with suggestions and lets the user ignore, replace or learn it; a second page edits the
// user dictionary. One window at a time; it is destroyed when it closes.
//
// Sources by concern: SpellCheckWindow.cpp (form), SpellCheckWindowWalk.cpp (the walk and putting a
// paused check back in place), SpellCheckWindowCommands.cpp (word commands, Start, the suggestions),
// SpellCheckWindowScope.cpp (field menu, start options, pause, opening and closing, user dictionary page).
class SpellCheckWindow : public UndoWindow
{
    Q_OBJECT

public:
    SpellCheckWindow();
    ~SpellCheckWindow() override;

    // The open window, or a new one with its open sequence run (not yet shown).
    static SpellCheckWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    static constexpr int contentWidth = 518;
    static constexpr int contentHeight = 292;

    struct ControlEntry
    {
        QWidget* widget;
        int page;   // -1 on the window itself
        QRect rect; // in window coordinates, also for controls on a page
    };
    const std::vector<ControlEntry>& controls() const { return mControls; }

    // --- the controls, in creation order ---
    QTabWidget* spellPanel = nullptr;
    QLabel* statusStatic = nullptr;
    QLabel* misspelledStatic = nullptr;
    QLabel* changeStatic = nullptr;
    CanvasField* suggestionField = nullptr;
    QLabel* suggestionStatic = nullptr;
    Listbox* suggestionList = nullptr;
    QGroupBox* radioBox = nullptr;
    QRadioButton* startRadioButton = nullptr;
    QRadioButton* stepRadioButton = nullptr;
    QComboBox* fieldMenu = nullptr;
    QPushButton* IgnoreButton = nullptr;
    QPushButton* IgnoreAllButton = nullptr;
    QPushButton* ReplaceButton = nullptr;
    QPushButton* ReplaceAllButton = nullptr;
    QPushButton* LearnButton = nullptr;
    QPushButton* StartButton = nullptr;
    CanvasField* newWordField = nullptr;
    Listbox* userList = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QLabel* titleStatic = nullptr;
    QLabel* infoStatic = nullptr;
    CanvasField* infoField = nullptr;
    VerticalScrollbar* infoScrollbar = nullptr;

    // --- the state of a check ---
    int lastIndex = 0;
    int lastSuggestionIndex = 0;
    int lastUserIndex = 0;
    bool resuming = false;
    bool startOver = false;
    bool noChange = false;
    QString spellAction;

    // --- handlers, as the controls raise them ---
    void IgnoreButton_Action();
    void IgnoreAllButton_Action();
    void ReplaceButton_Action();
    void ReplaceAllButton_Action();
    void LearnButton_Action();
    void StartButton_Action();
    void suggestionField_TextChange();
    void suggestionList_Change();
    // Even rows tinted, the selected row a blue band the height of the step list's rows with white text.
    bool suggestionList_CellBackgroundPaint(QPainter& g, int row, int column);
    bool suggestionList_CellTextPaint(QPainter& g, int row, int column);
    void startRadioButton_Action();
    void stepRadioButton_Action();
    void fieldMenu_Change();
    void spellPanel_Change();
    void newWordField_TextChange();
    void userList_Change();
    void AddButton_Action();
    void DeleteButton_Action();
    void infoField_DoubleClickAction();

    // --- operations ---
    void reset();
    void fillUserList();
    void resume();
    void setSearchField();
    void updateControls(int panel);
    void checkSelected(const QString& text);
    void updateList();
    void spellCheck();
    void setResume();
    void checkReplace();
    // A word learned here or from a field's context menu: into the sorted user list and the word check.
    void learnWord(const QString& word);
    // Selects a start option from code; its action runs also when the option was already selected.
    void selectRadio(QRadioButton* radio);
    // Chooses a field menu entry from code; its change runs only when the entry changes.
    void setFieldMenu(int index);
    // A check has begun: Start no longer reads "&Start".
    bool checkStarted() const;

    // The one way the window ends, whichever way it was closed.
    void endWindow();

protected:
    void Close() override { endWindow(); }
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    WheelSteps wheelSteps;
    void Layout();
    void CreateControls();
    void createSpellPage();
    void createUserPage();
    void createThesaurusPage();
    void bindHandlers();
    void placePageControls();
    template <class T> T* add(T* widget, const char* name, int page, const QRect& rect);
    CanvasField* makeField(const char* name, int page, const QRect& rect);
    Listbox* makeList(const char* name, int page, const QRect& rect);
    QPushButton* makeButton(const char* name, const QRect& rect, const char* caption, int page);
    // Runs a command once the click or key that pressed it is over.
    void afterClick(QPushButton* button, void (SpellCheckWindow::*action)());
    void Event_Open();
    void Event_Close();
    void Event_Activate();
    void enableWordButtons(bool enabled);
    void showWord(const QString& word);
    void fillSuggestions(const QString& word);
    void record(int position);
    bool confirmStartAgain();
    void endOfPass();
    // Shows the word found in the list's row and column (no list: in the working field itself).
    void showMisspelled(UndoableListbox* list, int column, int row, int position, int length);
    // Back to the recorded field, row and caret; showRow brings the recorded row back into the fields.
    void putBack(bool showRow);
    void showStartOptions(int entry);
    // The selected user word into the word field, selected whole.
    void showUserRow();

    std::vector<ControlEntry> mControls;
    QWidget* mContent = nullptr;
    bool mOpenRun = false;
    bool mClosed = false;
};
