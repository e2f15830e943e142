#pragma once

#include <QObject>
#include <QString>

#include <functional>

class OutlineWindow;
class QPainter;
class UndoableListbox;
struct DragItem;

// The Characters page's behaviour: the project's characters (name, profile record, key), each step's
// own characters with their four answers, and the handlers of the two lists and the answer fields. One
// panel per main window, a child of it; the window calls its operations through
// OutlineWindow::characterPanel(), and the panel takes its lists' and fields' events itself.
class CharacterPanel : public QObject
{
    Q_OBJECT

public:
    explicit CharacterPanel(OutlineWindow& window);

    // Makes the panel of a window and connects its handlers.
    static CharacterPanel& install(OutlineWindow& window);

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

    void registerListHandlers();
    void registerAnswerHandlers();
    void lockAnswerFields(bool emptyThem);
    void unlockAnswerFields();
    void paintRowText(QPainter& g, const UndoableListbox& list, int row) const;
    QList<int> countSpeeches();

    OutlineWindow& w;
};
