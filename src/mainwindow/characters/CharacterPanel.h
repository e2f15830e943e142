#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class CanvasField;
class KillerToolBar;
class OutlineWindow;
class QMenu;
class QPainter;
class UndoableListbox;
class VerticalScrollbar;
class picCanvas;
struct DragItem;

// The Characters page: its lists, answer fields and frame pictures, the project's characters (name,
// profile record, key), each step's own characters with their four answers, and the handlers of the two
// lists and the answer fields. One panel per main window, a child of it, made before the window's
// controls so that it makes its own among them; the window calls its operations through
// OutlineWindow::characterPanel(), and the panel takes its lists' and fields' events itself.
class CharacterPanel : public QObject
{
    Q_OBJECT

public:
    explicit CharacterPanel(OutlineWindow& window);

    // The page's controls, made in the window's creation order: the lists, the first three answer fields
    // and the first scroll bar in the first creation step, the rest in the second.
    void createCharacterPage();
    void createCharacterStrips();
    // Connects the handlers of the page's controls; the window's set-up runs it after the step fields'.
    void install();
    // Lays the page out for the present height of its middle strip.
    void setCharFields();

    // The text the empty, locked answer fields show.
    static inline const QString answerHint = QStringLiteral(
        "To enable these fields, add a character to the project then add (or drag) it to the step list "
        "below the character list.");

    // --- the page's controls ---
    UndoableListbox* CharacterList = nullptr;
    KillerToolBar* characterToolbar = nullptr;
    UndoableListbox* StepCharacterList = nullptr;
    CanvasField* CharacterField1 = nullptr;
    CanvasField* CharacterField2 = nullptr;
    CanvasField* CharacterField3 = nullptr;
    CanvasField* CharacterField4 = nullptr;
    VerticalScrollbar* C1Scrollbar = nullptr;
    VerticalScrollbar* C2Scrollbar = nullptr;
    VerticalScrollbar* C3Scrollbar = nullptr;
    VerticalScrollbar* C4Scrollbar = nullptr;
    picCanvas* CharCanvas1 = nullptr;
    picCanvas* charCanvas7 = nullptr;
    picCanvas* CharCanvas2 = nullptr;
    picCanvas* CharCanvas3 = nullptr;
    picCanvas* CharCanvas4 = nullptr;
    picCanvas* CharCanvas5 = nullptr;
    picCanvas* charCanvas6 = nullptr;
    // The four answer fields, in question order.
    std::array<CanvasField*, 4> answerFields() const
    {
        return {CharacterField1, CharacterField2, CharacterField3, CharacterField4};
    }
    // The strips of the four questions, in order.
    std::array<picCanvas*, 4> questionStrips() const
    {
        return {CharCanvas2, CharCanvas3, CharCanvas4, CharCanvas5};
    }
    // The Add, Edit and Delete buttons' menus, rebuilt by createCharacterMenus.
    std::shared_ptr<QMenu> addMenu, editMenu, deleteMenu;
    // Set while a row of the project list is dragged: dropped back on that list, it takes no character
    // out of the step.
    bool draggingCharacter = false;
    // The rows selected last in the project list and the step list, which a refill selects again.
    int CurrentCharacterIndex = 0;
    int CurrentStepCharacterIndex = 0;

    // The letter source of new keys: a uniform draw from 0 to 25. Tests seed their own.
    static std::function<int()> drawLetter;

    // --- project characters ---
    // A character saved in the profile wizard: a new row when WizardIndex is -1, else row WizardIndex
    // changed.
    void addCharacter(const QString& name, const QString& record);
    // "Project": the character selected in the project list leaves the project and every step;
    // "Step": the character selected in the step list leaves the current step.
    void deleteCharacter(const QString& kind);
    // Ten capital letters that no project character holds yet.
    QString makeKey() const;

    // --- step characters ---
    // Adds the project character of that name (any letter case) to the current step, selected.
    void addStepChar(const QString& name);
    // True when no row of the step list bears the name.
    bool newStepChar(const QString& name) const;
    // Rewrites the current step after the character of the key left the project, moving the selection
    // mark to a neighbour when the character was the selected one.
    void setStepChar(const QString& key);

    // Redraws the seven pictures that frame the answers: the questions name the selected step
    // character, and a ball stands beside the question answered last.
    void setCharCanvas();

    // --- answers ---
    // Loads the selected step character's answers into the four fields, or empties and locks them.
    void setCharData();
    // The row of the step list whose answers the four fields were loaded from, -1 when they hold none (or
    // that character has left the step): the page stores the fields into this row only, whichever row is
    // selected by then.
    int answersRow() const;

    // --- speeches and the script's speakers ---
    // The speeches of the name in the script of the step in that row: cues naming it ("JOHN",
    // "JOHN (V.O.)", "JOHN(CONT'D)") answered by Dialogue, Parentheticals allowed between.
    int getSpeechCount(const QString& name, int row);
    // "SortSpeechCount": most speeches in the whole script first; any other kind: by name.
    void sortCharacters(const QString& kind);
    // Adds every character who speaks in the script and is not in the project yet, as one undo entry,
    // and reports how many joined.
    void addScriptCharacters();

    // --- the Add, Edit and Delete buttons ---
    void characterToolbar_Open();
    // Rebuilds the three buttons' menus from the rows selected in the two lists.
    void createCharacterMenus();
    // A chosen menu item, by its name ("AddProjectCharacter", ...).
    void characterToolbar_Action(const QString& item);
    // The deferred redraw of the buttons after a change of the selection.
    void updateCharacterToolbar();
    // Opens the profile wizard for the row WizardIndex (-1: a new character), deferred by the buttons and
    // the lists.
    void showCharacterWizard();

    // --- handlers of the project list ---
    void CharacterList_Open();
    void CharacterList_Change();
    void CharacterList_DoubleClick();
    void CharacterList_MouseEnter();
    bool CharacterList_MouseDown(int x, int y);
    bool CharacterList_DragRow(DragItem& drag, int row);
    void CharacterList_DropObject(const DragItem& drop, int action);
    bool CharacterList_CellBackgroundPaint(QPainter& g, int row, int column);
    bool CharacterList_CellTextPaint(QPainter& g, int row, int column);
    bool CharacterList_CompareRows(int row1, int row2, int column, int& result);

    // --- handlers of the step list ---
    void StepCharacterList_Open();
    void StepCharacterList_Change();
    void StepCharacterList_DoubleClick();
    void StepCharacterList_MouseEnter();
    bool StepCharacterList_MouseDown(int x, int y);
    bool StepCharacterList_DragRow(DragItem& drag, int row);
    void StepCharacterList_DropObject(const DragItem& drop, int action);
    bool StepCharacterList_CellBackgroundPaint(QPainter& g, int row, int column);
    bool StepCharacterList_CellTextPaint(QPainter& g, int row, int column);

private:
    // The speech counts the descending sort compares, one per row of the project list, held beside the
    // rows so that no name is ever overwritten by a number; empty outside that sort.
    QList<int> speechCounts;
    // The key of the step character whose answers the fields hold; empty when they hold none.
    QString answersKey;

    void registerListHandlers();
    void registerAnswerHandlers();
    // True when a step character is selected and the fields hold another's answers (or none).
    bool showsOtherAnswers() const;
    void lockAnswerFields(bool emptyThem);
    void unlockAnswerFields();
    void paintRowText(QPainter& g, const UndoableListbox& list, int row) const;
    void drawQuestions(int focused);
    QList<int> countSpeeches();

    OutlineWindow& w;
};
