#pragma once

#include <QColor>
#include <QObject>

class Canvas;
class CanvasField;
class OutlineWindow;
class QPainter;
class VerticalScrollbar;
struct FieldSettings;

// The current step's fields: its number, the title with its scene-heading toggle and the content on the
// outline page, and the notepad (notes between the spiral and the edge). One part per main window, a
// child of it, made before the window's controls so that it makes its own among them; the window and the
// other pages reach it through OutlineWindow::stepFields(). The field helpers the other pages' fields
// share (opening, text and selection changes, entering) are here too.
class StepFields : public QObject
{
    Q_OBJECT

public:
    explicit StepFields(OutlineWindow& window);

    // The fields' controls, made in the window's creation order: the outline page's before the script
    // page's, the notepad after them.
    void createOutlineFields();
    void createNotepad();
    // The frame the step fields and the script field share: a line above and below.
    static FieldSettings framedFieldSettings();
    // Connects the fields' events to their handlers; the window's set-up runs it.
    void install();
    // Connects the painting of the step number, the toggle and the notepad frame, later in the set-up.
    void bindStepFrame();

    // --- the outline and notes pages' controls ---
    Canvas* StepCanvas = nullptr;
    CanvasField* TitleField = nullptr;
    Canvas* ACIcon = nullptr;
    CanvasField* SceneField = nullptr;
    VerticalScrollbar* OutlineScrollbar = nullptr;
    Canvas* SpiralCanvas = nullptr;
    CanvasField* NotesField = nullptr;
    Canvas* EdgeCanvas = nullptr;
    VerticalScrollbar* NotesScrollbar = nullptr;

    // The typing style an empty step title starts with.
    bool StyleBold = false, StyleItalic = false, StyleUnderline = false;
    QColor StyleColor = Qt::black;
    // Remembers the title field's typing style as the one new titles start with.
    void rememberTitleStyle();
    // Gives the title field the remembered typing style.
    void applyTitleStyle();

    // The current step (1 to the row count) and its number redrawn.
    void setStepCanvas(int step);

    // The shared steps of the fields' handlers.
    void openOutlineField(CanvasField* field);
    void markTextChanged(CanvasField* field);
    void selectionChanged(CanvasField* field);
    void checkReplaceButton(CanvasField* field);
    void takeTitleStyle();
    void pauseSpellCheck();
    void takeSearchField(CanvasField* field);
    void tidyOutlineField(CanvasField* other);
    void pointPaletteAt(CanvasField* field);
    bool writeBackField(CanvasField* field, int page, int textColumn, bool capitals);

    // The handlers of the title, content and notes fields' events.
    void TitleField_Open();
    void SceneField_Open();
    void NotesField_Open();
    void TitleField_SetControls();
    void SceneField_SetControls();
    void NotesField_SetControls();
    void stepField_FieldModified();
    void TitleField_TextChange();
    void SceneField_TextChange();
    void NotesField_TextChange();
    void TitleField_SelChange();
    void SceneField_SelChange();
    void NotesField_SelChange();
    void TitleField_MouseDown(int x, int y);
    void SceneField_MouseDown(int x, int y);
    void NotesField_MouseDown(int x, int y);
    void TitleField_GotFocus();
    void SceneField_GotFocus();
    void NotesField_GotFocus();
    void TitleField_LostFocus();
    void SceneField_LostFocus();
    void NotesField_LostFocus();
    void TitleField_ChangeField();
    void SceneField_KeyDown(const QString& key);
    void stepField_MenuAction(CanvasField* field, const QString& item);

    // The step number, the title's scene-heading toggle and the notepad frame.
    void StepCanvas_Paint(QPainter& g);
    bool ACIcon_MouseDown(int x, int y);
    void ACIcon_MouseEnter();
    void ACIcon_Paint(QPainter& g);
    void SpiralCanvas_Paint(QPainter& g);
    void EdgeCanvas_Paint(QPainter& g);
    void NotesField_Paint(QPainter& g);

private:
    OutlineWindow& mWindow;
};
