#pragma once

#include "platform/FailureGuarded.h"

#include <QDialog>
#include <QStringList>

class MarginField;
class CanvasField;
class QComboBox;
class QLabel;
class QFrame;
class QPushButton;
class UpDownArrows;
class WindowTimer;
class WizardListbox;

// The element formats dialog: the eight screenplay elements' alignment, spacing, Return element,
// shortcut and margins. The list's hidden cells 1 to 7 are the working copy; OK puts them into the script
// field's element table, re-formats the script and stores them in the preferences.
class ElementWindow : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    ElementWindow();
    ~ElementWindow() override;

    // The open dialog; a closed one is replaced by a fresh instance that loads the preferences again.
    static ElementWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    // Columns of an element row.
    enum Column
    {
        NameColumn = 0,
        AlignmentColumn = 1,
        LineSpacingColumn = 2,
        SpaceBeforeColumn = 3,
        ReturnColumn = 4,
        ShortcutColumn = 5,
        LeftMarginColumn = 6,
        RightMarginColumn = 7,
    };
    // The key suffixes of columns 1 to 7 in the preferences and the element table.
    static const QStringList& keySuffixes();

    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    WizardListbox* ElementList = nullptr;
    QComboBox* AlignmentMenu = nullptr;
    QComboBox* LineSpacingMenu = nullptr;
    QComboBox* SpaceBeforeMenu = nullptr;
    QComboBox* SKMenu = nullptr;
    QComboBox* ElementMenu = nullptr;
    UpDownArrows* LMArrows = nullptr;
    UpDownArrows* RMArrows = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QFrame* Separator1 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QPushButton* ResetButton = nullptr;
    MarginField* LMField = nullptr;
    MarginField* RMField = nullptr;
    WindowTimer* selectionTimer = nullptr;

    int lastindex = 0;
    bool SettingValues = false;
    bool Changing = false;
    bool MouseDown = false;
    QStringList MarginArray;
    bool Checking = false;
    bool Incrementing = false;
    bool Resetting = false;
    CanvasField* marginField = nullptr;

    // Handlers, as the controls raise them.
    void OKButton_Action();
    void CancelButton_Action();
    void ElementList_Change();
    bool ElementList_CellBackgroundPaint(QPainter& g, int row, int column);
    bool ElementList_CellTextPaint(QPainter& g, int row, int column);
    void Menu_Change();
    void SKMenu_Change();
    void Arrows_MouseMove(CanvasField* field);
    void ResetButton_Action();
    void Field_GotFocus(CanvasField* field);
    void Field_LostFocus();
    bool Field_KeyNotValid(CanvasField* field, const QString& key);
    void Field_TextChange(CanvasField* field);
    void selectionTimer_Action();
    bool Event_KeyDown(const QString& key);

    void setValues(int row);
    void saveData(int row);
    void loadData();
    void saveElements();
    void savePrefs();
    bool shortCutMatch(int number);
    void setSKElement(int number);
    void IncreaseValue(CanvasField* field);
    void DecreaseValue(CanvasField* field);
    bool ValidKey(CanvasField* field, const QString& key);
    void FormatFields(CanvasField* field);
    void checkField(CanvasField* field);
    void resetAll();
    void resetCurrent();

    // The one way the dialog ends, whichever way it was closed.
    void endWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void createMenus();
    void createMargins();
    void createLabels();
    MarginField* makeMarginField(const char* name, int top);
    void bindHandlers();
    void bindMarginField(MarginField* field, UpDownArrows* arrows);
    void setTabOrder();
    void Event_Open();
    void Event_Close();
    // Runs a button's work once its click is over.
    void afterClick(void (ElementWindow::*action)());
    void moveShortcutBack();
    void showRowAgain();
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    double pageInches() const;
    // A note over the dialog, opened once the control that led to it is settled again.
    void tellLater(const QString& title, const QString& message);

    bool mOpenRun = false;
    bool mClosed = false;
};
