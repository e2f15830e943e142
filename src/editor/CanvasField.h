#pragma once

#include "editor/CanvasFieldModel.h"
#include "undo/ChangeAction.h"
#include "undo/UndoProvider.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class CanvasFieldTimer;
class HorizontalScrollBar;
class Picture;
class VerticalScrollbar;
class typingTimer;
class UndoStack;

// The self-drawn styled text control; every text field of the program is one. The text model, the
// records and the wrapper live in CanvasFieldModel; this class adds the control: set-up, pictures,
// focus, timers, scroll bars and the events it raises to its owner (as signals).
//
// Sources by concern: CanvasField.cpp (control events, focus, refresh), CanvasFieldSetup.cpp (set-up,
// defaults, reset, width tables), CanvasFieldLoad.cpp (loading and taking text), CanvasFieldScroll.cpp
// (geometry and the scroll check), CanvasFieldRender.cpp (rendering and caret services).
class CanvasField : public QWidget, public CanvasFieldModel, public UndoProvider
{
    Q_OBJECT

public:
    explicit CanvasField(QWidget* parent = nullptr);
    ~CanvasField() override;

    using CanvasFieldModel::Text;
    // Replaces the whole text; with resetScroll the field also scrolls to the top and redraws whole.
    void setText(const QString& text, bool resetScroll);

    // --- set-up and reset ---
    // Runs once: on first show, or earlier when an owner or a test asks for it.
    void Event_Open();
    bool isOpen() const { return opened; }
    void reset();
    void resetForData();
    void createFontArrays();
    void createPic(std::unique_ptr<Picture>& picture, int width, int height);

    // --- loading and taking text ---
    void setTextAndStyle(const QString& text, const QString& style);
    void setTextForStyle(const QString& text);
    void updateText();
    QString getSelection(int line, int lineStart) const;

    // --- focus, refresh and redraw ---
    void Event_GotFocus();
    void Event_LostFocus();
    void Event_MouseEnter();
    void Event_MouseExit();
    void refreshField(bool forceRedraw);
    void redrawField(bool takeFocus);
    void setFieldFocus();
    void setTimer(bool blinkOn);
    void callFieldChange();
    void setMode();
    bool Wait(int ticks);
    void updateFont(const QString& fontName);

    // --- geometry, views and the scroll check ---
    int getWidth() const;
    int getTopMargin() const;
    int getBottomMargin() const;
    int getYStart(int line);
    bool lineVisible(int line) const;
    int getlsValue(int position) const;
    int getPageBreak(int line) const;
    int getLM(int position) const;
    int getRM(int position) const;
    void setYPos();
    void validScroll(int top);
    void scrollCheck(int targetLine);
    void Resize();
    void setPageSize(const QString& size);
    void setView(const QString& view);
    void setZoom(float zoom);
    int controlWidth() const override { return width(); }

    // --- rendering, selection and caret services (drawn by the rendering layer of the editor) ---
    void renderText(bool redraw);
    bool doRender(int line, int position) const;
    void SetPic();
    void drawTextPic();
    void drawCaretPic();
    void updatePic(bool all);
    void renderSelection();
    void setCaret();
    void setCharPos();
    void setStyle();
    void setAlignment(int alignment);
    void setElement(int element);
    void addText(const QString& text);
    // Inserts in place of the selection as one edit named by the action ("Insert" when empty).
    void Insert(const QString& text, const QString& actionName, bool focus);
    void rePosAC();

    // --- undo ---
    void Undo(const std::shared_ptr<UndoableAction>& action) override;
    void FireModifiedEvent(const std::shared_ptr<UndoableAction>& action, const QString& menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override { return QStringLiteral("CanvasField"); }

    // --- state the control keeps beside the model ---
    bool Redraw = false;
    bool ForceDraw = false;
    bool NoRender = false;
    bool dataChange = false;
    bool typing = false;
    bool updateTyping = false;
    bool NoUpdate = false;
    bool NoSelChange = false;
    bool cursorOn = false;
    int timercounter = 0;
    int XPos = 0;
    int YPos = 0;
    int CaretHeight = 0;
    int oldXPos = 0;
    int Lineheight = 1; // never below 1: the screen walk and the divisions by it rely on that
    int ascent = 0;
    int zoomlineheight = 0;
    float zoomratio = 1.0F;
    int heightAvailable = 0;
    int pagebottom = 0;
    int linesperscreen = 0;
    bool firstLineVisible = false;
    bool lastLineVisible = false;
    int newScrollValue = 0;
    int Page = 0;
    int XPageOffset = 0;
    bool ShowPageBreak = false;
    int BorderOffset = 0;
    bool CenterVertical = false;
    bool NoBorder = false;
    QMap<int, QString> textOnline;
    bool useCustomFont = false;
    bool AutoCompletable = false;
    bool showACWindow = false;
    bool liveSpell = false;
    bool updateSpell = false;
    bool EmptyStepHighlight = false;
    bool showStepMarker = false;
    bool SmartReplace = false;
    bool sceneNumberBold = false;
    float sceneNumberLM = 0; // pixels at 100 % zoom
    float sceneNumberRM = 0;

    ColorValue BackColor = 0;
    ColorValue BorderColor = 0;
    ColorValue bgColor = 0;

    bool hasHeader = false, hasFooter = false, ShowHeader = false, ShowFooter = false;
    bool HOnFirstPage = false, FOnFirstPage = false;
    int HFirstPage = 0;
    int HLM = 0, HRM = 0, FLM = 0, FRM = 0, HFontSize = 0, FFontSize = 0;

    bool ContextMenu = false;
    bool UndoRedoMenu = false, EditMenu = false, StyleMenu = false, AlignmentMenu = false;
    bool FontMenu = false, FontSizeMenu = false;

    // Display width tables at TextSize x Zoom.
    QList<int> regWidths, boldWidths, italicWidths, biuWidths;

    std::unique_ptr<Picture> textpic;
    std::unique_ptr<Picture> hfPic;

    CanvasFieldTimer* myTimer = nullptr;
    typingTimer* myTypingTimer = nullptr;
    QPointer<VerticalScrollbar> myVerticalScrollbar;
    QPointer<HorizontalScrollBar> myHorizontalScrollbar;

    // --- caret, selection, typing, deleting, key dispatch and their undo steps (CanvasFieldCaret.cpp,
    // CanvasFieldEditing.cpp, CanvasFieldUndo.cpp, CanvasFieldKeys.cpp, CanvasFieldRules.cpp) ---
    void GetSelStart();
    // Width in pixels of the one character at a position, from the width table of its style.
    int getStringWidth(int position, bool caps) const;
    void updateCharPos(int position, bool focus);
    void setSelection(int start, int length, bool redraw);
    void DeselectText();
    void SelectAll();
    bool MouseSelect(int oldStart, int oldLength);
    void PageUp();
    void PageDown();
    void Left();
    void Right();
    void Up();
    void Down();
    void Home();
    void toEnd();
    void Backspace();
    void Delete();
    bool Event_KeyDown(const QString& key);
    bool ValidInput(const QString& key) const;
    void ControlKeys(const QString& key);
    void setUndo(const QString& key);
    void typed(const QString& key);
    void deleted(int position, int length, bool forward);
    void resaveUndo();
    // The window history the field records on; null outside an undo window or when not undoable.
    UndoStack* undoStack() const;
    // Screenplay, auto-complete and formatting services the dispatch consults.
    bool navigationKey(const QString& key) const;
    static bool isBreak(QChar character);
    static bool isSplit(QChar character);
    bool isStepEnd(int position) const;
    bool isEmptyStep(int position) const;
    int getStepTextLength(const QString& newText, const QString& inserted, int removed) const;
    int getCurrentElement() const;
    int getPreviousElement() const;
    QString checkExtension() const;
    QString checkSpace();
    bool checkDelete(const QString& key);
    bool deleteAllowed(const QString& key, const QString& actionName);
    bool overtypeAllowed(const QString& key);
    bool typeAllowed(const QString& key, std::shared_ptr<ChangeAction>& action);
    bool checkParenthetical(const QString& key);
    void changeElement(const QString& key);
    void tabElement();
    int checkFunctionKeys() const;
    void setShortCut(int number);
    void checkKeyCode();
    void saveStepMarkers(const charProps* templateRecord);
    void addStepMarkers(std::shared_ptr<ChangeAction>& action, bool moveBack, bool checkAC,
                        const QString& text, int i1, int i2, const charProps* templateRecord);
    QString autoCapitalize(const QString& key);
    bool shiftKeys(const QString& key);
    void updateSelection(int start, int length, bool redraw, int column, int line, const QString& direction);
    bool ControlArrows(const QString& key);
    bool ControlDelete(const QString& key);
    void ClearSelection(const QString& action);
    void fitInsertBreaks(QString& text);
    void Clear();
    void autoComplete(const QString& keyWord);
    void showACCharacters();
    void tabAC();
    void enterAC();
    void setTimeAC();
    void addAC();
    void ToggleSelectionBold();
    void ToggleSelectionItalic();
    void ToggleSelectionUnderline();
    void checkStyle();
    void XScrollCheck();

    int lenOnCurrentline = 0;
    QMap<int, QString> xOffset;
    bool DigitOnly = false;
    bool upperOnly = false;
    int Limit = 0;
    bool KeyPress = false;
    bool noFieldChange = false;
    int SKKey = 0;
    bool GotSKKey = false;
    bool AddedKey = false;
    bool AddedAction = false;
    QString dragSelected;
    std::shared_ptr<ChangeAction> deletingAction;
    bool noRenderAction = false;
    bool NoSpaceAfter = false;
    bool addbefore = false, addafter = false, removebefore = false, removeafter = false;
    bool Cutting = false;
    std::optional<charProps> space;
    QString RemoveDirection;
    bool DragRemoveBefore = false, DragRemoveAfter = false;
    bool AddSpace = false;
    bool SelectionVisible = false;
    QMap<int, QString> selectionDict, seltextOnLine, oldSelectionDict;
    QMap<int, std::shared_ptr<Picture>> selLinePics;
    int SelStartX = 0;
    bool Dragging = false, ForwardSelection = false, BackwardSelection = false, JustDragged = false;
    int XValue = 0;
    bool undoCall = false, formatCall = false;
    int autoCapitalizePos = 0;
    bool NoSetStyle = false;
    bool selChangeUpdate = false;
    QString autoCapitalizeChar;

Q_SIGNALS:
    void SetControls();
    void Open();
    void GotFocus();
    void LostFocus();
    void ChangeField();
    void TextChange();
    void SelChange();
    void FieldModified();
    void UpdateStatusBar(const QString& text);
    void MouseEnter();
    void MouseExit();
    // Events of the key dispatch.
    bool KeyNotValid(const QString& key);
    void KeyDown(const QString& key);
    void UpdateField(const QString& what);

protected:
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Keys reach the field's dispatch; Tab stays in the field and its Ctrl keys win over shortcuts.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // One screen measured from a top line, as the scroll check and the renderer count it.
    struct ScreenMeasure
    {
        int lastline = 0;
        int linesperscreen = 0;
        int textLines = 0;
        int blankSlots = 0;
        int endIndex = 0;
    };
    ScreenMeasure measureScreen(int top);
    int indentPixels(int position, bool left) const;
    void refreshLineMetrics();
    void emptyField();
    void setEmptyRanges();
    void applySetupDefaults();
    void loadStyled(const QString& text, const QString& style);

    bool opened = false;

    // Helpers of the caret, editing and undo sources.
    double caretWidths(int from, int count, bool caps) const;
    void finishRemoval(bool hadSelection, const QString& autoCompleteWord);
    bool smartRemoval();
    QString smartSpaced(const QString& inserted);
    void refuseTypedKey();
    void moveToLine(int line);
    void clearSelected(const QString& action);
    void adjustForSmartSpaces(bool retain, int endElement, int startElement);
    void adjustForParentheticals(int endElement, int startElement);
    void adjustForSteps();
    void selectRange(int start, int length);
    void insertPrepared(QString text, const QString& actionName);
    void moveCaretBy(int delta);
    void loadCharacterStyle();
    void saveTypingStyle();
    void selectWordRange(bool backspace, bool paragraph);
    // The keyboard selection's target on a line: the anchor's column, or the line's last character.
    int columnOnLine(int line, int column) const;
    int backwardBoundary(int position, bool paragraphs) const;
    int forwardBoundary(int position, bool paragraphs) const;
    bool isStop(int position, bool paragraphs) const;
    bool singleLineKeys(const QString& key);
    bool screenplayKeys(const QString& key);
    void dispatchKey(const QString& key);
    void widenBySpace();
    void underlineAddedSpaces(const QString& inserted);
    void replaceRange(int position, int length, const QString& text, const QList<charProps>& formats);
    charProps formatCopy(int position) const;
    int bottomMarginCache = 0;
    int topMarginCache = 0;
};
