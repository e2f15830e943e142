#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

#include <functional>

class CanvasField;
struct DragItem;
class QEvent;
class QKeyEvent;
class QMouseEvent;
class QTimer;

// A field's input: the mouse's presses, drags and clicks, the key dispatch with its caret keys, the
// keyboard's selection and the element shortcuts, the focus, text dragged within the field or dropped on
// it, and what they keep between one event and the next.
class FieldInput
{
public:
    explicit FieldInput(CanvasField& field);

    // --- the control's events, handed on by the field ---
    void mousePressEvent(const QMouseEvent& event);
    void mouseMoveEvent(const QMouseEvent& event);
    void mouseReleaseEvent(const QMouseEvent& event);
    // False when the key is not the field's, so that it goes on to the parent.
    bool keyPressEvent(const QKeyEvent& event);
    // A Ctrl key of the field's own that no menu shortcut may take first.
    static bool ownsShortcut(const QEvent& event);

    // --- the focus and the pointer's presence: the caret blinks and the field counts as the active one ---
    void Event_GotFocus();
    void Event_LostFocus();
    void Event_MouseEnter();
    void Event_MouseExit();

    // --- the mouse ---
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_MouseMove(int x, int y);
    // Selects the word at the caret, or its paragraph.
    void selectText(bool paragraph);
    // Whether placing the caret may scroll the view sideways: always, but during a drag only when the
    // pointer has left the side it selects towards, or the drag moves text.
    bool caretScrollsAcross() const;

    // --- the keys ---
    // The editor's one-character name of a Qt key (EditorKeyCodes), as the key handlers receive it.
    static QString editorKey(const QKeyEvent& event);
    bool Event_KeyDown(const QString& deliveredKey);
    void Up();
    void Down();
    void Left();
    void Right();
    void Home();
    void toEnd();
    bool ControlArrows(const QString& key);
    // The element shortcut of a held digit (or the zoom of a held plus or minus), as the keyboard timer
    // polls it.
    void checkKeyCode();
    void setShortCut(int number);
    // The eight element shortcuts, for the status bar while Ctrl is held.
    QString getShortcuts() const;
    // What Tab and Return would give at the caret, for the status bar.
    QString getElementInfo() const;

    // --- drag and drop of text ---
    // Moves the dragged selection to the drop caret the mouse drag left, as one "Drag Text" entry.
    void dragText();
    // Copies the dragged selection to the drop caret (the mouse-up's choice with Ctrl held).
    void insertSelection();
    // Text dropped from another control or program goes in at the caret, as inserted text.
    void Event_DropObject(const DragItem* item, int action);
    // Settles the brackets of dragged text lying in parentheticals: the range removed at the old place
    // (originalselstart, SelLength) and the text inserted at the drop (SelText) may part by a bracket or a
    // space. Only ever sets the flags.
    void dragTextParenthetical(bool& spaceRemovedBefore, bool& spaceRemovedAfter, bool& wholeParenthetical,
                               bool& bracketsAdded, bool& keepFormat, int dropElement);

    // The field's clock in ticks (1/60 s); tests inject their own.
    std::function<qint64()> tickSource;
    // Settings of the field's owner: only digits and the editing keys are taken; a click selects the
    // clicked word (and a second one raises DoubleClickAction).
    bool DigitOnly = false;
    bool selectClickable = false;

    // The state of a press, kept from the press to the release.
    bool Dragging = false;
    bool DragSelection = false;
    bool JustDragged = false;
    bool contextMenuAction = false;
    // Set from a press to its release: the style controls do not follow the caret meanwhile.
    bool NoSetStyle = false;
    int SelStartX = 0;
    int oldselstart = 0;
    int oldXPos = 0;
    qint64 lastClickTicks = 0;

    // Set while the dispatch carries out a key.
    bool KeyPress = false;
    // A Ctrl key is held for the keyboard timer's shortcut poll, and the digit it has seen.
    bool controlKey = false;
    bool GotSKKey = false;

private:
    // How a shown line's characters lie across the field, from the caches of the last render.
    struct LineGeometry
    {
        QString text;
        int start = 0; // text position of the line's first character
        int alignment = 0;
        double lineX = 0; // the recorded start x, or a stretched line's space width
        int margin = 0;   // the paragraph's left margin, with a parenthetical's hang
        bool capitals = false;
        bool stretched = false;
    };
    // Where a pointer x falls among a line's characters (field x; 0 hit when none).
    struct CharacterScan
    {
        int hit = 0;
        bool nearerRight = false;
        int firstLeft = 0;
        int lastRight = 0;
    };
    struct ShiftKeyFrame;

    qint64 Ticks() const;

    // The shown line's geometry, shared by the press, the drag and Up and Down.
    LineGeometry lineGeometry(int line) const;
    CharacterScan scanCharacters(const LineGeometry& geometry, int x);
    int columnAtX(const LineGeometry& geometry, int goalX, bool up);
    int bandOwner(int y, bool beyondMatches, bool* missingKey) const;

    // The steps of the press, the release and the drag.
    bool placeCaretAtPointer(int x, int y);
    void applyPressSelectionRule(int x);
    void countClick(int x, int y);
    void endPress(int x, int y);
    int locateDragPoint(int x, int y);
    void stopDragForStaleCache();
    void selectionDragStep(int& x, int y, int column);
    void textDragStep(int x, int y, int column);
    // One line of auto-scroll past the field's top or bottom band; x may lose a pixel at the end.
    void dragScrollStep(int& x, int y, bool reextend);
    void extendAfterScroll(bool down, int& x, int y);
    void drawDropCaret(int x);
    void heldPressTick();

    // The steps of the key dispatch.
    bool singleLineKeys(const QString& key);
    bool screenplayKeys(const QString& key);
    void dispatchKey(const QString& key);
    void ControlKeys(const QString& key);
    int checkFunctionKeys() const;

    // The caret keys.
    void verticalCaretMove(bool up);
    void collapseSelection(bool toEnd);
    // Collapses a selection or stops on an empty text; true when the key goes on to move the caret.
    bool beginCaretKey(bool collapseToEnd);

    // The keyboard's selection: the steps of shiftKeys, one per key, over what the key read before it
    // moved anything.
    bool shiftKeys(const QString& key);
    ShiftKeyFrame shiftKeyFrame(bool command);
    void shiftSelect(const ShiftKeyFrame& f, int from, int to, const char* direction);
    void collapseShiftSelection(const ShiftKeyFrame& f);
    void shiftBackward(const ShiftKeyFrame& f, bool paragraphs);
    void shiftForward(const ShiftKeyFrame& f, bool paragraphs);
    void shiftToLineEnd(const ShiftKeyFrame& f);
    void shiftPageUp(const ShiftKeyFrame& f);
    void shiftPageDown(const ShiftKeyFrame& f);
    void updateSelection(int start, int length, bool redraw, int column, int line, const QString& direction);
    // The keyboard selection's target on a line: the anchor's column, or the line's last character.
    int columnOnLine(int line, int column) const;
    int backwardBoundary(int position, bool paragraphs) const;
    int forwardBoundary(int position, bool paragraphs) const;
    bool isStop(int position, bool paragraphs) const;

    CanvasField& mField;

    // Drag events are resent while a press is held still, from the last point the pointer was at.
    QTimer* dragRepeat = nullptr;
    QPoint lastDragPoint;
    bool dragStale = false;
    bool pressAccepted = false;
    bool contextualPress = false;
    Qt::KeyboardModifiers pointerModifiers;
    qint64 lastScrollTick = 0;
    bool ForwardSelection = false;
    bool BackwardSelection = false;
    int StartDragX = 0, StartDragY = 0;
    int oldcurrentline = 0, oldcharPos = 0;
    int XValue = 0;
    int lastClickX = 0, lastClickY = 0;
    int lastX = 0;
    int SKKey = 0;
};
