#pragma once

#include "platform/WheelSteps.h"
#include "undo/UndoWindow.h"

#include <QRect>

#include <vector>

class CanvasField;
class Listbox;
class QLabel;
class QPixmap;
class QPushButton;
class QToolButton;
class VerticalScrollbar;

// The floating thesaurus window: a word is looked up into a styled entry text and a synonym list; clicks
// there put words into the find field as undoable edits, so the window's undo stack is the history of
// lookups; Replace writes the find field's word back into the text it came from. Destroyed on close.
//
// Sources: ThesWindow.cpp (form, opening, closing), ThesWindowLookup.cpp (lookups, list, history, Replace).
class ThesWindow : public UndoWindow
{
    Q_OBJECT

public:
    ThesWindow();
    ~ThesWindow() override;

    // The open window, or a new one with its open sequence run (not yet shown).
    static ThesWindow& instance();
    static bool isOpen();
    // The history buttons' pictures by name: "undoThes", "redoThes" and their "grey" forms.
    static const QPixmap& historyPicture(const QString& name);
    bool closedForGood() const { return mClosed; }

    static constexpr int contentWidth = 550;
    static constexpr int contentHeight = 363;

    CanvasField* findField = nullptr;
    CanvasField* infoField = nullptr;
    VerticalScrollbar* infoScrollbar = nullptr;
    Listbox* synonymList = nullptr;
    QPushButton* findButton = nullptr;
    QToolButton* UndoTB = nullptr;
    QToolButton* RedoTB = nullptr;
    QPushButton* replaceButton = nullptr;
    QPushButton* closePushButton = nullptr;
    QLabel* senses = nullptr;

    // Looks the word up into the entry text, the senses label and the synonym list.
    void lookUp(const QString& word);
    // The opener's word: into the find field (not as an edit) and looked up.
    void showWord(const QString& word);

    void findButton_Action();
    void findField_KeyDown(const QString& key);
    void findField_TextChange();
    void findField_UndoAction();
    void infoField_SingleClick();
    void infoField_DoubleClickAction();
    void synonymList_Change();
    void synonymList_DoubleClick();
    void replaceButton_Action();
    void Event_Changed();
    void showHistoryStep(QToolButton& button, bool available, const QString& picture);
    void setPanel();

    // The one way the window ends, whichever way it was closed.
    void endWindow();

protected:
    void Close() override { endWindow(); }
    void wheelEvent(QWheelEvent* event) override;
    bool guardedEventFilter(QObject* watched, QEvent* event) override;

private:
    WheelSteps wheelSteps;
    void Layout();
    void CreateControls();
    void bindHandlers();
    void Event_Open();
    void Event_Close();
    // A word into the find field as one undoable edit, selected whole.
    void place(const QString& word);
    void fillSynonyms(const QString& word);
    QString clickedWord() const;

    QWidget* mContent = nullptr;
    // True while a lookup or a fill rebuilds the synonym list: its selection changes are not the user's.
    bool mSettingSynonyms = false;
    bool mOpenRun = false;
    bool mClosed = false;
};
