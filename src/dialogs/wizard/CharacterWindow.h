#pragma once

#include "undo/UndoWindow.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class CanvasField;
class Listbox;
class OutlineWindow;
class PanelTabClass;
class QComboBox;
class QPushButton;
class QStackedWidget;
class VerticalScrollbar;
class WizardListbox;
namespace ProfileTexts {
struct Values;
}

// The character profile wizard: one character's profile on six pages (Basics, Bio, Arc, Notes, Interview,
// Relationships), built from and handed back as the character's profile record. Opened modally by the main
// window's deferred action "CharacterWizard" for the row OutlineWindow::WizardIndex (-1: a new character);
// every opening builds a fresh window.
//
// While it is open the interview answers live in column 1 of QuestionsListbox and the relationship texts
// in column 2 of RelationshipListbox; the answer and relationship fields hold only the row being edited
// until saveInfo stores it.
//
// Sources by concern: CharacterWindow.cpp (controls), CharacterWindowLifecycle.cpp (opening, closing,
// OK, Cancel, keys and wheel), CharacterWindowRecord.cpp (the record), CharacterWindowBasics.cpp (Basics
// and the name check), CharacterWindowInterview.cpp (questions and the Interview page),
// CharacterWindowRelationships.cpp, CharacterWindowGuidance.cpp and CharacterWindowPages.cpp (tabs, page
// changes, fonts).
class CharacterWindow : public UndoWindow
{
    Q_OBJECT

public:
    CharacterWindow();
    ~CharacterWindow() override;

    // The open wizard, or a new one built and set up for OutlineWindow::WizardIndex.
    static CharacterWindow& instance();
    static bool isOpen();
    bool closedForGood() const { return mClosed; }

    static constexpr int contentWidth = 624;
    static constexpr int contentHeight = 461;

    // --- the controls, in creation order ---
    struct ControlEntry
    {
        QWidget* widget;
        int page;   // -1 on the window itself
        QRect rect; // in the content area
        int tabIndex;
    };
    const std::vector<ControlEntry>& controls() const { return mControls; }
    QWidget* control(const QString& name) const;

    PanelTabClass* TabCanvas = nullptr;
    CanvasField* InfoCanvas = nullptr;
    QStackedWidget* WizardPanel = nullptr;
    CanvasField* NameField = nullptr;
    CanvasField* LastNameField = nullptr;
    CanvasField* AgeField = nullptr;
    QComboBox* GenderMenu = nullptr;
    CanvasField* MaritalField = nullptr;
    CanvasField* ChildrenField = nullptr;
    CanvasField* SiblingField = nullptr;
    CanvasField* ReligionField = nullptr;
    CanvasField* EducationField = nullptr;
    CanvasField* OccupationField = nullptr;
    CanvasField* OriginField = nullptr;
    CanvasField* ResidenceField = nullptr;
    CanvasField* TransportField = nullptr;
    CanvasField* FlawField = nullptr;
    CanvasField* AmbitionField = nullptr;
    CanvasField* DescriptionField = nullptr;
    CanvasField* BioField = nullptr;
    VerticalScrollbar* BioScrollbar = nullptr;
    CanvasField* ArcField = nullptr;
    VerticalScrollbar* ArcScrollbar = nullptr;
    CanvasField* NotesField = nullptr;
    VerticalScrollbar* NotesScrollbar = nullptr;
    WizardListbox* QuestionsListbox = nullptr;
    CanvasField* AnswerField = nullptr;
    VerticalScrollbar* AnswerScrollbar = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* NextButton = nullptr;
    WizardListbox* RelationshipListbox = nullptr;
    CanvasField* RelationshipField = nullptr;
    VerticalScrollbar* RelationshipScrollbar = nullptr;
    QPushButton* RelBackButton = nullptr;
    QPushButton* RelNextButton = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // The fifteen Basics text fields in focus order; fontFields adds Bio, Arc, Notes, the answer and the
    // relationship fields, the twenty that the dialog font reaches.
    std::vector<CanvasField*> basicsFields() const;
    std::vector<CanvasField*> fontFields() const;

    // --- state (see the members' uses) ---
    QString CurrentCharacter;
    QString Gender;
    QString Apostrophe;
    QString GenderHeShe;
    QString GenderHisHer;
    QString GenderHimHer;
    bool Changing = false;
    QString lastCharacter;
    bool setCharacter = false;
    QStringList qData;
    int lastindex = 0;
    int lastRelIndex = 0;
    bool Setting = false;
    bool justOpened = false;
    int lastPanel = 0;
    bool closingWindow = false;

    // --- lifecycle ---
    void Event_Open();
    void Event_Activate();
    void Event_Deactivate();
    bool Event_CancelClose(bool appQuitting);
    void Event_Close();
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    void OKButton_Action();
    void CancelButton_Action();
    // The end a shutdown gives the window, asking nothing: a changed profile with a name goes into the
    // project as OK puts it there (under a free name when another character has its own), so that the
    // project's unsaved changes keep it.
    void keepChanges();
    void AddMenuHandlers();
    // The one way the window ends, whichever close it was: the base close, Event_Close, hidden, released.
    void endWindow();

    // --- the record ---
    QString getData();
    void loadData();
    void saveData();

    // --- Basics and the name check ---
    bool nameInvalid(const QString& name);
    void deselect(CanvasField* field);
    void NameField_GotFocus();
    void NameField_LostFocus();
    void basicsField_KeyDown(CanvasField* field, const QString& key);
    void GenderMenu_Open();
    void GenderMenu_Change();

    // --- questions and the Interview page ---
    void setValues();
    void fillQuestions();
    void refillQuestions();
    void askQuestion(int index);
    void saveInfo(const QString& page, int rowIndex);
    bool QuestionsListbox_CellBackgroundPaint(QPainter& g, int row, int column);
    bool QuestionsListbox_CellTextPaint(QPainter& g, int row, int column);
    void QuestionsListbox_Change();
    void BackButton_Action();
    void NextButton_Action();

    // --- Relationships ---
    void fillCharacters();
    bool RelationshipListbox_CellBackgroundPaint(QPainter& g, int row, int column);
    bool RelationshipListbox_CellTextPaint(QPainter& g, int row, int column);
    void RelationshipListbox_Change();
    void RelBackButton_Action();
    void RelNextButton_Action();

    // --- guidance ---
    void setInfo(int page);
    void setField(int row);
    void InfoCanvas_Paint();
    // The guidance text of a page as it stands now, composed without touching the lists or the focus.
    QString composeInfo(int page) const;

    // --- tabs, pages and fonts ---
    void TabCanvas_Open();
    void WizardPanel_Change();
    void setFonts();

    // Ran after the name check refused a page change: the message, queued out of the click.
    void showNameMessage(const QString& title, const QString& explanation);

protected:
    bool CancelClose(bool appQuitting) override { return Event_CancelClose(appQuitting); }
    void Close() override { endWindow(); }
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void createBasics();
    void createLongPages();
    void createInterview();
    void createRelationships();
    void createLabels();
    void openControls();
    void setTabOrder();
    template <class T> T* add(T* widget, const char* name, int page, const QRect& rect, int tabIndex);
    QWidget* pageParent(int page) const;
    CanvasField* makeField(const char* name, int page, const QRect& rect, int tabIndex);
    CanvasField* makeLongField(const char* name, int page, const QRect& rect, int tabIndex, int limit);
    VerticalScrollbar* makeScrollbar(const char* name, int page, const QRect& rect, int tabIndex);
    WizardListbox* makeList(const char* name, int page, const QRect& rect, int tabIndex);
    QPushButton* makeButton(const char* name, int page, const QRect& rect, int tabIndex, const char* caption,
                            int size, bool enabled);
    // A click runs its action from a queued call, and not at all once the window has ended.
    void onClick(QPushButton* button, void (CharacterWindow::*action)());
    // Whether the name may be saved: shows the empty-name or taken-name message and keeps the window open
    // when it may not.
    bool nameAccepted();
    // The taken name with the first number after it that no other character of the project has.
    QString freeName(const QString& taken);
    bool useName() const;
    ProfileTexts::Values values() const;
    // The record reduced for the close check's comparison: the field 4 of a new character left out.
    QString comparableRecord(const QString& record) const;
    bool profileChanged();
    void showInfo(const QString& text);
    bool mouseWheelInside(QObject* watched) const;
    static int stepRowHeight();
    static void paintRow(QPainter& g, const QColor& fill, bool selected, const QColor& top,
                         const QColor& bottom, const QColor& edge);

    QWidget* mContent = nullptr;
    std::vector<ControlEntry> mControls;
    bool mOpenRun = false;
    bool mClosed = false;
    // The record as the opening left the window: the close check compares the window's record with it.
    QString mOpenedRecord;
    // A repaint of the guidance panel found its text stale and queued the new one.
    bool mInfoQueued = false;

    friend class WizardWheel;
};
